/*
 * Declares the home screen's view and the presenter that ties it to HomeModel. The view holds
 * references to widgets that the scene's builder makes and fills in; the presenter connects their
 * clicks and the model's events, then starts the model.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "home/HomeModel.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Vantor {

// Declared only, because the view just holds references to these types; a source that uses one
// must include its header.
class Badge;
class BlockMultiTouchButton;
class HomeBannerUi;
class HomeFieldUi;

class HomeView : public View {
 public:
  // In seconds.
  static constexpr float LoadingViewFadeDuration = 0.3f;

  // Set by the scene's builder.
  engine::Ref<HomeFieldUi> FieldUi;
  engine::Ref<HomeBannerUi> BannerUi;
  engine::Ref<BlockMultiTouchButton> BastionLevelButton;
  engine::Ref<BlockMultiTouchButton> AddMissionSceneButton;
  engine::Ref<BlockMultiTouchButton> AddNoticeWebViewSceneButton;
  engine::Ref<BlockMultiTouchButton> AddGiftTraySceneButton;
  engine::Ref<BlockMultiTouchButton> TransitionToShopTopSceneButton;
  engine::Ref<BlockMultiTouchButton> TransitionToExchangeShopTopSceneButton;
  engine::Ref<engine::Label> _playerBastionLevelText;
  // Covers the screen from Init until the Home call has finished.
  engine::Ref<engine::CanvasGroup> _loadingView;
  // Holds the controls that the toggle hides; the toggle button itself lies outside it.
  engine::Ref<engine::GameObject> _mainUiRoot;
  engine::Ref<BlockMultiTouchButton> _toggleMainUiRootVisibilityButton;
  engine::Ref<engine::GameObject> _recommendedMissionRoot;
  engine::Ref<engine::Label> _recommendedMissionText;
  // A plain object switched on or off, unlike the gift badge, which shows a count.
  engine::Ref<engine::GameObject> _missionBadge;
  engine::Ref<Badge> _giftTrayBadge;

  void Init() override;
  void OnFinishedHomeApi();
  void OnUpdateBastionLevel();
  void FadeOutLoadingView();
  void UpdateBadge();
  void UpdateRecommendedMission();
  void OnUpdateFacilityStatus(std::span<const HomeFacilityStatus> statusList);
  void OnBeforeTransition();
  void OnReturnToHome();
  // Leaves the toggle button as it is, while OnBeforeTransition and OnReturnToHome switch both.
  void SetMainUiVisibility(bool visible);
  void ToggleMainUiVisibility();
};

class HomePresenter : public Presenter<HomeModel, HomeView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
