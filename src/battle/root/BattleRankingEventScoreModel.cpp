/*
 * Updates the ranking-event values, held in an array indexed by the enum's number; a type added
 * without enlarging the array makes at() throw.
 */
#include "battle/root/BattleRankingEventScoreModel.h"

#include <algorithm>

#include "battle/core/BattleArithmetic.h"

namespace Vantor {

void BattleRankingEventScoreModel::IncrementCount(BattleRankingEventScoreType type) {
  int32_t& value = values_.at(Index(type));
  value = BattleArithmetic::Add(value, 1);
}

// With 120 stored, 80 changes nothing and 150 replaces it.
void BattleRankingEventScoreModel::UpdateValueIfExceeded(BattleRankingEventScoreType type, int32_t value) {
  int32_t& current = values_.at(Index(type));
  current = std::max(current, value);
}

}  // namespace Vantor
