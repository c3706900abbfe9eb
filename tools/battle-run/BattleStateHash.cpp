/*
 * Reduces the present state of a battle to one 64-bit number, so that two runs can be compared by
 * comparing numbers. StateHash reads the battle's models one after another and feeds their values
 * to a single Hasher, which carries the running hash. The order of the calls is part of the
 * result: moving, adding or dropping one changes the hash of the same battle.
 */
#include <bit>
#include <cstring>
#include <type_traits>

#include "battle/root/BattleModel.h"
#include "engine/core/Time.h"
#include "tools/battle-run/BattleRun.h"

namespace Vantor::BattleRun {

namespace {

// FNV-1a over the values' bits: floats by their bit patterns, so that any drift shows.
class Hasher {
 public:
  template <class T>
  void Add(T value) {
    // A float feeds its four raw bytes, so 0.0 and -0.0 hash differently; other values are widened
    // to int64_t and feed eight, whatever the width of the enum, bool or count.
    if constexpr (std::is_same_v<T, float>) {
      Bytes(std::bit_cast<uint32_t>(value));
    } else {
      Bytes(static_cast<int64_t>(value));
    }
  }
  template <class T>
  void Add(const std::optional<T>& value) {
    // Presence goes in first, so an empty optional (0) differs from one that holds zero (1, then
    // 0).
    Add(value.has_value());
    if (value) Add(*value);
  }
  uint64_t Value() const { return hash_; }

 private:
  template <class T>
  void Bytes(T value) {
    unsigned char bytes[sizeof(T)];
    // The bytes go in as they lie in memory, so hashes compare only between machines of the same
    // byte order.
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char byte : bytes) {
      hash_ ^= byte;
      hash_ *= 1099511628211ull;
    }
  }
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

uint64_t StateHash(BattleModel& battle) {
  Hasher h;
  const BattleStateModel& state = battle.StateModel();
  h.Add(state.State());
  h.Add(state.ElapsedBattleTime());
  h.Add(engine::Time::TimeScale());
  const BattleFuelModel& fuel = battle.FuelModel();
  h.Add(fuel.CurrentLevel);
  h.Add(fuel.CurrentMilliFuel());
  const BattleBastionModel& bastions = battle.BastionModel();
  h.Add(bastions.PlayerBastionHp());
  h.Add(bastions.EnemyBastionHp());
  const BattleWaveModel& waves = battle.WaveModel();
  h.Add(waves.CurrentWaveIndex());
  h.Add(waves.WaveClock());
  h.Add(waves.WaitingList().size());
  for (const auto& unit : battle.UnitModel().UnitDic()) {
    h.Add(unit->UnitId);
    h.Add(unit->Kind());
    h.Add(unit->CurrentX);
    h.Add(unit->Hp());
    h.Add(unit->UnitStatus);
    h.Add(unit->ActionWaitElapsedSec);
    h.Add(unit->RemainKnockBackDuration);
    h.Add(unit->RemainFreezeSec);
    h.Add(unit->AttackHitCountSinceSpawn);
  }
  for (const auto& card : battle.CardModel().DeckCardDataList()) {
    // An empty slot still feeds a value, so the same cards in other slots give another hash.
    h.Add(card != nullptr);
    if (!card) continue;
    h.Add(card->Tension);
    h.Add(card->RemainCooldownSec);
  }
  for (const auto& item : battle.ItemModel().ItemList()) {
    h.Add(item.has_value());
    if (!item) continue;
    h.Add(item->RemainCount);
    h.Add(item->RemainCooldownSec);
  }
  h.Add(battle.LeaderSkillModel().RemainCooldownSec());
  for (const auto& condition : battle.UnitConditionModel().CurrentConditionList()) {
    h.Add(condition->EffectType);
    h.Add(condition->EffectValue);
    h.Add(condition->TargetUnitId);
    h.Add(condition->RemainSec);
  }
  h.Add(battle.AutoModel().ElapsedSec());
  for (int32_t type = 0; type < 4; ++type) {
    h.Add(battle.RankingEventScoreModel().GetCurrentValue(static_cast<BattleRankingEventScoreType>(type)));
  }
  h.Add(battle.ChallengeModel().Counter(BattleChallengeType::PlayerUnitDefeatedCount));
  return h.Value();
}

}  // namespace Vantor::BattleRun
