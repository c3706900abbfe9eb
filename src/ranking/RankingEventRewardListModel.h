#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/ItemData.h"

namespace Vantor {

namespace RankingEventRewardListScene {

// One band of ranks and what each of them gets.
struct RankRewardCellData {
  int32_t RankHigh;  // the best rank of the band
  int32_t RankLow;   // the worst
  std::vector<ItemDataWithType> RewardItemDataList;
};

// What reaching a total score gives.
struct ScoreRewardCellData {
  int32_t Score;
  ItemDataWithType RewardItemData;
};

enum class TabCategory { Rank = 0, Score = 1 };

}  // namespace RankingEventRewardListScene

// The rewards of a ranking event ("RankingEventRewardList"), a child scene over the ranking or
// the stage list: by rank band and by total score, from the master data.
class RankingEventRewardListModel : public Model {
 public:
  using RankRewardCellData = RankingEventRewardListScene::RankRewardCellData;
  using ScoreRewardCellData = RankingEventRewardListScene::ScoreRewardCellData;
  using TabCategory = RankingEventRewardListScene::TabCategory;

  void Init() override {}
  void InitInfo(int32_t rankingEventId);

  // The event's rank rewards grouped by border, best band first, each band's items by row id.
  static std::vector<RankRewardCellData> BuildRankRewards(int32_t rankingEventId);
  // The event's score rewards by score (equal scores in table order).
  static std::vector<ScoreRewardCellData> BuildScoreRewards(int32_t rankingEventId);

  void ChangeCategory(TabCategory category);
  void ShowItemDetail(const ItemDataWithType& item);
  // Closes the scene, once.
  void Close();

  const std::vector<RankRewardCellData>& RankRewardCellDataList() const { return _rankRewardCellDataList; }
  const std::vector<ScoreRewardCellData>& ScoreRewardCellDataList() const { return _scoreRewardCellDataList; }
  TabCategory CurrentTabCategory() const { return _currentTabCategory; }

  int32_t RankingEventId = 0;
  std::function<void(TabCategory)> OnChangeCategory;

 private:
  std::vector<RankRewardCellData> _rankRewardCellDataList;
  std::vector<ScoreRewardCellData> _scoreRewardCellDataList;
  TabCategory _currentTabCategory = TabCategory::Rank;
  bool _isClosing = false;
};

void BuildRankingEventRewardListScene(engine::Scene& scene);

}  // namespace Vantor
