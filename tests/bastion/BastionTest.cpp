/*
 * Opens the bastion screen over a menu screen and checks what it shows for given levels, materials
 * and blocking missions. The fixture sets up the player's state in the shared UserData, queues
 * server answers and presses buttons, and the tests read the labels and popups that result. A
 * level-up runs from the screen's button through a confirmation popup to the server, and its
 * answer updates the player's data, redraws the screen and opens the completion popup. What that
 * popup lists is tested twice: as plain data for a level, and as the blocks drawn from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bastion/BastionModel.h"
#include "data/LocalizeUtil.h"
#include "engine/services/Attribution.h"
#include "engine/ui/Graphic.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "items/RequiredItemUi.h"
#include "menu/MenuTestSupport.h"
#include "player/UserData.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// Storage and bastion start at level 1 in each test. The state a screen is drawn from should be
// set before Open(), which builds the screen from it.
class BastionTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    // Installed after the base set-up. The pointer only observes the recorder, so the tests can
    // read which events were sent.
    attribution_ = &engine::services::Install<engine::services::RecordingAttribution>();
    UserData& user = UserData::Instance();
    user.ItemData.SetStorageLevel(1);
    user.SetBastionLevel(1);
  }
  BastionModel& Open(std::vector<int32_t> missions = {}) {
    // The mission ids are captured by value because the callback runs while the scene is opening.
    // They are passed on as a server response, so the model takes its normal way in.
    return OpenChildScreen<BastionModel>(SceneName::Bastion, [missions](BastionModel& model) {
      Network::ApiResponseSchema::BastionUnreceivedMissionsApi response;
      response.unreceived_mission_ids = missions;
      model.InitRequiredMissionStatus(response);
    });
  }
  // Looks the view up by its path on each call, so it finds the new one after the screen has been
  // closed and reopened. The screen must be open, since the result is dereferenced unchecked.
  static BastionView& View() { return *UiDriver::Get("Bastion/Bastion").GetComponent<BastionView>(); }
  static BastionLevelUpUi& LevelUpUi() { return *View().LevelUpUi; }
  // A missing object counts as hidden, and so does one whose parent is inactive.
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
  static bool ButtonOn() { return LevelUpUi().OpenLevelUpConfirmButton->IsActiveAndEnabled(); }
  static std::string LevelLabel() { return View()._playerBastionLevelText->GetParsedText(); }
  // The level-up answer with another level.
  void AnswerLevel(int level) {
    std::string body = SampleAnswer("BastionLevelUp");
    // The text must match the sample answer exactly. If it is not found, find returns npos and
    // replace throws std::out_of_range, so a changed sample fails loudly.
    const std::string from = "\"bastion_level\": 5";
    body.replace(body.find(from), from.size(), "\"bastion_level\": " + std::to_string(level));
    Answer(ApiType::BastionLevelUp, Json(200, body));
  }

  engine::services::RecordingAttribution* attribution_ = nullptr;
};

TEST_F(BastionTest, TheLevelShowsAtLeastThreeDigits) {
  for (auto [level, text] : std::vector<std::pair<int, std::string>>{{7, "007"}, {120, "120"}, {1, "001"}})
    EXPECT_EQ(FormatBastionLevel(level), text);
  UserData::Instance().SetBastionLevel(7);
  Open();
  EXPECT_EQ(LevelLabel(), "007");
}

TEST_F(BastionTest, BlockingMissionsShowTheirIdsAndDisableTheButtonWhateverTheMaterials) {
  UserData::Instance().ItemData.SetCount(1101, 50);
  Open({101, 205});
  EXPECT_TRUE(Shown(LevelUpUi()._unavailableRootWithMission));
  EXPECT_FALSE(Shown(LevelUpUi()._requiredItemRoot));
  // The ids are joined by a comma in the order the server gave them.
  EXPECT_EQ(LevelUpUi()._unavailableWithMissionText->GetParsedText(), "Complete missions 101,205 first.");
  EXPECT_FALSE(ButtonOn());
  EXPECT_TRUE(ScreenLooksRight("Bastion-Missions"));
}

TEST_F(BastionTest, AtTheHighestLevelOnlyItsBlockShowsAndTheButtonIsOff) {
  // Level 6 is the last one that can be reached by levelling up, so the block for the highest
  // level replaces both the missions and the materials.
  UserData::Instance().SetBastionLevel(6);
  Open();
  EXPECT_TRUE(Shown(LevelUpUi()._unavailableRootWithLevelMax));
  EXPECT_FALSE(Shown(LevelUpUi()._unavailableRootWithMission));
  EXPECT_FALSE(Shown(LevelUpUi()._requiredItemRoot));
  EXPECT_FALSE(ButtonOn());
}

TEST_F(BastionTest, MaterialsEnableTheButtonAndALevelUpRedrawsTheScreen) {
  UserData& user = UserData::Instance();
  user.ItemData.SetCount(1101, 9);
  user.ItemData.SetCount(1102, 10);
  Open();
  EXPECT_TRUE(Shown(LevelUpUi()._requiredItemRoot));
  EXPECT_FALSE(ButtonOn());  // 9 of 10
  // The screen is closed and opened again so that it is drawn from the new material count.
  Loader().UnloadTopScene();
  ui.WaitForScene("Screen");

  user.ItemData.SetCount(1101, 10);
  // The answer is queued before the button is pressed, because the request goes out as soon as the
  // popup is confirmed.
  AnswerWithSample(ApiType::BastionLevelUp, "BastionLevelUp");
  Open();
  EXPECT_EQ(LevelLabel(), "001");
  ASSERT_TRUE(ButtonOn());
  EXPECT_TRUE(ScreenLooksRight("Bastion"));
  PressButton(LevelUpUi().OpenLevelUpConfirmButton);
  auto confirms = UiDriver::FindAll<BastionLevelUpConfirmPopup>();
  ASSERT_EQ(confirms.size(), 1u);
  EXPECT_EQ(confirms[0]->_currentLevelText->GetParsedText(), LocalizeUtil::GetLevelShortPrefix() + "1");
  EXPECT_EQ(confirms[0]->_nextLevelText->GetParsedText(), "2");
  EXPECT_EQ(confirms[0]->_requiredItemUiList[0]->_requiredCountText->color, engine::Color(0, 0, 0, 1));
  // The popup has more material cells than this level needs, and the spare third one is switched
  // off.
  EXPECT_FALSE(confirms[0]->_requiredItemUiList[2]->gameObject().activeSelf());
  EXPECT_TRUE(ScreenLooksRight("Bastion-Confirm"));
  PressButton(confirms[0]->_okButton);
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<BastionLevelUpCompletePopup>().empty(); }));
  ui.WaitIdle();
  EXPECT_EQ(RequestsTo(ApiType::BastionLevelUp), 1u);
  // The level comes from the answer, which says 5, and is not counted up from 1. The item count
  // below is taken over from the same answer.
  EXPECT_EQ(user.BastionLevel(), 5);
  EXPECT_EQ(user.ItemData.GetCount(3301), 4);
  EXPECT_EQ(LevelLabel(), "005");
  // The next level's blocking missions came with the answer.
  EXPECT_EQ(LevelUpUi()._unavailableWithMissionText->GetParsedText(), "Complete missions 1004,1005 first.");
  EXPECT_TRUE(UiDriver::FindAll<BastionLevelUpConfirmPopup>().empty());
  BastionLevelUpCompletePopup& complete = *UiDriver::FindAll<BastionLevelUpCompletePopup>().front();
  // The level before is worked out as the new level minus one, so it reads 4 here although the
  // player stood at 1.
  EXPECT_EQ(complete._beforeLevelText->GetParsedText(), LocalizeUtil::GetLevelShortPrefix() + "4");
  EXPECT_EQ(complete._afterLevelText->GetParsedText(), "5");
  EXPECT_TRUE(ScreenLooksRight("Bastion-Complete"));
  EXPECT_TRUE(attribution_->events().empty());
}

TEST_F(BastionTest, AFailedLevelUpKeepsTheConfirmationAndChangesNothing) {
  UserData::Instance().ItemData.SetCount(1101, 10);
  UserData::Instance().ItemData.SetCount(1102, 10);
  AnswerWithError(ApiType::BastionLevelUp);
  Open();
  PressButton(LevelUpUi().OpenLevelUpConfirmButton);
  PressButton(UiDriver::FindAll<BastionLevelUpConfirmPopup>().front()->_okButton);
  WaitForPopup();
  // Level and materials change with a successful answer, not when the request is sent, so a
  // failure has nothing to undo.
  EXPECT_EQ(UserData::Instance().BastionLevel(), 1);
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(1101), 10);
  EXPECT_EQ(Popups().size(), 1u);  // the failure over the confirmation
  EXPECT_EQ(UiDriver::FindAll<BastionLevelUpConfirmPopup>().size(), 1u);
  EXPECT_TRUE(UiDriver::FindAll<BastionLevelUpCompletePopup>().empty());
}

TEST_F(BastionTest, OnlyTheTrackedLevelsSendTheirAttributionEvent) {
  // Level 23 is tracked and 24 is not. The neighbour shows that the event depends on that exact
  // level and not on having passed it.
  for (int level : {23, 24}) {
    SCOPED_TRACE(level);
    // The turn before left its own level behind, so the start is set back to 1.
    UserData::Instance().SetBastionLevel(1);
    AnswerLevel(level);
    BastionModel& m = Open();
    bool done = false;
    // The model and the flag are passed as parameters, not captured: captures live in the
    // temporary lambda, which is gone after this statement, while the coroutine keeps its
    // parameters. Both referenced objects must outlive the task, hence the wait before the scene
    // is unloaded.
    [](BastionModel& model, bool& out) -> engine::Task<> { out = co_await model.LevelUp(); }(m, done).Forget();
    WaitForAnswer();
    EXPECT_TRUE(done);
    EXPECT_EQ(UserData::Instance().BastionLevel(), level);
    Loader().UnloadTopScene();
    ui.WaitForScene("Screen");
  }
  ASSERT_EQ(attribution_->events().size(), 1u);
  EXPECT_EQ(attribution_->events()[0].name, "af_level_achieved_23");
  EXPECT_TRUE(attribution_->events()[0].values.empty());
}

TEST_F(BastionTest, TheCompletionListsSlotsNewPlacesAndBetterRewards) {
  using Note = BastionLevelUpNews::RewardNote;
  // Turns the notes into tuples of place, fixed, count and random, so that whole lists can be
  // compared, order included.
  auto notes = [](const BastionLevelUpNews& n) {
    std::vector<std::tuple<int, bool, bool, bool>> out;
    for (const Note& note : n.rewardNotes) out.emplace_back(note.placeId, note.fixed, note.count, note.random);
    return out;
  };
  // Level 2: a second slot; place 3 opens (and gets no note); places 1 and 2 draw better.
  const BastionLevelUpNews two = DescribeBastionLevelUp(2);
  // The pair holds the slot count before and after the level-up. When the count does not change
  // the optional is empty, as at level 3.
  EXPECT_EQ(two.slots, std::make_pair(1, 2));
  EXPECT_EQ(two.newPlaces, std::vector<int32_t>{3});
  EXPECT_EQ(notes(two), (std::vector<std::tuple<int, bool, bool, bool>>{{1, false, true, false}, {2, true, true, true}}));
  // Level 3: no new slot and no new place.
  const BastionLevelUpNews three = DescribeBastionLevelUp(3);
  EXPECT_FALSE(three.slots);
  EXPECT_TRUE(three.newPlaces.empty());
  // Past the table's levels: nothing at all, so only the level labels show.
  const BastionLevelUpNews none = DescribeBastionLevelUp(40);
  EXPECT_FALSE(none.slots);
  EXPECT_TRUE(none.newPlaces.empty());
  EXPECT_TRUE(none.rewardNotes.empty());
}

// The popup drawn from those: level 2 shows every block, a level past the table only the levels.
TEST_F(BastionTest, TheCompletionPopupShowsOnlyTheBlocksItsLevelFills) {
  // Sets the level directly and opens the popup without a server request. The last popup found is
  // taken as the one just opened, and the screen must already be open for LevelUpUi() to work.
  auto openAt = [&](int32_t level) -> BastionLevelUpCompletePopup& {
    UserData::Instance().SetBastionLevel(level);
    LevelUpUi().OpenLevelUpCompletePopup();
    ui.WaitIdle();
    return *UiDriver::FindAll<BastionLevelUpCompletePopup>().back();
  };
  Open();
  BastionLevelUpCompletePopup& two = openAt(2);
  EXPECT_TRUE(two._unlockedFrameUi->gameObject().activeSelf());
  EXPECT_EQ(two._unlockedFrameUi->_beforeCountText->GetParsedText(), "1");
  EXPECT_EQ(two._unlockedFrameUi->_afterCountText->GetParsedText(), "2");
  auto cells = UiDriver::FindAll<BastionLevelUpUnlockedExplorationPlaceCell>(two.gameObject());
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->_placeNameText->GetParsedText(), LocalizeUtil::GetExplorationPlaceName(3));
  auto notes = UiDriver::FindAll<BastionLevelUpUnlockedExplorationRewardUi>(two.gameObject());
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0]->_placeNameText->GetParsedText(),
            "Better rewards at " + LocalizeUtil::GetExplorationPlaceName(1));
  // Reads the labels under the line root alone, which leaves out the note's place name.
  auto lines = [](const BastionLevelUpUnlockedExplorationRewardUi& note) {
    std::vector<std::string> out;
    for (engine::Label* label : UiDriver::FindAll<engine::Label>(*note._lineRoot)) out.push_back(label->GetParsedText());
    return out;
  };
  // Each flag of a note becomes one line: place 1 has a larger draw count and gets one, while
  // place 2 has all three flags and gets them in the order fixed, count, random.
  EXPECT_EQ(lines(*notes[0]), std::vector<std::string>{"One more random draw"});
  EXPECT_EQ(lines(*notes[1]), (std::vector<std::string>{"Fixed rewards", "One more random draw", "Random rewards"}));
  EXPECT_TRUE(ScreenLooksRight("Bastion-CompleteLevel2"));
  // The first popup is closed before the second opens, and the reference to it is not used after
  // this.
  PressButton(two._closeButton);

  BastionLevelUpCompletePopup& none = openAt(40);
  EXPECT_FALSE(none._unlockedFrameUi->gameObject().activeSelf());
  EXPECT_FALSE(none._unlockedPlaceUi->gameObject().activeSelf());
  EXPECT_FALSE(none._rewardNoteRoot->activeSelf());
  EXPECT_EQ(none._afterLevelText->GetParsedText(), "40");
}

TEST_F(BastionTest, TheStorageBlockIsCurrentAfterTheStorageCloses) {
  UserData::Instance().ItemData.SetCount(1101, 30);
  Open();
  // Kept as a copy of the text, since the label is redrawn later.
  const std::string before = View().StorageUi->_usedText->GetParsedText();
  PressButton(View().StorageUi->AddStorageSceneButton);
  ui.WaitForScene(SceneName::Storage);
  UserData::Instance().ItemData.SetCount(1101, 10);  // as a disposal would leave it
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::Bastion);
  EXPECT_NE(View().StorageUi->_usedText->GetParsedText(), before);
  // Storage use counts single items, so going from 30 to 10 lowers the number by 20. The
  // difference is compared because other items may take up space too.
  EXPECT_EQ(std::stoi(before) - std::stoi(View().StorageUi->_usedText->GetParsedText()), 20);
}

}  // namespace
}  // namespace Vantor::testing
