#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "framework/PopupType.h"
#include "framework/TutorialLayer.h"
#include "network/WireTypes.h"
#include "records/AdditionalTutorial.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vantor::Network::ApiResponseSchema::Definition {
struct UpdatedMission;
}

namespace Vantor {

class CommonPopup;
class ItemIconUiData;
class ItemPopup;
class MissionNoticeUi;
class PlayerInfoUi;
class TrophyDetailPopup;
class SceneSwitchUi;

// The features' popups that the overlay opens for every screen. The features sit above the
// overlay, so the program provides how each is placed and filled at start-up (InstallGameHooks).
class OverlayFeaturePopups {
 public:
  using Action = std::function<void()>;

  virtual ~OverlayFeaturePopups() = default;
  virtual ItemPopup& OpenItemPopup(const ItemIconUiData& iconUiData, PopupType popupType, const std::string& title,
                                   const std::string& body, Action onOk) = 0;
  virtual void OpenQuitPopup(const std::string& title, const std::string& body) = 0;
  virtual TrophyDetailPopup& OpenTrophyDetailPopup(int32_t trophyId) = 0;
  // Places the one-time explanation of the type and shows it.
  virtual void ShowAdditionalTutorial(AdditionalTutorial::Type type) = 0;
};

// Shows the connecting indicator while a scope lives.
class ConnectingView : public engine::Component {
 public:
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
};

// The one persistent overlay: the input blocker and the connecting indicator with their
// counters, the shared popups and the calls that open them, the tutorial highlight, the
// mission banner, and the two shared bars with the layers they are parked on between scenes.
// Every operation is static and works on the one instance; without one, the counters and
// bars do nothing and the popups throw.
class GlobalCanvas : public engine::Component {
 public:
  using PreCheck = std::function<engine::Task<bool>()>;
  using Action = std::function<void()>;
  using UpdatedMissions = Network::List<Network::ApiResponseSchema::Definition::UpdatedMission>;

  // Set by the overlay's builder; the templates of the features' popups by the program's
  // (CreateGlobalCanvas).
  engine::Ref<engine::GameObject> _globalBlocker;
  engine::Ref<ConnectingView> _connectingView;
  engine::Prefab _commonPopupTemplate;
  engine::Prefab _itemPopupTemplate;
  engine::Prefab _quitPopupTemplate;
  engine::Prefab _trophyDetailPopupTemplate;
  engine::Prefab _sceneSwitchUiTemplate;
  engine::Prefab _playerInfoUiTemplate;
  engine::Ref<engine::GameObject> _sceneSwitchUiHoldLayer;
  engine::Ref<engine::GameObject> _playerInfoHoldLayer;
  engine::Ref<MissionNoticeUi> _missionNoticeUi;
  engine::Ref<TutorialLayer> _tutorialLayer;
  engine::Prefab _additionalTutorialPopupTemplate;
  // Where a popup goes when the top scene has no root canvas to hold it.
  engine::Ref<engine::GameObject> _popupLayer;

  static GlobalCanvas* Instance() { return s_instance.Get(); }
  // The one instance; std::logic_error without one.
  static GlobalCanvas& Required();

  // How the features' popups open, for every overlay built from now on (null: none). The popups
  // throw std::logic_error while none is installed.
  static void InstallFeaturePopups(std::unique_ptr<OverlayFeaturePopups> popups);
  static const OverlayFeaturePopups* FeaturePopups() { return s_featurePopups.get(); }

  // Holds act at once; releases at the end of the frame.
  static void AddBlocker();
  static void ReduceBlocker();
  static bool IsBlocking();
  static void AddConnecting();
  static void ReduceConnecting();
  static int BlockingCount();
  static int ConnectingCount();

  // Popups are placed in front of everything under the top scene's root canvas, so that they
  // go with their scene; a scene without one gets them on the overlay. A popup template whose
  // popup has no animation root throws std::logic_error naming it, and leaves nothing placed.
  template <class T>
  static T& AddPopupToForefrontInScene(const engine::Prefab& popupTemplate) {
    T* popup = PlaceInForefront(popupTemplate).GetComponent<T>();
    if (!popup) throw std::logic_error("GlobalCanvas: the popup template lacks the popup's component");
    return *popup;
  }
  static CommonPopup& OpenCommonPopup(PopupType popupType, const std::string& title, const std::string& body,
                                      const std::string& notice,
                                      const std::optional<std::string>& okButtonText = std::nullopt,
                                      const std::optional<std::string>& cancelButtonText = std::nullopt,
                                      PreCheck onOkPreCallback = {}, Action onOkPostCallback = {},
                                      Action onCancelPostCallback = {}, bool withBlur = false);
  static void OpenMessagePopup(const std::string& title, const std::string& body, const std::string& notice,
                               const std::optional<std::string>& okButtonText = std::nullopt,
                               Action onOkPostCallback = {}, bool withBlur = false);
  static CommonPopup& OpenConfirmPopup(const std::string& title, const std::string& body, const std::string& notice,
                                       const std::optional<std::string>& okButtonText = std::nullopt,
                                       const std::optional<std::string>& cancelButtonText = std::nullopt,
                                       PreCheck onOkPreCallback = {}, Action onOkPostCallback = {},
                                       Action onCancelPostCallback = {}, bool withBlur = false);
  // Opens the item popup without a Cancel callback and without blur.
  static ItemPopup& OpenItemPopup(const ItemIconUiData& iconUiData, PopupType popupType, const std::string& title,
                                  const std::string& body, Action onOk);
  static void OpenQuitPopup(const std::string& title, const std::string& body);
  static TrophyDetailPopup& OpenTrophyDetailPopup(int32_t trophyId);

  static void SetTutorialHighlight(const engine::RectTransform& target, TutorialLayer::GuidePosition guidePosition,
                                   float coverAlpha);
  static void HideTutorialHighlight();
  // After the tutorial, the first time only: the explanation opens and is recorded as shown.
  static void ShowAdditionalTutorialIfNeeded(AdditionalTutorial::Type type);
  // Queues a notice for each update of an unlocked mission, then of an unlocked trophy mission.
  static void EnqueueMissionProgressNotifications(const UpdatedMissions& remoteUpdatedMissions,
                                                  const UpdatedMissions& remoteUpdateTrophyMissions);
  static void UpdatePlayerGemCount();

  static engine::GameObject& GetSceneSwitchUi();
  static PlayerInfoUi& GetOrInstantiatePlayerInfoUi();
  static void InitPlayerInfo();
  static void HoldSceneSwitchUi();
  static void HoldPlayerInfoUi();
  static void RemoveSceneSwitchUi();
  static void RemovePlayerInfoUi();
  static void RemoveCommonUiFromGlobalCanvas();
  static SceneSwitchUi* CurrentSceneSwitchUi();
  static PlayerInfoUi* CurrentPlayerInfoUi();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static engine::GameObject& PlaceInForefront(const engine::Prefab& popupTemplate);
  static OverlayFeaturePopups& RequiredFeaturePopups();
  static inline engine::Ref<GlobalCanvas> s_instance;
  static inline std::unique_ptr<OverlayFeaturePopups> s_featurePopups;
  static inline int _willReduceBlockerCountOnLateUpdate = 0;
  engine::Ref<SceneSwitchUi> _sceneSwitchUi;
  engine::Ref<PlayerInfoUi> _playerInfoUi;
  int _blockingCount = 0;
  int _connectingCount = 0;
};

// Raises one of the overlay's counters for its lifetime, so that it falls however the code
// holding it ends (an answer, an exception, or its coroutine destroyed). Dispose lowers it
// early, once.
template <void (*Raise)(), void (*Lower)()>
class OverlayHold {
 public:
  OverlayHold() { Raise(); }
  ~OverlayHold() { Dispose(); }
  OverlayHold(const OverlayHold&) = delete;
  OverlayHold& operator=(const OverlayHold&) = delete;
  void Dispose() {
    if (!disposed_) Lower();
    disposed_ = true;
  }

 private:
  bool disposed_ = false;
};

// Shows the connecting indicator for its lifetime.
using ConnectingScope = OverlayHold<&GlobalCanvas::AddConnecting, &GlobalCanvas::ReduceConnecting>;
// Blocks input for its lifetime; the release takes effect at the end of the frame.
using BlockerScope = OverlayHold<&GlobalCanvas::AddBlocker, &GlobalCanvas::ReduceBlocker>;

}  // namespace Vantor
