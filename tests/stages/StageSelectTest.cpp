/*
 * Drives the stage select screen over the sample tables and canned server answers, then checks the
 * model's lists against what the view shows. The tests arrange player records, tables or answers
 * first and call Open afterwards, since the screen builds its lists from that state; a later
 * change is checked by opening again. The helpers look up the current scene afresh, so they follow
 * the newest opening. Where a tap leads elsewhere, the scene stack, the deck model and the number
 * of requests tell the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/BattleStageSettingData.h"
#include "decks/DeckSelectModel.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "items/ItemIconUi.h"
#include "player/TutorialConstant.h"
#include "stages/StageConditionPopup.h"
#include "stages/StageSelectListCellBase.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectView.h"
#include "StageScreenSupport.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// The static helpers cast the current scene's view or model and dereference the result, so call
// them only while stage select is the current scene. Once the deck screen or a guide is on top,
// its objects have to be found in another way.
class StageSelectScreen : public StageScreenFixture {
 protected:
  // The steps give the screen time to settle before a test reads its cells. Each call opens the
  // screen anew, so cells and models taken from an earlier opening have to be fetched again.
  StageSelectView& Open() {
    OpenScreen<StageSelectModel>(SceneName::StageSelect);
    Step(5);
    return View();
  }
  static StageSelectView& View() { return *dynamic_cast<StageSelectView*>(SceneLoader::CurrentSceneView()); }
  static StageSelectModel& Model() { return *dynamic_cast<StageSelectModel*>(SceneLoader::CurrentSceneModel()); }
  static std::vector<int32_t> Rows() {
    std::vector<int32_t> ids;
    for (const StageSelectCellBaseData& row : Model().StageDataList()) ids.push_back(row.StageId);
    return ids;
  }
  // The row views on screen, by data index.
  static std::vector<StageSelectListCellBase*> Cells() {
    std::vector<StageSelectListCellBase*> cells;
    for (engine::ScrollerCellView* view : View()._stageScroller->ActiveCellViews())
      if (auto* cell = dynamic_cast<StageSelectListCellBase*>(view)) cells.push_back(cell);
    // The scroller's own order of active views is not relied on. After sorting, Cells()[0] is the
    // view with the lowest data index, which is the top row as long as the list is not scrolled.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return cells;
  }
  static std::vector<std::pair<int32_t, bool>> Chapters() {
    std::vector<std::pair<int32_t, bool>> out;
    for (const StageSelectChapterData& c : Model().ChapterDataList()) out.emplace_back(c.ChapterId, c.IsUnLocked);
    return out;
  }
  // The index counts from 0 in the model's chapter list, so 1 is chapter 2. Without an active cell
  // for it this throws, and gtest reports the exception as a failure of the running test.
  static StageSelectChapterListCell& ChapterCell(int index) {
    for (engine::ScrollerCellView* view : View()._chapterUi->_scroller->ActiveCellViews())
      if (view->dataIndex == index) return *dynamic_cast<StageSelectChapterListCell*>(view);
    throw std::runtime_error("no chapter cell " + std::to_string(index));
  }
  // A stage row of the sample changed by edit.
  template <class Edit>
  static void EditStage(int32_t id, Edit edit) {
    // Edits a copy of the rows; the game sees the change once ReplaceTable has put the table in
    // place, so call this before Open. An id that matches no row swaps in an unchanged table
    // without a complaint.
    auto stages = SampleRows<BattleStageSettingData>();
    for (BattleStageSettingData& stage : stages)
      if (stage.id == id) edit(stage);
    ReplaceTable(stages);
  }
};

TEST_F(StageSelectScreen, ANewPlayerSeesTheFirstChapterWithItsFirstStageOnlyAndItLooksRight) {
  StageSelectView& view = Open();
  EXPECT_EQ(Chapters(), (std::vector<std::pair<int32_t, bool>>{{1, true}, {2, false}}));
  EXPECT_EQ(Rows(), std::vector<int32_t>{1000}) << "the tutorial's stage is never listed";
  EXPECT_EQ(Model().SelectedChapterIndex(), 0);
  EXPECT_FALSE(Shown(view._difficultyRoot)) << "the difficulty selector stays hidden";
  EXPECT_TRUE(Shown(ChapterCell(0)._selectedMark));
  EXPECT_FALSE(ChapterCell(1)._selectButton->interactable);
  EXPECT_EQ(Text(ChapterCell(1)._nameText), "Chapter 2");

  ASSERT_EQ(Cells().size(), 1u);
  StageSelectListCellBase& row = *Cells()[0];
  EXPECT_EQ(Text(row._bestTimeText), "00:00:00");
  EXPECT_EQ(Text(row._stageNameText), LocalizedString::Get("stage_name_1000"));
  EXPECT_FALSE(Shown(row._clearedFlag));
  EXPECT_FALSE(Shown(row._clearedMark));
  EXPECT_TRUE(Shown(row._newMark));
  EXPECT_FALSE(Shown(row._lockedRoot));
  for (const auto& icon : row._challengeIconList) {
    EXPECT_TRUE(Shown(icon));
    EXPECT_TRUE(Shown(icon->_offImage));
    EXPECT_FALSE(Shown(icon->_onImage));
  }
  EXPECT_TRUE(ScreenLooksRight("StageSelect"));
  EXPECT_TRUE(ScreenLooksRight("StageSelect-tall", 1440, 3200));
}

TEST_F(StageSelectScreen, ClearingAStageListsTheOneThatNeedsItOnTopAndTheHardLockIgnoresTheTutorialStage) {
  // The second argument is a bit set of cleared challenges and the third the best time in seconds:
  // 7 = 1 + 2 + 4 covers all three challenges, and 84 s is shown as 00:01:24.
  Clear(1000, 7, 84);
  Open();
  EXPECT_EQ(Rows(), (std::vector<int32_t>{1001, 1000}));
  EXPECT_TRUE(Model().IsLockedHardMode());
  StageSelectListCellBase& cleared = *Cells().at(1);
  EXPECT_EQ(Text(cleared._bestTimeText), "00:01:24");
  EXPECT_TRUE(Shown(cleared._clearedMark));
  EXPECT_FALSE(Shown(cleared._newMark));
  EXPECT_TRUE(Shown(cleared._challengeIconList[2]->_onImage));
  EXPECT_TRUE(ScreenLooksRight("StageSelect-cleared"));
  for (int32_t id : {1001, 1002, 1003, 1004}) Clear(id);
  Open();
  EXPECT_EQ(Rows(), (std::vector<int32_t>{1004, 1003, 1002, 1001, 1000}));
  EXPECT_FALSE(Model().IsLockedHardMode()) << "stage 999999999 has no record and does not count";
  EXPECT_EQ(Chapters(), (std::vector<std::pair<int32_t, bool>>{{1, true}, {2, true}}));
}

TEST_F(StageSelectScreen, TheHardDifficultyIsRefusedWhileLockedAndListsHardStagesOnceOpen) {
  Open();
  // Goes straight to the model, so the refusal has to come from SelectDifficulty itself and not
  // from a disabled tab.
  Model().SelectDifficulty(BattleDifficultyType::Hard);
  EXPECT_EQ(Model().SelectedDifficulty(), BattleDifficultyType::Normal);
  for (int32_t id : {1000, 1001, 1002, 1003, 1004}) Clear(id);
  Open();
  Model().SelectDifficulty(BattleDifficultyType::Hard);
  EXPECT_EQ(Rows(), std::vector<int32_t>{1101});
  EXPECT_TRUE(View()._hardTab->_frame->gameObject().activeSelf());
}

TEST_F(StageSelectScreen, TheChosenChapterIsSavedRestoredAndForgottenWhenTheMasterLosesIt) {
  // A record for 1004 alone unlocks chapter 2, even though 1000 to 1003 have none.
  Clear(1004);
  Open();
  ui.Tap(ChapterCell(1)._selectButton->gameObject());
  ui.WaitIdle();
  // The chapter's id, 2, is saved, while the model selects by index, here 1. Don't mix the two: an
  // id still names the same chapter after a table change that shifts the indexes.
  EXPECT_EQ(UserData::Instance().SelectingChapterId, 2);
  EXPECT_EQ(Rows(), std::vector<int32_t>{2000});
  EXPECT_TRUE(Shown(ChapterCell(1)._selectedMark));
  EXPECT_FALSE(Shown(ChapterCell(0)._selectedMark));

  Open();
  EXPECT_EQ(Model().SelectedChapterIndex(), 1) << "reopened on the saved chapter";

  auto stages = SampleRows<BattleStageSettingData>();
  // Chapters are derived from the stage rows, so dropping the rows of chapter 2 removes the
  // chapter itself. The saved id 2 then matches nothing; opening falls back to index 0 and
  // overwrites the saved id with 1.
  std::erase_if(stages, [](const BattleStageSettingData& s) { return s.chapter_id == 2; });
  ReplaceTable(stages);
  Open();
  EXPECT_EQ(Model().SelectedChapterIndex(), 0);
  EXPECT_EQ(UserData::Instance().SelectingChapterId, 1);
}

TEST_F(StageSelectScreen, ALockedChapterCannotBeChosen) {
  Open();
  ui.TapAt(UiDriver::CenterOf(ChapterCell(1).gameObject()));
  ui.WaitIdle();
  EXPECT_EQ(Model().SelectedChapterIndex(), 0);
  EXPECT_EQ(UserData::Instance().SelectingChapterId, 1);
}

// Mend: the list read the first chapter of an empty chapter list.
TEST_F(StageSelectScreen, WithoutARegularChapterTheListIsEmptyAndSavesNothing) {
  auto stages = SampleRows<BattleStageSettingData>();
  std::erase_if(stages, [](const BattleStageSettingData& s) { return s.stage_type_id == 1; });
  ReplaceTable(stages);
  // No chapter has id 7. With chapters present, an unknown id is replaced by the first chapter's;
  // with none there is nothing to fall back on, so 7 must come through unchanged.
  UserData::Instance().SelectingChapterId = 7;
  Open();
  EXPECT_TRUE(Model().ChapterDataList().empty());
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(UserData::Instance().SelectingChapterId, 7);
  EXPECT_TRUE(ScreenLooksRight("StageSelect-empty"));
}

TEST_F(StageSelectScreen, ChoosingAStageFetchesTheDecksAndOpensTheDeckScreenForIt) {
  AnswerSample(ApiType::Decks, "Decks");
  Open();
  ui.Tap(Cells().at(0)->SelectButton->gameObject());
  WaitForSceneReal(SceneName::DeckSelect);
  auto& deck = *dynamic_cast<DeckSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(deck.StageId, 1000);
  EXPECT_FALSE(deck.EventData);
  EXPECT_FALSE(deck.RankingEvent);
  ASSERT_EQ(deck.RemoteDeckInfo.size(), 1u);
  EXPECT_EQ(deck.RemoteDeckInfo[0].id, 1);
  EXPECT_EQ(RequestsTo(ApiType::Decks), 1u);
}

TEST_F(StageSelectScreen, AFailedDeckFetchLeavesTheList) {
  Answer(ApiType::Decks, 500, SampleAnswer("Error"));
  Open();
  ui.Tap(Cells().at(0)->SelectButton->gameObject());
  WaitForPopup();
  TapOk();
  EXPECT_EQ(Stack().back(), SceneName::StageSelect);
}

TEST_F(StageSelectScreen, BackGoesToTheBattleTopWithoutAFetch) {
  Open();
  Tap(View().TransitionToBattleTopButton);
  ui.WaitForScene(SceneName::BattleTop);
  // An absent request can't be waited for, so these further steps give a late one the chance to
  // turn up before the count is read.
  Step(30);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(StageSelectScreen, ARowLocksUntilItsMissionsRewardIsReceived) {
  EditStage(1000, [](BattleStageSettingData& s) { s.required_mission_id = 5; });
  // Mission 5 unlocks once mission 1's reward is received.
  UserData::Instance().MissionData.UpdateReceivedMissionIds(std::vector<int32_t>{1});
  // Guards the point of the test: mission 5 is unlocked but its reward is not taken. A row that
  // asked merely for an unlocked mission would open here.
  ASSERT_TRUE(UserData::Instance().MissionData.IsMissionUnlocked(5)) << "achieved, not received";
  Open();
  StageSelectListCellBase& row = *Cells().at(0);
  EXPECT_TRUE(Shown(row._lockedRoot));
  EXPECT_TRUE(Shown(row._touchBlocker));
  EXPECT_FALSE(Shown(row._newMark));
  EXPECT_FLOAT_EQ(row._grayOutImageList[0]->color.a, 0.745f);
  EXPECT_NE(Text(row._requiredMissionText).find("No.5"), std::string::npos) << Text(row._requiredMissionText);
  EXPECT_TRUE(ScreenLooksRight("StageSelect-locked"));
  ui.TapAt(UiDriver::CenterOf(row.SelectButton->gameObject()));
  // The tap above meets the touch blocker; calling the model directly checks that it refuses a
  // locked row on its own as well.
  Model().SelectStage(0);
  Step(30);
  EXPECT_EQ(Stack().back(), SceneName::StageSelect);
  EXPECT_EQ(server.RequestCount(), 0u);

  UserData::Instance().MissionData.UpdateReceivedMissionIds(std::vector<int32_t>{1, 5});
  Open();
  EXPECT_FALSE(Shown(Cells().at(0)->_lockedRoot));
  EXPECT_FLOAT_EQ(Cells().at(0)->_grayOutImageList[0]->color.a, 0);
}

// Mend: a mission that no table holds made the row's text lookup throw.
TEST_F(StageSelectScreen, AMissionNoTableHoldsLocksWithAnEmptyName) {
  EditStage(1000, [](BattleStageSettingData& s) { s.required_mission_id = 777777; });
  Open();
  StageSelectListCellBase& row = *Cells().at(0);
  EXPECT_TRUE(Shown(row._lockedRoot));
  // The id 777777 is still printed while the name placeholder becomes empty, so an unknown mission
  // locks the row instead of opening it.
  EXPECT_EQ(Text(row._requiredMissionText),
            LocalizedString::Replace(LocalizedString::ReplaceWithKey("ss_stage_locked", "mission_id", 777777),
                                     "mission_name", ""));
  EXPECT_EQ(StageSelectListCellBase::GetRequiredMissionText(std::nullopt), "");
}

TEST_F(StageSelectScreen, AMissingThirdChallengeHidesItsIconAndTwoClearedAreAll) {
  // A reward id of 0 means that the stage has no third challenge. The record 3 = 1 + 2 then holds
  // both challenges that exist.
  EditStage(1000, [](BattleStageSettingData& s) { s.challenge3_reward_item_id = 0; });
  Clear(1000, 3);
  Open();
  StageSelectListCellBase& row = *Cells().back();
  EXPECT_TRUE(Shown(row._challengeIconList[0]->_onImage));
  EXPECT_TRUE(Shown(row._challengeIconList[1]->_onImage));
  EXPECT_FALSE(Shown(row._challengeIconList[2]));
}

TEST_F(StageSelectScreen, TheChallengeButtonShowsTheRewardsGreyedWhenCleared) {
  Clear(1000, 1);
  Open();
  Tap(Cells().back()->_challengeDetailButton);
  auto popups = UiDriver::FindAll<StageSelectChallengeRewardDetailPopup>();
  ASSERT_EQ(popups.size(), 1u);
  auto& slots = popups[0]->_slots;
  EXPECT_TRUE(Shown(slots[0].clearedMark));
  EXPECT_FALSE(Shown(slots[1].clearedMark));
  EXPECT_TRUE(Shown(slots[0].icon->_grayOutImage));
  EXPECT_EQ(Text(slots[0].lineText), LocalizedString::Get("ss_challenge_detail_1"));
  EXPECT_TRUE(ScreenLooksRight("StageSelectChallengeRewardDetailPopup"));
  Tap(popups[0]->_closeButton);
  EXPECT_TRUE(UiDriver::FindAll<StageSelectChallengeRewardDetailPopup>().empty());
}

TEST_F(StageSelectScreen, TheTutorialBindsTheFirstRowAndOpensTheDeckScreenWithItsDummyDecks) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::SecondBattleTop;
  Open();
  ASSERT_FALSE(Cells().empty());
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), Cells()[0]->SelectButton.Get());
  ui.Tap(Cells()[0]->SelectButton->gameObject());
  // The deck screen opens the tutorial's guide over itself on arrival.
  ui.WaitForScene(SceneName::TutorialGuide);
  ASSERT_EQ(Stack(), (std::vector<std::string>{SceneName::DeckSelect, SceneName::TutorialGuide}));
  // The guide is on top, so the current scene model is not the deck model; a search over the
  // loaded objects finds it underneath.
  auto& deck = *UiDriver::FindAll<DeckSelectModel>().at(0);
  EXPECT_EQ(deck.StageId, 1000);
  // The decks come from the tutorial's constant list, which is why no request is counted below,
  // whereas a regular choice fetches them once.
  EXPECT_EQ(deck.RemoteDeckInfo.size(), TutorialConstant::DummyDeckListAfterSelectMember().size());
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Mend: the binding took row 0 of a list that had none.
TEST_F(StageSelectScreen, TheTutorialWithoutARowBindsNothing) {
  // Stage 1004 has no record, so 1000 is not listed, and neither are the stages that follow from
  // it. That leaves the tutorial no row to bind.
  EditStage(1000, [](BattleStageSettingData& s) { s.required_stage_id = 1004; });
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  UserData::Instance().TutorialData.Progress = TutorialProgress::SecondBattleTop;
  Open();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
}

TEST_F(StageSelectScreen, TheFirstVisitsShowTheBattleExplanationsOnce) {
  UserData::Instance().ShownAdditionalTutorialList.clear();
  Open();
  auto& shown = UserData::Instance().ShownAdditionalTutorialList;
  EXPECT_EQ(shown, std::vector<AdditionalTutorial::Type>{AdditionalTutorial::Type::Battle});
  Clear(1000);
  Open();
  // The exact comparison also shows that Battle was not added a second time; the hint joins once a
  // stage has been cleared.
  EXPECT_EQ(shown, (std::vector<AdditionalTutorial::Type>{AdditionalTutorial::Type::Battle,
                                                           AdditionalTutorial::Type::BattleHint}));
}

}  // namespace
}  // namespace Vantor::testing
