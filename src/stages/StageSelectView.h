/*
 * Declares the view of the stage selection screen with its chapter tabs. The widget references are
 * filled by the scene builder and the callbacks by the presenter, and the methods test most of
 * them for being set. Chapter list and stage list each implement the scroller's delegate
 * interface, so their counts, sizes and cells come from the same getters.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/View.h"
#include "records/ItemType.h"
#include "stages/StageSelectCellData.h"
#include "stages/StageSelectListCellBase.h"
#include "stages/StageSelectModel.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class SelectableTab;

// One chapter tab: only an unlocked chapter can be chosen.
class StageSelectChapterListCell : public engine::ScrollerCellView {
 public:
  // White goes on the dark unlocked panel, black on the light grey locked one.
  static constexpr engine::Color UnlockedTextColor{1, 1, 1, 1};
  static constexpr engine::Color LockedTextColor{0, 0, 0, 1};

  engine::Ref<BlockMultiTouchButton> _selectButton;
  engine::Ref<engine::GameObject> _unlockedRoot;
  engine::Ref<engine::GameObject> _lockedRoot;
  engine::Ref<engine::Label> _nameText;
  // Shown apart from the locked and unlocked panels, so the selection can change without refilling
  // the cell.
  engine::Ref<engine::GameObject> _selectedMark;

  void UpdateCell(const StageSelectChapterData& data, int cellIndex, bool isSelected,
                  std::function<void(int)> onClickSelectButton);
  void SetSelected(bool isSelected);
};

// The horizontal chapter list.
class StageSelectChapterUi : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<engine::RecyclingScroller> _scroller;
  // Sets the tab width through its sizeDelta.x; without it the width is reported as 0.
  engine::Ref<StageSelectChapterListCell> _cellTemplate;
  // Returns a reference, so the list behind it must outlive the call.
  std::function<const std::vector<StageSelectChapterData>&()> GetChapterDataList;
  // May give -1 for no selection.
  std::function<int()> GetSelectedChapterIndex;
  std::function<void(int)> OnSelectChapterIndex;

  // Call it once the three callbacks are set, as it reloads at once.
  void Init();
  void OnUpdateSelectedChapterIndex();

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

// The screen's widgets and the delegate of the stage list; it decides nothing itself and passes
// taps on.
class StageSelectView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<BlockMultiTouchButton> TransitionToBattleTopButton;
  engine::Ref<StageSelectChapterUi> _chapterUi;
  engine::Ref<engine::RecyclingScroller> _stageScroller;
  engine::Ref<StageSelectListCellBase> _cellTemplate;
  engine::Ref<engine::GameObject> _difficultyRoot;
  engine::Ref<SelectableTab> _normalTab;
  engine::Ref<SelectableTab> _hardTab;
  engine::Ref<engine::GameObject> _hardLockedIcon;

  std::function<void(BattleDifficultyType)> OnClickDifficultyButton;
  std::function<void(int)> OnSelectStage;
  // Row indices passed to OnSelectStage count into this list, so both must refer to the same rows.
  std::function<const std::vector<StageSelectCellBaseData>&()> GetStageDataList;
  // Handed to the rows together with ShowItemDetail; the presenter gives both the same handler.
  StageSelectListCellBase::OnItem OnLongPressRewardItemIcon;
  StageSelectListCellBase::OnItem ShowItemDetail;

  void Init() override;
  void OnReloadStageList(BattleDifficultyType difficultyType, bool isLockedHardMode);
  // Highlights the first row's select button and lets only it through; nothing without a row.
  void BindStageCellInTutorial();

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

}  // namespace Vantor
