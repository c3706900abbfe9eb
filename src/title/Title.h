#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "framework/PopupBase.h"
#include "framework/Presenter.h"
#include "network/ApiResponseSchema.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The title screen's start-up chain, started by a tap: the terms of use for a device without an
// account, registration or login, the master-data archive when the server says it changed, the
// store client's set-up, then the first run's name entry or the asset check. Every failure brings
// the screen back to idle, and the next tap starts over.
class TitleModel : public Model {
 public:
  using Asset = Network::ApiResponseSchema::Definition::Asset;

  std::function<void()> OnStartInitialize;
  std::function<void()> OnFailInitialize;
  std::function<void()> OnBeforeConfirmTermsOfUse;

  void Init() override {}

  // The tap.
  void LoginOrRegister();
  void OnConfirmTermsOfUse();
  void TransitionToTermsOfUseWebView();
  void AddTitleMenuScene();

  void SendRegisterApi();
  void SendLoginApi();
  void OnLoginOrRegister(bool shouldResourceUpdated);
  void SendResourceMetadataApi();
  // Fetches the archive and puts it in place of the saved one only once its bytes have loaded:
  // until then the saved archive, its time stamp and the tables stay as they were. Every way it
  // fails (the address, the exchange, the bytes, an exception) tells the player and ends in
  // OnFailInitialize.
  engine::Task<> DownloadMasterDataZipFile(Network::ApiResponseSchema::ResourceMetadataApi response);
  void OnFinishUpdateDatatable();
  void BeginTutorial();
  void TransitionToAssetDownloadIfNeeded();

  bool IsTermsConfirmed() const { return _isTermsConfirmed; }
  const std::optional<Asset>& FetchedAssetInfo() const { return _fetchedAssetInfo; }

  static constexpr double MasterDataDownloadTimeoutSeconds = 30;

 private:
  void RaiseFailInitialize();
  // The connection error popup, whose OK ends in OnFailInitialize.
  void OpenConnectionErrorPopup();
  // The download and the replacement of the saved archive; false when anything refused it.
  engine::Task<bool> FetchAndLoadArchive(Network::ApiResponseSchema::ResourceMetadataApi response);
  static bool ReplaceSavedArchive(const std::vector<uint8_t>& bytes);

  std::optional<Asset> _fetchedAssetInfo;
  bool _isTermsConfirmed = false;
};

// The development panel of the title screen; hidden at start, it does nothing.
class TitleDebugUi : public engine::Component {};

// The terms popup: OK accepts the terms, Cancel only closes, and one more button shows the page.
class TitleTermsOfUseConfirmPopup : public PopupBase {
 public:
  engine::Ref<BlockMultiTouchButton> _showTermsOfUseButton;

  void Init(Action onOk, Action onShowTermsOfUse);
};

class TitleView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> _transitionToNextButton;
  engine::Ref<BlockMultiTouchButton> _addTitleMenuSceneButton;
  engine::Ref<engine::Label> _userIdText;
  engine::Ref<engine::Label> _versionText;
  engine::Ref<engine::Label> _tapToStartText;
  engine::Ref<engine::Image> _fadeInImage;
  engine::Prefab _termsOfUseConfirmPopupTemplate;
  engine::Ref<TitleDebugUi> _titleDebugUi;

  std::function<void()> OnConfirmTermsOfUse;
  std::function<void()> OnClickShowTermsOfUseButton;

  static constexpr float TapToStartPulseAlpha = 0.5f;
  static constexpr float TapToStartPulseDuration = 1;
  static constexpr float TapToStartHideDuration = 0.3f;
  static constexpr float TapToStartHideScale = 1.4f;
  static constexpr float FadeInDelay = 0.2f;
  static constexpr float FadeInDuration = 0.5f;

  void Init() override;
  void PlayTapToStartInitialAnimation();
  void PlayTapToStartDisappearAnimation();
  void OpenTermsOfUseConfirmPopup();
};

class TitlePresenter : public Presenter<TitleModel, TitleView> {
 public:
  void SubscribeModel() override;
  void SubscribeView() override;
  // Tells the player what start-up could not use.
  void Init() override;
};

}  // namespace Vantor
