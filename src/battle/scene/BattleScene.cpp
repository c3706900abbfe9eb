/*
 * Assembles the battle scene in code: canvas and sprite holders, the object carrying model, view
 * and presenter, then the field, HUD, cut-ins, banners and result panels. BuildBattleScene stores
 * what it builds in the fields of the view, and BattlePresenter later takes its targets from
 * there. Banner and GainFuelSkeleton supply animations that are computed or described here.
 */
#include "battle/scene/BattleScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "battle/root/BattleModel.h"
#include "battle/scene/BattleCardButtonUi.h"
#include "battle/scene/BattleContinuePopup.h"
#include "battle/scene/BattleEnemyStatusUi.h"
#include "battle/scene/BattleFieldBuilder.h"
#include "battle/scene/BattleFieldUi.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleHudCutIn.h"
#include "battle/scene/BattleHudItemUi.h"
#include "battle/scene/BattleHudOptionUi.h"
#include "battle/scene/BattleHudUi.h"
#include "battle/scene/BattlePresenter.h"
#include "battle/scene/BattleRetryUi.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleView.h"
#include "battle/scene/BattleWinUi.h"
#include "cards/CardSpriteHolders.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "ranking/RankingEventBattleScoreResultPopup.h"

namespace Vantor {

namespace {

using WidgetParts::BuiltinSprite;
using WidgetParts::Child;

engine::GameObject& Stretched(const std::string& name, engine::GameObject& parent) {
  engine::GameObject& object = Child(name, parent);
  object.transform().Stretch();
  return object;
}

// A banner whose animator has one state of that name, a clip that grows the banner in, holds it
// and shrinks it away by its end, so that it covers the field or the win screen only that long.
engine::Animator& Banner(const std::string& name, engine::GameObject& parent, std::string_view stateName,
                         float seconds) {
  engine::GameObject& object = Stretched(name, parent);
  // The picture is a child of the animated object, so scaling that object scales the picture with
  // it. It takes no raycasts, which lets presses through while the banner is up.
  engine::Image& picture = WidgetParts::ChildImage("Picture", object, {1080, 320});
  picture.sprite = BuiltinSprite("battle_banner_" + name, {1080, 320});
  picture.raycastTarget = false;
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = std::string(stateName);
  clip->length = seconds;
  // The length is captured by value because the clip lives on after this function returns.
  clip->sample = [seconds](engine::GameObject& target, float time) {
    // Uses the distance to the nearer end of the clip, times four, so growing and shrinking take a
    // quarter second each. For 1.5 seconds the scale is 0 at the start, 0.5 at 0.125, 1 from 0.25
    // to 1.25, and 0 again at the end. The clamp also keeps times beyond the end at 0. A clip
    // shorter than half a second would never reach full size.
    const float scale = std::clamp(std::min(time, seconds - time) * 4, 0.0f, 1.0f);
    target.transform().localScale = {scale, scale, 1};
  };
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->states = {{.name = std::string(stateName), .motion = clip, .speed = 1}};
  engine::Animator& animator = object.AddComponent<engine::Animator>();
  animator.runtimeAnimatorController = controller;
  return animator;
}

// Built at the first call and shared by later ones, so rebuilding the scene reuses the same data;
// the const pointer keeps users from changing it for each other.
std::shared_ptr<const engine::SkeletonData> GainFuelSkeleton() {
  static const std::shared_ptr<const engine::SkeletonData> data = [] {
    auto effect = std::make_shared<engine::SkeletonData>();
    effect->SetName("battle_gain_fuel");
    effect->SetBounds({-120, -120, 240, 240});
    effect->AddAnimation("gain_fuel", 0.8f);
    return effect;
  }();
  return data;
}

}  // namespace

void BuildBattleScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  // Made before any widget, because the builders below take these holders as arguments.
  const BattleHudSpriteHolders holders = BuildBattleHudSpriteHolders(canvas);
  const CardSpriteHolders cardHolders = BuildCardSpriteHolders(canvas);

  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Battle);
  // The three components exist before the view's fields are filled. The presenter copies those
  // fields when it subscribes, so it must not do so until this function is through.
  root.AddComponent<BattleModel>();
  auto& view = root.AddComponent<BattleView>();
  root.AddComponent<BattlePresenter>();

  view.FieldUi = BuildBattleFieldUi(canvas, holders.gauges);

  // The HUD parts share this parent, which the view also keeps. Cut-ins, banners and result panels
  // hang on the canvas instead and so do not depend on MainUi being active.
  engine::GameObject& mainUi = Stretched("MainUi", canvas);
  view._mainUi = mainUi;
  view.EnemyStatusUi = BuildBattleEnemyStatusUi(mainUi, holders, cardHolders.types);
  view.CardUi = BuildBattleCharacterCardUi(mainUi, holders, cardHolders);
  view.FuelUi = BuildBattleFuelUi(mainUi);
  view.ItemUi = BuildBattleItemUi(mainUi);
  view.LeaderSkillUi = BuildBattleLeaderSkillUi(mainUi);
  view.OptionUi = BuildBattleOptionUi(mainUi);
  view.TutorialUi = BuildBattleTutorialUi(mainUi);

  view._leaderSkillCutIn = BuildBattleLeaderSkillCutIn(canvas);
  view._strongEnemyCutIn = BuildBattleStrongEnemyCutIn(canvas);
  auto& gainFuel = Child("GainFuelEffect", canvas, {240, 240}, {-340, -560}).AddComponent<engine::SkeletonGraphic>();
  gainFuel.skeletonDataAsset = GainFuelSkeleton();
  gainFuel.raycastTarget = false;
  view._gainFuelEffect = gainFuel;

  // The state name comes from the view's own constants, so the name the animator knows and the
  // name the view uses cannot drift apart.
  view._startAnimator = Banner("StartBanner", canvas, BattleView::AnimationName::BattleStart, 1.5f);
  view._loseAnimator = Banner("LoseBanner", canvas, BattleView::AnimationName::BattleLose, 1.5f);

  BattleWinUi& win = BuildBattleWinUi(canvas, cardHolders);
  win.gameObject().SetActive(false);
  view.WinUi = win;
  view._winAnimator = Banner("WinBanner", canvas, BattleView::AnimationName::BattleWin, 2);
  view.RewardUi = BuildBattleWinRewardUi(canvas);
  view.RetryConfirmUi = BuildBattleRetryConfirmUi(canvas).GetComponent<BattleRetryConfirmUi>();

  // Fully transparent and closed to raycasts, so it can stay active from the start without being
  // seen or catching presses. The tutorial cover below is opaque and therefore starts inactive
  // instead.
  engine::Image& overlay = Stretched("WinFadeOverlay", canvas).AddComponent<engine::Image>();
  overlay.color = {0, 0, 0, 0};
  overlay.raycastTarget = false;
  view._winFadeOverlay = overlay;
  engine::GameObject& cover = Stretched("TutorialTransitionCover", canvas);
  cover.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0);
  cover.SetActive(false);
  view._tutorialTransitionCover = cover;

  // These two fields receive the builder functions, not finished objects: neither popup exists
  // until its function is called.
  view._continueConfirmPopupTemplate = BuildBattleContinueConfirmPopup;
  view._rankingEventBattleScoreResultPopupTemplate = BuildRankingEventBattleScoreResultPopup;
}

}  // namespace Vantor
