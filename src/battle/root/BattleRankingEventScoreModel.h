#pragma once

#include <array>
#include <cstdint>

namespace Vantor {

enum class BattleRankingEventScoreType : int32_t {
  EnemyUnitReceivedMaxDamage = 0,
  PlayerUnitDefeatedCount = 1,
  PlayerUnitCriticalAttackHitCount = 2,
  LeaderSkillInvokedCount = 3,
};

// The four counters of a ranking-event battle. Kept in every battle and never reset by a
// continue; only a ranking-event stage sends them.
class BattleRankingEventScoreModel {
 public:
  int32_t GetCurrentValue(BattleRankingEventScoreType type) const { return values_.at(Index(type)); }
  void IncrementCount(BattleRankingEventScoreType type);
  void UpdateValueIfExceeded(BattleRankingEventScoreType type, int32_t value);

  // The largest single damage to a living enemy, as dealt.
  void OnEnemyUnitReceiveDamage(int32_t damage) {
    UpdateValueIfExceeded(BattleRankingEventScoreType::EnemyUnitReceivedMaxDamage, damage);
  }
  void OnDefeatedPlayerUnit() { IncrementCount(BattleRankingEventScoreType::PlayerUnitDefeatedCount); }
  void OnHitPlayerUnitCriticalAttack() { IncrementCount(BattleRankingEventScoreType::PlayerUnitCriticalAttackHitCount); }
  void OnInvokeLeaderSkill() { IncrementCount(BattleRankingEventScoreType::LeaderSkillInvokedCount); }

 private:
  static std::size_t Index(BattleRankingEventScoreType type) { return static_cast<std::size_t>(type); }
  std::array<int32_t, 4> values_{};
};

}  // namespace Vantor
