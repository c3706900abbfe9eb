/*
 * Draws the chapter tabs and the stage rows through two recycling scrollers, with the chapter list
 * and the view each serving as delegate of its own scroller. Cells are reused, so each GetCellView
 * call refills a cell completely from the current data. A rebuild of the model's rows arrives in
 * OnReloadStageList, which refreshes the tab marks, the rows and the difficulty tabs. Taps leave
 * through callbacks that carry a data index or a difficulty.
 */
#include "stages/StageSelectView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SelectableTab.h"
#include "framework/TutorialLayer.h"
#include "framework/TutorialRoad.h"
#include "framework/TutorialStep.h"
#include "framework/WidgetParts.h"
#include "text/LocalizedString.h"

namespace Vantor {

// A reused cell may still show another chapter, so everything that depends on the chapter is set
// again, the click callback with its captured index included.
void StageSelectChapterListCell::UpdateCell(const StageSelectChapterData& data, int cellIndex, bool isSelected,
                                            std::function<void(int)> onClickSelectButton) {
  if (BlockMultiTouchButton* select = _selectButton.Get()) {
    // This is what keeps a locked chapter from being chosen; the callback itself does not check
    // the lock.
    select->interactable = data.IsUnLocked;
    select->SetOnPointerClickCallback([cellIndex, onClickSelectButton](engine::PointerEventData&) {
      if (onClickSelectButton) onClickSelectButton(cellIndex);
    });
  }
  WidgetParts::SetShown(_unlockedRoot, data.IsUnLocked);
  WidgetParts::SetShown(_lockedRoot, !data.IsUnLocked);
  if (engine::Label* name = _nameText.Get()) {
    name->SetText(LocalizedString::ReplaceWithKey("ss_chapter", "chapter", data.ChapterId));
    name->color = data.IsUnLocked ? UnlockedTextColor : LockedTextColor;
  }
  SetSelected(isSelected);
}

void StageSelectChapterListCell::SetSelected(bool isSelected) { WidgetParts::SetShown(_selectedMark, isSelected); }

void StageSelectChapterUi::Init() {
  if (engine::RecyclingScroller* scroller = _scroller.Get()) {
    // The delegate has to be in place before the reload, which asks it for the number of cells and
    // their contents.
    scroller->SetDelegate(*this);
    scroller->ReloadData();
  }
}

// Only moves the mark on the cells now on screen, without a reload. A cell that scrolls in later
// gets its mark from GetCellView.
void StageSelectChapterUi::OnUpdateSelectedChapterIndex() {
  engine::RecyclingScroller* scroller = _scroller.Get();
  if (!scroller) return;
  const int selected = GetSelectedChapterIndex ? GetSelectedChapterIndex() : -1;
  for (engine::ScrollerCellView* view : scroller->ActiveCellViews())
    if (auto* cell = dynamic_cast<StageSelectChapterListCell*>(view)) cell->SetSelected(cell->dataIndex == selected);
}

int StageSelectChapterUi::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetChapterDataList ? static_cast<int>(GetChapterDataList().size()) : 0;
}

// The list scrolls sideways, so the size along it is the template's width.
float StageSelectChapterUi::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate ? _cellTemplate->transform().sizeDelta.x : 0;
}

// Relies on the count from GetNumberOfCells: that is 0 without a data getter, so the getter is
// called here unchecked. An index past the list makes at() throw. The template must be set.
engine::ScrollerCellView& StageSelectChapterUi::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  StageSelectChapterListCell& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  const int selected = GetSelectedChapterIndex ? GetSelectedChapterIndex() : -1;
  cell.UpdateCell(GetChapterDataList().at(static_cast<std::size_t>(dataIndex)), dataIndex, dataIndex == selected,
                  OnSelectChapterIndex);
  return cell;
}

void StageSelectView::Init() {
  // The difficulty selector is built but never shown: the list always holds Normal stages.
  WidgetParts::SetShown(_difficultyRoot, false);
  engine::Ref<StageSelectView> self(this);
  // The handler looks up OnClickDifficultyButton at the moment of the click, so the presenter may
  // set it after Init.
  const auto tab = [self](const engine::Ref<SelectableTab>& selectable, BattleDifficultyType type) {
    if (SelectableTab* t = selectable.Get(); t && t->Button)
      t->Button->SetOnPointerClickCallback([self, type](engine::PointerEventData&) {
        if (self && self->OnClickDifficultyButton) self->OnClickDifficultyButton(type);
      });
  };
  tab(_normalTab, BattleDifficultyType::Normal);
  tab(_hardTab, BattleDifficultyType::Hard);
  // No reload here: the rows are first drawn when OnReloadStageList runs.
  if (engine::RecyclingScroller* scroller = _stageScroller.Get()) scroller->SetDelegate(*this);
}

// The arguments only drive the difficulty tabs and the lock icon; marks and rows are read back
// through the getters, so the model must be up to date before this is called.
void StageSelectView::OnReloadStageList(BattleDifficultyType difficultyType, bool isLockedHardMode) {
  if (StageSelectChapterUi* chapters = _chapterUi.Get()) chapters->OnUpdateSelectedChapterIndex();
  if (engine::RecyclingScroller* scroller = _stageScroller.Get()) scroller->ReloadData();
  if (SelectableTab* normal = _normalTab.Get()) normal->SetFocus(difficultyType == BattleDifficultyType::Normal);
  if (SelectableTab* hard = _hardTab.Get()) hard->SetFocus(difficultyType == BattleDifficultyType::Hard);
  WidgetParts::SetShown(_hardLockedIcon, isLockedHardMode);
}

void StageSelectView::BindStageCellInTutorial() {
  engine::RecyclingScroller* scroller = _stageScroller.Get();
  if (!scroller) return;
  // Scrolling is switched off so that the highlighted row cannot move away from the guide. Nothing
  // in this class switches it on again.
  scroller->scrollRect().vertical = false;
  scroller->scrollRect().horizontal = false;
  for (engine::ScrollerCellView* view : scroller->ActiveCellViews()) {
    auto* cell = dynamic_cast<StageSelectListCellBase*>(view);
    // Matches on dataIndex and not on the position among the active cells, since reuse does not
    // promise their order.
    if (!cell || cell->dataIndex != 0 || !cell->SelectButton) continue;
    TutorialStep::Bind(*cell->SelectButton, cell->SelectButton->transform(), TutorialLayer::GuidePosition::Bottom,
                       TutorialRoad::CoverAlpha);
    return;
  }
}

int StageSelectView::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetStageDataList ? static_cast<int>(GetStageDataList().size()) : 0;
}

// The height this time, as the stage list scrolls vertically.
float StageSelectView::GetCellViewSize(engine::RecyclingScroller&, int) {
  return _cellTemplate ? _cellTemplate->transform().sizeDelta.y : 0;
}

engine::ScrollerCellView& StageSelectView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  StageSelectListCellBase& cell = scroller.GetCellView(*_cellTemplate);
  cell.gameObject().SetActive(true);
  // The callbacks are handed over on each fill, so a row keeps the ones that were set when it was
  // last filled.
  cell.UpdateCell(GetStageDataList().at(static_cast<std::size_t>(dataIndex)), OnSelectStage, OnLongPressRewardItemIcon,
                  ShowItemDetail);
  return cell;
}

}  // namespace Vantor
