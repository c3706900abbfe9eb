/*
 * Builds the object tree of the skip scene in code. The canvas holds the animation and the two
 * popups, while a separate root object carries the model, view and presenter. Each popup is a
 * dimmed cover with a window inside, and its builder returns the popup's component so that the
 * view can be given its references.
 */
#include "battle/scene/BattleSkipAnimationScene.h"

#include <string>

#include "battle/root/BattleSkipAnimationModel.h"
#include "battle/scene/BattleHudBuilder.h"
#include "battle/scene/BattleSkipAnimationPresenter.h"
#include "battle/scene/BattleSkipAnimationUi.h"
#include "battle/scene/BattleSkipAnimationView.h"
#include "battle/scene/BattleSkipResultUi.h"
#include "cards/CardSpriteHolders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"

namespace Vantor {

namespace {

using WidgetParts::Child;
using WidgetParts::ChildLabel;

// Half-transparent black over the whole parent. The popup's component is put on this object, so
// hiding the popup takes the dimming away with it.
engine::GameObject& Cover(const std::string& name, engine::GameObject& parent) {
  engine::GameObject& cover = engine::GameObject::Create(name, &parent);
  cover.transform().Stretch();
  cover.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.5f);
  return cover;
}

// The CanvasGroup becomes the popup's _popupRoot, the target of the show animation; the cover lies
// outside that group.
engine::CanvasGroup& Window(engine::GameObject& parent, engine::Vector2 size) {
  engine::GameObject& window = Child("Window", parent, size);
  window.AddComponent<engine::Image>();
  return window.AddComponent<engine::CanvasGroup>();
}

BattleSkipCharaExpListUi& BuildCharaExpListUi(engine::GameObject& parent, const CardSpriteHolders& cardHolders) {
  engine::GameObject& root = Cover("CharaExpListUi", parent);
  auto& ui = root.AddComponent<BattleSkipCharaExpListUi>();
  engine::CanvasGroup& window = Window(root, {960, 1200});
  ui._popupRoot = window;
  engine::GameObject& windowObject = window.gameObject();
  ui._consumedSkipTicketCountText = ChildLabel("ConsumedSkipTicketCountText", windowObject, {300, 60}, {200, 500});
  for (int i = 0; i < 6; ++i) {
    // A grid of three columns 300 apart and two rows 320 apart. Slot 0 lies at (-300, 200) and
    // slot 4 at (0, -120). The row needs the integer division, so i / 3 is worked out before the
    // cast.
    engine::GameObject& member = Child("Chara" + std::to_string(i), windowObject, {},
                                       {300.0f * static_cast<float>(i % 3 - 1), 200.0f - 320.0f * static_cast<float>(i / 3)});
    auto& chara = member.AddComponent<BattleSkipCharaExpUi>();
    BuildBattleExpCharaParts(chara, cardHolders);
    // The order of adding is the slot order: Show gives the member at index k to the widget at
    // index k.
    ui._charaUiList.emplace_back(chara);
  }
  ui._closeButton = AddPopupButton(windowObject, "CloseButton", {0, -500});
  return ui;
}

BattleSkipRewardUi& BuildRewardUi(engine::GameObject& parent) {
  engine::GameObject& root = Cover("RewardUi", parent);
  auto& ui = root.AddComponent<BattleSkipRewardUi>();
  engine::CanvasGroup& window = Window(root, {960, 1100});
  ui._popupRoot = window;
  engine::GameObject& icons = Child("RewardIconUiRoot", window.gameObject(), {900, 800}, {0, 80});
  ui._rewardIconUiRoot = icons;
  // The template is made under the same object that later takes its copies.
  ui._rewardIconUiTemplate = engine::MakeTemplate(BuildItemIconUi, icons).GetComponent<ItemIconUi>();
  ui._closeButton = AddPopupButton(window.gameObject(), "CloseButton", {0, -440});
  return ui;
}

}  // namespace

void BuildBattleSkipAnimationScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  // Made before the popups because the experience widgets are built with these holders.
  const CardSpriteHolders cardHolders = BuildCardSpriteHolders(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::BattleSkipAnimation);
  root.AddComponent<BattleSkipAnimationModel>();
  auto& view = root.AddComponent<BattleSkipAnimationView>();
  root.AddComponent<BattleSkipAnimationPresenter>();
  // This builder returns the root object, so the component is looked up; the two popup builders
  // return theirs directly.
  view.SkipAnimationUi = BuildBattleSkipAnimationUi(canvas).GetComponent<BattleSkipAnimationUi>();
  view.CharaExpListUi = BuildCharaExpListUi(canvas, cardHolders);
  view.RewardUi = BuildRewardUi(canvas);
}

}  // namespace Vantor
