/*
 * Turns the flat master rows of a ranking event into two display lists, one by rank band and one
 * by total score. InitInfo stores both; afterwards only the selected category changes, which is
 * announced through OnChangeCategory. The two builders are static and touch no model state.
 */
#include "ranking/RankingEventRewardListModel.h"

#include <algorithm>
#include <map>

#include "data/MasterData.h"
#include "data/RankingSettingData.h"

namespace Vantor {

std::vector<RankingEventRewardListModel::RankRewardCellData> RankingEventRewardListModel::BuildRankRewards(
    int32_t rankingEventId) {
  // The map's ascending keys put the best band first, because a smaller border is a better rank.
  // It holds pointers into the table's rows, used only within this call.
  std::map<int32_t, std::vector<const RankingEventRewardPoolSettingData*>> byBorder;
  if (auto table = MasterData::Instance().RankingEventRewardPool())
    for (const RankingEventRewardPoolSettingData& row : table->Array())
      if (row.ranking_event_id == rankingEventId) byBorder[row.ranking_border].push_back(&row);

  std::vector<RankRewardCellData> cells;
  for (auto& [border, rows] : byBorder) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    std::vector<ItemDataWithType> items;
    for (const auto* row : rows)
      items.emplace_back(static_cast<ItemType>(row->item_type), row->item_id, row->item_count);
    // A row stores only the worst rank of its band, so the best follows from the band before.
    // Borders 1, 3 and 10 give 1 to 1, 2 to 3 and 4 to 10.
    const int32_t high = cells.empty() ? 1 : cells.back().RankLow + 1;
    cells.push_back({high, border, std::move(items)});
  }
  return cells;
}

std::vector<RankingEventRewardListModel::ScoreRewardCellData> RankingEventRewardListModel::BuildScoreRewards(
    int32_t rankingEventId) {
  std::vector<const RankingEventTotalScoreRewardPoolSettingData*> rows;
  if (auto table = MasterData::Instance().RankingEventTotalScoreRewardPool())
    for (const RankingEventTotalScoreRewardPoolSettingData& row : table->Array())
      if (row.ranking_event_id == rankingEventId) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->total_score < b->total_score; });

  std::vector<ScoreRewardCellData> cells;
  for (const auto* row : rows)
    cells.push_back({row->total_score, ItemDataWithType(static_cast<ItemType>(row->item_type), row->item_id, row->item_count)});
  return cells;
}

void RankingEventRewardListModel::InitInfo(int32_t rankingEventId) {
  RankingEventId = rankingEventId;
  _rankRewardCellDataList = BuildRankRewards(rankingEventId);
  _scoreRewardCellDataList = BuildScoreRewards(rankingEventId);
}

void RankingEventRewardListModel::ChangeCategory(TabCategory category) {
  // Selecting the current tab again must not notify, or the view would hide and reload its list
  // for nothing.
  if (category == _currentTabCategory) return;
  _currentTabCategory = category;
  if (OnChangeCategory) OnChangeCategory(category);
}

void RankingEventRewardListModel::ShowItemDetail(const ItemDataWithType& item) {
  Model::ShowItemDetail(item.ItemType, item.ItemId, true);
}

void RankingEventRewardListModel::Close() {
  if (_isClosing) return;
  _isClosing = true;
  UnloadScene();
}

}  // namespace Vantor
