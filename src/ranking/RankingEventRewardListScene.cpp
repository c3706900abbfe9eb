/*
 * Builds the reward list scene in code: a popup panel with a title, two tabs, two scrolling lists
 * and a close button. Each list is made by BuildListUi, which pairs a scroller with a cell
 * template from BuildRankCell or BuildScoreCell. The builders store the widgets in the fields of
 * the cells and the view, which fill and bind them later.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "ranking/RankingEventRewardListModel.h"
#include "ranking/RankingEventRewardListView.h"
#include "ranking/RankingWidgets.h"

namespace Vantor {
namespace {

using WidgetParts::Child;

constexpr engine::Vector2 kPanelSize{1000, 1700};
constexpr float kCellWidth = 940;
// The lists read their row height back from the size of the cell template's root, so this also
// sets the spacing of the rows.
constexpr float kCellHeight = 190;
// The icons are made 160 wide; four of them beside the rank text at this scale.
constexpr float kIconScale = 0.85f;

engine::Image& CellBase(engine::GameObject& root) {
  engine::Image& base = WidgetParts::ChildImage("Base", root, {kCellWidth, kCellHeight});
  base.color = engine::Color::White();
  base.raycastTarget = false;
  return base;
}

// Shared by both kinds of cell, so reward icons have the same scale and count size in either list.
ItemIconUi& Icon(engine::GameObject& parent, engine::Vector2 position) {
  engine::GameObject& icon = BuildItemIconUi(parent);
  icon.transform().anchoredPosition = position;
  icon.transform().localScale = {kIconScale, kIconScale, 1};
  ItemIconUi& ui = *icon.GetComponent<ItemIconUi>();
  // The icon's own count size fits two digits; rewards run to four.
  if (engine::Label* count = ui._countText.Get()) count->fontSize = 24;
  return ui;
}

engine::GameObject& BuildRankCell(engine::GameObject& parent) {
  engine::GameObject& root = Child("RankRewardCell", parent, {kCellWidth, kCellHeight});
  // The component goes on the root, not on the base image, because BuildListUi looks for it on the
  // object this function returns.
  auto& cell = root.AddComponent<RankRewardCell>();
  CellBase(root);
  engine::Label& rank = MenuParts::Label("RankText", root, {330, 120}, {-290, 0}, 36);
  rank.alignment = engine::Label::Alignment::Left;
  cell._rankText = rank;
  // At the icon scale a width of 160 becomes 136, so a step of 145 leaves 9 between neighbours.
  // The four slots lie at x = -40, 105, 250 and 395.
  for (int i = 0; i < RankRewardCell::IconSlotCount; ++i)
    cell._rewardIcons[static_cast<std::size_t>(i)] = Icon(root, {-40.0f + 145.0f * static_cast<float>(i), 0});
  return root;
}

engine::GameObject& BuildScoreCell(engine::GameObject& parent) {
  engine::GameObject& root = Child("ScoreRewardCell", parent, {kCellWidth, kCellHeight});
  auto& cell = root.AddComponent<ScoreRewardCell>();
  CellBase(root);
  engine::Label& score = MenuParts::Label("ScoreText", root, {330, 120}, {-290, 0}, 36);
  score.alignment = engine::Label::Alignment::Left;
  cell._scoreText = score;
  // Same position as the first slot of a rank cell, which leaves the space to the right for the
  // reward's name.
  cell._rewardIcon = Icon(root, {-40, 0});
  engine::Label& name = MenuParts::Label("RewardNameText", root, {400, 120}, {260, 0}, 32);
  name.alignment = engine::Label::Alignment::Left;
  cell._rewardNameText = name;
  return root;
}

template <class Ui, class Cell>
Ui& BuildListUi(const std::string& name, engine::GameObject& panel, engine::GameObject& (*cell)(engine::GameObject&)) {
  engine::RecyclingScroller& scroller = RankingWidgets::List(name, panel, kCellWidth, 290, 200);
  // The list component shares the scroller's object, so hiding and showing that one object also
  // triggers the reload in OnEnable.
  auto& ui = scroller.gameObject().AddComponent<Ui>();
  ui._scroller = scroller;
  // The template is made once per list; the scroller is later given it as the pattern for its
  // rows.
  ui._cellTemplate = engine::MakeTemplate(cell, panel).template GetComponent<Cell>();
  return ui;
}

}  // namespace

void BuildRankingEventRewardListScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::RankingEventRewardList);
  root.AddComponent<RankingEventRewardListModel>();
  auto& view = root.AddComponent<RankingEventRewardListView>();
  root.AddComponent<RankingEventRewardListPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, kPanelSize, view._popupRoot);
  view._titleText = MenuParts::Label("TitleText", panel, {900, 90}, {0, 770}, 48);
  view.ChangeCategoryRankButton = RankingWidgets::Tab(panel, "ChangeCategoryRankButton", "By rank", {-230, 650}, {420, 96});
  view.ChangeCategoryScoreButton =
      RankingWidgets::Tab(panel, "ChangeCategoryScoreButton", "By score", {230, 650}, {420, 96});
  // Both lists get the same place and size in the panel and would overlap, so the view shows one
  // at a time.
  view._rankRewardUi = BuildListUi<RankRewardUi, RankRewardCell>("RankRewardUi", panel, BuildRankCell);
  view._scoreRewardUi = BuildListUi<ScoreRewardUi, ScoreRewardCell>("ScoreRewardUi", panel, BuildScoreCell);
  view._closeButton = MenuParts::CloseButton(panel, -760);
}

}  // namespace Vantor
