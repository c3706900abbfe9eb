/*
 * Builds the character list screen: the listing controls and deck button at the top, a scrolling
 * card grid, and the anchors for the two shared bars. The root object carries the model, view and
 * presenter, and the view receives references to the widgets. Cells are not made here one by one;
 * the grid gets a function that builds a cell whenever it needs one.
 */
#include "cards/CardIconUi.h"
#include "cards/CardSpriteHolders.h"
#include "characters/CardListingControls.h"
#include "characters/CharaEnhanceSelectModel.h"
#include "characters/CharaEnhanceSelectView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "framework/SharedBars.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"

namespace Vantor {
namespace {

using WidgetParts::Child;

constexpr engine::Vector2 kCellSize{320, 340};

engine::GameObject& BuildCell(engine::GameObject& parent, const CardSpriteHolders& holders) {
  engine::GameObject& root = Child("CharaEnhanceSelectCell", parent, kCellSize);
  auto& cell = root.AddComponent<CharaEnhanceSelectCell>();
  engine::GameObject& icon = BuildLargeCardIconUi(root, holders);
  // The icon is shifted inside its cell by an offset worked out from the cell size and column
  // count, so it must use the same two values as the grid.
  icon.transform().anchoredPosition = CharacterWidgets::GridCellOffset(kCellSize, CharaEnhanceSelectView::ColumnCount);
  cell._cardIconUi = icon.GetComponent<LargeCardIconUi>();
  // The button sits on the icon and not on the cell root, so the icon's own image is its target
  // graphic.
  auto& button = icon.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = icon.GetComponent<engine::Image>();
  cell.Button = button;
  return root;
}

}  // namespace

void BuildCharaEnhanceSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& background = Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = engine::Color::FromBytes(236, 226, 206);

  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::CharaEnhanceSelect);
  root.AddComponent<CharaEnhanceSelectModel>();
  auto& view = root.AddComponent<CharaEnhanceSelectView>();
  root.AddComponent<CharaEnhanceSelectPresenter>();
  const CardSpriteHolders holders = BuildCardSpriteHolders(root);

  engine::GameObject& top = Child("Top", canvas, {1080, 220});
  // Anchors and pivot at the top centre make the offset count down from the canvas's upper edge:
  // the 220-high band covers 170 to 390 below it, whatever the screen height.
  top.transform().anchorMin = top.transform().anchorMax = {0.5f, 1};
  top.transform().pivot = {0.5f, 1};
  top.transform().anchoredPosition = {0, -170};
  CardListingControls& controls = CharacterWidgets::BuildCardListingControls(top, {0, 0});
  view._listingControls = controls;
  view.TransitionToDeckSelectButton =
      CharacterWidgets::Button("TransitionToDeckSelectButton", controls.gameObject(), {300, 80}, {-340, -50}, "cs_deck");

  // The width is the cell width times the column count, so both constants resize the grid. The
  // holders are captured by value because a reference to this local would dangle if a cell were
  // built after the function returns.
  view.MemberScrollList = CharacterWidgets::BuildCardGrid(canvas, 400, 210, kCellSize.x * CharaEnhanceSelectView::ColumnCount,
                                        [holders](engine::GameObject& parent) -> engine::GameObject& {
                                          return BuildCell(parent, holders);
                                        });

  auto& header = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._playerInfoUiRoot = header;
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

}  // namespace Vantor
