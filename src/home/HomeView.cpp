/*
 * Shows the home screen's state and joins its view to its model. HomeView keeps no copy of the
 * player's data: its update methods read UserData anew each time and write the result into labels,
 * badges and the field. HomePresenter ties both directions: model events call view methods, and
 * clicks call model methods. Its Init then prepares the banners and starts the model, which needs
 * the subscriptions in place by then.
 */
#include "home/HomeView.h"

#include <string>

#include "data/LocalizeUtil.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/Badge.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "home/HomeBannerUi.h"
#include "home/HomeFieldUi.h"
#include "player/UserData.h"
#include "util/Format.h"

namespace Vantor {
namespace {

bool IsTutorialCompleted() { return UserData::Instance().TutorialData.IsTutorialCompleted; }

// Does nothing for an empty reference. The action takes no argument, so the pointer event is
// dropped here.
template <class F>
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, F action) {
  if (BlockMultiTouchButton* b = button.Get()) b->OnPointerClickCallback = [action](auto&) { action(); };
}

}  // namespace

// Puts up the loading cover at full strength; it stays until OnFinishedHomeApi fades it out.
void HomeView::Init() {
  if (HomeFieldUi* field = FieldUi.Get()) field->Init();
  if (HomeBannerUi* banners = BannerUi.Get()) banners->Init();
  if (engine::CanvasGroup* loading = _loadingView.Get()) {
    loading->alpha = 1;
    loading->gameObject().SetActive(true);
  }
  engine::Ref<HomeView> self(this);
  OnClick(_toggleMainUiRootVisibilityButton, [self] {
    if (self) self->ToggleMainUiVisibility();
  });
  // Before the tutorial's end the mission plate and its badge are hidden and the gift count starts
  // at 0.
  if (!IsTutorialCompleted()) {
    if (_recommendedMissionRoot) _recommendedMissionRoot->SetActive(false);
    if (_missionBadge) _missionBadge->SetActive(false);
    if (Badge* gift = _giftTrayBadge.Get()) gift->UpdateView(0);
  }
}

// The level is written before the fade begins, so the cover never uncovers an old value.
void HomeView::OnFinishedHomeApi() {
  OnUpdateBastionLevel();
  FadeOutLoadingView();
  GlobalCanvas::InitPlayerInfo();
  if (HomeFieldUi* field = FieldUi.Get()) {
    field->UpdateMapBackground();
    field->UpdateBastion();
  }
}

void HomeView::OnUpdateBastionLevel() {
  const std::optional<int32_t> level = UserData::Instance().BastionLevel();
  // The number is padded to three digits, so level 7 reads 007. Without a level the label is
  // emptied.
  if (engine::Label* label = _playerBastionLevelText.Get())
    label->SetText(level ? Format::Composite("{0:000}", *level) : std::string());
}

// The cover is switched off at the end, not just made transparent, because an active one could
// still catch presses meant for the controls. The link ends the tween together with the object.
void HomeView::FadeOutLoadingView() {
  engine::CanvasGroup* loading = _loadingView.Get();
  if (!loading) return;
  engine::Ref<engine::CanvasGroup> view(loading);
  engine::Tweens::Fade(*loading, 0, LoadingViewFadeDuration)
      ->SetEase(engine::Ease::InSine)
      .SetLink(loading->gameObject())
      .OnComplete([view] {
        if (view) view->gameObject().SetActive(false);
      });
}

void HomeView::UpdateBadge() {
  const UserData& user = UserData::Instance();
  if (Badge* gift = _giftTrayBadge.Get()) gift->UpdateView(user.UnreceivedGiftCount);
  if (_missionBadge) _missionBadge->SetActive(user.ExistsUnreceivedMissionReward);
}

// Without a recommended mission the plate is hidden and its old text stays in the label, unseen.
void HomeView::UpdateRecommendedMission() {
  const std::optional<int32_t> id = UserData::Instance().MissionData.RecommendedMissionId();
  if (_recommendedMissionRoot) _recommendedMissionRoot->SetActive(id.has_value());
  if (id)
    if (engine::Label* label = _recommendedMissionText.Get())
      label->SetText(LocalizeUtil::GetMissionOrTrophyMissionName(*id, false));
}

void HomeView::OnUpdateFacilityStatus(std::span<const HomeFacilityStatus> statusList) {
  if (HomeFieldUi* field = FieldUi.Get()) field->UpdateFacilityStatus(statusList);
}

// Hides the toggle as well as the controls, so the player cannot bring them up while another scene
// is opening. The field stays visible.
void HomeView::OnBeforeTransition() {
  if (_mainUiRoot) _mainUiRoot->SetActive(false);
  if (_toggleMainUiRootVisibilityButton) _toggleMainUiRootVisibilityButton->gameObject().SetActive(false);
}

// Undoes OnBeforeTransition. The controls come back even if the player had hidden them with the
// toggle before. Level and badges are read again, since they may have changed in the meantime.
void HomeView::OnReturnToHome() {
  if (_mainUiRoot) _mainUiRoot->SetActive(true);
  if (_toggleMainUiRootVisibilityButton) _toggleMainUiRootVisibilityButton->gameObject().SetActive(true);
  OnUpdateBastionLevel();
  UpdateBadge();
}

void HomeView::SetMainUiVisibility(bool visible) {
  if (_mainUiRoot) _mainUiRoot->SetActive(visible);
}

// The root's own active flag is the only record of the state, so the toggle stays right after
// other methods have changed it.
void HomeView::ToggleMainUiVisibility() {
  if (_mainUiRoot) SetMainUiVisibility(!_mainUiRoot->activeSelf());
}

// The view must exist by now, since its field reference is read at once. The callbacks test their
// reference on each call, so an event that comes after the target is gone does nothing.
void HomePresenter::SubscribeModel() {
  HomeModel& model = *GetModel();
  engine::Ref<HomeView> view = View_;
  auto bind = [view](void (HomeView::*method)()) {
    return [view, method] {
      if (view) (view.Get()->*method)();
    };
  };
  model.OnFinishedHomeApi = bind(&HomeView::OnFinishedHomeApi);
  model.OnUpdateRecommendedMission = bind(&HomeView::UpdateRecommendedMission);
  model.OnUpdateFacilityStatus = [view](std::span<const HomeFacilityStatus> list) {
    if (view) view->OnUpdateFacilityStatus(list);
  };
  model.OnReturnToHome = bind(&HomeView::OnReturnToHome);
  model.OnBeforeTransition = bind(&HomeView::OnBeforeTransition);
  model.OnUpdateBadge = bind(&HomeView::UpdateBadge);
  // Copied here once, so the scene's builder must have set FieldUi before. The two callbacks below
  // go straight to the field without passing through the view.
  engine::Ref<HomeFieldUi> field = view->FieldUi;
  model.BindCraftFacilityButtonInTutorial = [field] {
    if (field) field->BindCraftFacilityButtonInTutorial();
  };
  model.UpdateCraftingStatusView = [field] {
    if (field) field->UpdateCraftingInfo();
  };
}

void HomePresenter::SubscribeView() {
  HomeView& view = *GetView();
  engine::Ref<HomeModel> model = Model_;
  // The mirror of bind above: wraps a model method without arguments as a click action.
  auto act = [model](void (HomeModel::*method)()) {
    return [model, method] {
      if (model) (model.Get()->*method)();
    };
  };
  OnClick(view.AddMissionSceneButton, act(&HomeModel::AddMissionScene));
  OnClick(view.AddNoticeWebViewSceneButton, act(&HomeModel::AddNoticeWebViewScene));
  OnClick(view.AddGiftTraySceneButton, act(&HomeModel::AddGiftTrayScene));
  OnClick(view.TransitionToShopTopSceneButton, act(&HomeModel::TransitionToShopTopScene));
  OnClick(view.TransitionToExchangeShopTopSceneButton, act(&HomeModel::TransitionToExchangeShopTopScene));
  OnClick(view.BastionLevelButton, act(&HomeModel::AddBastionScene));
  if (HomeFieldUi* field = view.FieldUi.Get()) {
    OnClick(field->AddBastionSceneButton, act(&HomeModel::AddBastionScene));
    // The id is copied into the callback, because the loop's variable is gone when the click
    // comes. Only facilities already in the dictionary get an action.
    for (const auto& [id, facility] : field->FacilityDic())
      if (facility)
        OnClick(facility->Button, [model, id = id] {
          if (model) model->AddCraftScene(id);
        });
  }
  if (HomeBannerUi* banners = view.BannerUi.Get()) {
    // The banners fetch the list when they need it. The span points into the model's own vector,
    // so it must not be kept past a rebuild of that list.
    banners->GetCellDataList = [model]() -> std::span<const HomeBannerCellData> {
      return model ? model->BannerCellDataList() : std::span<const HomeBannerCellData>();
    };
    banners->OnClickHomeBanner = [model](int32_t id) {
      if (model) model->OnClickHomeBanner(id);
    };
  }
}

void HomePresenter::Init() {
  // The scroller is prepared first, so that it is ready when the start routine runs.
  if (HomeBannerUi* banners = GetView()->BannerUi.Get()) banners->InitScroller();
  GetModel()->InitOnTransition();
}

}  // namespace Vantor
