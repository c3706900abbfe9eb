#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "network/ApiResponseSchema.h"

namespace Vantor {

// One player's row of the ranking.
struct RankingCellData {
  explicit RankingCellData(const Network::ApiResponseSchema::Definition::RankingUser& user)
      : Nickname(user.nickname.value_or("")),
        TrophyId(user.trophy_id),
        FavoriteCardId(user.favorite_card_id),
        Score(user.score),
        Rank(user.rank),
        Mine(user.mine) {}

  std::string Nickname;
  int32_t TrophyId;
  int32_t FavoriteCardId;
  int32_t Score;
  int32_t Rank;
  bool Mine;  // the requesting player's own row
};

enum class RankingTabCategory { Top = 0, Me = 1, Border = 2 };

// The ranking of a ranking event ("Ranking"), a child scene over its stage list: the rows of the
// tab the server last answered for.
class RankingModel : public Model {
 public:
  using RankingAnswer = Network::ApiResponseSchema::RankingEventRankingBase;

  void Init() override {}
  void InitInfo(int32_t rankingEventId, const RankingAnswer& res);
  // The rows by rank (equal ranks as the server sent them) and the snapshot's time.
  void UpdateRankingInfo(const RankingAnswer& res);

  // Asks the server for that tab; the rows, the tab and the highlight change when it answers.
  // The current tab, and a value no tab has, send nothing.
  void ChangeCategory(int category);
  void ChangeCategory(RankingTabCategory category) { ChangeCategory(static_cast<int>(category)); }
  void ShowRewardList();
  // Closes the scene, once.
  void Close();
  // The tab the server answered for, and the views told.
  void ChangedTo(RankingTabCategory category);

  const std::vector<RankingCellData>& CellDataList() const { return _cellDataList; }
  RankingTabCategory CurrentTabCategory() const { return _currentTabCategory; }

  int32_t RankingEventId = 0;
  std::optional<int32_t> CachedTimestamp;  // Unix seconds
  std::function<void(RankingTabCategory, std::optional<int32_t>)> OnChangeCategory;

 private:
  std::vector<RankingCellData> _cellDataList;
  RankingTabCategory _currentTabCategory = RankingTabCategory::Top;
  bool _isClosing = false;
};

void BuildRankingScene(engine::Scene& scene);

}  // namespace Vantor
