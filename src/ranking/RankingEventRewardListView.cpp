/*
 * Fills the reward cells, binds the popup's buttons and connects view and model. A tab click
 * travels from the view's OnSelectCategory to the model, and comes back through the model's
 * OnChangeCategory, which switches the visible list. A click on an icon goes from the cell through
 * the shared showItemDetail callback to the model. The lists keep no rows of their own but read
 * the model's when they load.
 */
#include "ranking/RankingEventRewardListView.h"

#include <string>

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
#include "records/ItemIconUiData.h"
#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {
namespace {

using RankingEventRewardListScene::TabCategory;

// The icon of a reward; a click or a long press on it opens its detail.
void ShowReward(ItemIconUi& icon, const ItemDataWithType& item, std::optional<int32_t> count,
                const ShowRewardItemDetail& showItemDetail) {
  icon.Init(ItemIconUiData(item.ItemType, item.ItemId, count, RewardOriginType::NONE, false, false, std::nullopt), false);
  BlockMultiTouchButton* button = icon.Button.Get();
  if (!button) return;
  // Both callbacks capture copies, since they run long after this call, when the references passed
  // in may no longer be valid.
  button->SetOnPointerClickCallback([item, showItemDetail](engine::PointerEventData&) {
    if (showItemDetail) showItemDetail(item);
  });
  button->OnLongPressCallback = [item, showItemDetail] {
    if (showItemDetail) showItemDetail(item);
  };
}

}  // namespace

void RankRewardCell::Init(const RankingEventRewardListScene::RankRewardCellData& data,
                          const ShowRewardItemDetail& showItemDetail) {
  // A band of one rank, such as 1 to 1, gets the single rank text. Otherwise the two placeholders
  // are filled one after the other: for 4 to 10 first rank_high with 4, then rank_low with 10 in
  // the result.
  WidgetParts::SetText(_rankText,
                       data.RankHigh == data.RankLow
                           ? LocalizedString::ReplaceWithKey("rar_rank", "rank", data.RankHigh)
                           : LocalizedString::Replace(
                                 LocalizedString::ReplaceWithKey("rar_rank_range", "rank_high", data.RankHigh),
                                 "rank_low", data.RankLow));
  // Cells are reused for other bands, so each slot is switched on or off every time. With two
  // rewards slots 0 and 1 are shown and 2 and 3 hidden, whatever the cell held before.
  for (std::size_t i = 0; i < _rewardIcons.size(); ++i) {
    ItemIconUi* icon = _rewardIcons[i].Get();
    if (!icon) continue;
    const bool shown = i < data.RewardItemDataList.size();
    icon->gameObject().SetActive(shown);
    if (shown) ShowReward(*icon, data.RewardItemDataList[i], data.RewardItemDataList[i].Count, showItemDetail);
  }
}

void ScoreRewardCell::Init(const RankingEventRewardListScene::ScoreRewardCellData& data,
                           const ShowRewardItemDetail& showItemDetail) {
  const ItemDataWithType& item = data.RewardItemData;
  WidgetParts::SetText(_scoreText, LocalizedString::ReplaceWithKey("rar_score", "score", data.Score));
  WidgetParts::SetText(_rewardNameText,
                       Format::Composite("{0}x{1}", LocalizeUtil::GetNameByItemType(item.ItemType, item.ItemId), item.Count));
  // No count is passed to the icon, because the name text above already carries it: a count of 3
  // ends that text in x3.
  if (ItemIconUi* icon = _rewardIcon.Get()) ShowReward(*icon, item, std::nullopt, showItemDetail);
}

void RankingEventRewardListView::Init() {
  if (RankRewardUi* rank = _rankRewardUi.Get()) rank->Init();
  if (ScoreRewardUi* score = _scoreRewardUi.Get()) score->Init();
  // The callbacks hold a Ref and test it, so a click that comes after the view is gone does
  // nothing.
  engine::Ref<RankingEventRewardListView> self(this);
  MenuParts::BindPopupClose(_popupRoot.Get(), _closeButton.Get(), [self] {
    if (self && self->OnClose) self->OnClose();
  });
  // The tab only reports the click. Its focus changes when the model's notification returns, which
  // keeps the model the single owner of the selected category.
  const auto bindTab = [self](const engine::Ref<SelectableTab>& tab, TabCategory category) {
    if (SelectableTab* t = tab.Get(); t && t->Button)
      t->Button->SetOnPointerClickCallback([self, category](engine::PointerEventData&) {
        if (self && self->OnSelectCategory) self->OnSelectCategory(category);
      });
  };
  bindTab(ChangeCategoryRankButton, TabCategory::Rank);
  bindTab(ChangeCategoryScoreButton, TabCategory::Score);
}

void RankingEventRewardListView::SetTitle(int32_t rankingEventId) {
  WidgetParts::SetText(_titleText,
                       LocalizedString::ReplaceWithKey("rar_title", "name", LocalizeUtil::GetRankingEventName(rankingEventId)));
}

void RankingEventRewardListView::OnChangeCategory(TabCategory category) {
  if (SelectableTab* tab = ChangeCategoryRankButton.Get()) tab->SetFocus(category == TabCategory::Rank);
  if (SelectableTab* tab = ChangeCategoryScoreButton.Get()) tab->SetFocus(category == TabCategory::Score);
  // Hidden first, so that a list shown again reloads.
  WidgetParts::SetShown(_rankRewardUi, false);
  WidgetParts::SetShown(_scoreRewardUi, false);
  WidgetParts::SetShown(_rankRewardUi, category == TabCategory::Rank);
  WidgetParts::SetShown(_scoreRewardUi, category == TabCategory::Score);
}

void RankingEventRewardListPresenter::Init() {
  RankingEventRewardListModel& model = *GetModel();
  GetView()->SetTitle(model.RankingEventId);
  // The starting category has to be applied by hand, since the model notifies only on a change.
  // Showing the list loads it only if GetCellDataList is already set, so SubscribeView has to run
  // before this.
  GetView()->OnChangeCategory(model.CurrentTabCategory());
}

void RankingEventRewardListPresenter::SubscribeModel() {
  engine::Ref<RankingEventRewardListView> view = View_;
  GetModel()->OnChangeCategory = [view](TabCategory category) {
    if (view) view->OnChangeCategory(category);
  };
}

void RankingEventRewardListPresenter::SubscribeView() {
  engine::Ref<RankingEventRewardListModel> model = Model_;
  RankingEventRewardListView& view = *GetView();
  // One callback serves both lists; each list takes a copy and passes it on to its cells.
  const ShowRewardItemDetail showItemDetail = [model](const ItemDataWithType& item) {
    if (model) model->ShowItemDetail(item);
  };
  if (RankRewardUi* rank = view._rankRewardUi.Get()) {
    rank->GetCellDataList = [model]() -> const std::vector<RankingEventRewardListScene::RankRewardCellData>& {
      // The fallback is returned by reference and so must be static; a local vector would be gone
      // when the list reads it.
      static const std::vector<RankingEventRewardListScene::RankRewardCellData> none;
      return model ? model->RankRewardCellDataList() : none;
    };
    rank->ShowItemDetail = showItemDetail;
  }
  if (ScoreRewardUi* score = view._scoreRewardUi.Get()) {
    score->GetCellDataList = [model]() -> const std::vector<RankingEventRewardListScene::ScoreRewardCellData>& {
      static const std::vector<RankingEventRewardListScene::ScoreRewardCellData> none;
      return model ? model->ScoreRewardCellDataList() : none;
    };
    score->ShowItemDetail = showItemDetail;
  }
  view.OnSelectCategory = [model](TabCategory category) {
    if (model) model->ChangeCategory(category);
  };
  // Goes through the model's Close rather than UnloadScene, so that a repeated close request has
  // no further effect.
  view.OnClose = [model] {
    if (model) model->Close();
  };
}

}  // namespace Vantor
