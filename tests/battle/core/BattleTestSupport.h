/*
 * Runs a battle simulation on hand-made data. The builders give cards, enemies and conditions
 * fixed defaults, the tables struct installs the master records, and the harness joins a
 * simulation with doubles for time, random draws, input, sound, player and stage. Tables have to
 * be installed before the harness builds a deck or spawns a unit, and a player unit needs its deck
 * first. The doubles are public members, so a test scripts them beforehand and reads afterwards
 * what they recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleSimulation.h"
#include "data/CardParameterData.h"
#include "data/ItemSettingData.h"
#include "data/MasterDataTestTables.h"
#include "data/RequireRecord.h"
#include "engine/core/Exceptions.h"

namespace Vantor::testing {

// A card whose parameters at battle start are exactly hp, atk and def (rarity 1 has one level),
// with cost_list {1, 2, 3, 4, 5}, rank r unlocking min(r, 3) skills that all start at tension 1,
// and a lane range of 2.
inline CharacterCardSettingData BattleCard(int32_t id, BattleUnitType unitType, int32_t hp, int32_t atk, int32_t def) {
  CharacterCardSettingData card;
  card.id = id;
  // Ids that differ in the last digit alone share a character: 1001 and 1002 both give 100.
  card.character_id = id / 10;
  card.spine_id = id;
  card.rarity = 1;
  card.unit_type = static_cast<int32_t>(unitType);
  card.initial_hp = hp;
  card.initial_attack = atk;
  card.initial_defense = def;
  // Five equal entries, so that the rank does not change the parameters.
  card.max_hp_per_rank = {hp, hp, hp, hp, hp};
  card.max_attack_per_rank = {atk, atk, atk, atk, atk};
  card.max_defense_per_rank = {def, def, def, def, def};
  card.unlocked_skill_count_per_rank = {1, 2, 3, 3, 3};
  card.skill_required_tension_to_invoke_list = {1, 1, 1};
  card.cost_list = {1, 2, 3, 4, 5};
  card.cooldown_millisec = 3000;
  card.action_interval_millisec = 1000;
  // Speeds and reach count thousands: the card walks 1000 a second, reaches 2000, and slides 4000
  // a second when knocked back, which makes 2000 in its 500 ms.
  card.move_speed_per_sec = 1;
  card.action_range = 2;
  card.knock_back_millisec = 500;
  card.knock_back_speed_per_sec = 4;
  return card;
}

// Has the pace, reach and knock-back of the card above, so that a card and an enemy meet on equal
// terms apart from the values passed in.
inline BattleEnemySettingData BattleEnemy(int32_t id, BattleUnitType unitType, int32_t hp, int32_t atk, int32_t def) {
  BattleEnemySettingData enemy;
  enemy.id = id;
  enemy.spine_id = id;
  enemy.unit_type = static_cast<int32_t>(unitType);
  enemy.hp = hp;
  enemy.attack = atk;
  enemy.defense = def;
  enemy.action_interval_millisec = 1000;
  enemy.move_speed_per_sec = 1;
  enemy.action_range = 2;
  enemy.knock_back_millisec = 500;
  enemy.knock_back_speed_per_sec = 4;
  return enemy;
}

// The battle's master tables; Install adds a rarity and an experience table for the cards.
struct BattleTables {
  GeneralSettingData general = [] {
    GeneralSettingData row;
    row.id = 1;
    // The first entry is the rate at tension 1; 100 percent leaves a player's attack unscaled
    // there.
    row.battle_tension_param_percent_list = {100, 110, 120, 135, 150};
    return row;
  }();
  std::vector<BattleFuelSettingData> fuels = {{.id = 1, .max = 100, .increase_speed_per_sec = 10,
                                               .required_fuel_for_next_level = 20}};
  std::vector<CharacterCardSettingData> cards;
  std::vector<BattleEnemySettingData> enemies;
  std::vector<BattleSpecialUnitSettingData> specialUnits;
  std::vector<BattlePlayerSkillEffectSettingData> playerSkills;
  std::vector<BattleEnemySkillEffectSettingData> enemySkills;
  std::vector<BattlePlayerSupporterEffectSettingData> playerSupporters;
  std::vector<BattleEnemySupporterEffectSettingData> enemySupporters;
  // The stage's side and the player's tools, for whole battles.
  std::vector<BattleStageSettingData> stages;
  std::vector<BattleWaveSettingData> waves;
  std::vector<BattleStageEffectSettingData> stageEffects;
  std::vector<BastionLevelSettingData> bastionLevels;
  std::vector<StorageLevelSettingData> storageLevels;
  std::vector<ItemSettingData> items;
  std::vector<BattleItemEffectSettingData> itemEffects;
  std::vector<BattleLeaderSkillEffectSettingData> leaderSkills;
  std::vector<BattleEventSettingData> battleEvents;
  std::vector<BattleBackgroundSettingData> backgrounds;

  // Passes the whole set on each call, empty tables included, so a test may change a vector and
  // call it again. The rarity's id 1 matches the one BattleCard sets, and its top level of 1 keeps
  // cards at their initial values.
  void Install() const {
    TestTables()
        .With(std::vector<GeneralSettingData>{general})
        .With(fuels)
        .With(cards)
        .With(std::vector<RaritySettingData>{{.id = 1, .max_level = 1, .unlocked_rank_up_required_lv = {1, 1, 1, 1}}})
        .With(std::vector<ExpTableSettingData>{{.id = 1}})
        .With(enemies)
        .With(specialUnits)
        .With(playerSkills)
        .With(enemySkills)
        .With(playerSupporters)
        .With(enemySupporters)
        .With(stages)
        .With(waves)
        .With(stageEffects)
        .With(bastionLevels)
        .With(storageLevels)
        .With(items)
        .With(itemEffects)
        .With(leaderSkills)
        .With(battleEvents)
        .With(backgrounds)
        .Install();
  }
};

// Draws come from the script, in order, and are logged; an empty script gives the lowest float
// and the highest int, so that a percent lottery below 100 loses.
class ScriptedRandom final : public IBattleRandom {
 public:
  std::deque<float> floats;
  std::deque<int32_t> ints;
  std::vector<std::string> log;  // "f" for a float draw, "i" for an int draw

  float Range(float min, float max) override {
    // Logged before the script is looked at, so that unscripted draws show up too.
    log.push_back("f");
    if (floats.empty()) return min;
    float value = floats.front();
    floats.pop_front();
    // A scripted value outside the range asked for is pulled to its edge: 1.5 in a draw from 0.94
    // to 0.99 counts as 0.99.
    return std::clamp(value, min, max);
  }
  // max is exclusive, as in the seeded source: for 1 to 101 an empty script gives 100, and a
  // scripted 500 is cut to 100. min has to be below max, because std::clamp needs its bounds in
  // order.
  int32_t Range(int32_t min, int32_t max) override {
    log.push_back("i");
    if (ints.empty()) return max - 1;
    int32_t value = ints.front();
    ints.pop_front();
    return std::clamp(value, min, max - 1);
  }
};

class TestInputBlocker final : public IBattleInputBlocker {
 public:
  bool IsBlocking() const override { return false; }
};

// Keeps voices and music ids in call order and the other sounds as counts, so a test can check
// what was asked for without audio.
class RecordingSound final : public IBattleSoundSink {
 public:
  std::vector<std::pair<int32_t, VoiceType>> voices;
  int attackSe = 0;
  int damageSe = 0;
  int useItemSe = 0;
  int victoryBgm = 0;
  std::vector<int32_t> bgmIds;

  void PlayCharacterVoiceByCardId(int32_t cardId, VoiceType voiceType) override {
    voices.emplace_back(cardId, voiceType);
  }
  void PlayBattlePlayerAttackSe() override { ++attackSe; }
  void PlayBattleReceiveDamageSe() override { ++damageSe; }
  void PlayBattleUseItemSe() override { ++useItemSe; }
  void PlayVictoryBgm() override { ++victoryBgm; }
  void ChangeBgmById(int32_t id) override { bgmIds.push_back(id); }
};

class TestPlayerState final : public IBattlePlayerState {
 public:
  // The installed card at rank 1 with that skill level.
  void Own(int32_t cardId, int32_t rank = 1, int32_t skillLevel = 1) {
    // Owning a card again replaces its rank and skill level.
    cards_.insert_or_assign(cardId, CardParameterData(cardId, 0, rank, 1, skillLevel));
  }
  // Null means not owned, which SetDeck relies on. The pointer stays valid while more cards are
  // added, because a std::map does not move its nodes.
  const CardParameterData* GetCardParameter(int32_t cardId) const override {
    auto it = cards_.find(cardId);
    return it == cards_.end() ? nullptr : &it->second;
  }

 private:
  std::map<int32_t, CardParameterData> cards_;
};

class TestStageSide final : public IBattleStageSide {
 public:
  // A test may move the bastion; SpawnEnemy hands the value current at that moment to the new
  // enemy.
  int32_t enemyBastionX = -30000;
  std::map<std::pair<int32_t, StageEffectType>, int32_t> stageEffects;
  int defeatedPlayerUnits = 0;
  int playerCriticalHits = 0;
  std::vector<int32_t> enemyDamages;

  int32_t EnemyBastionX() const override { return enemyBastionX; }
  int32_t SumStageEffectValue(int32_t cardId, StageEffectType effectType) const override {
    // A pair that the test did not set adds 0, so the stage has no effect by default.
    auto it = stageEffects.find({cardId, effectType});
    return it == stageEffects.end() ? 0 : it->second;
  }
  void OnDefeatedPlayerUnit() override { ++defeatedPlayerUnits; }
  void OnHitPlayerUnitCriticalAttack() override { ++playerCriticalHits; }
  void OnEnemyUnitReceiveDamage(int32_t damage) override { enemyDamages.push_back(damage); }
};

// A battle over doubles, with the exception reports of the guarded steps collected.
class BattleHarness {
 public:
  // One frame at 60 a second. A test that needs round numbers sets another length before it steps.
  FixedBattleFrameTime time{1.0f / 60.0f};
  ScriptedRandom random;
  TestInputBlocker input;
  RecordingSound sound;
  TestPlayerState player;
  TestStageSide stage;
  // Declared after the doubles it is given: members are built in this order and destroyed in
  // reverse, so the doubles exist before the battle and outlive it.
  BattleSimulation battle{BattleEnvironment{time, random, input, sound, player, stage}};
  std::vector<std::string> reportedErrors;

  // The exception sink is set globally, and the destructor puts back the one found here. Harnesses
  // alive at the same time therefore have to end in reverse order of their creation.
  BattleHarness() {
    previousSink_ = engine::SetExceptionSink(
        [this](const std::string& what, const std::string&) { reportedErrors.push_back(what); });
  }
  ~BattleHarness() { engine::SetExceptionSink(std::move(previousSink_)); }
  // The installed sink captures this, so the object has to stay where it was built.
  BattleHarness(const BattleHarness&) = delete;
  BattleHarness& operator=(const BattleHarness&) = delete;

  BattleUnitModel& units() { return battle.UnitModel(); }
  BattleUnitConditionModel& conditions() { return battle.UnitConditionModel(); }
  BattleCardModel& cards() { return battle.CardModel(); }
  BattleFuelModel& fuel() { return battle.FuelModel(); }

  // The deck's slots; every card in it is owned at rank 1 unless the test owned it already.
  void SetDeck(std::vector<std::optional<int32_t>> deck) {
    // An empty optional is an empty slot and needs no owner. A card the test owned earlier, say at
    // rank 3, keeps that rank. Ownership is settled before InitDeck, so the parameters are there
    // when the deck is set up.
    for (const auto& cardId : deck) {
      if (cardId && !player.GetCardParameter(*cardId)) player.Own(*cardId);
    }
    cards().DeckCardIdList = std::move(deck);
    cards().InitDeck();
  }
  // The unit of the deck slot, spawned without fuel, at x.
  std::shared_ptr<BattleUnitPlayerData> SpawnSlot(int32_t slot, int32_t x) {
    // at() throws for a slot outside the deck. The unit is found again by the slot number because
    // a player unit uses it as its unit id.
    units().SpawnPlayerUnit(cards().DeckCardDataList().at(static_cast<std::size_t>(slot)));
    auto unit = std::static_pointer_cast<BattleUnitPlayerData>(units().GetUnitData(slot));
    // Replaces the position that spawning gave the unit.
    unit->CurrentX = x;
    return unit;
  }
  std::shared_ptr<BattleUnitEnemyData> SpawnEnemy(int32_t enemyId, int32_t x) {
    auto enemy = std::make_shared<BattleUnitEnemyData>(units().NewUnitId(),
                                                       RequireRecord<BattleEnemySettingData>(enemyId),
                                                       enemyOrder_++, 0.0f, stage.enemyBastionX, nullptr);
    // Set before the spawn, unlike for a player unit, so the model receives the enemy already in
    // its place.
    enemy->CurrentX = x;
    units().SpawnEnemyUnit(enemy);
    return enemy;
  }
  void Step(int frames = 1) {
    // Updates the unit model alone, each time by the frame length set in time. Fuel does not fill
    // up here; a test that needs it calls the fuel model's own UpdateModel.
    for (int i = 0; i < frames; ++i) units().UpdateModel();
  }

 private:
  engine::ExceptionSink previousSink_;
  // Counts up with each enemy spawned through this harness, starting at 0.
  int32_t enemyOrder_ = 0;
};

// A condition made in code: range, unit type and effect as given, no requirement, opponent All.
inline BattleUnitConditionData TestCondition(BattleTargetUnitRangeType range, BattleContinuousEffectType effect,
                                             int32_t value, std::optional<int32_t> millisec = {},
                                             int32_t chance = 0,
                                             BattleUnitType opponent = BattleUnitType::All) {
  // The chance is for effects decided by lot: a certain critical is value 0 with chance 100.
  // Conditions made here share item 1 as their source, so the source does not tell two of them
  // apart.
  return BattleUnitConditionData(BattleContinuousEffectRequiredConditionType::None, 0, range, BattleUnitType::All,
                                 effect, value, opponent, BattleEffectSourceType::BattleItem, millisec, chance,
                                 BattleUnitConditionSourceData::FromItem(1), std::nullopt, std::nullopt);
}

}  // namespace Vantor::testing
