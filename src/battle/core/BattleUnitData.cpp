/*
 * Builds the three kinds of battle unit from their setting rows and keeps their HP, freeze and
 * knock-back state. Construction converts distances and speeds to field units, then sets the
 * maximum HP before the current HP. Later HP changes pass through ChangeHp, which clamps the value
 * and then calls the derived class's notice. Knock-back is decided and started in separate steps:
 * IsKnockbackHp only compares two HP rates, and BeginKnockBack sets the timers and status.
 */
#include "battle/core/BattleUnitData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleCardData.h"
#include "battle/core/BattleMasterData.h"
#include "battle/core/BattleUnitConditionData.h"
#include "util/Constant.h"

namespace Vantor {

using BattleArithmetic::MillisecToSec;
using BattleArithmetic::Multiply;

namespace {

constexpr int32_t FieldScale = Constant::Battle::BattleFieldScale;

// Units appear this far behind their own bastion.
int32_t AppearanceOffset() { return Multiply(BattleMasterData::General().battle_unit_appearance_position, FieldScale); }

}  // namespace

// Leaves HP, attack, defence and position to the calling constructor, because the player unit
// takes its stats from the card and the enemy from its row.
template <class Setting>
void BattleUnitBaseData::SetFromSetting(const Setting& setting, int32_t unitId, int32_t spawnedOrder) {
  SpawnedOrder = spawnedOrder;
  AttackEffectiveRange = Multiply(setting.attack_effective_range, FieldScale);
  UnitId = unitId;
  SpineId = setting.spine_id;
  MoveSpeed = Multiply(setting.move_speed_per_sec, FieldScale);
  ActionRange = Multiply(setting.action_range, FieldScale);
  UnitType = static_cast<BattleUnitType>(setting.unit_type);
  ActionIntervalSec = MillisecToSec(setting.action_interval_millisec);
  KnockBackHpRateList = setting.knock_back_hp_rate;
  // Kept in milliseconds, unlike the action interval; BeginKnockBack converts it together with any
  // override.
  DefaultKnockBackDurationMs = setting.knock_back_millisec;
  DefaultKnockBackMoveSpeed = Multiply(setting.knock_back_speed_per_sec, FieldScale);
}

// Meaningful only with HpMax above 0, a field the special unit's constructor does not fill.
float BattleUnitBaseData::HpPercent() const {
  return static_cast<float>(hp_) * 100.0f / static_cast<float>(HpMax);
}

void BattleUnitBaseData::ChangeHp(int32_t delta) {
  // Widened to 64 bits so that a large delta cannot overflow before the clamp. At 30 HP a delta of
  // -50 gives 0; at 90 of 100 a delta of 20 gives 100. The notice follows even if the value stays
  // the same.
  int64_t next = std::min<int64_t>(int64_t{hp_} + delta, HpMax);
  hp_ = static_cast<int32_t>(std::max<int64_t>(next, 0));
  OnChangeHp();
}

void BattleUnitBaseData::RecoverHpPerMille(int32_t perMille, const RecoverCallback& onRecover) {
  // The HP test keeps healing from reviving a dead unit.
  if (hp_ <= 0 || perMille <= 0) return;
  // The fraction is dropped: 50 per mille of 1230 is 61.5 and heals 61. A small share can come to
  // 0, and both callbacks still run.
  int32_t amount = BattleArithmetic::Truncate(static_cast<float>(perMille) * 0.001f * static_cast<float>(HpMax));
  ChangeHp(amount);
  if (onRecover) onRecover(*this, amount);
}

bool BattleUnitBaseData::IsKnockbackHp(float preHpRate, float currentHpRate) const {
  for (int32_t rate : KnockBackHpRateList) {
    float r = static_cast<float>(rate);
    // The strict test on the old rate makes a threshold fire once per fall. For 50, going from 60
    // to 50 counts and from 50 to 40 does not. Healing above 50 arms it again, and a rising rate
    // never matches.
    if (preHpRate > r && r >= currentHpRate) return true;
  }
  return currentHpRate <= 0 && 0 < preHpRate;
}

bool BattleUnitBaseData::FreezeIfEnabled() {
  // A running freeze is neither extended nor restarted by another one.
  if (!IsAlive() || IsKnockBacking() || IsFreezing()) return false;
  RemainFreezeSec = Constant::Battle::FreezeSec;
  return true;
}

// The two overrides differ in unit: the duration is in plain milliseconds, but the speed must
// already be scaled to field units like the default. A call during a knock-back restarts it with
// the new values.
void BattleUnitBaseData::BeginKnockBack(std::optional<int32_t> durationMs, std::optional<int32_t> speed) {
  RemainKnockBackDuration = TotalKnockBackDuration = MillisecToSec(durationMs.value_or(DefaultKnockBackDurationMs));
  KnockBackMoveSpeed = speed.value_or(DefaultKnockBackMoveSpeed);
  UnitStatus = BattleUnitStatus::KnockingBack;
}

BattleUnitPlayerData::BattleUnitPlayerData(const CharacterCardSettingData& cardSetting,
                                           std::shared_ptr<BattleCardData> cardData, int32_t spawnedOrder,
                                           HpCallback onChangeHp)
    : BattleUnitBaseData(BattleUnitKind::Player), CardData(std::move(cardData)), Rarity(cardSetting.rarity),
      onChangeHp_(std::move(onChangeHp)) {
  // The deck index serves as the unit id. It is read from the member CardData because the
  // parameter has been moved from and is empty by now.
  SetFromSetting(cardSetting, CardData->IndexInDeck, spawnedOrder);
  HpMax = CardData->BaseHp;
  BaseAtk = CardData->BaseAtk;
  BaseDef = CardData->BaseDef;
  CurrentX = AppearanceOffset();
  SetInitialHp(HpMax);
  // SetInitialHp gives no notice, so the starting HP is announced here, after the HP fields are
  // set.
  OnChangeHp();
}

float BattleUnitPlayerData::ParamRateByTension() const {
  const auto& percents = BattleMasterData::General().battle_tension_param_percent_list;
  // Tension counts from 1 and the list from 0, so tension 1 reads the first entry; an entry of 150
  // gives 1.5.
  return static_cast<float>(BattleMasterData::At(percents, CardData->Tension - 1)) * 0.01f;
}

BattleUnitConditionData BattleUnitPlayerData::CreateUnitConditionDataByPlayerSupporter(
    const BattlePlayerSupporterEffectSettingData& row) const {
  return BattleUnitConditionData::CreateBySupporter(row, UnitId);
}

void BattleUnitPlayerData::OnChangeHp() {
  if (onChangeHp_) onChangeHp_(CardData->IndexInDeck, Hp(), HpMax);
}

BattleUnitEnemyData::BattleUnitEnemyData(int32_t unitId, const BattleEnemySettingData& enemySetting,
                                         int32_t spawnedOrder, float waitTimeFromWaveBeginning, int32_t enemyBastionX,
                                         HpCallback onChangeHp)
    : BattleUnitBaseData(BattleUnitKind::Enemy), EnemySettingId(enemySetting.id),
      WaitTimeFromWaveBeginning(waitTimeFromWaveBeginning), onChangeHp_(std::move(onChangeHp)) {
  SetFromSetting(enemySetting, unitId, spawnedOrder);
  HpMax = enemySetting.hp;
  BaseAtk = enemySetting.attack;
  BaseDef = enemySetting.defense;
  // The enemy side lies at negative x, so subtracting moves the unit further behind its bastion:
  // -10000 with an offset of 500 gives -10500. The player's constructor uses the positive offset
  // from 0.
  CurrentX = BattleArithmetic::Subtract(enemyBastionX, AppearanceOffset());
  // No HP notice is raised here, so the callback first runs at the first ChangeHp.
  SetInitialHp(HpMax);
}

BattleUnitConditionData BattleUnitEnemyData::CreateUnitConditionDataByEnemySupporter(
    const BattleEnemySupporterEffectSettingData& row) const {
  return BattleUnitConditionData::CreateBySupporter(row, UnitId);
}

void BattleUnitEnemyData::OnChangeHp() {
  if (onChangeHp_) onChangeHp_(*this);
}

// HP and HpMax keep their default of 0, which makes IsAlive false and FreezeIfEnabled refuse.
// ChangeHp cannot raise the HP either, since it caps at HpMax.
BattleUnitPlayerSpecialData::BattleUnitPlayerSpecialData(int32_t unitId,
                                                         const BattleSpecialUnitSettingData& specialUnitSetting)
    : BattleUnitBaseData(BattleUnitKind::PlayerSpecial),
      RemainActiveTime(MillisecToSec(specialUnitSetting.active_millisec)),
      willTransformWhenAttack(specialUnitSetting.transform_when_attack == 1) {
  UnitId = unitId;
  SpineId = specialUnitSetting.spine_id;
  MoveSpeed = Multiply(specialUnitSetting.move_speed_per_sec, FieldScale);
  BaseAtk = specialUnitSetting.attack;
  ActionRange = Multiply(specialUnitSetting.action_range, FieldScale);
  CurrentX = AppearanceOffset();
}

}  // namespace Vantor
