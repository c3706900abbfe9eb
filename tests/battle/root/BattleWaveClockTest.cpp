#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"

// The wave clock: scaled seconds since the wave began, summed frame by frame in single precision;
// an enemy enters in the first wave step whose clock has reached its delay.
namespace Vantor::testing {
namespace {

using namespace BattleIds;

constexpr int32_t Clocked = 110;

class BattleWaveClockTest : public BattleSceneFixture {
 protected:
  // A stage of one wave of grunts with these delays.
  void AddClockedStage(std::vector<int32_t> delays) {
    tables.stages.push_back(BattleStageRow(Clocked, StageType::Regular));
    tables.waves.push_back({.id = 1100, .stage_id = Clocked, .order = 1,
                            .enemy_ids = std::vector<int32_t>(delays.size(), Grunt),
                            .enemy_deploy_millisec = std::move(delays)});
  }
  BattleModel& StartClocked() {
    BattleStart start;
    start.stageId = Clocked;
    return StartBattle(start);
  }
  // The wave begins again at clock 0; then, per waiting enemy in list order, the frame counted
  // from there in which it entered the field (0: not within the frames run).
  std::vector<int> EntryFrames(BattleModel& battle, int frames) {
    battle.WaveModel().RestartCurrentWave();
    std::vector<int32_t> ids;
    for (const auto& enemy : battle.WaveModel().WaitingList()) ids.push_back(enemy->UnitId);
    std::vector<int> entered(ids.size(), 0);
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      for (std::size_t i = 0; i < ids.size(); ++i) {
        if (entered[i] == 0 && battle.UnitModel().GetUnitData(ids[i])) entered[i] = frame;
      }
    }
    return entered;
  }
};

TEST_F(BattleWaveClockTest, AnEnemyEntersInTheFirstStepWhoseClockHasReachedItsDelay) {
  // At 60 frames a second the clock after n frames is n x 0.0166666675 summed: 1 s is reached
  // only in frame 61.
  AddClockedStage({0, 16, 17, 33, 34, 500, 1000});
  BattleModel& battle = StartClocked();
  EXPECT_EQ(EntryFrames(battle, 70), (std::vector<int>{1, 1, 2, 2, 3, 30, 61}));
}

TEST_F(BattleWaveClockTest, TheClockRunsOnBattleTime) {
  struct Case {
    const char* name;
    bool speedTwo;
    bool paused;
    int frame;  // of the 500 ms enemy
  };
  const Case cases[] = {
      {"at speed 1", false, false, 30},
      {"at speed 2, in half the frames", true, false, 15},
      {"paused", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables = DefaultBattleTables();
    AddClockedStage({500});
    BattleModel& battle = StartClocked();
    if (c.speedTwo) battle.StateModel().ChangeSpeed();
    if (c.paused) battle.StateModel().OnClickPauseButton();
    EXPECT_EQ(EntryFrames(battle, 40), std::vector<int>{c.frame});
    if (c.paused) {
      EXPECT_EQ(battle.WaveModel().WaveClock(), 0);
    }
    battle.StateModel().ResumeBattle();
    UserData::Instance().BattleSpeed = 1;
    engine::Time::SetTimeScale(1);
  }
}

// Ids and spawn orders are given when the wave begins, in the row's order, whenever the enemies
// then appear.
TEST_F(BattleWaveClockTest, EnemiesAreNumberedWhenTheirWaveBeginsNotWhenTheyAppear) {
  AddClockedStage({300, 0, 100});
  BattleModel& battle = StartClocked();
  battle.WaveModel().RestartCurrentWave();
  const auto waiting = battle.WaveModel().WaitingList();
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_LT(waiting[0]->UnitId, waiting[1]->UnitId);
  EXPECT_LT(waiting[1]->UnitId, waiting[2]->UnitId);
  EXPECT_EQ(waiting[1]->SpawnedOrder, waiting[0]->SpawnedOrder + 1);
  EXPECT_EQ(waiting[2]->SpawnedOrder, waiting[0]->SpawnedOrder + 2);
  std::vector<int32_t> appeared;
  auto spawn = battle.UnitModel().OnSpawnEnemyUnit;
  battle.UnitModel().OnSpawnEnemyUnit = [&, spawn](const auto& enemy) {
    appeared.push_back(enemy->UnitId);
    spawn(enemy);
  };
  Step(20);
  EXPECT_EQ(appeared, (std::vector<int32_t>{waiting[1]->UnitId, waiting[2]->UnitId, waiting[0]->UnitId}));
}

TEST_F(BattleWaveClockTest, WavesFollowTheirOrderAndEqualOrdersTheTable) {
  tables.stages.push_back(BattleStageRow(Clocked, StageType::Regular));
  // Told apart by their knock-back length.
  for (auto [id, order, knockBack] : {std::tuple{1101, 2, 200}, std::tuple{1102, 1, 100}, std::tuple{1103, 2, 300},
                                       std::tuple{1104, 0, 50}}) {
    tables.waves.push_back({.id = id, .stage_id = Clocked, .order = order, .enemy_ids = {Grunt},
                            .enemy_deploy_millisec = {60000}, .knock_back_millisec = knockBack,
                            .knock_back_speed_per_sec = 1});
  }
  BattleModel& battle = StartClocked();
  auto unit = SpawnSlot(battle, 0, -1000);
  std::vector<int> pushesMs;
  for (int wave = 1; wave < 4; ++wave) {
    battle.WaveModel().ProceedToNextWave(true);
    pushesMs.push_back(static_cast<int>(std::lround(unit->TotalKnockBackDuration * 1000)));
  }
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 3);
  EXPECT_EQ(pushesMs, (std::vector<int>{100, 200, 300}));
  battle.WaveModel().ProceedToNextWave(true);
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 3) << "the last wave is never left";
}

TEST_F(BattleWaveClockTest, ANewWaveIsAnnouncedByAUnitOnTheFieldTheLastOneAsTheLast) {
  tables.stages.push_back(BattleStageRow(Clocked, StageType::Regular));
  for (int32_t order = 1; order <= 3; ++order) {
    tables.waves.push_back({.id = 1100 + order, .stage_id = Clocked, .order = order, .enemy_ids = {Grunt},
                            .enemy_deploy_millisec = {60000}});
  }
  struct Case {
    const char* name;
    bool unitOnField;
    std::vector<std::string> voices;
  };
  const Case cases[] = {
      {"with the leader's unit out", true, {"voice_chara_101_7", "voice_chara_101_8"}},
      {"with nobody out", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleModel& battle = StartClocked();
    if (c.unitOnField) SpawnSlot(battle, 0, -1000);
    Step();
    voices.clear();
    battle.WaveModel().ProceedToNextWave(true);
    battle.WaveModel().ProceedToNextWave(true);
    battle.WaveModel().ProceedToNextWave(true);
    std::vector<std::string> waveVoices;
    for (const auto& voice : voices) {
      if (voice.ends_with("_7") || voice.ends_with("_8")) waveVoices.push_back(voice);
    }
    EXPECT_EQ(waveVoices, c.voices);
  }
}

}  // namespace
}  // namespace Vantor::testing
