/*
 * Drives the member picker through its UI and checks what it shows, what it sends to the test
 * server and what it hands back. A typical test opens the picker with a deck and the slot being
 * edited, taps a cell found by card id, waits for the answer, then reads the request, the scene
 * stack and handed_. Both handed_ and the server's request count grow during a test, so repeated
 * choices need a cleared list or a base count. The listing condition, the shown explanations and
 * the tutorial progress are shared through the UserData singleton.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardIconUi.h"
#include "data/LocalSaveData.h"
#include "engine/ui/ScrollRect.h"
#include "cards/SelectCardSortTypePopup.h"
#include "characters/CharaDetailModel.h"
#include "DeckPickerTestSupport.h"
#include "framework/GlobalCanvas.h"
#include "framework/NavigationRoutes.h"
#include "framework/SelectableTab.h"
#include "framework/TutorialLayer.h"
#include "player/TutorialConstant.h"
#include "tutorial/AdditionalTutorialPopup.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;
using Row = DeckMemberSelectableStatusType;
constexpr auto kNone = std::nullopt;

// The members text is pasted in as raw JSON, so a caller passes a whole array with null for an
// empty slot. The deck id 3 has to match kDeckId, which the pickers are opened with.
std::string MembersAnswer(const std::string& members) {
  return "{\"deck_id\":3,\"deck_members\":" + members + "}";
}

// Gives the player the eight cards on which the expected orders below are built. Rarities 1, 2 and
// 3 occur more than once, so the order by id within a rarity is tested too. Another owned card
// would change the expected lists and the row count.
class DeckMemberSelectTest : public DeckPickerTest {
 protected:
  void SetUp() override {
    DeckPickerTest::SetUp();
    // Rarities: 11001, 21001, 31001 are 1; 31002, 41001 are 2; 61001, 252001 are 3; 71001 is 4.
    Own({Status(11001), Status(21001), Status(31001), Status(31002), Status(41001), Status(61001), Status(252001),
         Status(71001)});
  }
  // The row counts cards in displayed order, not lines of five. MemberCell throws if that cell is
  // not shown, so a wrong row fails the test instead of tapping nothing.
  void Tap(int row) {
    ui.Tap(MemberCell(row)._selectButton->gameObject());
  }
};

TEST_F(DeckMemberSelectTest, RowsComeAsTheEditedSlotsCardThenOtherSlotsThenFreeEachByRarityThenIdDescending) {
  UserData::Instance().DeckMemberCardListCondition = {CardSortType::Rarity, BattleUnitType::All, false};
  // Slot 1 holds 61001, so it leads. The other slots give 31002 (rarity 2), then 21001 and 11001
  // (both 1, higher id first). The free cards follow as 71001 (4), 252001 (3), 41001 (2) and 31001
  // (1).
  auto& picker = OpenMembers({11001, 61001, kNone, 31002, 21001, kNone}, 1);
  EXPECT_EQ(MemberIds(picker), (std::vector<int32_t>{61001, 31002, 21001, 11001, 71001, 252001, 41001, 31001}));
  const Row expected[] = {Row::Removable,           Row::ExistsInAnotherSlot, Row::ExistsInAnotherSlot,
                             Row::ExistsInAnotherSlot, Row::Addable,             Row::Addable,
                             Row::Addable,             Row::Addable};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(picker.DisplayedCardList()[static_cast<std::size_t>(i)].SelectableStatus, expected[i]);
    DeckMemberSelectMemberCell& cell = MemberCell(i);
    // Both markers are compared in both directions: an Addable row must show neither of them, and
    // the other two statuses must show just their own.
    EXPECT_EQ(cell._removeButtonDummyImage->activeSelf(), expected[i] == Row::Removable);
    EXPECT_EQ(cell._existsRoot->activeSelf(), expected[i] == Row::ExistsInAnotherSlot);
  }
  // The scroller counts lines, not cards: eight cards at five a line need two.
  EXPECT_EQ(MemberView().MemberScrollList->Scroller().NumberOfCells(), 2) << "five a row";
  EXPECT_EQ(MemberView()._sortTypeText->text, "Rarity");
  EXPECT_EQ(MemberView()._orderTypeText->text, "Descending");
  EXPECT_TRUE(ScreenLooksRight("DeckMemberSelect"));
  EXPECT_TRUE(ScreenLooksRight("DeckMemberSelect_1440x2560", 1440, 2560));
  EXPECT_TRUE(ScreenLooksRight("DeckMemberSelect_1080x2400", 1080, 2400));
}

// Each choice sends the one change it implies and hands the answer's list to the deck screen
// while the picker is still open; the deck the picker was given is never edited.
TEST_F(DeckMemberSelectTest, EachChoiceSendsItsChangeAndHandsTheAnswerBackBeforeClosing) {
  struct Case {
    const char* name;
    DeckSlotIdList deck;
    int32_t editing;
    int32_t tapped;
    ApiType api;
    std::string body;
  };
  // In a swap, member_index1 is the slot the tapped card sits in and member_index2 the edited
  // slot. An empty edited slot still makes a swap, while a free card or the slot's own card makes
  // an update, with null to empty the slot.
  const Case cases[] = {
      {"the edited slot's own card empties it", {11001, 61001, kNone, kNone, kNone, kNone}, 1, 61001,
       ApiType::DeckUpdateMember, R"({"deck_id":3,"member_id":null,"member_index":1})"},
      {"a card in slot 4 swaps with the edited slot 1", {11001, 21001, kNone, kNone, 41001, kNone}, 1, 41001,
       ApiType::DeckSwapMember, R"({"deck_id":3,"member_index1":4,"member_index2":1})"},
      {"also when slot 1 is empty", {11001, kNone, kNone, kNone, 41001, kNone}, 1, 41001, ApiType::DeckSwapMember,
       R"({"deck_id":3,"member_index1":4,"member_index2":1})"},
      {"a free card goes into the slot", {11001, kNone, kNone, kNone, kNone, kNone}, 1, 71001,
       ApiType::DeckUpdateMember, R"({"deck_id":3,"member_id":71001,"member_index":1})"},
  };
  // This list is the result of none of the four choices. Emptying slot 1 would leave 11001 in slot
  // 0, for example, but here slot 0 holds 71001. A picker that worked out the new deck itself
  // would therefore fail.
  const std::string answer = "[71001,null,11001,null,41001,null]";
  Answer(ApiType::DeckUpdateMember, Json(200, MembersAnswer(answer)));
  Answer(ApiType::DeckSwapMember, Json(200, MembersAnswer(answer)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handed_.clear();
    // The count runs on through the loop, so each case is measured from its own base.
    const std::size_t before = server.RequestCount();
    auto& picker = OpenMembers(c.deck, c.editing);
    Tap(MemberRowOf(picker, c.tapped));
    WaitForAnswer(before + 1);
    ui.WaitForScene("Screen");
    // Counted after the picker has closed, so a second request sent on the way out would show as
    // well. The assertion also keeps back() from being called on an empty request list.
    ASSERT_EQ(server.RequestCount(), before + 1);
    EXPECT_EQ(server.Requests().back().path, PathOf(c.api));
    EXPECT_EQ(server.Requests().back().body, c.body);
    ASSERT_EQ(handed_.size(), 1u);
    EXPECT_EQ(handed_[0].deckId, 3);
    EXPECT_EQ(handed_[0].list, (DeckSlotIdList{71001, kNone, 11001, kNone, 41001, kNone})) << "the server's list";
    // The callback recorded this when it ran. It cannot be checked afterwards, because the stack
    // is already back at "Screen" here.
    EXPECT_TRUE(handed_[0].pickerWasOpen);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  }
}

TEST_F(DeckMemberSelectTest, AFailedChangeKeepsThePickerOpenAndHandsNothingBack) {
  AnswerError(ApiType::DeckSwapMember);
  auto& picker = OpenMembers({11001, 21001, kNone, kNone, 41001, kNone}, 1);
  Tap(MemberRowOf(picker, 41001));
  WaitForAnswer(1);
  ASSERT_EQ(Popups().size(), 1u);
  // The error popup is confirmed first, so the checks below see the picker as the player gets it
  // back.
  ui.Tap(Popups()[0]->_okButton->gameObject());
  ui.WaitIdle();
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Screen", SceneName::DeckMemberSelect}));
  EXPECT_TRUE(handed_.empty());
  EXPECT_EQ(picker.EditingDeckCardIdList(), (DeckSlotIdList{11001, 21001, kNone, kNone, 41001, kNone}));
  EXPECT_EQ(picker.DisplayedCardList()[0].SelectableStatus, Row::Removable) << "the rows are as they were";

  // The picker still works: the next choice goes through.
  Answer(ApiType::DeckSwapMember, Json(200, MembersAnswer("[11001,41001,null,null,21001,null]")));
  Tap(MemberRowOf(picker, 41001));
  // The argument is the total number of requests in this test. The failed swap was the first, so
  // the retry is the second.
  WaitForAnswer(2);
  ui.WaitForScene("Screen");
  ASSERT_EQ(handed_.size(), 1u);
}

// Mend: a deck list shorter than the slots reads as empty there, never past its end.
TEST_F(DeckMemberSelectTest, ADeckListShorterThanTheSlotsReadsAsEmptyBeyondItsEnd) {
  Answer(ApiType::DeckSwapMember, Json(200, MembersAnswer("[11001,null,null,null,21001,null]")));
  // Slot 4 lies past the two entries given. It reads as empty, so no row is Removable and the two
  // listed cards count as being in other slots.
  auto& picker = OpenMembers({11001, 21001}, 4);
  for (const auto& row : picker.DisplayedCardList()) {
    const int32_t id = row.Parameter->CardId();
    SCOPED_TRACE(id);
    EXPECT_EQ(row.SelectableStatus, id == 11001 || id == 21001 ? Row::ExistsInAnotherSlot : Row::Addable);
  }
  Tap(MemberRowOf(picker, 21001));
  WaitForAnswer(1);
  // 21001 sits at index 1 and the edited slot is 4, so the request names slot 4 although the list
  // passed in had no such entry.
  EXPECT_EQ(server.Requests().back().body, R"({"deck_id":3,"member_index1":1,"member_index2":4})");

  // The first picker has to be gone before the next one opens, since MemberView finds a picker by
  // its path alone.
  ui.WaitForScene("Screen");
  auto& empty = OpenMembers({}, 0);
  for (const auto& row : empty.DisplayedCardList()) EXPECT_EQ(row.SelectableStatus, Row::Addable);
}

TEST_F(DeckMemberSelectTest, TheTabsSortAndOrderChangeTheSavedConditionAndTheRows) {
  // 11001 has the lowest id here and still comes first, because the edited slot's card leads
  // whatever the sort.
  auto& picker = OpenMembers({11001, kNone, kNone, kNone, kNone, kNone}, 1);
  EXPECT_EQ(MemberIds(picker), (std::vector<int32_t>{11001, 252001, 71001, 61001, 41001, 31002, 31001, 21001}))
      << "a new player's condition: id descending, all types";
  EXPECT_TRUE(MemberView()._filterTypeAllButton->_frame->gameObject().activeSelf());

  ui.Tap(MemberView()._filterTypeLongRangeButton->Button->gameObject());
  ui.WaitIdle();
  // The type filter applies to the edited slot's card too: 11001 drops out although it is in the
  // deck.
  EXPECT_EQ(MemberIds(picker), (std::vector<int32_t>{252001, 31001}));
  EXPECT_TRUE(MemberView()._filterTypeLongRangeButton->_frame->gameObject().activeSelf());
  EXPECT_FALSE(MemberView()._filterTypeAllButton->_frame->gameObject().activeSelf());

  ui.Tap(MemberView().SelectSortTypeButton->gameObject());
  ui.WaitIdle();
  auto popups = UiDriver::FindAll<SelectCardSortTypePopup>();
  ASSERT_EQ(popups.size(), 1u);
  ui.Tap(popups[0]->_rarityButton->gameObject());
  // The sort type is picked with one button and confirmed with another, so both taps are needed
  // before the rows are read.
  ui.Tap(popups[0]->_okButton->gameObject());
  ui.WaitIdle();
  ui.Tap(MemberView().SwitchOrderButton->gameObject());
  ui.WaitIdle();
  // 31001 has rarity 1 and 252001 has rarity 3. Ascending ids would give the same order, so it is
  // the label and the saved condition below that show the sort type.
  EXPECT_EQ(MemberIds(picker), (std::vector<int32_t>{31001, 252001}));
  EXPECT_EQ(MemberView()._sortTypeText->text, "Rarity");
  EXPECT_EQ(MemberView()._orderTypeText->text, "Ascending");

  const CardListingConditionData saved = UserData::Instance().DeckMemberCardListCondition;
  EXPECT_EQ(saved.SortType, CardSortType::Rarity);
  EXPECT_EQ(saved.FilteredUnitType, BattleUnitType::LongRange);
  EXPECT_TRUE(saved.IsAscending);
  EXPECT_EQ(UserData::Instance().EnhanceCardListCondition.FilteredUnitType, BattleUnitType::All)
      << "the picker keeps a condition of its own";
  auto file = LocalSaveData::LoadAsString(UserData::SaveKey);
  ASSERT_TRUE(file);
  // The match is exact, with the keys in this order and the enum values written as numbers.
  // Renumbering CardSortType or BattleUnitType would change the meaning of conditions already
  // saved.
  EXPECT_NE(file->find(R"("deck_member_card_list_condition":{"sort_type":1,"filtered_unit_type":3,"is_ascending":true})"),
            std::string::npos)
      << "the condition is saved";
}

TEST_F(DeckMemberSelectTest, ALongPressOpensTheCardDetailWithoutTheNotice) {
  auto& picker = OpenMembers({11001, kNone, kNone, kNone, kNone, kNone}, 1);
  ui.LongPress(MemberCell(MemberRowOf(picker, 61001))._selectButton->gameObject(), 0.5);
  ui.WaitForScene(SceneName::CharaDetail);
  auto& detail = *dynamic_cast<CharaDetailModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(detail.CardParameter()->CardId(), 61001);
  EXPECT_FALSE(detail.WithMaxNotice());
  // No request means that the long press was not also taken as a tap, which would have put the
  // free card 61001 into slot 1.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DeckMemberSelectTest, EditingTheLeaderShowsItsExplanationOnceAfterTheTutorial) {
  // A reference to the live list, so the checks below see what opening a picker adds to it.
  auto& shown = UserData::Instance().ShownAdditionalTutorialList;
  shown.clear();
  OpenMembers({11001, kNone, kNone, kNone, kNone, kNone}, 1);
  EXPECT_TRUE(shown.empty()) << "another slot than the leader's";
  EXPECT_TRUE(UiDriver::FindAll<AdditionalTutorialPopup>().empty());
  ui.Tap(MemberView()._closeButton->gameObject());
  ui.WaitForScene("Screen");

  OpenMembers({11001, kNone, kNone, kNone, kNone, kNone}, 0);
  EXPECT_EQ(shown, std::vector<AdditionalTutorial::Type>{AdditionalTutorial::Type::LeaderSkill});
  EXPECT_EQ(UiDriver::FindAll<AdditionalTutorialPopup>().size(), 1u);
}

TEST_F(DeckMemberSelectTest, TheCloseButtonClosesWithoutARequest) {
  OpenMembers({11001, kNone, kNone, kNone, kNone, kNone}, 1);
  ui.Tap(MemberView()._closeButton->gameObject());
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_TRUE(handed_.empty());
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The tutorial shows its own cards unsorted, lets only the third card of the first row through,
// and moves on without a call.
TEST_F(DeckMemberSelectTest, TheTutorialsChoiceSetsMemberSelectedWithoutARequest) {
  UserData& user = UserData::Instance();
  user.TutorialData.IsTutorialCompleted = false;
  user.TutorialData.Progress = TutorialProgress::SelectMember;
  // If the tutorial used this condition, it would filter and reorder the rows. The comparison with
  // the dummy list's own order shows that it does not.
  user.DeckMemberCardListCondition = {CardSortType::Rarity, BattleUnitType::Guard, true};
  user.ShownAdditionalTutorialList.clear();
  const auto& dummyDeck = TutorialConstant::DummyDeckListBeforeSelectMember().front();
  auto& picker = OpenMembers(Route::Items(dummyDeck.members), 2);
  std::vector<int32_t> dummyIds;
  for (const auto& row : TutorialConstant::DummySelectableDeckmemberList()) dummyIds.push_back(row.Parameter->CardId());
  EXPECT_EQ(MemberIds(picker), dummyIds);
  // Stops the test before index 2 is read from a list that is too short.
  ASSERT_GE(dummyIds.size(), 3u);
  EXPECT_EQ(dummyIds[2], 252001);

  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), MemberCell(2)._selectButton.Get());
  EXPECT_TRUE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
  EXPECT_EQ(MemberView().MemberScrollList->Scroller().scrollRect().movementType,
            engine::ScrollRect::MovementType::Clamped);
  EXPECT_TRUE(ScreenLooksRight("DeckMemberSelect_tutorial"));
  // Tapped by screen position rather than by object, so the tap goes to whatever lies on top
  // there.
  ui.TapAt(UiDriver::CenterOf(MemberCell(0)._selectButton->gameObject()));
  ui.WaitIdle();
  EXPECT_EQ(Stack().back(), SceneName::DeckMemberSelect) << "another card is covered";

  Tap(2);
  ui.WaitForScene("Screen");
  EXPECT_EQ(user.TutorialData.Progress, TutorialProgress::MemberSelected);
  EXPECT_EQ(server.RequestCount(), 0u);
  // The tutorial's choice is carried by the progress value alone; the callback that normally
  // receives the new list is not called.
  EXPECT_TRUE(handed_.empty());
  EXPECT_FALSE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
  EXPECT_TRUE(user.ShownAdditionalTutorialList.empty()) << "no explanation during the tutorial";
}

}  // namespace
}  // namespace Vantor::testing
