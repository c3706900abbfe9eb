/*
 * Builds the story archive: a cover with one button, and a screen with chapters on the left and
 * the selected chapter's scenarios on the right. Both lists are recycling scrollers that ask their
 * delegate for the row count, height and cells, and the delegates fetch the data from the model
 * through callbacks set by the presenter. A click sends a row index to the model; when the model
 * calls OnReloadScenarioList, the view moves the chapter mark and reloads the scenarios. The
 * callbacks must be in place before the lists first load, or they come up empty.
 */
#include <string>
#include <utility>

#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SharedBars.h"
#include "framework/WidgetParts.h"
#include "framework/MenuParts.h"
#include "menu/ScenarioCollectionModel.h"
#include "menu/ScenarioCollectionView.h"
#include "text/LocalizedString.h"

namespace Vantor {
namespace {

constexpr float kChapterCellHeight = 130;
constexpr float kScenarioCellHeight = 130;
const std::vector<ScenarioCollectionChapterData> kNoChapters;
const std::vector<ScenarioCollectionCellData> kNoScenarios;

void OnClick(BlockMultiTouchButton* button, std::function<void()> action) {
  if (button) button->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
}

}  // namespace

void ScenarioCollectionTopPresenter::SubscribeView() {
  engine::Ref<ScenarioCollectionTopModel> model = Model_;
  OnClick(GetView()->TransitionToScenarioCollectionSceneButton.Get(), [model] {
    if (model) model->TransitionToScenarioCollectionScene();
  });
}

void ScenarioCollectionChapterListCell::UpdateCell(const ScenarioCollectionChapterData& data, int cellIndex,
                                                   bool isSelected, std::function<void(int)> onClickSelectButton) {
  if (BlockMultiTouchButton* button = _selectButton.Get()) {
    button->interactable = data.IsUnLocked;
    OnClick(button, [onClickSelectButton = std::move(onClickSelectButton), cellIndex] {
      if (onClickSelectButton) onClickSelectButton(cellIndex);
    });
  }
  WidgetParts::SetShown(_unlockedDecoration, data.IsUnLocked);
  WidgetParts::SetShown(_lockedDecoration, !data.IsUnLocked);
  if (engine::Label* name = _chapterNameText.Get()) {
    name->SetText(data.ChapterId == ScenarioCollectionModel::PrologueChapterId
                      ? LocalizedString::Get("scc_chapter_prologue")
                      : LocalizedString::ReplaceWithKey("scc_chapter", "chapter", data.ChapterId));
    name->color = data.IsUnLocked ? engine::Color::White() : engine::Color::Black();
  }
  UpdateIsSelected(isSelected);
}

void ScenarioCollectionChapterListCell::UpdateIsSelected(bool isSelected) { WidgetParts::SetShown(_selectedMark, isSelected); }

void ScenarioCollectionListCell::UpdateCell(const ScenarioCollectionCellData& cellData, std::function<void(int)> onSelect) {
  if (BlockMultiTouchButton* button = _selectButton.Get()) {
    button->interactable = cellData.IsUnlocked;
    const int index = dataIndex;
    OnClick(button, [onSelect = std::move(onSelect), index] {
      if (onSelect) onSelect(index);
    });
  }
  WidgetParts::SetShown(_lockedCover, !cellData.IsUnlocked);
  WidgetParts::SetText(_scenarioNameText, "No." + std::to_string(cellData.ScenarioId) + "「" +
                                              LocalizeUtil::GetScenarioName(cellData.ScenarioId) + "」");
}

void ScenarioCollectionChapterUi::Init() {
  if (_cellTemplate) _cellTemplate->gameObject().SetActive(false);
  if (engine::RecyclingScroller* scroller = _scroller.Get()) {
    scroller->SetDelegate(*this);
    scroller->ReloadData();
  }
}

void ScenarioCollectionChapterUi::OnUpdateSelectedChapterIndex() {
  if (!_scroller) return;
  const std::optional<int> selected = GetSelectedChapterIndex ? GetSelectedChapterIndex() : std::nullopt;
  for (engine::ScrollerCellView* view : _scroller->ActiveCellViews())
    if (auto* cell = dynamic_cast<ScenarioCollectionChapterListCell*>(view))
      cell->UpdateIsSelected(selected && cell->dataIndex == *selected);
}

int ScenarioCollectionChapterUi::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetChapterDataList ? static_cast<int>(GetChapterDataList().size()) : 0;
}

float ScenarioCollectionChapterUi::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate ? _cellTemplate->transform().rect().height : kChapterCellHeight;
}

engine::ScrollerCellView& ScenarioCollectionChapterUi::GetCellView(engine::RecyclingScroller& scroller, int dataIndex,
                                                                   int) {
  ScenarioCollectionChapterListCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  const auto& chapters = GetChapterDataList ? GetChapterDataList() : kNoChapters;
  const std::optional<int> selected = GetSelectedChapterIndex ? GetSelectedChapterIndex() : std::nullopt;
  engine::Ref<ScenarioCollectionChapterUi> self(this);
  cell.UpdateCell(chapters.at(static_cast<size_t>(dataIndex)), dataIndex, selected && *selected == dataIndex,
                  [self](int index) {
                    if (self && self->OnSelectChapterIndex) self->OnSelectChapterIndex(index);
                  });
  return cell;
}

void ScenarioCollectionView::Init() {
  if (_cellTemplate) _cellTemplate->gameObject().SetActive(false);
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->SetDelegate(*this);
}

void ScenarioCollectionView::OnReloadScenarioList() {
  if (ScenarioCollectionChapterUi* chapters = ChapterUi.Get()) chapters->OnUpdateSelectedChapterIndex();
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->ReloadData();
}

int ScenarioCollectionView::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetScenarioDataList ? static_cast<int>(GetScenarioDataList().size()) : 0;
}

float ScenarioCollectionView::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate ? _cellTemplate->transform().rect().height : kScenarioCellHeight;
}

engine::ScrollerCellView& ScenarioCollectionView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  ScenarioCollectionListCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  const auto& scenarios = GetScenarioDataList ? GetScenarioDataList() : kNoScenarios;
  engine::Ref<ScenarioCollectionView> self(this);
  cell.dataIndex = dataIndex;
  cell.UpdateCell(scenarios.at(static_cast<size_t>(dataIndex)), [self](int index) {
    if (self && self->OnSelectScenario) self->OnSelectScenario(index);
  });
  return cell;
}

void ScenarioCollectionPresenter::SubscribeModel() {
  engine::Ref<ScenarioCollectionView> view = View_;
  GetModel()->OnReloadScenarioList = [view] {
    if (view) view->OnReloadScenarioList();
  };
}

void ScenarioCollectionPresenter::SubscribeView() {
  engine::Ref<ScenarioCollectionModel> model = Model_;
  ScenarioCollectionView& view = *GetView();
  OnClick(view.TransitionToScenarioCollectionTopButton.Get(), [model] {
    if (model) model->TransitionToScenarioCollectionTop();
  });
  view.GetScenarioDataList = [model]() -> const std::vector<ScenarioCollectionCellData>& {
    return model ? model->ScenarioCellDataList : kNoScenarios;
  };
  view.OnSelectScenario = [model](int index) {
    if (model) model->SelectScenario(index);
  };
  if (ScenarioCollectionChapterUi* chapters = view.ChapterUi.Get()) {
    chapters->GetChapterDataList = [model]() -> const std::vector<ScenarioCollectionChapterData>& {
      return model ? model->ChapterDataList : kNoChapters;
    };
    chapters->GetSelectedChapterIndex = [model]() -> std::optional<int> {
      return model ? model->SelectedChapterIndex : std::nullopt;
    };
    chapters->OnSelectChapterIndex = [model](int index) {
      if (model) model->ChangeSelectedChapterIndex(index);
    };
  }
}

void ScenarioCollectionPresenter::Init() {
  if (ScenarioCollectionChapterUi* chapters = GetView()->ChapterUi.Get()) chapters->Init();
  GetModel()->InitSelectedChapter();
}

namespace {

void AddBars(engine::GameObject& canvas, View& view) {
  view._playerInfoUiRoot = AddBarAnchor(canvas, "PlayerInfoUiRoot").AddComponent<PlayerInfoUiRoot>();
  view._sceneSwitchUiRoot = AddBarAnchor(canvas, "SceneSwitchUiRoot").AddComponent<SceneSwitchUiRoot>();
}

engine::GameObject& Background(engine::GameObject& canvas) {
  engine::GameObject& background = WidgetParts::Child("Background", canvas);
  background.transform().Stretch();
  background.AddComponent<engine::Image>().color = MenuParts::kPanelColor;
  return background;
}

engine::GameObject& BuildChapterCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("ScenarioCollectionChapterListCell", parent, {320, kChapterCellHeight});
  auto& cell = object.AddComponent<ScenarioCollectionChapterListCell>();
  engine::Image& unlocked = WidgetParts::ChildImage("UnlockedDecoration", object, {300, 110});
  unlocked.color = engine::Color(0.20f, 0.30f, 0.50f, 1);
  engine::Image& locked = WidgetParts::ChildImage("LockedDecoration", object, {300, 110});
  locked.color = engine::Color(0.70f, 0.70f, 0.72f, 1);
  engine::Image& selected = WidgetParts::ChildImage("SelectedMark", object, {12, 110}, {-150, 0});
  selected.color = engine::Color(1.0f, 0.42f, 0.0f, 1);
  for (engine::Image* image : {&unlocked, &locked, &selected}) image->raycastTarget = false;
  engine::GameObject& buttonObject = WidgetParts::Child("SelectButton", object, {300, 110});
  engine::Image& hit = buttonObject.AddComponent<engine::Image>();
  hit.color = engine::Color::Clear();
  auto& button = buttonObject.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = hit;
  cell._selectButton = button;
  cell._chapterNameText = WidgetParts::ChildLabel("ChapterNameText", object, {270, 100}, {10, 0}, 36);
  cell._selectedMark = selected.gameObject();
  cell._lockedDecoration = locked.gameObject();
  cell._unlockedDecoration = unlocked.gameObject();
  return object;
}

engine::GameObject& BuildScenarioCell(engine::GameObject& parent) {
  engine::GameObject& object = WidgetParts::Child("ScenarioCollectionListCell", parent, {700, kScenarioCellHeight});
  auto& cell = object.AddComponent<ScenarioCollectionListCell>();
  BlockMultiTouchButton& button = MenuParts::Button(object, "SelectButton", "", {}, {680, 110});
  cell._selectButton = button;
  engine::Label& name = *button.gameObject().FindChild("Text")->GetComponent<engine::Label>();
  name.alignment = engine::Label::Alignment::Left;
  name.fontSize = 36;
  cell._scenarioNameText = name;
  engine::Image& cover = WidgetParts::ChildImage("LockedCover", object, {680, 110});
  cover.color = engine::Color(0.3f, 0.3f, 0.3f, 0.6f);
  cell._lockedCover = cover.gameObject();
  return object;
}

engine::RecyclingScroller& List(engine::GameObject& canvas, const char* name, float x, float width) {
  engine::GameObject& list = WidgetParts::Child(name, canvas, {width, 1240}, {x, -40});
  list.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.05f);
  list.AddComponent<engine::RectMask2D>();
  return list.AddComponent<engine::RecyclingScroller>();
}

}  // namespace

void BuildScenarioCollectionTopScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  Background(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ScenarioCollectionTop);
  root.AddComponent<ScenarioCollectionTopModel>();
  auto& view = root.AddComponent<ScenarioCollectionTopView>();
  root.AddComponent<ScenarioCollectionTopPresenter>();
  MenuParts::Label("TitleText", canvas, {900, 100}, {0, 300}, 60, "Story archive");
  MenuParts::Label("BodyText", canvas, {900, 120}, {0, 170}, 36, "Replay the stories you have seen.");
  view.TransitionToScenarioCollectionSceneButton =
      MenuParts::Button(canvas, "TransitionToScenarioCollectionSceneButton", "Open the archive", {0, -40}, {600, 140});
  AddBars(canvas, view);
}

void BuildScenarioCollectionScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  Background(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::ScenarioCollection);
  root.AddComponent<ScenarioCollectionModel>();
  auto& view = root.AddComponent<ScenarioCollectionView>();
  root.AddComponent<ScenarioCollectionPresenter>();

  engine::RecyclingScroller& chapterList = List(canvas, "ChapterList", -355, 330);
  auto& chapters = chapterList.gameObject().AddComponent<ScenarioCollectionChapterUi>();
  chapters._scroller = chapterList;
  chapters._cellTemplate = engine::MakeTemplate(BuildChapterCell, chapterList.gameObject())
                               .GetComponent<ScenarioCollectionChapterListCell>();
  view.ChapterUi = chapters;

  engine::RecyclingScroller& scenarioList = List(canvas, "ScenarioList", 175, 710);
  view._scroller = scenarioList;
  view._cellTemplate =
      engine::MakeTemplate(BuildScenarioCell, scenarioList.gameObject()).GetComponent<ScenarioCollectionListCell>();

  view.TransitionToScenarioCollectionTopButton =
      MenuParts::Button(canvas, "TransitionToScenarioCollectionTopButton", "Back", {-380, 660}, {260, 100});
  AddBars(canvas, view);
}

}  // namespace Vantor
