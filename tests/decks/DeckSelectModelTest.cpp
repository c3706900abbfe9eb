/*
 * Drives the deck screen through taps and direct model calls, then checks the texts, popups,
 * scenes, voices and request bodies that result. User data, cleared challenges and tried counts
 * are set before Open, because the model takes up the deck in use and the skip status as it is
 * initialised. Server answers are likewise put in place before the tap that causes the call. The
 * start and skip tests follow one path: button, checks or popup, request, answer applied to the
 * user data, then a route to the next scene. Tests where nothing may start check for zero requests
 * and, in most cases, for no voice.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "decks/DeckPickerModels.h"
#include "decks/UseSkipTicketConfirmPopup.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "stages/EventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "stages/StageConditionPopup.h"
#include "text/LocalizedString.h"
#include "DeckTestSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// What InitInfo makes of each opener's arguments: the stage, the event, the decks and the
// skip-ticket status, which is read once.
TEST_F(DeckScreen, EachOpenersArgumentsGiveTheStageTheDecksAndTheSkipStatus) {
  // The cleared flag holds one bit per challenge: 3 is binary 011, two challenges done, and 7 is
  // 111, all three. The same 3 therefore leaves a challenge open on stage 1000 but completes stage
  // 1101, which has two.
  struct Row {
    const char* opener;
    std::optional<int32_t> stageId;
    bool withEvent;
    bool withRanking;
    int32_t clearedFlag;
    SkipStatus status;
  };
  // Stage 5001 appears twice with the same flag, once with ranking data and once without. The
  // differing results show that the ranking argument blocks the tickets, not the stage id. A stage
  // without challenges needs nothing cleared, so flag 0 is enough there.
  const Row rows[] = {
      {"regular list, challenges left", 1000, false, false, 3, SkipStatus::ChallengeClearRequired},
      {"regular list, all three cleared", 1000, false, false, 7, SkipStatus::Available},
      {"regular list, a stage of two challenges", 1101, false, false, 3, SkipStatus::Available},
      {"battle-event list", 3001, true, false, 3, SkipStatus::Available},
      {"exchange-event list", 4001, false, false, 1, SkipStatus::Available},
      {"ranking-event list, all cleared", 5001, false, true, 0, SkipStatus::NotAvailableWithRankingEvent},
      {"a stage without challenges", 5001, false, false, 0, SkipStatus::Available},
      {"character list", std::nullopt, false, false, 0, SkipStatus::NotAvailableWithoutStageId},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.opener);
    // Deck 3 differs from the fixture's deck 1, so a screen that simply took the first deck in the
    // list would fail the two deck checks below.
    UserData::Instance().ActiveDeckId = 3;
    if (row.stageId) Clear(*row.stageId, row.clearedFlag);
    RankingEventData ranking(1, 0, std::nullopt);
    ranking.RankingEventId = 1;
    auto& model = Open(row.stageId, TenDecks(), row.withEvent ? std::optional(Event()) : std::nullopt,
                       row.withRanking ? std::optional(ranking) : std::nullopt);
    EXPECT_EQ(model.StageId, row.stageId);
    EXPECT_EQ(model.EventData.has_value(), row.withEvent);
    EXPECT_EQ(model.RankingEvent.has_value(), row.withRanking);
    EXPECT_EQ(model.SkipTicketAvailableStatus(), row.status);
    EXPECT_EQ(model.GetEditingDeckInfo().CurrentDeckId, 3) << "the deck in use";
    EXPECT_EQ(DeckName(), "Deck 3");
    // Clearing the rest later on this screen changes nothing: the status is read once.
    if (row.stageId) Clear(*row.stageId, 7);
    // Gives the model an occasion to look again. The first row is the telling one: it opened with
    // flag 3 and got ChallengeClearRequired, while a second reading after the 7 above would give
    // Available, as the second row shows.
    model.ValidateAppliedSkipTicketCount();
    EXPECT_EQ(model.SkipTicketAvailableStatus(), row.status);
  }
}

// Without a stage id the screen is for editing only. The battle panel is hidden and gets no
// updates, and the total power is shown without a recommended value beside it.
TEST_F(DeckScreen, FromTheCharacterListThereIsNoBattleNoTicketNoRoutineAndBackIsTheCharacterList) {
  auto& model = Open(std::nullopt);
  EXPECT_EQ(model.SkipTicketAvailableStatus(), SkipStatus::NotAvailableWithoutStageId);
  EXPECT_FALSE(model.IsStaminaRoutineRunning());
  EXPECT_EQ(Text(Battle()._appliedSkipTicketCountText), "") << "no applied-count callback reached the panel";
  EXPECT_EQ(Text(Battle()._currentStaminaText), "") << "no stamina update";
  EXPECT_FALSE(Shown(View().BattleInfoUi));
  EXPECT_FALSE(Shown(View()._totalPowerWithRecommendedRoot));
  EXPECT_FALSE(Shown(View().ConfirmStageConditionButton));
  EXPECT_FALSE(Shown(View()._backgroundFromStageSelect));
  EXPECT_TRUE(Shown(View()._backgroundFromCharaEnhanceSelect));
  EXPECT_TRUE(Shown(View()._totalPowerOnlyRoot));

  // The panel is hidden, so its buttons cannot be tapped; the model is called directly to show
  // that both calls are harmless without a stage. The 40 steps leave time for a request or popup
  // to appear before the checks for none.
  model.OnClickBattleStartOrSkipButton();
  model.ChangeAppliedSkipTicketCount(true);
  Step(40);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(voices.empty());
  EXPECT_EQ(Text(Battle()._appliedSkipTicketCountText), "");

  AnswerSample(ApiType::Decks, "Decks");
  Tap(View().BackButton);
  WaitForSceneReal(SceneName::CharaEnhanceSelect);
}

// Starting at deck 10 puts the wrap on the first tap: Next gives 1, Prev wraps back to 10, and a
// second Prev is the plain step to 9. The id is checked in the model, in the user data and in the
// local save, since a page turn has to reach all three without the server.
TEST_F(DeckScreen, PagingWrapsAroundTheTenDecksAndSavesTheDeckInUseAtOnce) {
  UserData::Instance().ActiveDeckId = 10;
  Open(1000);
  EXPECT_EQ(Text(View()._editingDeckIdText), "10");
  Tap(View().NextDeckButton);
  EXPECT_EQ(Model().GetEditingDeckInfo().CurrentDeckId, 1);
  EXPECT_EQ(UserData::Instance().ActiveDeckId, 1);
  EXPECT_EQ(SavedActiveDeckId(), 1);
  EXPECT_EQ(Text(View()._editingDeckIdText), "1");
  EXPECT_EQ(DeckName(), "Deck 1");
  Tap(View().PrevDeckButton);
  EXPECT_EQ(Model().GetEditingDeckInfo().CurrentDeckId, 10);
  EXPECT_EQ(SavedActiveDeckId(), 10);
  EXPECT_EQ(DeckName(), "Deck 10");
  Tap(View().PrevDeckButton);
  EXPECT_EQ(SavedActiveDeckId(), 9);
  EXPECT_EQ(server.RequestCount(), 0u) << "paging sends nothing";
}

// The bound of applied tickets: stamina runs, tickets held and plays left, never below 0.
TEST_F(DeckScreen, TheAppliedTicketsStayWithinStaminaTicketsAndPlaysLeft) {
  // The applied count stops at the smallest of the bounds, and requiredAfter is the cost of one
  // run times the larger of 1 and that count. Each row presses more often than its bound allows,
  // so the surplus presses have to be ignored.
  struct Row {
    const char* name;
    int32_t stageId;
    int32_t requiredStamina;
    std::optional<int32_t> triedCount;  // of the event stage's 3 trials
    bool ranking;
    int presses;
    int32_t applied;
    bool upperLimit;
    int32_t requiredAfter;
  };
  // Row by row: 45 / 10 gives 4 runs, below the 8 tickets, and 4 * 10 is 40. A cost of 0 must not
  // be divided by, so the 8 tickets decide. One trial of 3 used leaves 2 plays. The ranking stage
  // takes no tickets, so its cost stays that of one run. Four trials of 3 give -1, which counts as
  // 0.
  const Row rows[] = {
      {"45 stamina at 10 a run and 8 tickets", 1000, 10, std::nullopt, false, 5, 4, true, 40},
      {"no stamina cost: the tickets bound it", 1000, 0, std::nullopt, false, 12, 8, true, 0},
      {"an event stage with 2 plays left", 3001, 10, 1, false, 5, 2, true, 20},
      {"a ranking stage", 5001, 10, std::nullopt, true, 3, 0, true, 10},
      {"an event stage played past its trials", 3001, 10, 4, false, 2, 0, true, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EditStage(row.stageId, [&](BattleStageSettingData& stage) { stage.required_stamina = row.requiredStamina; });
    // Stage 3001 is complete with 3 and the others get 7, so an open challenge cannot be what
    // holds the count down.
    Clear(row.stageId, row.stageId == 3001 ? 3 : 7);
    if (row.triedCount) Tried(row.stageId, *row.triedCount);
    RankingEventData ranking(1, 0, std::nullopt);
    auto& model = Open(row.stageId, TenDecks(), row.stageId == 3001 ? std::optional(Event()) : std::nullopt,
                       row.ranking ? std::optional(ranking) : std::nullopt);
    EXPECT_EQ(model.AppliedSkipTicketCount(), 0);
    EXPECT_EQ(model.RequiredStamina(), row.requiredStamina) << "no ticket applied costs one run";
    for (int i = 0; i < row.presses; ++i) model.ChangeAppliedSkipTicketCount(true);
    EXPECT_EQ(model.AppliedSkipTicketCount(), row.applied);
    EXPECT_EQ(model.RequiredStamina(), row.requiredAfter);
    EXPECT_EQ(Text(Battle()._appliedSkipTicketCountText), "x" + std::to_string(row.applied));
    // At the bound the plus button is disabled, while the model calls above still go through, so
    // the limit is held in the model as well as in the button.
    EXPECT_EQ(Battle()._incrementAppliedSkipTicketCountButton->enabled(), !row.upperLimit);
    EXPECT_TRUE(Battle().BattleStartOrSkipButton->enabled()) << "the stamina covers what is applied";
    // Two steps down show the lower end: 4 becomes 2, 2 becomes 0, and 0 stays 0 instead of going
    // negative.
    model.ChangeAppliedSkipTicketCount(false);
    model.ChangeAppliedSkipTicketCount(false);
    EXPECT_EQ(model.AppliedSkipTicketCount(), std::max(0, row.applied - 2));
  }
}

TEST_F(DeckScreen, TheStaminaRoutineRefreshesEveryHalfSecondWhileTheScreenLives) {
  auto& model = Open(1000);
  EXPECT_TRUE(model.IsStaminaRoutineRunning());
  EXPECT_EQ(Text(Battle()._currentStaminaText), "45");
  // Changing the stamina data does not touch the text by itself; the routine has to pick it up.
  // The steps add up to 0.2 s, before the half second, and then 0.6 s, just past it.
  SetStamina(3);
  Step(20, 0.01);
  EXPECT_EQ(Text(Battle()._currentStaminaText), "45") << "not before half a second";
  Step(40, 0.01);
  EXPECT_EQ(Text(Battle()._currentStaminaText), "3");
  EXPECT_FALSE(Battle().BattleStartOrSkipButton->enabled()) << "3 stamina does not cover a run of 5";
}

TEST_F(DeckScreen, AnEmptyDeckOrADeckTheDecksLackStartsNothing) {
  struct Row {
    const char* name;
    int32_t activeDeckId;
    std::vector<Deck> decks;
  };
  // An unfilled deck can come as six empty slots or as no slots at all, and both must count as
  // nobody. In the third row deck 1 has a member, but the screen must not fall back to it when
  // deck 7 is in use.
  const Row rows[] = {
      {"six empty slots", 1, {MakeDeck(1, "Empty", DeckSlotList(6))}},
      {"no members listed", 1, {MakeDeck(1, "Empty", {})}},
      {"a deck id the decks lack", 7, {MakeDeck(1, "Deck 1", {11001})}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UserData::Instance().ActiveDeckId = row.activeDeckId;
    Open(1000, row.decks);
    // The id in use is displayed even when no deck has it, while the members, the power and the
    // start treat that deck as empty.
    EXPECT_EQ(Text(View()._editingDeckIdText), std::to_string(row.activeDeckId));
    for (int i = 0; i < Constant::Battle::DeckCardSlotCount; ++i) EXPECT_TRUE(Shown(Member(i)._addableImage)) << i;
    EXPECT_EQ(Text(View()._totalPowerTextWithRecommended), "0");
    Tap(Battle().BattleStartOrSkipButton);
    WaitForPopup();
    EXPECT_EQ(ShownPopups().at(0).first, LocalizedString::Get("de_nobody_title"));
    // Closes the popup so that the next row's ShownPopups().at(0) cannot be this row's.
    TapOk();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(voices.empty());
  }
}

// The leader sits in the first slot, which is empty here. A single filled slot, the fourth, makes
// the expected voice certain however the substitute is picked.
TEST_F(DeckScreen, ALeaderlessDeckPlaysAnotherMembersVoiceAsTheRequestGoesOut) {
  AnswerSample(ApiType::StageStart, "StageStart");
  Open(1000, {MakeDeck(1, "Leaderless", {std::nullopt, std::nullopt, std::nullopt, 21001})});
  Tap(Battle().BattleStartOrSkipButton);
  WaitForSceneReal(SceneName::Battle);
  EXPECT_EQ(voices, std::vector<int32_t>{21001});
  EXPECT_EQ(voiceTypes, std::vector<VoiceType>{VoiceType::BattleStart});
}

TEST_F(DeckScreen, AFullStorageOffersTheStorageAndStartsNothing) {
  // The fixture sets storage level 1, and 100 of this item exceed its capacity. The assertion
  // below keeps the test from going on with a storage that is not over.
  UserData::Instance().ItemData.SetCount(1102, 100);
  ASSERT_TRUE(UserData::Instance().ItemData.IsStorageCapacityOver());
  Open(1000);
  Tap(Battle().BattleStartOrSkipButton);
  WaitForPopup();
  TapCancel();
  // Leaves time for a request that a wrong Cancel would send, so that the count of 0 means
  // something.
  Step(30);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(voices.empty());
  EXPECT_EQ(Stack().back(), SceneName::DeckSelect);
}

TEST_F(DeckScreen, AStageWithConditionsAsksFirstAndCancelStartsNothing) {
  AnswerSample(ApiType::StageStart, "StageStart");
  Open(1101);
  EXPECT_TRUE(Shown(View().ConfirmStageConditionButton));
  Tap(Battle().BattleStartOrSkipButton);
  WaitFor([] { return !UiDriver::FindAll<StageConditionPopup>().empty(); }, "no condition popup");
  // The recorded name shows that the popup was asked for through the routes. The popup found in
  // the scene is the real one, because the recording routes pass the call on.
  ASSERT_EQ(routes->opened, std::vector<std::string>{"StageConditionPopup"});
  auto popups = UiDriver::FindAll<StageConditionPopup>();
  ASSERT_EQ(popups.size(), 1u);
  Tap(popups[0]->_cancelButton);
  Step(30);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(voices.empty());
}

TEST_F(DeckScreen, TheStartSendsTheStageAndDeckThenLoadsTheBattleAloneWithTheToken) {
  // 42 stamina, 18 points short of the 60 of level 1.
  Answer(ApiType::StageStart, 200,
         R"({"token":"f47ac10b-58cc-4372-a567-0e02b2c3d479","current_stamina":42,"stamina_recovered_at":)" +
             std::to_string(kNow + 18 * Constant::Stamina::RecoverIntervalSec) + "}");
  // Deck 2 differs from the stage type 1, so the two fields swapped in the request body would be
  // noticed. The body is compared as a whole string, which also fixes the order of its fields.
  UserData::Instance().ActiveDeckId = 2;
  Open(1000);
  Tap(Battle().BattleStartOrSkipButton);
  WaitForSceneReal(SceneName::Battle);
  EXPECT_EQ(LastBody(ApiType::StageStart), R"({"stage_id":1000,"stage_type":1,"deck_id":2})");
  EXPECT_EQ(voices, std::vector<int32_t>{11001}) << "the leader's voice";
  EXPECT_EQ(connectingAtVoice, std::vector<int>{0}) << "the voice plays before the request goes out";
  // The fixture starts at 45 and a run of stage 1000 costs 5, so a local subtraction would give
  // 40. The 42 can come only from the answer.
  EXPECT_EQ(UserData::Instance().StaminaData.CurrentStamina(), 42) << "the answer's stamina";
  ASSERT_EQ(routes->battles.size(), 1u);
  const DeckBattleEntry& entry = routes->battles[0];
  EXPECT_EQ(entry.stageId, 1000);
  EXPECT_EQ(entry.token, "f47ac10b-58cc-4372-a567-0e02b2c3d479");
  EXPECT_EQ(entry.deckId, 2);
  // Empty slots are handed on in place, six for members and three for items, so a position in the
  // list still tells the slot.
  EXPECT_EQ(entry.deckCardIdList, (DeckSlotList{11001, 21001, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(entry.deckItemIdList, (DeckSlotList{2201, std::nullopt, std::nullopt}));
  EXPECT_FALSE(entry.eventData);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Battle}) << "loaded alone";
}

TEST_F(DeckScreen, AFailedStartLeavesTheScreenAndTheCount) {
  Answer(ApiType::StageStart, 500, SampleAnswer("Error"));
  Clear(1000, 7);
  auto& model = Open(1000);
  // Up and down again leaves the count at 0, so the button starts a battle and does not skip,
  // although the cleared challenges would allow tickets.
  model.ChangeAppliedSkipTicketCount(true);
  model.ChangeAppliedSkipTicketCount(false);
  Tap(Battle().BattleStartOrSkipButton);
  WaitForPopup();
  TapOk();
  Step(30);
  EXPECT_EQ(Stack().back(), SceneName::DeckSelect);
  EXPECT_TRUE(routes->battles.empty());
  EXPECT_EQ(model.AppliedSkipTicketCount(), 0);
  // The voice plays before the request goes out, so a failing answer comes too late to hold it
  // back.
  EXPECT_EQ(voices.size(), 1u) << "the voice played all the same";
}

TEST_F(DeckScreen, TheSkipConfirmsThenAppliesTheAnswerAndOpensTheResultOnTop) {
  AnswerSample(ApiType::StageSkip, "StageSkip");
  Clear(1000, 7);
  EditStage(1000, [](BattleStageSettingData& stage) { stage.required_stamina = 10; });
  // Card 11001 starts from 0 experience, which gives the before and after lists below different,
  // known values.
  Own({Status(11001, 0), Status(21001, 300)});
  // The sample answer's cards hold 11001 only.
  auto& model = Open(1000, {MakeDeck(1, "Deck 1", {11001}, {2201})});
  Tap(Battle()._incrementAppliedSkipTicketCountButton);
  Tap(Battle()._incrementAppliedSkipTicketCountButton);
  ASSERT_EQ(model.AppliedSkipTicketCount(), 2);
  // The one button serves both actions: with at least one ticket applied its text and its effect
  // turn from start to skip.
  EXPECT_EQ(Text(Battle()._battleStartOrSkipButtonText), LocalizedString::Get("de_battle_skip"));
  Tap(Battle().BattleStartOrSkipButton);
  ASSERT_EQ(UiDriver::FindAll<UseSkipTicketConfirmPopup>().size(), 1u);
  Tap(UiDriver::FindAll<UseSkipTicketConfirmPopup>()[0]->_cancelButton);
  Step(30);
  EXPECT_TRUE(UiDriver::FindAll<UseSkipTicketConfirmPopup>().empty());
  EXPECT_EQ(server.RequestCount(), 0u) << "Cancel skips nothing";
  EXPECT_EQ(model.AppliedSkipTicketCount(), 2);

  Tap(Battle().BattleStartOrSkipButton);
  auto confirms = UiDriver::FindAll<UseSkipTicketConfirmPopup>();
  ASSERT_EQ(confirms.size(), 1u);
  // The popup previews the result by local arithmetic: 8 - 2 = 6 tickets, and 45 - 2 * 10 = 25
  // stamina.
  EXPECT_EQ(Text(confirms[0]->_skipTicketCountBeforeText), "8");
  EXPECT_EQ(Text(confirms[0]->_skipTicketCountAfterText), "6");
  EXPECT_EQ(Text(confirms[0]->_staminaBeforeText), "45");
  EXPECT_EQ(Text(confirms[0]->_staminaAfterText), "25");
  EXPECT_EQ(server.RequestCount(), 0u) << "nothing before the OK";
  Tap(confirms[0]->_okButton);
  WaitForSceneReal(SceneName::BattleSkipAnimation);
  EXPECT_EQ(LastBody(ApiType::StageSkip), R"({"stage_id":1000,"stage_type":1,"deck_id":1,"skip_ticket_count":2})");
  // The result is added over the deck screen, which stays in the stack beneath it, whereas a
  // battle start replaces the whole stack.
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::DeckSelect, SceneName::BattleSkipAnimation}));
  ASSERT_EQ(routes->skips.size(), 1u);
  const DeckSkipResult& skip = routes->skips[0];
  EXPECT_EQ(skip.consumedSkipTicketCount, 2);
  ASSERT_EQ(skip.beforeCardExpList.size(), 1u);
  ASSERT_TRUE(skip.beforeCardExpList[0]);
  EXPECT_EQ(skip.beforeCardExpList[0]->TotalExp, 0) << "taken before the answer's cards";
  ASSERT_TRUE(skip.afterCardExpList[0]);
  EXPECT_EQ(skip.afterCardExpList[0]->TotalExp, 1200) << "the answer's experience";
  EXPECT_EQ(skip.rewardItemList.size(), 1u);
  // The popup announced 6 tickets but the answer leaves 5, so the server's figure replaces the
  // local estimate.
  EXPECT_EQ(UserData::Instance().SkipTicketCount, 5) << "the answer's items";
  EXPECT_TRUE(voices.empty()) << "a skip plays no start voice";
}

// Two plays left, two skipped: the count falls to what is left and, once the result closes, the
// player is sent back to the event's list.
TEST_F(DeckScreen, SkippingTheLastPlaysLowersTheCountAndSendsThePlayerBackAfterTheResult) {
  AnswerSample(ApiType::StageSkip, "StageSkip");
  Clear(3001, 3);
  Tried(3001, 1);
  UserData::Instance().SkipTicketCount = 8;
  auto& model = Open(3001, {MakeDeck(1, "Deck 1", {11001})}, Event());
  // One of 3 trials is used, so the four presses stop at 2, the plays left, well below the 8
  // tickets.
  for (int i = 0; i < 4; ++i) model.ChangeAppliedSkipTicketCount(true);
  ASSERT_EQ(model.AppliedSkipTicketCount(), 2);
  Tap(Battle().BattleStartOrSkipButton);
  Tap(UiDriver::FindAll<UseSkipTicketConfirmPopup>().at(0)->_okButton);
  WaitForSceneReal(SceneName::BattleSkipAnimation);
  const BattleEventStageData* entry = nullptr;
  for (const auto& e : UserData::Instance().BattleEventData.EventStageTriedInfoList())
    if (e.StageId == 3001) entry = &e;
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->RemainPlayableCount, 0);
  // With no plays left the bound is 0, so the 2 applied tickets must drop once the answer is in;
  // otherwise the screen would still offer a skip that cannot be played.
  EXPECT_EQ(model.AppliedSkipTicketCount(), 0);
  EXPECT_TRUE(Popups().empty()) << "not while the result shows";

  // The way back ends at the event's list, which asks for the stages, so that answer has to be
  // ready before the result closes.
  AnswerSample(ApiType::Stages, "Stages");
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::DeckSelect);
  WaitForPopup();
  EXPECT_EQ(ShownPopups().at(0).first, LocalizedString::Get("ds_force_return_title"));
  TapOk();
  WaitForSceneReal(SceneName::EventStageSelect);
}

TEST_F(DeckScreen, ABlankOrCensoredNameIsRefusedAndNothingIsSent) {
  // Nothing at all, plain spaces, ideographic full-width spaces (U+3000) and a censored word. They
  // all lead to the same popup, so blankness has to be judged by more than the ASCII space.
  const char* names[] = {"", "   ", "\u3000\u3000", "the admin"};
  Open(1000);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // Empties the field without raising its change events, so that typing starts from nothing and
    // no rename is set off before Enter.
    View()._deckNameInputField->SetTextWithoutNotify("");
    ui.Type(View()._deckNameInputField->gameObject(), name);
    ui.PressKey(engine::TextInput::Key::Enter);
    ui.WaitIdle();
    WaitForPopup();
    EXPECT_EQ(ShownPopups().at(0).first, LocalizedString::Get("co_censored_title"));
    EXPECT_EQ(DeckName(), "Deck 1") << "the stored name shows again";
    TapOk();
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DeckScreen, ARenameTakesTheAnswersNameAndAFailureRestoresTheOldOne) {
  Answer(ApiType::DeckUpdateName, 200, R"({"deck_id":1,"deck_name":"Vanguard"})");
  Open(1000);
  View()._deckNameInputField->SetTextWithoutNotify("");
  ui.Type(View()._deckNameInputField->gameObject(), "Vanguard");
  ui.PressKey(engine::TextInput::Key::Enter);
  WaitFor([&] { return RequestsTo(ApiType::DeckUpdateName) == 1; }, "no rename sent");
  // The request having gone out does not mean the answer is in; this second wait covers the
  // answer, and the checks below need both.
  WaitFor([] { return Model().GetEditingDeckInfo().CurrentDeckData()->Name == "Vanguard"; }, "no new name");
  EXPECT_EQ(LastBody(ApiType::DeckUpdateName), R"({"deck_id":1,"deck_name":"Vanguard"})");
  EXPECT_EQ(DeckName(), "Vanguard");

  Answer(ApiType::DeckUpdateName, 500, SampleAnswer("Error"));
  View()._deckNameInputField->SetTextWithoutNotify("");
  ui.Type(View()._deckNameInputField->gameObject(), "Rearguard");
  ui.PressKey(engine::TextInput::Key::Enter);
  WaitForPopup();
  EXPECT_EQ(DeckName(), "Rearguard") << "until the player confirms the failure";
  TapOk();
  // The old name is the one from the first answer and not "Deck 1", so a successful rename also
  // becomes the value to fall back on.
  EXPECT_EQ(DeckName(), "Vanguard");
}

TEST_F(DeckScreen, TheBackButtonReturnsToTheListOfTheStagesType) {
  struct Row {
    const char* name;
    std::optional<int32_t> stageId;
    bool event;
    bool ranking;
    std::string scene;
  };
  const Row rows[] = {
      {"regular", 1000, false, false, SceneName::StageSelect},
      {"battle event", 3001, true, false, SceneName::EventStageSelect},
      {"exchange event", 4001, false, false, SceneName::ExchangeEventStageSelect},
      {"ranking event", 5001, false, true, SceneName::RankingEventStageSelect},
  };
  // Three answers cover four rows, because the regular list and the battle-event list both ask for
  // the stages.
  AnswerSample(ApiType::Stages, "Stages");
  AnswerSample(ApiType::ExchangeEventStages, "ExchangeEventStages");
  AnswerSample(ApiType::RankingEventStages, "RankingEventStages");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RankingEventData ranking(1, 0, std::nullopt);
    ranking.RankingEventId = 1;
    Open(row.stageId, TenDecks(), row.event ? std::optional(Event()) : std::nullopt,
         row.ranking ? std::optional(ranking) : std::nullopt);
    Tap(View().BackButton);
    WaitForSceneReal(row.scene);
    auto* model = SceneLoader::CurrentSceneModel();
    // Reaching the right scene is not enough for an event: its list needs the event data the deck
    // screen was opened with, so the id must come back unchanged.
    if (row.event) {
      auto* list = dynamic_cast<EventStageSelectModel*>(model);
      ASSERT_TRUE(list && list->EventData());
      EXPECT_EQ(list->EventData()->EventId, 1);
    }
    if (row.ranking) {
      auto* list = dynamic_cast<RankingEventStageSelectModel*>(model);
      ASSERT_TRUE(list && list->RankingEvent());
      EXPECT_EQ(list->RankingEvent()->RankingEventId, 1);
    }
    // This row handed in no event data, so the type of the list's model is what remains to be
    // checked.
    if (row.scene == SceneName::ExchangeEventStageSelect) {
      EXPECT_TRUE(dynamic_cast<ExchangeEventStageSelectModel*>(model));
    }
  }
}

}  // namespace
}  // namespace Vantor::testing
