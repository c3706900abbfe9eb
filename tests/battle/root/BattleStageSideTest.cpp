/*
 * Runs whole battles headlessly and checks their stage side: when enemies enter, when one wave
 * follows another, how bastions lose HP, and how stage effects, challenges and ranking counters
 * are worked out. A test first edits the fixture's tables, since StartBattle installs them and a
 * later edit would miss the battle. It then drives the battle through direct model calls and
 * single frames. The order inside a frame matters to many checks: the wave step runs first, then
 * the unit step, and dead enemies are removed after the wave step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/root/BattleSceneSupport.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;

class BattleStageSideTest : public BattleSceneFixture {
 protected:
  // Ids follow the order of UnitDic, which the tests below compare exactly. Enemies are numbered
  // from 6 in the order their wave lists them, while a unit from deck slot 1 has id 1.
  static std::vector<int32_t> UnitIds(BattleModel& battle) {
    std::vector<int32_t> ids;
    for (const auto& unit : battle.UnitModel().UnitDic()) ids.push_back(unit->UnitId);
    return ids;
  }
  // Every enemy on the field takes a killing blow (and is knocked back while it falls).
  static void KillEnemies(BattleModel& battle) {
    for (const auto& unit : battle.UnitModel().UnitList()) {
      // The damage is ten times the brute's 100000 HP, the highest in the sample tables. The dead
      // stay on the field for their knock-back, so callers must step frames until IsRemainEnemy is
      // false.
      if (unit->Kind() == BattleUnitKind::Enemy) battle.UnitModel().OnReceiveDamage(*unit, 1000000, false, false, false);
    }
  }
  // A stage of that id with waves of the given enemies, 0 ms each.
  void AddStage(int32_t stageId, std::vector<std::vector<int32_t>> waves, int32_t knockBackSpeed = 4) {
    tables.stages.push_back(BattleStageRow(stageId, StageType::Regular));
    int32_t order = 1;
    for (auto& enemies : waves) {
      std::vector<int32_t> delays(enemies.size(), 0);
      // Stage 102 gets wave ids 1021, 1022 and so on, clear of the ids in the default tables. The
      // order starts at 1, while CurrentWaveIndex starts at 0.
      tables.waves.push_back({.id = stageId * 10 + order, .stage_id = stageId, .order = order, .enemy_ids = enemies,
                              .enemy_deploy_millisec = delays, .knock_back_millisec = 600,
                              .knock_back_speed_per_sec = knockBackSpeed});
      ++order;
    }
  }
};

TEST_F(BattleStageSideTest, EnemiesDueInOneStepEnterLastListedFirst) {
  BattleModel& battle = StartBattle();
  EXPECT_EQ(UnitIds(battle), (std::vector<int32_t>{7, 6})) << "the two at 0 ms, in the first wave step";
  ASSERT_EQ(battle.WaveModel().WaitingList().size(), 1u);
  float clockBefore = 0;
  // Keeps the last clock value at which the brute was still waiting. The two checks after the loop
  // then pin its entry to the very step in which the clock reaches its 500 ms.
  while (battle.WaveModel().WaitingList().size() == 1u) {
    clockBefore = battle.WaveModel().WaveClock();
    Step();
  }
  EXPECT_LT(clockBefore, 0.5f);
  EXPECT_GE(battle.WaveModel().WaveClock(), 0.5f);
  EXPECT_EQ(UnitIds(battle), (std::vector<int32_t>{7, 6, 8}));
}

TEST_F(BattleStageSideTest, AWaveBeginsOnlyWhenNoEnemyIsOnTheFieldDyingOnesIncludedAndNoneWaits) {
  BattleModel& battle = StartBattle();
  KillEnemies(battle);
  Step();
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 0) << "the brute still waits";
  // At 1/60 s a frame, 30 frames are the 0.5 s after which the brute is due, so the second
  // KillEnemies finds it on the field.
  Step(30);
  KillEnemies(battle);
  ASSERT_TRUE(battle.UnitModel().IsRemainEnemy()) << "dead enemies are knocked back first";
  while (battle.UnitModel().IsRemainEnemy()) {
    EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 0);
    Step();
  }
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 0) << "the removal happens after the frame's wave step";
  Step();
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 1);
  EXPECT_TRUE(battle.WaveModel().IsLastWave());
}

TEST_F(BattleStageSideTest, AWaveWithoutEnemiesIsClearedInTheNextStepAndEveryNewWavePushesThePlayerBack) {
  AddStage(102, {{Grunt}, {}, {Grunt}});
  BattleStart start;
  start.stageId = 102;
  BattleModel& battle = StartBattle(start);
  // The unit has to be on the field before the wave changes, because the push reaches the units
  // present at that moment.
  auto unit = SpawnSlot(battle, 0, -1000);
  KillEnemies(battle);
  while (battle.UnitModel().IsRemainEnemy()) Step();
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 0);
  Step();
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 1);
  EXPECT_NEAR(unit->RemainKnockBackDuration, 0.6f - 1.0f / 60.0f, 1e-4f) << "pushed back, then one unit step";
  // The row's speed of 4 is held as 4000, the same factor of 1000 that puts a bastion at distance
  // 100 at x -100000.
  EXPECT_EQ(unit->KnockBackMoveSpeed, 4000);
  Step();
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 2) << "the empty wave is over at once";
  // Had the first push merely run on, 0.6 - 2/60, about 0.567, would remain; 0.583 shows that the
  // timer was started afresh.
  EXPECT_NEAR(unit->RemainKnockBackDuration, 0.6f - 1.0f / 60.0f, 1e-4f) << "pushed back again while knocked back";
}

TEST_F(BattleStageSideTest, AWaveWithoutKnockBackSpeedPushesNobody) {
  // The first wave is empty, so one step is enough to reach the second. The waves keep their 600
  // ms of knock-back, which leaves the zero speed as the reason nobody is pushed.
  AddStage(103, {{}, {Grunt}}, 0);
  BattleStart start;
  start.stageId = 103;
  BattleModel& battle = StartBattle(start);
  auto unit = SpawnSlot(battle, 0, -1000);
  Step();
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 1);
  EXPECT_FALSE(unit->IsKnockBacking());
}

// Enemies from rows without HP cannot be hit or knocked back: each is defeated as it appears, so
// its wave ends, the next begins and a unit walks on to the bastion.
TEST_F(BattleStageSideTest, EnemiesWithoutHpAreDefeatedAsTheyAppearAndTheBattleCanBeWon) {
  constexpr int32_t Ghost = 3;
  constexpr int32_t Wraith = 4;
  // One row has zero HP and the other negative HP, so both count as having none.
  tables.enemies.push_back(BattleEnemy(Ghost, BattleUnitType::Guard, 0, 100, 0));
  tables.enemies.push_back(BattleEnemy(Wraith, BattleUnitType::ShortRange, -5, 100, 0));
  // The unit of slot 0 has to get from -1000 to the bastion at -100000 within the 600 frames
  // allowed below, which are 10 s.
  tables.cards[0].move_speed_per_sec = 50;
  AddStage(104, {{Ghost, Wraith}, {Ghost}});
  BattleStart start;
  start.stageId = 104;
  // Set before the battle starts, because the win sends StageFinish by itself in the middle of the
  // stepping.
  Answer(ApiType::StageFinish, Json(200, "{}"));
  BattleModel& battle = StartBattle(start);
  Step(2);
  EXPECT_FALSE(battle.UnitModel().IsRemainEnemy());
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 1);
  SpawnSlot(battle, 0, -1000);
  EXPECT_TRUE(StepUntil([&] { return battle.StateModel().State() == BattleState::Finished; }, 600))
      << "the unit never reached the bastion";
  WaitForRequests(ApiType::StageFinish, 1);
}

TEST_F(BattleStageSideTest, AHitOnTheEnemyBastionSkipsToTheLastWaveOnForcedStages) {
  AddStage(104, {{Grunt, Grunt}, {Grunt}, {Grunt}, {Brute}});
  tables.stages.back().force_proceed_to_last_wave = 1;
  // Fourth from the end is the first of the four waves just added. Its second grunt is due only
  // after 60 s, so it is still waiting when the bastion is hit.
  tables.waves[tables.waves.size() - 4].enemy_deploy_millisec = {0, 60000};
  BattleStart start;
  start.stageId = 104;
  BattleModel& battle = StartBattle(start);
  ASSERT_EQ(battle.WaveModel().CurrentWaveIndex(), 0);
  ASSERT_EQ(battle.WaveModel().WaitingList().size(), 1u);
  auto unit = SpawnSlot(battle, 1, -1000);
  battle.BastionModel().OnAttackBastion(*unit);
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 3);
  ASSERT_EQ(battle.WaveModel().WaitingList().size(), 1u);
  EXPECT_EQ(battle.WaveModel().WaitingList()[0]->EnemySettingId, Brute) << "wave 1's waiting grunt is gone";
  // In the last wave another hit changes nothing: the index neither moves on nor starts the wave
  // again.
  battle.BastionModel().OnAttackBastion(*unit);
  EXPECT_EQ(battle.WaveModel().CurrentWaveIndex(), 3);
  Step();
  // The grunt that was dropped while waiting had taken id 7, so the brute gets 8. Had the two
  // skipped waves made their enemies, its id would be higher.
  EXPECT_EQ(UnitIds(battle), (std::vector<int32_t>{6, 1, 8})) << "the grunt on the field stays; skipped waves make no enemies";
}

TEST_F(BattleStageSideTest, BastionHitsTruncateTheAttackAndStopAtZero) {
  // Takes 90% off the guard's attack: 1209 becomes 120.9. A hit must then cost 120, taking the
  // bastion from 220 to 100; rounding up would leave 99.
  tables.stageEffects = {{.id = 1, .effect_type = 1, .effect_value = -90, .target_type = 1, .target_id = Guard}};
  tables.stages.front().effect_ids = {1};
  tables.stages.front().enemy_bastion_hp = 220;
  tables.cards[1].max_attack_per_rank = {1209, 1209, 1209, 1209, 1209};
  tables.cards[1].initial_attack = 1209;
  BattleModel& battle = StartBattle();
  std::vector<BattleBastionData> notices;
  battle.BastionModel().OnChangeBastionHp = [&](const BattleBastionData& data) { notices.push_back(data); };
  auto unit = SpawnSlot(battle, 1, -1000);
  const float attack = battle.UnitModel().CalcAtk(*unit, BattleUnitType::None);
  ASSERT_GT(attack, 120.0f);
  ASSERT_LT(attack, 121.0f);
  battle.BastionModel().OnAttackBastion(*unit);
  EXPECT_EQ(battle.BastionModel().EnemyBastionHp(), 100);
  battle.StateModel().OnClickPauseButton();
  battle.BastionModel().OnAttackBastion(*unit);
  EXPECT_EQ(battle.BastionModel().EnemyBastionHp(), 100) << "not while paused";
  battle.StateModel().ResumeBattle();
  // The next hit wins the battle and so calls StageFinish. No frame runs before the checks, so
  // Finished is reached without waiting for the answer, whatever its status.
  Answer(ApiType::StageFinish, Json(500, "{}"));
  battle.BastionModel().OnAttackBastion(*unit);
  EXPECT_EQ(battle.BastionModel().EnemyBastionHp(), 0);
  EXPECT_EQ(battle.StateModel().State(), BattleState::Finished);
  // Three hits give two notices, as the one during the pause is not reported. The last hit takes
  // 120 from 100 HP, and its notice already carries the 0 it stops at.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_FALSE(notices[1].IsPlayerBastion);
  EXPECT_EQ(notices[1].CurrentHp, 0);
  EXPECT_EQ(notices[1].HpMax, 220);
}

TEST_F(BattleStageSideTest, ThePlayersBastionFallsToEnemiesAndComesFromTheBastionLevel) {
  BattleModel& battle = StartBattle();
  EXPECT_EQ(battle.BastionModel().PlayerBastionHpMax(), 3000);
  EXPECT_EQ(battle.BastionModel().EnemyBastionX(), -100000);
  int losses = 0;
  battle.StateModel().OnLose = [&] { ++losses; };
  // Lose stops hitting as soon as the state leaves Playing, and OnLose must have been called once
  // by then.
  Lose(battle);
  EXPECT_EQ(battle.BastionModel().PlayerBastionHp(), 0);
  EXPECT_EQ(losses, 1);
}

TEST_F(BattleStageSideTest, StageEffectsOfTheCardsTypeIdAndCharacterAddUp) {
  // Target type 1 matches the card id, 2 the character and 3 the unit type. The leader's attack
  // sum is 20 + 10 = 30: effect 4 names a character nobody has, and effect 5 has an unknown target
  // type and is ignored. The guard gets only the 3 of effect 6, through character 102.
  tables.stageEffects = {{.id = 1, .effect_type = 1, .effect_value = 20, .target_type = 3, .target_id = 1},
                         {.id = 2, .effect_type = 1, .effect_value = 10, .target_type = 1, .target_id = Leader},
                         {.id = 3, .effect_type = 2, .effect_value = 40, .target_type = 1, .target_id = Leader},
                         {.id = 4, .effect_type = 1, .effect_value = 5, .target_type = 2, .target_id = 999},
                         {.id = 5, .effect_type = 1, .effect_value = 7, .target_type = 9, .target_id = Leader},
                         {.id = 6, .effect_type = 1, .effect_value = 3, .target_type = 2, .target_id = 102}};
  tables.stages.front().effect_ids = {1, 2, 3, 4, 5, 6};
  BattleModel& battle = StartBattle();
  const BattleStageEffectModel& effects = battle.StageEffectModel();
  EXPECT_EQ(effects.SumEffectValue(Leader, StageEffectType::ChangeAtk), 30);
  EXPECT_EQ(effects.SumEffectValue(Leader, StageEffectType::ChangeDef), 40);
  EXPECT_EQ(effects.SumEffectValue(Guard, StageEffectType::ChangeAtk), 3);
  EXPECT_EQ(effects.SumEffectValue(Archer, StageEffectType::ChangeMoveSpeed), 0);
  EXPECT_EQ(BattleStageEffectModel().SumEffectValue(Leader, StageEffectType::ChangeAtk), 0) << "before it is built";
}

TEST_F(BattleStageSideTest, ChallengesAreJudgedAtTheWin) {
  BattleStageSettingData& stage = tables.stages.front();
  stage.challenge1_type = 1;
  stage.challenge2_type = 3;
  stage.challenge2_value = 90;
  stage.challenge3_type = 2;
  stage.challenge3_value = 1;
  BattleModel& battle = StartBattle();
  BattleChallengeModel& challenges = battle.ChallengeModel();
  // Calling this directly sets the clear time without ending the battle, and a later call replaces
  // it. The limit of 90 is inclusive: 95 fails and 90 passes. The limit on defeated units is not:
  // with a value of 1, a single defeat already fails.
  challenges.OnStageFinished(95);
  EXPECT_EQ(challenges.GetChallengeResultListOnFinish(Stage), (std::vector<bool>{true, false, true}));
  challenges.OnStageFinished(90);
  challenges.OnDefeatedPlayerUnit();
  EXPECT_EQ(challenges.GetChallengeResultListOnFinish(Stage), (std::vector<bool>{true, true, false}));
  // Character 102 is the guard in the deck. Character 103 belongs to the archer, which the player
  // owns but did not bring, so owning a card is not enough.
  EXPECT_TRUE(challenges.HasAchievedChallengeOnFinished(BattleChallengeType::ClearWithCharaId, 102));
  EXPECT_FALSE(challenges.HasAchievedChallengeOnFinished(BattleChallengeType::ClearWithCharaId, 103));
  EXPECT_FALSE(challenges.HasAchievedChallengeOnFinished(static_cast<BattleChallengeType>(9), 0));
}

// Whether a challenge exists is one rule for the result list and the flags: a stage whose
// challenge 2 is missing reports challenge 3 at its own place and is all cleared with bits 0 and 2.
TEST_F(BattleStageSideTest, AStageWithoutChallengeTwoButWithThreeCanBeClearedFully) {
  tables.stages.front().challenge2_reward_item_id = 0;
  tables.stages.front().challenge3_reward_item_id = -5;  // no reward: no challenge either
  tables.stages.push_back(BattleStageRow(105, StageType::Regular));
  tables.stages.back().challenge2_reward_item_id = 0;
  tables.stages.push_back(BattleStageRow(106, StageType::Regular));
  for (int32_t n : {1, 2, 3}) {
    (n == 1 ? tables.stages.back().challenge1_reward_item_id
            : n == 2 ? tables.stages.back().challenge2_reward_item_id : tables.stages.back().challenge3_reward_item_id) = 0;
  }
  BattleModel& battle = StartBattle();
  battle.ChallengeModel().OnStageFinished(60);
  // The list runs up to the last challenge that exists, and a gap before it reads false. Stage 105
  // therefore has three entries for two challenges, Stage has one, and 106, with no rewards, has
  // none.
  EXPECT_EQ(battle.ChallengeModel().GetChallengeResultListOnFinish(105), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(battle.ChallengeModel().GetChallengeResultListOnFinish(Stage), std::vector<bool>{true});
  EXPECT_EQ(battle.ChallengeModel().GetChallengeResultListOnFinish(106), std::vector<bool>{});

  struct Case {
    int32_t stageId;
    int32_t flag;
    bool all;
  };
  // Bit n - 1 stands for challenge n, and the flag must equal the set of existing challenges. For
  // stage 105 that is 0b101, so 0b111 fails too, although it contains both bits. A stage without
  // challenges is all cleared at 0.
  for (const Case& c : {Case{105, 0b101, true}, Case{105, 0b011, false}, Case{105, 0b111, false},
                        Case{NoWaves, 7, true}, Case{NoWaves, 3, false}, Case{NoWaves, 5, false},
                        Case{106, 0, true}, Case{Stage, 1, true}}) {
    EXPECT_EQ(BattleUtil::IsClearedAllChallenge(c.stageId, c.flag), c.all) << c.stageId << " flag " << c.flag;
  }
  EXPECT_EQ(BattleUtil::CalcChallengeCount(105), 2);
  EXPECT_EQ(BattleUtil::CalcChallengeCount(Stage), 1);
  EXPECT_EQ(BattleUtil::CalcChallengeCount(NoWaves), 3);
  EXPECT_FALSE(BattleUtil::IsClearedChallenge(2, 5));
  EXPECT_TRUE(BattleUtil::IsClearedChallenge(3, 5));
  // Bit 3 is set in 15, but there is no challenge 4, so the number is checked as well as the bit.
  EXPECT_FALSE(BattleUtil::IsClearedChallenge(4, 15));
}

TEST_F(BattleStageSideTest, TheRankingCountersCountWhatTheUnitsReport) {
  BattleModel& battle = StartBattle();
  auto grunt = battle.UnitModel().UnitList().front();
  // The grunt has 100 HP, so 60 are left for the second hit. That hit still counts as 500: the
  // maximum takes the damage dealt, not the HP lost.
  battle.UnitModel().OnReceiveDamage(*grunt, 40, false, false, false);
  battle.UnitModel().OnReceiveDamage(*grunt, 500, false, false, false);
  battle.UnitModel().OnReceiveDamage(*grunt, 900, false, false, false);  // already dead: not dealt
  auto unit = SpawnSlot(battle, 1, -1000);
  // One report feeds both the ranking counter and the challenge counter, each of which is checked
  // below.
  battle.UnitModel().OnDefeatUnit(*unit);
  const BattleRankingEventScoreModel& ranking = battle.RankingEventScoreModel();
  EXPECT_EQ(ranking.GetCurrentValue(BattleRankingEventScoreType::EnemyUnitReceivedMaxDamage), 500);
  EXPECT_EQ(ranking.GetCurrentValue(BattleRankingEventScoreType::PlayerUnitDefeatedCount), 1);
  EXPECT_EQ(ranking.GetCurrentValue(BattleRankingEventScoreType::PlayerUnitCriticalAttackHitCount), 0);
  EXPECT_EQ(battle.ChallengeModel().Counter(BattleChallengeType::PlayerUnitDefeatedCount), 1);
}

}  // namespace
}  // namespace Vantor::testing
