/*
 * Shows an event ranking as a recycled list and connects it to RankingModel. Taps leave the view
 * through the callbacks set in SubscribeView, and the model's answer returns through
 * OnChangeCategory, which moves the tab focus and reloads the list. The view keeps no rows of its
 * own: when the scroller asks for a count or a cell, it reads the model's list through
 * GetCellDataList. Until that callback is set, the list counts as empty.
 */
#include "ranking/RankingView.h"

#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/MenuParts.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "missions/TrophyUi.h"
#include "records/ItemIconUiData.h"
#include "stages/BattleEventTopModel.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {

std::optional<int> RankingCell::RankRootIndex(int32_t rank) {
  if (rank <= 0) return std::nullopt;
  return rank <= 3 ? rank - 1 : 3;
}

// Cells are reused for other rows, so each part is written again, including both frames and all
// four rank roots; a part left out would still show the previous player.
void RankingCell::Init(const RankingCellData& data) {
  WidgetParts::SetText(_nicknameText, data.Nickname);
  if (TrophyUi* trophy = _trophyUi.Get()) trophy->Init(data.TrophyId, false);
  if (ItemIconUi* icon = _cardIconUi.Get()) {
    icon->Init(ItemIconUiData(ItemType::CharacterCard, data.FavoriteCardId, std::nullopt, RewardOriginType::NONE, false,
                              false, std::nullopt),
               false);
  }
  WidgetParts::SetText(_scoreText, Format::Composite("{0}", data.Score));
  WidgetParts::SetShown(_myFrame, data.Mine);
  WidgetParts::SetShown(_otherFrame, !data.Mine);
  const std::optional<int> root = RankRootIndex(data.Rank);
  const std::string rankText = LocalizedString::ReplaceWithKey("ran_rank", "rank", data.Rank);
  for (int i = 0; i < RankRootCount; ++i) {
    // Rank 2 gives index 1 and rank 57 gives index 3. For a rank of 0 or below the optional is
    // empty and equals no index, so all four roots are hidden.
    WidgetParts::SetShown(_rankRoots[static_cast<std::size_t>(i)], root == i);
    WidgetParts::SetText(_rankTexts[static_cast<std::size_t>(i)], rankText);
  }
}

void RankingView::Init() {
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->SetDelegate(*this);
  // The template is a pattern for cells and not a row, so it must not be visible itself.
  WidgetParts::SetShown(_cellTemplate, false);
  // The callbacks below can run after the view is gone, so they hold this reference and test it
  // first. They also look up the On... functions at the time of the tap, so the presenter may set
  // those after Init.
  engine::Ref<RankingView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _backButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
  // A tap just reports the category. The focus stays where it is until the model has its answer
  // and calls OnChangeCategory.
  const auto bindTab = [self](const engine::Ref<SelectableTab>& tab, RankingTabCategory category) {
    if (SelectableTab* t = tab.Get(); t && t->Button)
      t->Button->SetOnPointerClickCallback([self, category](engine::PointerEventData&) {
        if (self && self->OnSelectCategory) self->OnSelectCategory(static_cast<int>(category));
      });
  };
  bindTab(ChangeCategoryTopButton, RankingTabCategory::Top);
  bindTab(ChangeCategoryMeButton, RankingTabCategory::Me);
  bindTab(ChangeCategoryBorderButton, RankingTabCategory::Border);
  if (BlockMultiTouchButton* reward = ShowRewardButton.Get())
    reward->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->OnShowReward) self->OnShowReward();
    });
}

void RankingView::SetTitle(int32_t rankingEventId) {
  WidgetParts::SetText(_titleText,
                       LocalizedString::ReplaceWithKey("ran_title", "name", LocalizeUtil::GetRankingEventName(rankingEventId)));
}

void RankingView::OnChangeCategory(RankingTabCategory category, std::optional<int32_t> cachedTimestamp) {
  if (SelectableTab* tab = ChangeCategoryTopButton.Get()) tab->SetFocus(category == RankingTabCategory::Top);
  if (SelectableTab* tab = ChangeCategoryMeButton.Get()) tab->SetFocus(category == RankingTabCategory::Me);
  if (SelectableTab* tab = ChangeCategoryBorderButton.Get()) tab->SetFocus(category == RankingTabCategory::Border);
  OnReloadCellDataList(category, cachedTimestamp);
}

void RankingView::OnReloadCellDataList(RankingTabCategory category, std::optional<int32_t> cachedTimestamp) {
  // Without a timestamp the text is emptied, so the time of an earlier tab does not remain.
  WidgetParts::SetText(_cachedTimeText,
                       cachedTimestamp ? LocalizedString::ReplaceWithKey("ran_cache", "time",
                                                                         LocalShortDateTimeText(*cachedTimestamp))
                                       : std::string());
  // The model has replaced its rows by now; the reload makes the scroller ask for count and cells
  // again.
  if (engine::RecyclingScroller* scroller = _scroller.Get()) scroller->ReloadData();
  const bool empty = !GetCellDataList || GetCellDataList().empty();
  // An empty list has two readings. On the Me tab with a snapshot time the player is unranked; on
  // Me without a time, or on an empty Top or Border, the ranking counts as not started. With rows
  // present both notices are hidden.
  const bool outOfRanking = empty && category == RankingTabCategory::Me && cachedTimestamp.has_value();
  WidgetParts::SetShown(_outOfRankingNotice, outOfRanking);
  WidgetParts::SetShown(_beforeStartNotice, empty && !outOfRanking);
}

int RankingView::GetNumberOfCells(engine::RecyclingScroller&) {
  return GetCellDataList ? static_cast<int>(GetCellDataList().size()) : 0;
}

float RankingView::GetCellViewSize(engine::RecyclingScroller&, int) {
  // Rows share one height, taken from the template, so the index is ignored.
  return _cellTemplate ? _cellTemplate->transform().sizeDelta.y : 0;
}

// The index must lie within the current list, as at() throws otherwise. GetCellDataList is not
// tested here, because without it GetNumberOfCells reports 0 and there is no row to ask for.
engine::ScrollerCellView& RankingView::GetCellView(engine::RecyclingScroller& scroller, int dataIndex, int) {
  RankingCell& cell = scroller.GetCellView(*_cellTemplate);
  // Cells come from the template that Init has hidden, so they are switched on explicitly.
  cell.gameObject().SetActive(true);
  cell.Init(GetCellDataList().at(static_cast<std::size_t>(dataIndex)));
  return cell;
}

// Draws the first state from what the model already holds, so RankingModel::InitInfo has to run
// earlier for the title and rows to be right. No request is sent for the starting tab, Top.
void RankingPresenter::Init() {
  RankingModel& model = *GetModel();
  RankingView& view = *GetView();
  view.SetTitle(model.RankingEventId);
  view.OnChangeCategory(model.CurrentTabCategory(), model.CachedTimestamp);
}

void RankingPresenter::SubscribeModel() {
  engine::Ref<RankingView> view = View_;
  // The model may call this after the view is gone, hence the captured reference and its test.
  GetModel()->OnChangeCategory = [view](RankingTabCategory category, std::optional<int32_t> cachedTimestamp) {
    if (view) view->OnChangeCategory(category, cachedTimestamp);
  };
}

void RankingPresenter::SubscribeView() {
  engine::Ref<RankingModel> model = Model_;
  RankingView& view = *GetView();
  // The return type is spelled out because the lambda would otherwise return a copy of the list,
  // and the reference handed to the caller would refer to a temporary.
  view.GetCellDataList = [model]() -> const std::vector<RankingCellData>& {
    // Static, so that the returned reference stays valid after the call when the model is gone.
    static const std::vector<RankingCellData> none;
    return model ? model->CellDataList() : none;
  };
  view.OnSelectCategory = [model](int category) {
    if (model) model->ChangeCategory(category);
  };
  view.OnShowReward = [model] {
    if (model) model->ShowRewardList();
  };
  view.OnClose = [model] {
    if (model) model->Close();
  };
}

}  // namespace Vantor
