#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiRequestSchema.h"
#include "app/Scenes.h"
#include "audio/AudioManager.h"
#include "audio/BuiltinAudio.h"
#include "battle/core/BattleTestSupport.h"
#include "battle/root/BattleModel.h"
#include "battle/root/HeadlessBattleView.h"
#include "engine/async/Signal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/ApiTestSupport.h"
#include "framework/SceneName.h"
#include "network/ApiErrorCode.h"
#include "player/UserData.h"

namespace Vantor::testing {

inline const TestTexts::Texts kBattleTexts{
    {"es_ok", "OK"},
    {"es_cancel", "Cancel"},
    {"api_error_title", "Error"},
    {"api_error_connection", "No connection"},
    {"api_error_default", "Failed"},
    {"api_error_code", "Code ${error_code}"},
    {"ba_ran_error_not_held_title", "Event over"},
    {"ba_ran_error_not_held_body", "The event is not held"},
    // The tutorial's guide stays open while it has a text for the checkpoint.
    {"tg_message_6500_1", "Play your first card"},
    {"tg_message_7000_1", "You won"},
};

// The sample tables of these tests.
namespace BattleIds {
inline constexpr int32_t Leader = 1001;    // character 101, a leader skill with a 10 s cooldown at level 1
inline constexpr int32_t Guard = 1002;     // character 102, no leader skill
inline constexpr int32_t Archer = 1003;    // character 103, a long-range card
inline constexpr int32_t Grunt = 1;        // a weak enemy
inline constexpr int32_t Brute = 2;        // a strong enemy
inline constexpr int32_t Stage = 100;      // regular, two waves, challenges 1, 2 and 3
inline constexpr int32_t NoWaves = 101;    // regular, without waves
inline constexpr int32_t Exchange = 200;   // exchange event 7
inline constexpr int32_t Ranking = 300;    // a ranking-event stage
inline constexpr int32_t Event = 400;      // battle event 1
inline constexpr int32_t Potion = 2201;    // heals; 3 may be brought
inline constexpr int32_t Tonic = 2202;     // heals too
inline constexpr int32_t Broken = 2209;    // a heal, then a direct effect of an unknown type
}  // namespace BattleIds

inline BattleStageSettingData BattleStageRow(int32_t id, StageType type, int32_t eventId = 0) {
  BattleStageSettingData stage;
  stage.id = id;
  stage.stage_type_id = static_cast<int32_t>(type);
  stage.battle_events_id = eventId;
  stage.bastion_distance = 100;
  stage.enemy_bastion_hp = 1000;
  stage.bgm_id = 2;
  stage.required_stamina = 10;
  stage.challenge1_type = 1;
  stage.challenge1_reward_item_id = 21;
  stage.challenge2_type = 2;
  stage.challenge2_value = 3;
  stage.challenge2_reward_item_id = 21;
  stage.challenge3_type = 3;
  stage.challenge3_value = 120;
  stage.challenge3_reward_item_id = 21;
  return stage;
}

// A leader-skill row reaching the player's units, lasting 5 s.
inline BattleLeaderSkillEffectSettingData LeaderSkillRow(int32_t id, int32_t category, int32_t type,
                                                        std::vector<int32_t> values) {
  BattleLeaderSkillEffectSettingData row;
  row.id = id;
  row.effect_category = category;
  row.effect_type = type;
  row.effect_value_list = std::move(values);
  row.affected_unit_range = 1;
  row.continuous_affected_millisec_list = {5000, 5000, 5000, 5000, 5000};
  row.extra_propability_list = {0, 0, 0, 0, 0};
  return row;
}

inline BattleTables DefaultBattleTables() {
  using namespace BattleIds;
  BattleTables t;
  t.general.required_gem_for_continue = 50;
  t.fuels = {{.id = 1, .max = 1000, .increase_speed_per_sec = 60, .required_fuel_for_next_level = 200},
             {.id = 2, .max = 2000, .increase_speed_per_sec = 120, .required_fuel_for_next_level = 0}};
  CharacterCardSettingData leader = BattleCard(Leader, BattleUnitType::ShortRange, 1000, 2000, 10);
  leader.leader_skill_cooldown_millisec_list = {10000, 9000, 8000, 7000, 6000};
  leader.cost_list = {100, 200, 300, 400, 500};
  CharacterCardSettingData guard = BattleCard(Guard, BattleUnitType::Guard, 1000, 50, 10);
  guard.cost_list = {50, 60, 70, 80, 90};
  CharacterCardSettingData archer = BattleCard(Archer, BattleUnitType::LongRange, 1000, 50, 10);
  archer.cost_list = {150, 160, 170, 180, 190};
  leader.character_id = 101;
  guard.character_id = 102;
  archer.character_id = 103;
  t.cards = {leader, guard, archer};
  t.leaderSkills = {LeaderSkillRow(Leader * 100 + 1, 2, 1, {10, 20, 30, 40, 50})};
  t.enemies = {BattleEnemy(Grunt, BattleUnitType::ShortRange, 100, 10, 0),
               BattleEnemy(Brute, BattleUnitType::Guard, 100000, 100000, 0)};
  t.stages = {BattleStageRow(Stage, StageType::Regular), BattleStageRow(NoWaves, StageType::Regular),
              BattleStageRow(Exchange, StageType::ExchangeEvent, 7), BattleStageRow(Ranking, StageType::RankingEvent),
              BattleStageRow(Event, StageType::PopupEvent, 1)};
  t.waves = {{.id = 1, .stage_id = Stage, .order = 1, .enemy_ids = {Grunt, Grunt, Brute},
              .enemy_deploy_millisec = {0, 0, 500}, .knock_back_millisec = 600, .knock_back_speed_per_sec = 4},
             {.id = 2, .stage_id = Stage, .order = 2, .enemy_ids = {Brute}, .enemy_deploy_millisec = {0},
              .knock_back_millisec = 600, .knock_back_speed_per_sec = 4}};
  for (int32_t stage : {Exchange, Ranking, Event}) {
    t.waves.push_back({.id = 10 + stage, .stage_id = stage, .order = 1, .enemy_ids = {Grunt},
                       .enemy_deploy_millisec = {0}});
  }
  BastionLevelSettingData bastion;
  bastion.id = 1;
  bastion.max_stamina = 50;
  bastion.bastion_hp = 3000;
  t.bastionLevels = {bastion};
  t.storageLevels = {{.id = 1, .max_capacity = 1000}};
  t.items = {{.id = Potion, .rarity = 1, .type = 102, .bringable_count_in_battle = 3, .cooldown_millisec = 5000},
             {.id = Tonic, .rarity = 1, .type = 102, .bringable_count_in_battle = 3, .cooldown_millisec = 5000},
             {.id = Broken, .rarity = 1, .type = 102, .bringable_count_in_battle = 3, .cooldown_millisec = 5000}};
  t.itemEffects = {{.id = Potion * 100 + 1, .effect_category = 1, .effect_type = 1, .effect_value = 500,
                    .affected_unit_range = 1},
                   {.id = Tonic * 100 + 1, .effect_category = 1, .effect_type = 1, .effect_value = 100,
                    .affected_unit_range = 1},
                   {.id = Broken * 100 + 1, .effect_category = 1, .effect_type = 1, .effect_value = 500,
                    .affected_unit_range = 1},
                   {.id = Broken * 100 + 2, .effect_category = 1, .effect_type = 99}};
  return t;
}

// How a battle is opened.
struct BattleStart {
  int32_t stageId = BattleIds::Stage;
  std::vector<std::optional<int32_t>> deck = {BattleIds::Leader, BattleIds::Guard, std::nullopt,
                                              std::nullopt,      std::nullopt,     std::nullopt};
  std::vector<std::optional<int32_t>> items = {BattleIds::Potion, std::nullopt, std::nullopt};
  std::optional<BattleEventData> eventData;
  std::optional<RankingEventData> rankingEventData;
  std::string token = "token-1";
};

// Stands in for the view's cut-in: it lasts until the test ends it.
class HeldCutIn final : public IBattleLeaderSkillCutIn {
 public:
  std::shared_ptr<engine::Signal> end = std::make_shared<engine::Signal>();
  int played = 0;
  engine::Task<> PlayLeaderSkillCutIn(int32_t, int32_t, float) override {
    ++played;
    co_await engine::Wait(end);
  }
};

// A "Battle" scene over the headless view, with the game server on a loopback test server, the
// overlay, the audio manager and a player who owns the sample cards and items.
class BattleSceneFixture : public ApiScreenFixture {
 protected:
  BattleSceneFixture() : ApiScreenFixture(kBattleTexts) {}

  void SetUp() override {
    ApiScreenFixture::SetUp();
    RegisterScenes();
    engine::SceneRegistry::Register(SceneName::Battle, BuildHeadlessBattleScene);
    // The test texts take the resource folder: the manager gets clips of its own.
    AudioManager& audio = CreateAudioManager();
    const auto clip = [](const std::string& name) { return std::make_shared<engine::AudioClip>(name, 4000, 1000); };
    audio._dynamicBgmList.clear();
    for (int id = 1; id <= 6; ++id) audio._dynamicBgmList.push_back(clip("bgm_" + std::to_string(id)));
    audio._victoryBgm = clip("victory");
    audio._battleUseItemSe = clip("use_item");
    audio._voiceClipLoader = [this](const std::string& name) {
      voices.push_back(name);
      return engine::AudioClipPtr();
    };
    engine::Random::InitState(1);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    ApiScreenFixture::TearDown();
  }

  // The tables and the player: tutorial done, bastion level 1, every card owned at leader-skill
  // level 1, 2 of each item, 100 gems and 60 stamina.
  void SetUpGame() {
    tables.Install();
    UserData& user = UserData::Instance();
    user.TutorialData.UpdateFromServer(tutorialCompleted);
    user.SetBastionLevel(1);
    user.ItemData.SetStorageLevel(1);
    std::vector<Network::ApiResponseSchema::Definition::CharacterStatus> cards;
    for (const auto& card : tables.cards) cards.push_back({.id = card.id, .skill = 1, .leader = 1, .rank = 1});
    user.CharacterCardData.UpdatePossessedCardListFromServer(cards);
    for (const auto& item : tables.items) user.ItemData.SetCount(item.id, 2);
    user.ResourceData.UpdateGemFromServer({.free_amount = 100, .paid_amount = 0});
    user.StaminaData.UpdateFromServer(0, 60);
  }

  // Opens the battle as the deck screen does and runs frames until it has started.
  BattleModel& StartBattle(BattleStart start = {}) {
    SetUpGame();
    auto opened = std::make_shared<engine::Ref<BattleModel>>();
    SceneLoader::Instance().TransitionScene(SceneName::Battle, [start, opened](Model& model) {
      auto& battle = dynamic_cast<BattleModel&>(model);
      battle.InitBattleInfo(start.stageId, start.eventData, start.token, 1, start.deck, start.items,
                            start.rankingEventData);
      *opened = battle.SelfRef();
    });
    const bool started = StepUntil([&] { return *opened && (*opened)->IsInitialized() && !Loader().IsTransitioning(); });
    EXPECT_TRUE(started) << "the battle did not start: " << ::testing::PrintToString(reportedExceptions());
    if (!started) throw std::runtime_error("no battle");
    return **opened;
  }

  static BattleModel* Battle() { return dynamic_cast<BattleModel*>(SceneLoader::CurrentSceneModel()); }

  // The deck slot's unit, spawned without fuel at x.
  static std::shared_ptr<BattleUnitPlayerData> SpawnSlot(BattleModel& battle, int32_t slot, int32_t x) {
    battle.UnitModel().SpawnPlayerUnit(battle.CardModel().DeckCardDataList().at(static_cast<std::size_t>(slot)));
    auto unit = battle.UnitModel().GetExistingPlayerUnit(*battle.CardModel().DeckCardIdList.at(slot));
    unit->CurrentX = x;
    return unit;
  }
  // Hits on the enemy bastion by a unit of slot 0 until the battle is over.
  static void Win(BattleModel& battle) {
    auto unit = battle.UnitModel().GetExistingPlayerUnit(*battle.CardModel().DeckCardIdList.at(0));
    if (!unit) unit = SpawnSlot(battle, 0, -1000);
    for (int hit = 0; hit < 100 && battle.StateModel().State() == BattleState::Playing; ++hit) {
      battle.BastionModel().OnAttackBastion(*unit);
    }
  }
  // A strong enemy's hits on the player's bastion until the battle is over.
  static void Lose(BattleModel& battle) {
    auto enemy = battle.WaveModel().CreateEnemyUnitData(BattleIds::Brute, 0);
    for (int hit = 0; hit < 100 && battle.StateModel().State() == BattleState::Playing; ++hit) {
      battle.BastionModel().OnAttackBastion(*enemy);
    }
  }

  // The JSON bodies sent to the call, in order.
  std::vector<std::string> BodiesTo(ApiType apiType) const {
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests()) {
      if (request.path == PathOf(apiType)) bodies.push_back(request.body);
    }
    return bodies;
  }
  template <class T>
  std::vector<T> RequestsOf(ApiType apiType) const {
    std::vector<T> records;
    for (const std::string& body : BodiesTo(apiType)) {
      auto read = engine::json::Read<T>(body);
      EXPECT_TRUE(read) << body;
      if (read) records.push_back(*read);
    }
    return records;
  }
  // Frames until the call has been answered that many times and the last answer is back: the
  // server records a request before its answer has crossed the socket.
  void WaitForRequests(ApiType apiType, size_t count) {
    ASSERT_TRUE(StepUntilReal([&] { return RequestsTo(apiType) >= count; })) << "no request to " << PathOf(apiType);
    ASSERT_TRUE(StepUntilReal([] { return ApiRequest::RequestingCount() == 0; })) << "an answer never came back";
    Step(5);
  }

  BattleTables tables = DefaultBattleTables();
  bool tutorialCompleted = true;
  std::vector<std::string> voices;  // voice names asked of the audio manager
};

}  // namespace Vantor::testing
