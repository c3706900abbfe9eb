/*
 * Connects the stage list's model and view: taps in the view become calls on the model, and a
 * rebuild of the model's rows becomes a refresh of the view. The view and the chapter list pull
 * their data through getters, so neither holds a copy. The callbacks capture references and test
 * them before use.
 */
#include "stages/StageSelectPresenter.h"

#include "framework/BlockMultiTouchButton.h"

namespace Vantor {

// The chapter comes first because choosing it builds the rows, and the tutorial step binds to the
// first of them.
void StageSelectPresenter::Init() {
  GetModel()->InitSelectedChapter();
  engine::Ref<StageSelectView> view = View_;
  GetModel()->RunTutorialStep([view] {
    if (view) view->BindStageCellInTutorial();
  });
}

void StageSelectPresenter::SubscribeModel() {
  engine::Ref<StageSelectModel> model = Model_;
  engine::Ref<StageSelectView> view = View_;
  GetModel()->OnReloadStageList = [model, view] {
    if (model && view) view->OnReloadStageList(model->SelectedDifficulty(), model->IsLockedHardMode());
  };
}

void StageSelectPresenter::SubscribeView() {
  StageSelectView& view = *GetView();
  engine::Ref<StageSelectModel> model = Model_;
  if (BlockMultiTouchButton* back = view.TransitionToBattleTopButton.Get())
    back->SetOnPointerClickCallback([model](engine::PointerEventData&) {
      if (model) model->TransitionToBattleTop();
    });
  view.OnClickDifficultyButton = [model](BattleDifficultyType type) {
    if (model) model->SelectDifficulty(type);
  };
  view.OnSelectStage = [model](int index) {
    if (model) model->SelectStage(index);
  };
  // The explicit return type matters: without it the lambda would return a copy and the caller's
  // reference would dangle. The static empty list gives a valid reference when there is no model.
  view.GetStageDataList = [model]() -> const std::vector<StageSelectCellBaseData>& {
    static const std::vector<StageSelectCellBaseData> none;
    return model ? model->StageDataList() : none;
  };
  const auto showItem = [model](ItemType itemType, int32_t itemId) {
    if (model) model->ShowItemDetail(itemType, itemId);
  };
  view.OnLongPressRewardItemIcon = showItem;
  view.ShowItemDetail = showItem;
  if (StageSelectChapterUi* chapters = view._chapterUi.Get()) {
    chapters->GetChapterDataList = [model]() -> const std::vector<StageSelectChapterData>& {
      static const std::vector<StageSelectChapterData> none;
      return model ? model->ChapterDataList() : none;
    };
    // -1 equals no data index, so no tab is marked.
    chapters->GetSelectedChapterIndex = [model] { return model ? model->SelectedChapterIndex() : -1; };
    chapters->OnSelectChapterIndex = [model](int index) {
      if (model) model->ChangeSelectedChapterIndex(index);
    };
    // Last, because it reloads the scroller, which reads the callbacks set above.
    chapters->Init();
  }
}

}  // namespace Vantor
