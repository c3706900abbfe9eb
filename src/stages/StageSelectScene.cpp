/*
 * Builds the stage selection scene in code: a canvas with the chapter bar, the difficulty tabs,
 * the stage list and the back button, plus a root object that carries model, view and presenter.
 * Each widget is stored in a field of the view or of the chapter list as it is made, and those
 * fields are how the other classes reach it. The two scrollers get cell templates, whose sizes the
 * view code later reads as cell sizes.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectPresenter.h"
#include "stages/StageSelectView.h"
#include "stages/StageWidgets.h"

namespace Vantor {
namespace {

using namespace StageWidgets;

// Also the scroll step of the chapter list, which reads it back from the template's sizeDelta.x.
constexpr float kChapterCellWidth = 260;
constexpr float kChapterBarHeight = 120;

// Both state panels fill the same area of the button, and StageSelectChapterListCell::UpdateCell
// shows one of them. The button is 16 narrower than the cell, 244 of 260, which leaves a gap
// between tabs.
engine::GameObject& BuildChapterCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("StageSelectChapterListCell", parent, {kChapterCellWidth, kChapterBarHeight});
  auto& cell = object.AddComponent<StageSelectChapterListCell>();
  // Fully transparent: it is the button's touch area, while the state panels supply the visible
  // colour.
  engine::Image& base = Panel("SelectButton", object, {kChapterCellWidth - 16, 100}, {}, engine::Color::Clear());
  auto& select = base.gameObject().AddComponent<BlockMultiTouchButton>();
  select.targetGraphic = base;
  cell._selectButton = select;
  cell._unlockedRoot = Panel("UnlockedRoot", base.gameObject(), {kChapterCellWidth - 16, 100}, {}, {0.20f, 0.33f, 0.55f, 1}).gameObject();
  cell._lockedRoot = Panel("LockedRoot", base.gameObject(), {kChapterCellWidth - 16, 100}, {}, {0.72f, 0.72f, 0.72f, 1}).gameObject();
  // Only the base image may take the touch; the panels lie on top of it and would otherwise be hit
  // first.
  for (engine::Image* image : base.gameObject().GetComponentsInChildren<engine::Image>(true))
    if (image != &base) image->raycastTarget = false;
  cell._nameText = Text("NameText", base.gameObject(), {kChapterCellWidth - 36, 70}, {}, 32);
  engine::Image& mark = Panel("SelectedMark", object, {kChapterCellWidth - 16, 10}, {0, -52}, {0.95f, 0.75f, 0.15f, 1});
  mark.raycastTarget = false;
  cell._selectedMark = mark.gameObject();
  return object;
}

// No size is given here, yet the view takes the row height from the template's sizeDelta.y, so a
// change to the shared row layout also changes the list's spacing.
engine::GameObject& BuildStageCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("StageSelectListCell", parent);
  BuildStageSelectListCellParts(object.AddComponent<StageSelectListCellBase>());
  return object;
}

// The tab's base is the image that the button already sits on, so no second one is added. The
// frame is a thin strip near the lower edge and takes no touches.
SelectableTab& Tab(engine::GameObject& parent, const char* name, const char* text, float x) {
  BlockMultiTouchButton& button = Button(name, parent, {240, 80}, {x, 0});
  ButtonText(button).SetText(text);
  auto& tab = button.gameObject().AddComponent<SelectableTab>();
  tab.Button = button;
  tab._base = button.gameObject().GetComponent<engine::Image>();
  tab._frame = Panel("Frame", button.gameObject(), {240, 8}, {0, -36}, {0.1f, 0.1f, 0.1f, 1});
  tab._frame->raycastTarget = false;
  return tab;
}

}  // namespace

void BuildStageSelectScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::StageSelect);
  root.AddComponent<StageSelectModel>();
  StageSelectView& view = root.AddComponent<StageSelectView>();
  root.AddComponent<StageSelectPresenter>();
  Background(canvas);

  engine::GameObject& chapterBar = TopBand("ChapterBar", canvas, HeaderHeight + 10, kChapterBarHeight);
  chapterBar.AddComponent<engine::Image>().color = {0.25f, 0.29f, 0.36f, 1};
  auto& chapterList = WidgetParts::Child("ChapterList", chapterBar);
  chapterList.transform().Stretch();
  // Draws nothing but leaves the whole strip open to touches, also between the tabs.
  chapterList.AddComponent<engine::Image>().color = engine::Color::Clear();
  chapterList.AddComponent<engine::RectMask2D>();
  auto& chapterScroller = chapterList.AddComponent<engine::RecyclingScroller>();
  chapterScroller.scrollDirection = engine::ScrollDirection::Horizontal;
  auto& chapters = chapterList.AddComponent<StageSelectChapterUi>();
  chapters._scroller = chapterScroller;
  // The builder runs once for the template; the scroller is handed that template for its cells in
  // GetCellView.
  chapters._cellTemplate = engine::MakeTemplate(BuildChapterCell, chapterList).GetComponent<StageSelectChapterListCell>();
  view._chapterUi = chapters;

  engine::GameObject& difficulty = TopBand("DifficultyRoot", canvas, HeaderHeight + kChapterBarHeight + 20, 90);
  view._difficultyRoot = difficulty;
  view._normalTab = Tab(difficulty, "NormalTab", "Normal", -130);
  SelectableTab& hard = Tab(difficulty, "HardTab", "Hard", 130);
  view._hardTab = hard;
  view._hardLockedIcon = Panel("HardLockedIcon", hard.gameObject(), {40, 40}, {100, 20}, {0.3f, 0.3f, 0.3f, 1}).gameObject();

  // Ends up 20 below the chapter bar, which covers HeaderHeight + 10 to HeaderHeight + 130. The
  // list therefore runs over the difficulty band at HeaderHeight + 140, which
  // StageSelectView::Init hides; showing that band again means moving this down.
  const float listTop = HeaderHeight + kChapterBarHeight + 30;
  engine::RecyclingScroller& list = VerticalList("StageList", canvas, StageCellWidth, listTop, NavigationHeight + 150);
  view._stageScroller = list;
  view._cellTemplate = engine::MakeTemplate(BuildStageCell, list.gameObject()).GetComponent<StageSelectListCellBase>();

  engine::GameObject& bottom = WidgetParts::Child("BottomBar", canvas);
  bottom.transform().anchorMin = bottom.transform().anchorMax = {0.5f, 0};
  // Measured from the canvas's bottom edge. With a centred pivot the 110 high button covers 15 to
  // 125 above the navigation bar, below the list, which stops at 150.
  bottom.transform().anchoredPosition = {0, NavigationHeight + 70};
  BlockMultiTouchButton& back = Button("TransitionToBattleTopButton", bottom, {300, 110}, {-330, 0});
  ButtonText(back).SetText("Back");
  back._seType = ButtonSeType::Cancel;
  view.TransitionToBattleTopButton = back;
  AddBars(canvas, view);
}

}  // namespace Vantor
