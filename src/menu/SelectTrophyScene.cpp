/*
 * Builds the trophy picker's object tree and hands its parts to the view. The model, view and
 * presenter sit on a root object of their own, while what is drawn hangs under the canvas. The
 * view is created before the panel because the building steps fill its fields as they go. The grid
 * gets one inactive cell as the template for its rows.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "menu/SelectTrophyModel.h"
#include "menu/SelectTrophyView.h"
#include "missions/TrophyUi.h"

namespace Vantor {
namespace {

using WidgetParts::Child;

constexpr engine::Vector2 kPanelSize{1000, 1600};
// Four cells of 245 make 980, which fits the panel's width of 1000.
constexpr engine::Vector2 kCellSize{245, 150};
// The badge's own size is made for one on a panel; four a row take a little over half of it.
constexpr float kBadgeScale = 0.58f;

// The outer object carries the cell component, and the shifted body inside it holds what is seen
// and pressed.
engine::GameObject& BuildSubCell(engine::GameObject& parent) {
  engine::GameObject& cellRoot = Child("SelectTrophySubCell", parent, kCellSize);
  auto& cell = cellRoot.AddComponent<SelectTrophySubCell>();
  // A grid row lays its cells out from its own centre rightwards: the body moves back by the
  // row's half width so that the row is centred.
  const float rowOffset = -kCellSize.x * static_cast<float>(SelectTrophyView::ColumnCount - 1) / 2;
  // With four columns the offset is -245 * 3 / 2 = -367.5, so cells laid out at 0, 245, 490 and
  // 735 end up at -367.5, -122.5, 122.5 and 367.5.
  engine::GameObject& root = Child("Body", cellRoot, kCellSize, {rowOffset, 0});
  TrophyUi& trophy = BuildTrophyUi(root, {0, 24});
  // Scales the badge alone; the mark below is a child of the body and keeps its full size.
  trophy.transform().localScale = {kBadgeScale, kBadgeScale, 1};
  cell._trophyUi = trophy;

  engine::Image& mark = WidgetParts::ChildImage("InUseMark", root, {150, 40}, {0, -50});
  mark.color = engine::Color::FromBytes(255, 106, 0);
  mark.raycastTarget = false;
  engine::Label& text = MenuParts::Label("Text", mark.gameObject(), {140, 36}, {}, 24, "In use");
  text.color = engine::Color::White();
  // The text is a child of the mark, so switching this one object shows or hides both.
  cell._inUseMark = mark.gameObject();

  // Over the badge, so that a press on any part of the cell is the cell's.
  engine::Image& hit = WidgetParts::ChildImage("SelectButton", root, kCellSize);
  // Made transparent rather than left out, because the button needs it as its target graphic.
  hit.color = engine::Color::Clear();
  auto& button = hit.gameObject().AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = hit;
  cell.SelectButton = button;
  return cellRoot;
}

// top and bottom are the margins kept free between the list and the panel's edges.
MultiCellScrollList& BuildGrid(engine::GameObject& panel, float top, float bottom) {
  engine::GameObject& list = Child("ScrollList", panel);
  engine::RectTransform& rect = list.transform();
  rect.anchorMin = {0.5f, 0};
  rect.anchorMax = {0.5f, 1};
  // The anchors stretch the list vertically, so the height here is a difference from the panel:
  // 1600 - (290 + 190) = 1120. The width is absolute, as both horizontal anchors are 0.5.
  rect.sizeDelta = {kCellSize.x * SelectTrophyView::ColumnCount, -(top + bottom)};
  // Uneven margins move the centre: (190 - 290) / 2 = -50, so the list runs from 510 down to -610
  // around the panel's centre.
  rect.anchoredPosition = {0, (bottom - top) / 2};
  list.AddComponent<engine::Image>().color = engine::Color::Clear();
  list.AddComponent<engine::RectMask2D>();
  list.AddComponent<engine::RecyclingScroller>();
  auto& grid = list.AddComponent<MultiCellScrollList>();
  // Fetched by its base type, so the grid does not need to know SelectTrophySubCell.
  grid._subCellTemplate = engine::MakeTemplate(BuildSubCell, list).GetComponent<MultiCellScrollListSubCell>();
  // The template lives inside the list and is kept inactive so that it does not show up as a cell
  // itself.
  grid._subCellTemplate->gameObject().SetActive(false);
  return grid;
}

}  // namespace

void BuildSelectTrophyScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::SelectTrophy);
  root.AddComponent<SelectTrophyModel>();
  auto& view = root.AddComponent<SelectTrophyView>();
  root.AddComponent<SelectTrophyPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, kPanelSize, view._popupRoot);
  MenuParts::Label("TitleText", panel, {860, 90}, {0, 720}, 52, "Trophies");

  BlockMultiTouchButton& filter = MenuParts::Button(panel, "SwitchFilterButton", "", {-300, 590}, {320, 100});
  view.SwitchFilterButton = filter;
  // Depends on the button having a child named "Text" with a label; the result is dereferenced
  // without a test, so a renamed child would break this.
  view._filterText = *filter.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  engine::Label& count = MenuParts::Label("CountText", panel, {300, 80}, {330, 590}, 40);
  count.alignment = engine::Label::Alignment::Right;
  view._countText = count;

  // The filter button ends at 590 - 50 = 540, which leaves 30 above the list's top edge at 510.
  view.ScrollList = BuildGrid(panel, 290, 190);
  engine::Label& empty =
      MenuParts::Label("EmptyNotice", panel, {800, 120}, {0, 200}, 38, "Every trophy here is yours.");
  // Lies within the list's area, and the view gets the whole object so that it can be switched on
  // and off.
  view._emptyNotice = empty.gameObject();

  view._closeButton = MenuParts::CloseButton(panel, -710);
}

}  // namespace Vantor
