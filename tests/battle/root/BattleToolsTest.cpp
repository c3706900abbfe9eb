/*
 * Drives the battle's items, leader skill and auto play through the calls their buttons make, then
 * steps frames and reads the models back. Most tests start a battle from a BattleStart or the
 * default one, replace a callback or the cut-in with a recording double, and check order, counts
 * and cooldowns. HeldCutIn keeps a cut-in open until the test sets its end signal, which lets a
 * test act in the middle of it. The time scale, the count of input blockers and UserData are
 * shared by the whole process, so blockers are compared with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/root/BattleSceneSupport.h"
#include "data/LocalSaveData.h"
#include "engine/audio/AudioSource.h"

namespace Vantor::testing {
namespace {

using namespace BattleIds;

class BattleToolsTest : public BattleSceneFixture {
 protected:
  // Gives the stage finish request an empty success reply; the test that wins its battle calls
  // this first.
  void AnswerFinish() { Answer(ApiType::StageFinish, Json(200, "{}")); }
  // Looks the sound up by clip name among the one-shots the source has recorded, passing over
  // shots without a clip. It tells that the sound was played, not by which press.
  static bool UseItemSePlayed() {
    for (const auto& shot : AudioManager::Instance()->SeSource().oneShots()) {
      if (shot.clip && shot.clip->name() == "use_item") return true;
    }
    return false;
  }
  // Frames until the leader skill is ready, at most 20 s.
  void WaitForLeaderSkill(BattleModel& battle) {
    // 1300 frames are about 21.7 s at speed 1, a little over the longest wait. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return battle.LeaderSkillModel().RemainCooldownSec() <= 0; }, 1300));
  }
};

TEST_F(BattleToolsTest, AnItemBringsWhatIsOwnedUpToItsLimitAndCoolsDownInBattleTime) {
  BattleStart start;
  // Empty slots stay in the list as null entries, so the potion keeps index 1 for presses and for
  // the used counts.
  start.items = {std::nullopt, Potion, std::nullopt};
  BattleModel& battle = StartBattle(start);
  BattleItemModel& items = battle.ItemModel();
  ASSERT_EQ(items.ItemList().size(), 3u);
  ASSERT_TRUE(items.ItemList()[1]);
  EXPECT_EQ(items.ItemList()[1]->InitialCount, 2) << "2 owned of 3 bringable";
  EXPECT_FALSE(items.ItemList()[0]);

  auto unit = SpawnSlot(battle, 0, -1000);
  // 1000 - 800 leaves 200 HP, and the heal adds 500 to reach 700, short of the maximum that would
  // otherwise hide its size.
  unit->ChangeHp(-800);
  items.OnClickItemButton(1);
  EXPECT_EQ(unit->Hp(), 700) << "a heal of 500 per mille of 1000";
  EXPECT_TRUE(UseItemSePlayed());
  EXPECT_EQ(items.ItemList()[1]->RemainCount, 1);
  EXPECT_FLOAT_EQ(items.ItemList()[1]->RemainCooldownSec, 5.0f);
  items.OnClickItemButton(1);
  EXPECT_EQ(items.ItemList()[1]->RemainCount, 1) << "still cooling";

  battle.StateModel().ChangeSpeed();
  // At speed 2 a frame is 1/30 s: 149 frames make 4.97 s and 151 make 5.03 s. Frame 150 would land
  // right on 5 s, where the rounding of the summed floats decides, so the test steps across it.
  Step(149);
  items.OnClickItemButton(1);
  EXPECT_EQ(items.ItemList()[1]->RemainCount, 1) << "4.97 s of battle time";
  Step(2);
  items.OnClickItemButton(1);
  EXPECT_EQ(items.ItemList()[1]->RemainCount, 0) << "5 s of battle time in 2.5 s at speed 2";
  // 400 frames at speed 2 are over 13 s, so the cooldown is long gone and only the empty count can
  // refuse slot 1. The other presses hit empty slots and indexes outside the list, which must be
  // ignored.
  Step(400);
  for (int slot : {0, 1, 2, 3, -1}) items.OnClickItemButton(slot);
  EXPECT_EQ(items.ItemList()[1]->RemainCount, 0);
  EXPECT_EQ(items.GetUsedCountResultOnFinished(), (std::vector<int32_t>{0, 2, 0}));

  // The reset also clears the used count: the one press after it reports 1, where a running total
  // would report 3.
  items.ResetAllToInitialState();
  EXPECT_EQ(items.ItemList()[1]->RemainCount, 2);
  EXPECT_EQ(items.ItemList()[1]->RemainCooldownSec, 0);
  items.OnClickItemButton(1);
  EXPECT_EQ(items.GetUsedCountResultOnFinished(), (std::vector<int32_t>{0, 1, 0})) << "counted since the continue";
}

// This item has a working heal ahead of the unknown effect. The whole list has to be checked
// before anything is applied, or the heal would land and the item would be half used.
TEST_F(BattleToolsTest, AnItemWithAnUnknownDirectEffectAppliesNothingAndIsNotUsed) {
  BattleStart start;
  start.items = {Broken, std::nullopt, std::nullopt};
  BattleModel& battle = StartBattle(start);
  auto unit = SpawnSlot(battle, 0, -1000);
  unit->ChangeHp(-800);
  try {
    // UseItem is called directly and its error must reach the test; returning normally is reported
    // as a failure.
    battle.ItemModel().UseItem(0);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Invalid DirectEffectType: 99");
  }
  EXPECT_EQ(unit->Hp(), 200) << "the heal before it did not land";
  // A failed use costs nothing: count, cooldown and sound are all as before the call.
  EXPECT_EQ(battle.ItemModel().ItemList()[0]->RemainCount, 2);
  EXPECT_EQ(battle.ItemModel().ItemList()[0]->RemainCooldownSec, 0);
  EXPECT_FALSE(UseItemSePlayed());
}

TEST_F(BattleToolsTest, TheLeaderSkillWaitsOutItsFirstCooldownThenStandsTheBattleStillForTheCutIn) {
  BattleModel& battle = StartBattle();
  HeldCutIn cutIn;
  battle.LeaderSkillModel().CutIn = &cutIn;
  std::vector<float> rates;
  // The rate is the share of the cooldown still to run: 1 right after a press, 0 when the skill is
  // ready.
  battle.LeaderSkillModel().OnUpdateLeaderSkillCooldown = [&](float rate) { rates.push_back(rate); };
  EXPECT_GT(battle.LeaderSkillModel().RemainCooldownSec(), 9.9f);
  battle.LeaderSkillModel().OnClickLeaderSkillButton();
  EXPECT_EQ(cutIn.played, 0) << "not during the first cooldown";
  WaitForLeaderSkill(battle);
  EXPECT_EQ(rates.back(), 0.0f);

  // A unit on the field, a cooling card, a cooling item and auto play give the snapshot below
  // clocks that would move if the battle were not held.
  SpawnSlot(battle, 1, -1000);
  battle.CardModel().DeckCardDataList()[0]->RemainCooldownSec = 3;
  battle.ItemModel().OnClickItemButton(0);
  UserData::Instance().IsAutoModeInBattle = true;
  const int blocking = GlobalCanvas::BlockingCount();
  // Drops the voices heard so far, so that the list compared below holds only what the press
  // plays.
  voices.clear();
  battle.LeaderSkillModel().OnClickLeaderSkillButton();
  // The next cooldown starts within the press itself, and the skill's condition is added there
  // too; neither waits for the cut-in to end.
  EXPECT_EQ(rates.back(), 1.0f);
  EXPECT_EQ(cutIn.played, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), blocking + 1);
  EXPECT_EQ(voices, std::vector<std::string>{"voice_chara_101_9"});
  EXPECT_EQ(battle.RankingEventScoreModel().GetCurrentValue(BattleRankingEventScoreType::LeaderSkillInvokedCount), 1);
  // This is the test's own copy of the list, so back() stays the leader's condition, while
  // RemainSec is read through the pointer and remains live.
  const auto conditions = battle.UnitConditionModel().CurrentConditionList();
  ASSERT_FALSE(conditions.empty());
  EXPECT_EQ(conditions.back()->SourceType, BattleEffectSourceType::LeaderSkill);
  EXPECT_EQ(conditions.back()->EffectValue, 10);

  // The values are compared exactly, without a tolerance: at time scale 0 a frame adds nothing at
  // all, so even a rounding difference would mean that some clock ran.
  const auto snapshot = [&] {
    return std::vector<float>{battle.StateModel().ElapsedBattleTime(), battle.LeaderSkillModel().RemainCooldownSec(),
                              battle.ItemModel().ItemList()[0]->RemainCooldownSec,
                              battle.CardModel().DeckCardDataList()[0]->RemainCooldownSec,
                              static_cast<float>(battle.FuelModel().CurrentMilliFuel()),
                              *conditions.back()->RemainSec, battle.AutoModel().ElapsedSec()};
  };
  const auto before = snapshot();
  Step(120);
  EXPECT_EQ(snapshot(), before) << "nothing moves during the cut-in";
  EXPECT_TRUE(battle.LeaderSkillModel().IsPlayingCutIn());

  // Changing the speed under the cut-in alters the saved speed but must not start the battle. The
  // end then restores that saved 2, not the 1 that was in force when the cut-in began.
  battle.StateModel().ChangeSpeed();
  cutIn.end->Set();
  EXPECT_EQ(engine::Time::TimeScale(), 2) << "back to the saved speed";
  // The time scale is back as soon as the signal is set; the blocker and the playing flag are
  // checked one frame later.
  Step();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), blocking);
  EXPECT_FALSE(battle.LeaderSkillModel().IsPlayingCutIn());
}

// The cut-in gives the speed back only to a battle that still plays: a pause taken during it
// holds, a resume during it waits for its end, and an end keeps its own time scale.
TEST_F(BattleToolsTest, TheCutInGivesTheSpeedBackOnlyWhileTheBattlePlays) {
  AnswerFinish();
  BattleModel& battle = StartBattle();
  // Speed 2 makes the restored scale differ from both the pause's 0 and the 1 a finished battle
  // runs at, so each outcome below can be told apart.
  battle.StateModel().ChangeSpeed();
  HeldCutIn cutIn;
  battle.LeaderSkillModel().CutIn = &cutIn;
  // Each round needs a new end signal, because the last one is already set, and a forced cooldown,
  // because the last press started one.
  const auto play = [&] {
    cutIn.end = std::make_shared<engine::Signal>();
    battle.LeaderSkillModel().ForceFinishCooldown();
    battle.LeaderSkillModel().OnClickLeaderSkillButton();
    ASSERT_TRUE(battle.LeaderSkillModel().IsPlayingCutIn());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
  };

  // Pause first, then the end of the cut-in: the pause keeps the scale at 0, and only the resume
  // brings back speed 2.
  play();
  battle.StateModel().OnClickPauseButton();
  cutIn.end->Set();
  Step();
  EXPECT_FALSE(battle.LeaderSkillModel().IsPlayingCutIn());
  EXPECT_EQ(battle.StateModel().State(), BattleState::Paused);
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "still paused";
  battle.StateModel().ResumeBattle();
  EXPECT_EQ(engine::Time::TimeScale(), 2);

  // Pause and resume both fall inside the cut-in, so the resume may not touch the scale; the end
  // of the cut-in does.
  play();
  battle.StateModel().OnClickPauseButton();
  battle.StateModel().ResumeBattle();
  EXPECT_EQ(engine::Time::TimeScale(), 0) << "resumed under the cut-in";
  cutIn.end->Set();
  EXPECT_EQ(engine::Time::TimeScale(), 2);

  // The win sets the scale to 1 while the cut-in is still open. Its late end must not put the
  // saved 2 over it.
  play();
  Win(battle);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  cutIn.end->Set();
  EXPECT_EQ(engine::Time::TimeScale(), 1) << "the end's time scale";
}

// The cut-in's blocker falls however it ends: its end, a failure, or the battle going away.
TEST_F(BattleToolsTest, TheCutInsHoldFallsWhenItFailsAndWhenTheBattleIsGone) {
  struct ThrowingCutIn final : IBattleLeaderSkillCutIn {
    engine::Task<> PlayLeaderSkillCutIn(int32_t, int32_t, float) override {
      // Waiting a frame makes the failure arrive after the press has returned, with the hold
      // already in place, instead of during the call.
      co_await engine::NextFrame();
      throw std::runtime_error("no timeline");
    }
  } throwing;
  BattleModel& battle = StartBattle();
  const int blocking = GlobalCanvas::BlockingCount();
  battle.LeaderSkillModel().CutIn = &throwing;
  battle.LeaderSkillModel().ForceFinishCooldown();
  battle.LeaderSkillModel().OnClickLeaderSkillButton();
  Step(3);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), blocking);
  // The error does not reach the caller of the press; it is reported, and just once.
  ASSERT_EQ(reportedExceptions().size(), 1u);

  HeldCutIn held;
  battle.LeaderSkillModel().CutIn = &held;
  battle.LeaderSkillModel().ForceFinishCooldown();
  battle.LeaderSkillModel().OnClickLeaderSkillButton();
  Step();
  EXPECT_EQ(GlobalCanvas::BlockingCount(), blocking + 1);
  // The end signal is never set here, so nothing but the departure of the battle can release the
  // blocker.
  Loader().TransitionScene(SceneName::StageSelect);
  WaitForScene(SceneName::StageSelect);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), blocking);
}

TEST_F(BattleToolsTest, WithoutALeaderOrItsRowsThereIsNoLeaderSkill) {
  // The first deck slot is the leader's. One round leaves it empty, the other puts in the guard,
  // who has no leader skill rows; both must behave alike.
  for (std::optional<int32_t> leader : {std::optional<int32_t>(), std::optional<int32_t>(Guard)}) {
    BattleStart start;
    start.deck = {leader, Archer, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    BattleModel& battle = StartBattle(start);
    HeldCutIn cutIn;
    battle.LeaderSkillModel().CutIn = &cutIn;
    int notices = 0;
    battle.LeaderSkillModel().OnUpdateLeaderSkillCooldown = [&](float) { ++notices; };
    Step(10);
    // Even when forced ready, the press plays no cut-in, and no cooldown notice is sent by the
    // frames, the force or the press.
    battle.LeaderSkillModel().ForceFinishCooldown();
    battle.LeaderSkillModel().OnClickLeaderSkillButton();
    EXPECT_FALSE(battle.LeaderSkillModel().HasLeaderSkill());
    EXPECT_EQ(cutIn.played, 0);
    EXPECT_EQ(notices, 0);
  }
}

TEST_F(BattleToolsTest, ALeaderSkillWithAnUnknownDirectEffectRestartsItsCooldownButAppliesNothing) {
  // Two rows for the archer, ids 100301 and 100302; only the second has the unknown type 99. The
  // condition count checked below shows that the first is not applied alone.
  tables.leaderSkills.push_back(LeaderSkillRow(Archer * 100 + 1, 2, 1, {10}));
  tables.leaderSkills.push_back(LeaderSkillRow(Archer * 100 + 2, 1, 99, {}));
  // 4000 ms gives the 4 s expected after the press. The tables are changed before StartBattle so
  // that the battle is built from them.
  tables.cards[2].leader_skill_cooldown_millisec_list = {4000};
  BattleStart start;
  start.deck = {Archer, Guard, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  BattleModel& battle = StartBattle(start);
  HeldCutIn cutIn;
  battle.LeaderSkillModel().CutIn = &cutIn;
  battle.LeaderSkillModel().ForceFinishCooldown();
  const auto conditions = battle.UnitConditionModel().CurrentConditionList().size();
  EXPECT_THROW(battle.LeaderSkillModel().OnClickLeaderSkillButton(), std::runtime_error);
  // Unlike an item, whose failed use leaves its cooldown at 0, the leader skill has already
  // restarted its cooldown when the error is thrown. The cut-in and the time scale come later and
  // stay untouched.
  EXPECT_FLOAT_EQ(battle.LeaderSkillModel().RemainCooldownSec(), 4.0f);
  EXPECT_EQ(battle.UnitConditionModel().CurrentConditionList().size(), conditions);
  EXPECT_EQ(cutIn.played, 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(BattleToolsTest, AutoPlayRaisesTheFuelLevelFirstThenSpawnsTheCheapestCards) {
  BattleStart start;
  start.deck = {Leader, Guard, Archer, std::nullopt, std::nullopt, std::nullopt};
  BattleModel& battle = StartBattle(start);
  std::vector<std::string> log;
  battle.FuelModel().OnUpdateFuelLevel = [&](int32_t level) { log.push_back("level " + std::to_string(level)); };
  // The handler being replaced is kept and called from the new one, so that units still reach the
  // field and the second pass finds them there.
  auto spawn = battle.UnitModel().OnSpawnPlayerUnit;
  battle.UnitModel().OnSpawnPlayerUnit = [&, spawn](const std::shared_ptr<BattleUnitPlayerData>& unit) {
    log.push_back("spawn " + std::to_string(unit->CardData->CardId));
    spawn(unit);
  };
  // Adding the difference sets the fuel to exactly 360, whatever the battle has gathered so far.
  battle.FuelModel().ChangeMilliFuel(360000 - battle.FuelModel().CurrentMilliFuel());
  battle.AutoModel().ProceedAutoBattle();
  EXPECT_EQ(log, (std::vector<std::string>{"level 2", "spawn 1002", "spawn 1001"})) << "160 fuel left: not the archer";
  EXPECT_EQ(battle.ItemModel().ItemList()[0]->RemainCount, 2) << "items are never used";

  log.clear();
  // ChangeFuel counts whole fuel, ChangeMilliFuel thousandths. With plenty of fuel this pass
  // spawns the one card still without a unit and then, all filled slots being out, goes on to
  // raise tensions.
  battle.FuelModel().ChangeFuel(2000);
  battle.AutoModel().ProceedAutoBattle();
  EXPECT_EQ(log, std::vector<std::string>{"spawn 1003"}) << "cards with a unit on the field are not pressed to spawn";
  const auto tension = [&](int slot) { return battle.CardModel().DeckCardDataList()[slot]->Tension; };
  EXPECT_EQ(tension(0), 2) << "every filled slot has its unit: each raised once";
  EXPECT_EQ(tension(1), 2);
  EXPECT_EQ(tension(2), 2);
}

TEST_F(BattleToolsTest, TensionsRiseCheapestFirstWithTheKeysTakenBeforeAnyPress) {
  BattleStart start;
  start.deck = {Leader, Guard, Archer, std::nullopt, std::nullopt, std::nullopt};
  BattleModel& battle = StartBattle(start);
  for (int slot : {0, 1, 2}) SpawnSlot(battle, slot, -1000);
  battle.CardModel().DeckCardDataList()[0]->Tension = 5;  // no cost: sorts first, does nothing
  std::vector<int32_t> raised;
  battle.CardModel().OnUpdateCard = [&](BattleCardData& card) { raised.push_back(card.CardId); };
  // Of 230 fuel the guard's raise takes 60 and leaves 170; the archer's takes 160 and leaves 10.
  // The order is fixed before the first press, so the guard's raise cannot reshuffle it.
  battle.FuelModel().ChangeMilliFuel(230000 - battle.FuelModel().CurrentMilliFuel());
  battle.AutoModel().RaisePlayerUnitTension();
  EXPECT_EQ(raised, (std::vector<int32_t>{1002, 1003})) << "60 then 160 of 230: the archer after the guard";
}

TEST_F(BattleToolsTest, AutoPlayDecidesEveryTenthOfABattleSecondUnlessInputIsBlocked) {
  BattleModel& battle = StartBattle();
  battle.AutoModel().ToggleAutoMode();
  std::vector<int> passes;
  for (int frame = 1; frame <= 12; ++frame) {
    Step();
    // A pass puts the elapsed time back to exactly 0, which is how the test sees it. A tenth of a
    // second is 6 frames at speed 1 and 3 at speed 2.
    if (battle.AutoModel().ElapsedSec() == 0) passes.push_back(frame);
  }
  EXPECT_EQ(passes, (std::vector<int>{6, 12}));
  battle.StateModel().ChangeSpeed();
  passes.clear();
  for (int frame = 1; frame <= 6; ++frame) {
    Step();
    if (battle.AutoModel().ElapsedSec() == 0) passes.push_back(frame);
  }
  EXPECT_EQ(passes, (std::vector<int>{3, 6}));
  // One frame past the last pass makes the elapsed time nonzero, so that standing still can be
  // told from being reset to 0.
  Step();
  {
    BlockerScope blocked;
    const float elapsed = battle.AutoModel().ElapsedSec();
    // 10 frames at speed 2 are a third of a second, enough for three passes if the blocker did not
    // stop the clock.
    Step(10);
    EXPECT_EQ(battle.AutoModel().ElapsedSec(), elapsed);
  }
}

TEST_F(BattleToolsTest, TheAutoSettingIsSavedAndAnnounced) {
  BattleModel& battle = StartBattle();
  int notices = 0;
  battle.AutoModel().OnChangeIsAutoMode = [&] { ++notices; };
  battle.AutoModel().ToggleAutoMode();
  EXPECT_TRUE(UserData::Instance().IsAutoModeInBattle);
  EXPECT_EQ(notices, 1);
  // The toggle writes the user data to local storage itself; no separate save is called before the
  // text is read back.
  auto saved = LocalSaveData::LoadAsString(LocalSaveData::Key::UserData);
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->find(R"("is_auto_mode_in_battle":true)"), std::string::npos);
  battle.AutoModel().ToggleAutoMode();
  EXPECT_FALSE(UserData::Instance().IsAutoModeInBattle);
}

}  // namespace
}  // namespace Vantor::testing
