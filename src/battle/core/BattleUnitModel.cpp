/*
 * Keeps the table of units on one lane and carries it forward frame by frame. Player units and the
 * special unit walk towards smaller X, enemies towards larger X, and distances are multiplied by
 * the walking sign so that a positive one means ahead. UpdateModel fixes both frontlines first,
 * then steps each unit through waiting, moving, acting and being knocked back; the hit itself
 * comes later, when the view reports it by unit id. Spawns and removals change the table first and
 * then tell the condition model and the callbacks. A step may remove units, so the loops look each
 * id up again.
 */
#include "battle/core/BattleUnitModel.h"

#include <algorithm>
#include <limits>

#include "battle/core/BattleArithmetic.h"
#include "battle/core/BattleCardData.h"
#include "battle/core/BattleSimulation.h"
#include "data/RequireRecord.h"
#include "engine/core/Exceptions.h"

namespace Vantor {

using BattleArithmetic::ClampToInt32;

// The counter goes up even when the slot is taken and nothing is spawned, so its numbers can have
// gaps. The HP lambda holds this model's address, so it must not be called after the model is
// gone; it reads OnChangePlayerUnitHp at call time, so that callback may be set after the spawn.
void BattleUnitModel::SpawnPlayerUnit(const std::shared_ptr<BattleCardData>& cardData) {
  auto unit = std::make_shared<BattleUnitPlayerData>(
      cardData->CardSetting(), cardData, playerSpawnCounter_,
      [this](int32_t indexInDeck, int32_t hp, int32_t hpMax) {
        if (OnChangePlayerUnitHp) OnChangePlayerUnitHp(indexInDeck, hp, hpMax);
      });
  ++playerSpawnCounter_;
  // A slot has at most one unit on the field: a second one for the slot is not put on it.
  if (!unitDic_.Add(unit->UnitId, unit)) return;
  // Set only once the unit is in the table, so a refused spawn leaves the card, the condition
  // model and the views as they were.
  cardData->HasAlreadySpawnedOnce = true;
  if (OnSpawnPlayerUnit) OnSpawnPlayerUnit(unit);
  parent_.UnitConditionModel().OnSpawnPlayerUnit(*unit);
  PlayVoice(*unit, VoiceType::BattleSpawn);
}

void BattleUnitModel::SpawnEnemyUnit(const std::shared_ptr<BattleUnitEnemyData>& enemyData) {
  if (!unitDic_.Add(enemyData->UnitId, enemyData)) return;
  parent_.UnitConditionModel().OnSpawnEnemyUnit(*enemyData);
  // Sent before the defeat below, so that listeners get a spawn and then a removal even for a unit
  // without HP.
  if (OnSpawnEnemyUnit) OnSpawnEnemyUnit(enemyData);
  // A row without HP makes a unit that no hit can reach or knock back: it would hold its wave,
  // and the battle, for ever.
  if (!enemyData->IsAlive()) OnDefeatUnit(*enemyData);
}

void BattleUnitModel::SpawnPlayerSpecialUnit() {
  const auto& setting = RequireRecord<BattleSpecialUnitSettingData>(SpecialUnitSettingId);
  auto special = std::make_shared<BattleUnitPlayerSpecialData>(NewUnitId(), setting);
  // The condition model is not told of this spawn, although RemoveUnit reports the removal to it
  // as for other units.
  if (!unitDic_.Add(special->UnitId, special)) return;
  if (OnSpawnPlayerSpecialUnit) OnSpawnPlayerSpecialUnit(special);
}

void BattleUnitModel::RemoveUnit(BattleUnitBaseData& unit) {
  // Held here: the table may have owned the last reference.
  auto removed = unitDic_.Remove(unit.UnitId);
  // A unit that has already left the table ends here, so its removal is not announced twice.
  if (!removed) return;
  parent_.UnitConditionModel().OnRemoveUnit(*removed);
  if (OnRemoveUnit) OnRemoveUnit(*removed);
}

// Call it once per defeat: the stage side and the card model are told before RemoveUnit looks at
// the table, so a second call for a player unit would count it twice. For other kinds a defeat is
// only a removal.
void BattleUnitModel::OnDefeatUnit(BattleUnitBaseData& unit) {
  if (unit.Kind() == BattleUnitKind::Player) {
    auto& player = static_cast<BattleUnitPlayerData&>(unit);
    parent_.Environment().StageSide.OnDefeatedPlayerUnit();
    parent_.CardModel().OnDefeatUnit(*player.CardData);
    PlayVoice(player, VoiceType::BattleDown);
  }
  RemoveUnit(unit);
}

void BattleUnitModel::ForceRemoveAllUnit() {
  // RemoveUnit changes the table and calls listeners, so the loop goes by id and finds each unit
  // afresh instead of holding table iterators.
  for (int32_t id : unitDic_.Ids()) {
    if (auto unit = unitDic_.Find(id)) RemoveUnit(*unit);
  }
}

void BattleUnitModel::ForceRemoveAllEnemyUnit() {
  for (int32_t id : unitDic_.Ids()) {
    auto unit = unitDic_.Find(id);
    if (unit && unit->Kind() == BattleUnitKind::Enemy) RemoveUnit(*unit);
  }
}

void BattleUnitModel::BeginKnockBack(BattleUnitBaseData& unit, bool forceKnockbackWithWave,
                                     std::optional<int32_t> durationMs, std::optional<int32_t> speed) {
  // An ignored knock-back also leaves the freeze alone and plays no voice.
  if (!forceKnockbackWithWave && unit.IsKnockBacking()) return;
  // StepUnit deals with a freeze before it looks at the status, so a unit left frozen would hang
  // in its knock-back until the freeze ran out. The finish notice goes out even if the unit was
  // not frozen.
  FinishFreeze(unit);
  unit.BeginKnockBack(durationMs, speed);
  PlayVoice(unit, VoiceType::BattleKnockBack);
}

void BattleUnitModel::BeginKnockBackWithRange(BattleTargetUnitRangeType rangeType, BattleUnitType unitType,
                                              bool forceKnockbackWithWave, std::optional<int32_t> durationMs,
                                              std::optional<int32_t> speed) {
  // No self unit is given, so the Self range reaches nobody.
  for (const auto& unit : GetAffectedUnitList(rangeType, unitType, nullptr)) {
    BeginKnockBack(*unit, forceKnockbackWithWave, durationMs, speed);
  }
}

void BattleUnitModel::ForceKnockbackWhenWaveProceeded(int32_t knockBackMillisec, int32_t knockBackSpeed) {
  if (knockBackMillisec == 0 || knockBackSpeed == 0) return;
  BeginKnockBackWithRange(BattleTargetUnitRangeType::Player, BattleUnitType::All, true, knockBackMillisec,
                          knockBackSpeed);
  // Sent even when there was no player unit to push.
  if (OnForceKnockbackWhenWaveProceeded) OnForceKnockbackWhenWaveProceeded();
}

void BattleUnitModel::FinishFreeze(BattleUnitBaseData& unit) {
  unit.RemainFreezeSec = 0;
  if (OnFinishFreezeUnit) OnFinishFreezeUnit(unit);
}

void BattleUnitModel::OnFinishActionAnim(int32_t unitId) {
  auto unit = unitDic_.Find(unitId);
  // The animation may end after its unit was removed or knocked back. Without the status test a
  // late report would break off the knock-back, and with it the defeat that StepKnockBack carries
  // out at its end.
  if (!unit || unit->UnitStatus != BattleUnitStatus::InAction) return;
  unit->UnitStatus = BattleUnitStatus::WaitToAct;
  if (OnUpdateUnitData) OnUpdateUnitData(*unit);
}

void BattleUnitModel::RaisePlayerUnitTension(BattleCardData& cardData, BattleUnitPlayerData& existingUnit) {
  cardData.RaiseTension();
  parent_.UnitConditionModel().OnRaisedPlayerUnitTension(existingUnit);
  PlayVoice(existingUnit, VoiceType::BattleRaiseTension);
}

int32_t BattleUnitModel::StageEffectValue(const BattleUnitBaseData& unit, StageEffectType effectType) const {
  if (unit.Kind() != BattleUnitKind::Player) return 0;
  const auto& player = static_cast<const BattleUnitPlayerData&>(unit);
  return parent_.Environment().StageSide.SumStageEffectValue(player.CardData->CardId, effectType);
}

// The two percentages are added before they are applied: speed 200 with +30 from conditions and
// -10 from the stage gives 200 x 1.20 = 240.
float BattleUnitModel::CalcMoveSpeed(const BattleUnitBaseData& unit) const {
  const int32_t percent = BattleArithmetic::Add(parent_.UnitConditionModel().MoveSpeedModifiedPercent(unit),
                                                StageEffectValue(unit, StageEffectType::ChangeMoveSpeed));
  return BattleArithmetic::ApplyPercent(static_cast<float>(unit.MoveSpeed), percent);
}

void BattleUnitModel::AddActionWaitElapsedSec(BattleUnitBaseData& unit, float addedTimeBase) const {
  const int32_t percent =
      BattleArithmetic::Add(parent_.UnitConditionModel().ActionIntervalDecreaseSpeedModifiedPercent(unit),
                            StageEffectValue(unit, StageEffectType::ChangeActionIntervalDecreaseSpeed));
  // With +50 percent a frame of 0.02 s counts as 150 x 0.02 x 0.01 = 0.03 s. Below -100 percent
  // the timer stands still; it does not run backwards.
  unit.ActionWaitElapsedSec +=
      std::max(0.0f, static_cast<float>(BattleArithmetic::Add(100, percent)) * addedTimeBase * 0.01f);
}

// A normal unit stops exactly its range short of the opposing frontline: with the enemies at -500
// and range 120 a player unit stops at -500 + 120 = -380, and with the players at -300 and range
// 100 an enemy stops at -400. A support unit follows its own side instead.
int32_t BattleUnitModel::CalcUnitStopPos(const BattleUnitBaseData& unit) const {
  if (!unit.IsSupportUnit()) {
    const int32_t opposingFrontline = unit.Kind() == BattleUnitKind::Enemy ? playerFrontline_ : enemyFrontline_;
    return ClampToInt32(int64_t{opposingFrontline} - int64_t{unit.ActionRange} * unit.MoveSign());
  }
  const BattleUnitList front = GetFrontUnitListInSameClass(unit);
  // With nobody ahead to follow, the stop position is where it stands, so the remaining distance
  // is 0 and it waits.
  if (front.empty()) return unit.CurrentX;
  if (unit.Kind() == BattleUnitKind::Enemy) {
    int32_t nearest = std::numeric_limits<int32_t>::max();
    for (const auto& ally : front) nearest = std::min(nearest, ally->CurrentX);
    return BattleArithmetic::Subtract(nearest, unit.ActionRange);
  }
  // Players ahead have smaller X, so the nearest of them has the largest: with allies at -300 and
  // -500 and range 50 the supporter stops at -250, behind the rear one.
  int32_t nearest = std::numeric_limits<int32_t>::min();
  for (const auto& ally : front) nearest = std::max(nearest, ally->CurrentX);
  return BattleArithmetic::Add(nearest, unit.ActionRange);
}

// Positive means still to walk, zero or less means in place. A player unit at -200 with its stop
// at -380 has -1 x (-380 + 200) = 180 to go.
int32_t BattleUnitModel::GetRemainDistToActionEnabledPos(const BattleUnitBaseData& unit) const {
  return ClampToInt32(int64_t{unit.MoveSign()} * (int64_t{CalcUnitStopPos(unit)} - unit.CurrentX));
}

BattleUnitList BattleUnitModel::UnitList() const { return BattleUnitList(unitDic_.begin(), unitDic_.end()); }

std::vector<std::shared_ptr<BattleUnitPlayerData>> BattleUnitModel::SpawnedPlayerUnitList() const {
  std::vector<std::shared_ptr<BattleUnitPlayerData>> players;
  for (const auto& unit : unitDic_) {
    if (unit->Kind() == BattleUnitKind::Player) players.push_back(std::static_pointer_cast<BattleUnitPlayerData>(unit));
  }
  return players;
}

// A dead unit stays in the table until its knock-back ends, so its card still counts as existing
// until then.
std::shared_ptr<BattleUnitPlayerData> BattleUnitModel::GetExistingPlayerUnit(int32_t cardId) const {
  for (const auto& unit : unitDic_) {
    if (unit->Kind() != BattleUnitKind::Player) continue;
    auto player = std::static_pointer_cast<BattleUnitPlayerData>(unit);
    if (player->CardData->CardId == cardId) return player;
  }
  return nullptr;
}

// Dead enemies still being knocked back count as remaining.
bool BattleUnitModel::IsRemainEnemy() const {
  return std::any_of(unitDic_.begin(), unitDic_.end(),
                     [](const auto& unit) { return unit->Kind() == BattleUnitKind::Enemy; });
}

BattleUnitList BattleUnitModel::GetUnitListByClass(BattleUnitKind kind) const {
  BattleUnitList units;
  for (const auto& unit : unitDic_) {
    if (unit->Kind() == kind) units.push_back(unit);
  }
  return units;
}

BattleUnitList BattleUnitModel::GetOpponentNormalUnitList(const BattleUnitBaseData& unit) const {
  switch (unit.Kind()) {
    case BattleUnitKind::Player:
      return GetUnitListByClass(BattleUnitKind::Enemy);
    case BattleUnitKind::Enemy:
      return GetUnitListByClass(BattleUnitKind::Player);
    // The special unit is in neither opponent list, so enemies cannot pick it as a target.
    case BattleUnitKind::PlayerSpecial:
      break;
  }
  return {};
}

BattleUnitList BattleUnitModel::GetSameClassUnitList(const BattleUnitBaseData& unit) const {
  return GetUnitListByClass(unit.Kind());
}

BattleUnitList BattleUnitModel::GetFrontUnitListInSameClass(const BattleUnitBaseData& unit) const {
  BattleUnitList front;
  for (const auto& other : GetSameClassUnitList(unit)) {
    // The strict comparison leaves out the unit itself, whose distance is 0, and any ally at the
    // same X.
    if (other->IsAlive() && int64_t{unit.MoveSign()} * (int64_t{other->CurrentX} - unit.CurrentX) > 0) {
      front.push_back(other);
    }
  }
  return front;
}

void BattleUnitModel::UpdateFrontlines() {
  // Dead units still being knocked back count.
  playerFrontline_ = 0;
  enemyFrontline_ = parent_.Environment().StageSide.EnemyBastionX();
  for (const auto& unit : unitDic_) {
    if (unit->Kind() == BattleUnitKind::Enemy) {
      enemyFrontline_ = std::max(enemyFrontline_, unit->CurrentX);
    } else {
      // The special unit pushes the player frontline too. Starting from 0, players at -300 and 50
      // and a special unit at -450 give -450; the one at 50 has no effect.
      playerFrontline_ = std::min(playerFrontline_, unit->CurrentX);
    }
  }
}

void BattleUnitModel::UpdateModel() {
  const float deltaTime = parent_.Environment().Time.DeltaTime();
  // Done once before the steps, so every unit in the frame measures against the same lines,
  // whatever the table order.
  UpdateFrontlines();
  // Units removed during the step (defeats, a special unit's end) are skipped for the rest of it.
  for (int32_t id : unitDic_.Ids()) {
    // This reference keeps the unit alive through its own step, which may take it out of the
    // table.
    auto unit = unitDic_.Find(id);
    if (!unit) continue;
    engine::Guarded("battle unit step", [&] { StepUnit(*unit, deltaTime); });
  }
  if (!OnUpdateUnitData) return;
  // The list is taken after the steps, so units defeated in this frame get no update.
  for (const auto& unit : UnitList()) OnUpdateUnitData(*unit);
}

void BattleUnitModel::StepUnit(BattleUnitBaseData& unit, float deltaTime) {
  if (unit.Kind() == BattleUnitKind::PlayerSpecial) {
    RunSpecialUnit(static_cast<BattleUnitPlayerSpecialData&>(unit), deltaTime);
    return;
  }
  if (unit.IsFreezing()) {
    unit.RemainFreezeSec = std::max(0.0f, unit.RemainFreezeSec - deltaTime);
    if (unit.RemainFreezeSec <= 0) FinishFreeze(unit);
    // A frozen unit's action timer stands still as well, and the frame that ends the freeze does
    // nothing more.
    return;
  }
  // The timer also runs while the unit walks or is knocked back, so it may act soon after
  // arriving. Once past the interval it is held there until ActionByUnit sets it to 0.
  if (unit.ActionWaitElapsedSec <= unit.ActionIntervalSec) AddActionWaitElapsedSec(unit, deltaTime);
  switch (unit.UnitStatus) {
    case BattleUnitStatus::WaitToAct:
      // Walking comes before acting: if the frontline has drawn back, a unit with a full timer
      // follows it first.
      if (GetRemainDistToActionEnabledPos(unit) > 0) {
        unit.UnitStatus = BattleUnitStatus::Moving;
      } else if (unit.ActionWaitElapsedSec >= unit.ActionIntervalSec &&
                 (!unit.IsSupportUnit() || IsEnabledToSupport(unit))) {
        // Only the status changes here. The effect comes with the view's ActionByUnit, and the
        // unit stays in this status until OnFinishActionAnim or a knock-back.
        unit.UnitStatus = BattleUnitStatus::InAction;
      }
      return;
    case BattleUnitStatus::Moving: {
      const int32_t stop = CalcUnitStopPos(unit);
      const int64_t sign = unit.MoveSign();
      // The stop may have moved behind the unit since the last frame. A player unit at -400 with
      // its stop now at -380 stays where it is; without this test the clamp below would pull it
      // back to -380.
      if (sign * (int64_t{stop} - unit.CurrentX) <= 0) {
        unit.UnitStatus = BattleUnitStatus::WaitToAct;
        return;
      }
      const int64_t x = unit.CurrentX + sign * BattleArithmetic::Truncate(CalcMoveSpeed(unit) * deltaTime);
      // A step past the stop ends on it: from -370 a step of 15 gives -385, which is 5 beyond
      // -380, so the unit is set to -380.
      unit.CurrentX = sign * (x - stop) > 0 ? stop : ClampToInt32(x);
      return;
    }
    case BattleUnitStatus::KnockingBack:
      StepKnockBack(unit, deltaTime);
      return;
    case BattleUnitStatus::InAction:
    case BattleUnitStatus::NotSet:
      return;
  }
}

void BattleUnitModel::StepKnockBack(BattleUnitBaseData& unit, float deltaTime) {
  unit.RemainKnockBackDuration = std::max(0.0f, unit.RemainKnockBackDuration - deltaTime);
  if (unit.RemainKnockBackDuration <= 0) {
    // Units killed by a hit leave the field here, when the slide is over, not at the moment of the
    // hit.
    if (unit.IsAlive()) {
      unit.UnitStatus = BattleUnitStatus::Moving;
    } else {
      OnDefeatUnit(unit);
    }
    return;
  }
  // Backwards, away from the enemy, without any bound.
  const float slide = -deltaTime * static_cast<float>(unit.KnockBackMoveSpeed) * static_cast<float>(unit.MoveSign());
  unit.CurrentX = BattleArithmetic::Add(unit.CurrentX, BattleArithmetic::Truncate(slide));
}

void BattleUnitModel::RunSpecialUnit(BattleUnitPlayerSpecialData& special, float deltaTime) {
  special.CurrentX =
      BattleArithmetic::Subtract(special.CurrentX, BattleArithmetic::Truncate(deltaTime * static_cast<float>(special.MoveSpeed)));
  // Enemies at or behind this line are all reached, with no limit at the back: at -300 with range
  // 50 the line is -350, so an enemy at -340 is hit and one at -360 is not. Nothing records who
  // was hit, so an enemy is hit again in each frame while it lives.
  const int64_t line = int64_t{special.CurrentX} - special.ActionRange;
  for (int32_t id : unitDic_.Ids()) {
    auto enemy = unitDic_.Find(id);
    if (!enemy || enemy->Kind() != BattleUnitKind::Enemy || enemy->CurrentX < line) continue;
    // A hit that fails is abandoned alone; the run and its clock go on.
    engine::Guarded("special unit hit", [&] { OnReceiveAttack(special, *enemy, true); });
    // Sent for each enemy reached, even if its hit failed or it was already dead.
    if (special.willTransformWhenAttack && OnTransformSpecialUnit) OnTransformSpecialUnit(special);
  }
  special.RemainActiveTime -= deltaTime;
  // Tested last, so the unit still moves and hits in the frame its time runs out.
  if (special.RemainActiveTime <= 0) RemoveUnit(special);
}

// Other kinds have no card to take a voice from, so callers may pass any unit.
void BattleUnitModel::PlayVoice(const BattleUnitBaseData& unit, VoiceType voiceType) const {
  if (unit.Kind() != BattleUnitKind::Player) return;
  const auto& player = static_cast<const BattleUnitPlayerData&>(unit);
  parent_.Environment().Sound.PlayCharacterVoiceByCardId(player.CardData->CardId, voiceType);
}

}  // namespace Vantor
