/*
 * Builds the ranking popup: a panel with a title, three tabs, the snapshot time, a scrolling list,
 * two notices and two buttons. The model, view and presenter sit on a separate root object, and
 * the view is given its widgets through its fields. No rows are placed here: a single template
 * cell is built, and the view hands it to the scroller when a row is needed. Parts that exclude
 * each other, such as the frames, rank roots and notices, are all built, and RankingCell and
 * RankingView choose which are visible.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "missions/TrophyUi.h"
#include "ranking/RankingModel.h"
#include "ranking/RankingView.h"
#include "ranking/RankingWidgets.h"

namespace Vantor {
namespace {

using WidgetParts::Child;

constexpr engine::Vector2 kPanelSize{1000, 1700};
// The width is also used for the list, and the height reaches the scroller through the template,
// as GetCellViewSize reads it from there.
constexpr engine::Vector2 kCellSize{940, 190};

// Makes a background that covers the whole cell and is no touch target. Each cell gets two, and
// RankingCell::Init shows the one that fits the row's owner.
engine::Image& Frame(const std::string& name, engine::GameObject& parent, engine::Color color) {
  engine::Image& frame = WidgetParts::ChildImage(name, parent, kCellSize);
  frame.color = color;
  frame.raycastTarget = false;
  return frame;
}

engine::GameObject& BuildCell(engine::GameObject& parent) {
  engine::GameObject& root = Child("RankingCell", parent, kCellSize);
  auto& cell = root.AddComponent<RankingCell>();
  cell._otherFrame = Frame("OtherFrame", root, engine::Color::FromBytes(255, 255, 255)).gameObject();
  cell._myFrame = Frame("MyFrame", root, engine::Color::FromBytes(255, 224, 170)).gameObject();

  // Colours and names are parallel arrays in the order of RankRootIndex: 0 to 2 for the first
  // three places, 3 for the rest. A change in order has to be made in both.
  const engine::Color rootColors[RankingCell::RankRootCount] = {
      engine::Color::FromBytes(244, 205, 80), engine::Color::FromBytes(208, 212, 220),
      engine::Color::FromBytes(222, 160, 110), engine::Color::FromBytes(232, 228, 218)};
  const char* rootNames[RankingCell::RankRootCount] = {"Rank1Root", "Rank2Root", "Rank3Root", "RankOtherRoot"};
  for (int i = 0; i < RankingCell::RankRootCount; ++i) {
    // All four roots share one position, which works because RankingCell::Init shows at most one
    // of them.
    engine::Image& rankRoot = WidgetParts::ChildImage(rootNames[i], root, {190, 90}, {-360, 0});
    rankRoot.color = rootColors[i];
    rankRoot.raycastTarget = false;
    cell._rankRoots[static_cast<std::size_t>(i)] = rankRoot.gameObject();
    // The first three places get the larger text, 36 against 30, in the same box of 180 by 80.
    cell._rankTexts[static_cast<std::size_t>(i)] =
        MenuParts::Label("RankText", rankRoot.gameObject(), {180, 80}, {}, i < 3 ? 36 : 30);
  }

  engine::GameObject& icon = BuildItemIconUi(root);
  icon.transform().anchoredPosition = {-170, 0};
  cell._cardIconUi = icon.GetComponent<ItemIconUi>();

  engine::Label& nickname = MenuParts::Label("NicknameText", root, {440, 64}, {150, 46}, 36);
  nickname.alignment = engine::Label::Alignment::Left;
  cell._nicknameText = nickname;
  TrophyUi& trophy = BuildTrophyUi(root, {50, -40});
  // Shrinks the finished trophy as a whole to 60 percent, so its inner layout keeps its
  // proportions.
  trophy.transform().localScale = {0.6f, 0.6f, 1};
  cell._trophyUi = trophy;
  // Measured from the row's centre, the score ends at 345 + 110 = 455 and the rank root starts at
  // -360 - 95 = -455, so both stay 15 inside the edges at 470.
  engine::Label& score = MenuParts::Label("ScoreText", root, {220, 64}, {345, -40}, 36);
  score.alignment = engine::Label::Alignment::Right;
  cell._scoreText = score;
  return root;
}

}  // namespace

void BuildRankingScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Ranking);
  root.AddComponent<RankingModel>();
  // Added before any widget is built, since the code below stores the widgets in its fields.
  auto& view = root.AddComponent<RankingView>();
  root.AddComponent<RankingPresenter>();

  // RankingView::Init later uses _popupRoot, together with the back button, to bind the closing of
  // the popup.
  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, kPanelSize, view._popupRoot);
  view._titleText = MenuParts::Label("TitleText", panel, {900, 90}, {0, 770}, 48);
  view.ChangeCategoryTopButton = RankingWidgets::Tab(panel, "ChangeCategoryTopButton", "Top", {-310, 650}, {290, 96});
  view.ChangeCategoryMeButton = RankingWidgets::Tab(panel, "ChangeCategoryMeButton", "Me", {0, 650}, {290, 96});
  view.ChangeCategoryBorderButton =
      RankingWidgets::Tab(panel, "ChangeCategoryBorderButton", "Border", {310, 650}, {290, 96});
  engine::Label& cached = MenuParts::Label("CachedTimeText", panel, {900, 60}, {0, 560}, 30);
  cached.alignment = engine::Label::Alignment::Right;
  view._cachedTimeText = cached;

  // The margins leave 1700 - 330 - 200 = 1170 of height. Five rows of 190 with spacing 12 take 998
  // and six take 1200, so the sixth is slightly cut off.
  engine::RecyclingScroller& scroller = RankingWidgets::List("RankingScroller", panel, kCellSize.x, 330, 200);
  view._scroller = scroller;
  // The view keeps the RankingCell component, not the object, because the scroller is given that
  // component to supply cells from.
  view._cellTemplate = engine::MakeTemplate(BuildCell, panel).GetComponent<RankingCell>();

  // Both notices occupy the same place; OnReloadCellDataList never shows them together.
  view._outOfRankingNotice =
      MenuParts::Label("OutOfRankingNotice", panel, {860, 140}, {0, 150}, 40, "You are not in the ranking yet.")
          .gameObject();
  view._beforeStartNotice =
      MenuParts::Label("BeforeStartNotice", panel, {860, 140}, {0, 150}, 40, "The ranking has not started yet.")
          .gameObject();

  view.ShowRewardButton = MenuParts::Button(panel, "ShowRewardButton", "Rewards", {-200, -760}, {320, 110});
  BlockMultiTouchButton& back = MenuParts::Button(panel, "BackButton", "es_close", {200, -760}, {320, 110}, true);
  back._seType = ButtonSeType::Cancel;
  view._backButton = back;
}

}  // namespace Vantor
