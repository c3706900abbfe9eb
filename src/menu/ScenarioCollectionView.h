/*
 * Declares the views, list cells and presenters of the archive's cover and of the archive itself.
 * The two lists of the archive are recycling scrollers, served by separate delegates:
 * ScenarioCollectionChapterUi for chapters and ScenarioCollectionView for scenarios. Neither
 * delegate holds a model; rows come in through getter functions and presses go out through
 * callbacks, which leaves the presenter as the link between model and view.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "menu/ScenarioCollectionModel.h"

namespace engine {
// Names are enough here because these types appear only inside Ref; a source file that uses their
// members needs the full headers.
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

class ScenarioCollectionTopView : public View {
 public:
  engine::Ref<BlockMultiTouchButton> TransitionToScenarioCollectionSceneButton;
  void Init() override {}
};

// The cover's model raises no events, so subscribing to it is empty and the work lies in
// SubscribeView.
class ScenarioCollectionTopPresenter : public Presenter<ScenarioCollectionTopModel, ScenarioCollectionTopView> {
 public:
  void Init() override {}
  void SubscribeModel() override {}
  void SubscribeView() override;
};

class ScenarioCollectionChapterListCell : public engine::ScrollerCellView {
 public:
  engine::Ref<BlockMultiTouchButton> _selectButton;
  engine::Ref<engine::Label> _chapterNameText;
  engine::Ref<engine::GameObject> _selectedMark;
  engine::Ref<engine::GameObject> _lockedDecoration;
  engine::Ref<engine::GameObject> _unlockedDecoration;

  // Selection is passed beside the data because the chapter data holds just the id and the lock
  // flag.
  void UpdateCell(const ScenarioCollectionChapterData& data, int cellIndex, bool isSelected,
                  std::function<void(int)> onClickSelectButton);
  // Lets the selection change on a bound cell without passing its data and callback again.
  void UpdateIsSelected(bool isSelected);
};

class ScenarioCollectionListCell : public engine::ScrollerCellView {
 public:
  engine::Ref<BlockMultiTouchButton> _selectButton;
  engine::Ref<engine::Label> _scenarioNameText;
  engine::Ref<engine::GameObject> _lockedCover;

  // Virtual, so a derived cell can fill itself differently while the view keeps its template under
  // this type.
  virtual void UpdateCell(const ScenarioCollectionCellData& cellData, std::function<void(int)> onSelect);
};

// The chapter list beside the scenarios.
class ScenarioCollectionChapterUi : public engine::Component, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<ScenarioCollectionChapterListCell> _cellTemplate;
  // Returns a reference, so a lambda assigned here must declare a reference return type; one
  // returning by value would leave the caller with a dangling reference.
  std::function<const std::vector<ScenarioCollectionChapterData>&()> GetChapterDataList;
  // Empty when no chapter is open, so test it before comparing it with an index.
  std::function<std::optional<int>()> GetSelectedChapterIndex;
  std::function<void(int)> OnSelectChapterIndex;

  void Init();
  // Marks exactly the selected chapter among the cells in sight.
  void OnUpdateSelectedChapterIndex();

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  // The reference return leaves no way to answer "no cell": one must be supplied for any index the
  // scroller asks for.
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class ScenarioCollectionView : public View, public engine::IRecyclingScrollerDelegate {
 public:
  engine::Ref<BlockMultiTouchButton> TransitionToScenarioCollectionTopButton;
  engine::Ref<ScenarioCollectionChapterUi> ChapterUi;
  engine::Ref<engine::RecyclingScroller> _scroller;
  engine::Ref<ScenarioCollectionListCell> _cellTemplate;
  std::function<const std::vector<ScenarioCollectionCellData>&()> GetScenarioDataList;
  std::function<void(int)> OnSelectScenario;

  void Init() override;
  // Receives no rows, just like the model's event of the same name; the current ones are read
  // through GetScenarioDataList.
  void OnReloadScenarioList();

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::ScrollerCellView& GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int cellIndex) override;
};

class ScenarioCollectionPresenter : public Presenter<ScenarioCollectionModel, ScenarioCollectionView> {
 public:
  void Init() override;
  // The model skips its reload event while no handler is set, so a handler attached after
  // InitSelectedChapter misses the first fill.
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
