/*
 * Exercises the deck screen: the battle panel with its stamina and skip tickets, the member and
 * item slots, the pickers and details opened from them, the first-run tutorial, and the way into a
 * battle or a skip. Tests change UserData first, open the screen for a stage with a set of decks,
 * then act through the model or through simulated touches and read the view. Child scenes lie on
 * top of the deck screen, and closing one makes it refresh or moves the tutorial on. Battles are
 * recorded in routes->battles, where tests read what was handed over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/CardIconUi.h"
#include "characters/CharaDetailModel.h"
#include "decks/DeckPickerModels.h"
#include "decks/UseSkipTicketConfirmPopup.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "items/ItemDetailModel.h"
#include "items/ItemIconSelection.h"
#include "items/ItemIconUi.h"
#include "player/TutorialConstant.h"
#include "stages/BattleTopView.h"
#include "stages/StageSelectModel.h"
#include "stages/StageSelectView.h"
#include "DeckTestSupport.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;


TEST_F(DeckScreen, ThePanelShowsTicketsAndStaminaAsTheyStand) {
  UserData::Instance().SkipTicketCount = 3;
  EditStage(1000, [](BattleStageSettingData& stage) { stage.required_stamina = 10; });
  // Makes the skip available. Without a record for stage 1000 the panel covers the skip controls,
  // as the test of refused skips shows.
  Clear(1000, 7);
  auto& model = Open(1000);
  EXPECT_EQ(Text(View()._recommendedPowerText), "400");
  EXPECT_FALSE(Shown(View().ConfirmStageConditionButton)) << "stage 1000 has neither conditions nor effects";
  EXPECT_FALSE(Shown(Battle()._skipInvalidCover));
  EXPECT_EQ(Text(Battle()._battleStartOrSkipButtonText), LocalizedString::Get("de_battle_start"));
  const engine::Color heldColor = Battle()._possessedSkipTicketCountText->color;
  // With no ticket applied, the count after the skip equals the count held and has the same
  // colour. The colour changes once a ticket is applied.
  EXPECT_EQ(Battle()._afterSkipTicketCountText->color, heldColor);

  model.ChangeAppliedSkipTicketCount(true);
  EXPECT_EQ(Text(Battle()._possessedSkipTicketCountText), "3");
  // Three tickets held less one applied leaves 2. The first ticket also turns the main button from
  // starting a battle into skipping.
  EXPECT_EQ(Text(Battle()._afterSkipTicketCountText), "2");
  EXPECT_EQ(Battle()._afterSkipTicketCountText->color, engine::Color(237 / 255.0f, 75 / 255.0f, 33 / 255.0f, 1));
  EXPECT_EQ(Text(Battle()._appliedSkipTicketCountText), "x1");
  EXPECT_EQ(Text(Battle()._battleStartOrSkipButtonText), LocalizedString::Get("de_battle_skip"));
  EXPECT_TRUE(Battle()._decrementAppliedSkipTicketCountButton->enabled());

  model.ChangeAppliedSkipTicketCount(false);
  SetStamina(5);
  model.ValidateAppliedSkipTicketCount();
  // The applied count is back at 0, yet the cost is one battle of 10 stamina: 5 - 10 = -5, shown
  // in the warning colour with the start button disabled.
  EXPECT_EQ(Battle()._afterStaminaText->text, "<color=#D20102>-5");
  EXPECT_EQ(Text(Battle()._consumedStaminaText), "10");
  EXPECT_FALSE(Battle().BattleStartOrSkipButton->enabled());
  EXPECT_FALSE(Battle()._incrementAppliedSkipTicketCountButton->enabled()) << "5 stamina covers no run";

  // 50 stamina, 55 seconds into the next point.
  UserData::Instance().StaminaData.UpdateFromServer(kNow + 10 * Constant::Stamina::RecoverIntervalSec - 55, 50);
  model.ValidateAppliedSkipTicketCount();
  // Stamina is ten points short of 60, and full recovery is ten intervals less 55 seconds away.
  // With an interval of 180 seconds, the next point is 180 - 55 = 125 seconds off, shown as 02:05.
  EXPECT_EQ(Text(Battle()._requiredTimeForNextStaminaRecoverText), "02:05");
  EXPECT_EQ(Battle()._afterStaminaText->text, "<color=#064F3F>40");
  EXPECT_TRUE(Battle().BattleStartOrSkipButton->enabled());
  SetStamina(60);
  model.ValidateAppliedSkipTicketCount();
  // At 60 there is nothing left to recover, so a placeholder replaces the countdown.
  EXPECT_EQ(Text(Battle()._requiredTimeForNextStaminaRecoverText), "--:--");
}

TEST_F(DeckScreen, ARefusedSkipShowsItsReasonAndNoCounter) {
  struct Row {
    const char* name;
    int32_t stageId;
    bool ranking;
    const char* reason;
  };
  const Row rows[] = {
      {"challenges left", 1000, false, "de_skip_invalid"},
      {"a ranking stage", 5001, true, "de_skip_invalid_ranking"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The ranking data is passed for the ranking row alone, and the reason shown has to follow it.
    // Each row opens the screen anew.
    Open(row.stageId, TenDecks(), std::nullopt,
         row.ranking ? std::optional(RankingEventData(1, 0, std::nullopt)) : std::nullopt);
    EXPECT_TRUE(Shown(Battle()._skipInvalidCover));
    EXPECT_EQ(Text(Battle()._invalidReasonText), LocalizedString::Get(row.reason));
    EXPECT_FALSE(Battle()._incrementAppliedSkipTicketCountButton->enabled());
    EXPECT_FALSE(Battle()._decrementAppliedSkipTicketCountButton->enabled());
  }
}

TEST_F(DeckScreen, SlotsShowTheirCardsAndItemsAndShortListsShowEmptySlots) {
  // The member list has an empty leader slot and ends after three of six slots; the item list ends
  // after one of three. A null entry and a missing entry must look the same.
  Open(1000, {MakeDeck(1, "Deck 1", {std::nullopt, 21001, 252002}, {2202})});
  EXPECT_TRUE(Shown(Member(0)._addableImage)) << "an empty leader slot";
  EXPECT_TRUE(Shown(Member(0)._cardUi->_blankRoot));
  EXPECT_FALSE(Shown(Member(1)._addableImage));
  EXPECT_TRUE(Shown(Member(1)._cardUi->_cardRoot));
  for (int i = 3; i < 6; ++i) EXPECT_TRUE(Shown(Member(i)._addableImage)) << "slot " << i << " past the list";
  // The total is the power of 21001 alone. The unowned 252002 keeps its place in the deck but adds
  // nothing.
  EXPECT_EQ(Text(View()._totalPowerTextWithRecommended), "733") << "252002 is not owned";
  EXPECT_FALSE(Shown(ItemSlot(0)._addableImage));
  // The count shown is the smaller of the number held and the number that can be brought: one held
  // against a limit of two gives 1.
  EXPECT_EQ(Text(ItemSlot(0).ItemIconUi->_countText), ItemIconSelection::CountText(1, false))
      << "2202 held once, two bringable";
  EXPECT_TRUE(Shown(ItemSlot(1)._addableImage));
  EXPECT_TRUE(Shown(ItemSlot(2)._addableImage));
  EXPECT_TRUE(Shown(ItemSlot(2).ItemIconUi->_blankRoot));

  // The new list replaces the old one as a whole, so slot 2, which held 252002, becomes empty. The
  // total is then 744 for 11001 plus 733 for 21001.
  Model().OnChangeMemberCardIdList(1, {11001, 21001});
  EXPECT_TRUE(Shown(Member(0)._cardUi->_leaderMark)) << "a filled slot 0 is the leader";
  EXPECT_FALSE(Shown(Member(1)._cardUi->_leaderMark));
  EXPECT_TRUE(Shown(Member(2)._addableImage));
  EXPECT_EQ(Text(View()._totalPowerTextWithRecommended), std::to_string(744 + 733));
}

// The pickers open on top with the deck in use, its slots (empty past the deck's lists) and the
// slot pressed; their answer replaces the deck's list.
TEST_F(DeckScreen, ASlotOpensItsPickerWithTheDeckAndTakesItsAnswer) {
  // The deck's id is 2 while its position in the list is 0, so a picker given the position instead
  // of the id would fail the DeckId checks.
  UserData::Instance().ActiveDeckId = 2;
  Open(1000, {MakeDeck(2, "Deck 2", {11001, 21001}, {2201})});
  Tap(Member(4).SelectButton);
  ui.WaitForScene(SceneName::DeckMemberSelect);
  auto& members = *dynamic_cast<DeckMemberSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(members.DeckId(), 2);
  EXPECT_EQ(members.SelectingIndexInDeck(), 4);
  // The deck holds two entries, but the picker gets all six slots, filled up with empty ones. Slot
  // 4 can then be edited although the deck's own list ends before it.
  EXPECT_EQ(members.EditingDeckCardIdList(),
            (DeckSlotIdList{11001, 21001, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  // As the picker ends on the server's answer: the list handed back, then the picker closed.
  members.OnFinishSelectMember(2, {11001, 21001, std::nullopt, std::nullopt, 41001, std::nullopt});
  ui.WaitForScene(SceneName::DeckSelect);
  EXPECT_FALSE(Shown(Member(4)._addableImage));
  // Read back from the model as well as from the view, so the answer is known to have reached the
  // deck data and not just the icon.
  EXPECT_EQ(Model().GetEditingDeckInfo().CurrentDeckData()->MemberAt(4), 41001);

  ui.Tap(ItemSlot(2).ItemIconUi->Button->gameObject());
  ui.WaitForScene(SceneName::DeckItemSelect);
  auto& items = *dynamic_cast<DeckItemSelectModel*>(SceneLoader::CurrentSceneModel());
  EXPECT_EQ(items.DeckId(), 2);
  EXPECT_EQ(items.SelectingIndexInDeck(), 2);
  // Items are filled up in the same way, to three slots instead of six.
  EXPECT_EQ(items.EditingDeckItemIdList(), (DeckSlotIdList{2201, std::nullopt, std::nullopt}));
  items.OnFinishSelectItem(2, {2201, std::nullopt, 2202});
  ui.WaitForScene(SceneName::DeckSelect);
  EXPECT_FALSE(Shown(ItemSlot(2)._addableImage));
  EXPECT_EQ(Model().GetEditingDeckInfo().CurrentDeckData()->ItemAt(2), 2202);
  EXPECT_EQ(server.RequestCount(), 0u) << "the pickers send the changes themselves";
}

TEST_F(DeckScreen, ALongPressShowsTheCardOrTheItemAndNothingForEmptyOrUnownedSlots) {
  Open(1000, {MakeDeck(1, "Deck 1", {11001, 252002}, {2201})});
  ui.LongPress(Member(0).SelectButton->gameObject(), 0.5);
  ui.WaitForScene(SceneName::CharaDetail);
  // The detail scene has to be closed before the next press, since it lies over the slots.
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::DeckSelect);

  ui.LongPress(Member(1).SelectButton->gameObject(), 0.5);
  ui.LongPress(Member(3).SelectButton->gameObject(), 0.5);
  ui.LongPress(ItemSlot(1).ItemIconUi->Button->gameObject(), 0.5);
  // Gives a wrongly opened scene time to appear; checked at once, the stack could look right too
  // early.
  Step(30);
  EXPECT_EQ(Stack().back(), SceneName::DeckSelect) << "an unowned card and empty slots show nothing";

  ui.LongPress(ItemSlot(0).ItemIconUi->Button->gameObject(), 0.5);
  ui.WaitForScene(SceneName::ItemDetail);
  EXPECT_EQ(dynamic_cast<ItemDetailModel*>(SceneLoader::CurrentSceneModel())->ItemId, 2201);
}

TEST_F(DeckScreen, HoldingPlusRepeatsAfterADelayUntilReleased) {
  Clear(1000, 7);
  auto& model = Open(1000);  // 45 stamina at 5 a run, 8 tickets: at most 8
  // The limit is the smaller of 45 / 5 = 9 runs by stamina and 8 by tickets, so the count has to
  // stop at 8.
  BlockMultiTouchButton& plus = *Battle()._incrementAppliedSkipTicketCountButton;
  ui.Down(0, plus.gameObject());
  EXPECT_EQ(model.AppliedSkipTicketCount(), 1) << "at once";
  // 25 frames of 0.01 seconds make 0.25 seconds, still inside the delay.
  Step(25, 0.01);
  EXPECT_EQ(model.AppliedSkipTicketCount(), 1) << "not before 0.3 seconds";
  Step(10, 0.01);
  // After 0.35 seconds the delay has passed and one repeat has run. By 0.45 seconds two more have
  // followed at 0.05 seconds each, which gives 4.
  EXPECT_EQ(model.AppliedSkipTicketCount(), 2);
  Step(10, 0.01);
  EXPECT_EQ(model.AppliedSkipTicketCount(), 4) << "then every 0.05 seconds";
  // Another full second would allow some twenty repeats, so a count of 8 shows the limit at work
  // and not the end of the time.
  Step(100, 0.01);
  EXPECT_EQ(model.AppliedSkipTicketCount(), 8) << "held past the bound";
  // The bound disabled the button, which hears no release: the repeat ends with the last finger.
  EXPECT_FALSE(Battle()._incrementAppliedSkipTicketCountButton->enabled());
  ui.Up(0);
  Step(2);
  EXPECT_FALSE(Battle().IsRepeating());

  BlockMultiTouchButton& minus = *Battle()._decrementAppliedSkipTicketCountButton;
  ui.Down(0, minus.gameObject());
  Step(1, 0.01);
  ui.Up(0);
  // A repeat still running would take away many more in this second. The count of 7 is the single
  // step made on touching the button.
  Step(100, 0.01);
  EXPECT_EQ(model.AppliedSkipTicketCount(), 7) << "released before the delay: one step";
}

// Each checkpoint of the first-run tutorial that the deck screen meets, as the screen starts.
TEST_F(DeckScreen, TheTutorialsCheckpointsOnArrival) {
  using P = TutorialProgress;
  struct Row {
    P arrival;
    bool withStage;
    P after;
    bool guide;
    const char* bound;  // "member", "item" or ""
  };
  const Row rows[] = {
      {P::AfterGacha, false, P::SelectMember, true, ""},
      {P::SelectMember, false, P::SelectMember, false, "member"},
      {P::MemberSelected, false, P::TransitionToFirstBattle, true, ""},
      {P::SecondBattleTop, true, P::DescribeDeckItem, true, ""},
      {P::DescribeDeckItem, true, P::SelectDeckItem, false, "item"},
      {P::DeckItemSelected, true, P::End, true, ""},
      {P::BeginFirstBattle, true, P::BeginFirstBattle, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.arrival));
    // The bound button is static and outlives a screen. Without this reset, a button bound in one
    // row could still be found in the next.
    BlockMultiTouchButton::UnbindTutorialButton();
    OpenInTutorial(row.arrival, row.withStage ? std::optional(1000) : std::nullopt,
                   TutorialConstant::DummyDeckListBeforeSelectMember());
    EXPECT_EQ(UserData::Instance().TutorialData.Progress, row.after);
    EXPECT_EQ(Stack().back() == SceneName::TutorialGuide, row.guide);
    // Rows that open the guide end here, so the button column matters just for the rows without
    // one.
    if (row.guide) continue;
    BlockMultiTouchButton* bound = BlockMultiTouchButton::TutorialBoundButton();
    // Turned into a std::string so that the text is compared; == on two char pointers would
    // compare addresses. The member bound is slot 2, the slot that the picker's tutorial test
    // edits.
    if (std::string(row.bound) == "member") EXPECT_EQ(bound, Member(2).SelectButton.Get());
    else if (std::string(row.bound) == "item") EXPECT_EQ(bound, ItemSlot(0).ItemIconUi->Button.Get());
    else EXPECT_EQ(bound, nullptr);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DeckScreen, TheTutorialShowsTheChosenMemberThenLoadsTheFirstBattleWithoutACall) {
  OpenInTutorial(TutorialProgress::MemberSelected, std::nullopt, TutorialConstant::DummyDeckListBeforeSelectMember());
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_FALSE(Shown(Member(2)._addableImage)) << "the third card is in the deck now";
  // Closing the guide is what moves the tutorial on; the battle is not loaded while it is open.
  Loader().UnloadTopScene();
  WaitForSceneReal(SceneName::Battle);
  ASSERT_EQ(routes->battles.size(), 1u);
  const DeckBattleEntry& entry = routes->battles[0];
  EXPECT_EQ(entry.stageId, TutorialConstant::DummyBattleStageId);
  EXPECT_EQ(entry.token, "");
  EXPECT_EQ(entry.deckId, 1);
  // The screen was opened with the list from before the choice, and the battle gets the list from
  // after it. The tutorial swaps the decks itself, without asking the server.
  EXPECT_EQ(entry.deckCardIdList, TutorialConstant::DummyDeckListAfterSelectMember()[0].members.value());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DeckScreen, TheTutorialEndsOnTheDeckScreenWithTheCompletionCall) {
  // The answers are set up before the guide is closed, because closing it sets off the completion
  // call.
  AnswerSample(ApiType::TutorialComplete, "TutorialComplete");
  AnswerSample(ApiType::Home, "Home");
  OpenInTutorial(TutorialProgress::DeckItemSelected, 1000, TutorialConstant::DummyDeckListAfterSelectItem());
  ui.WaitForScene(SceneName::TutorialGuide);
  Loader().UnloadTopScene();
  // The call comes some time after the guide closes, so the test waits for it before checking that
  // no stage was started.
  WaitFor([&] { return RequestsTo(ApiType::TutorialComplete) == 1; }, "no completion call");
  EXPECT_EQ(RequestsTo(ApiType::StageStart), 0u) << "no battle from the second visit";
}

// The stage-battle road as a player goes it: the bar, the battle top, the stage list, the deck
// screen, then the battle; and back on the deck screen, a skip.
TEST_F(DeckScreen, FromTheBarToTheBattleAndToTheSkipResult) {
  AnswerSample(ApiType::Stages, "Stages");
  Answer(ApiType::Decks, 200, R"({"decks":[{"id":1,"name":"Deck 1","members":[11001,21001],"items":[2201]}]})");
  AnswerSample(ApiType::StageStart, "StageStart");
  RegisterPlainHome();
  Loader().TransitionScene(SceneName::Home);
  ui.WaitForScene(SceneName::Home);
  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->BattleTopButtonUi->gameObject());
  WaitForSceneReal(SceneName::BattleTop);
  // Reaching the scene does not mean that its data has arrived. The stage list and the skip status
  // further on depend on these records, so the test waits for them here.
  WaitFor([] { return UserData::Instance().StageRecordData.IsClearedStage(1000); }, "no stage records");
  Tap(dynamic_cast<BattleTopView*>(SceneLoader::CurrentSceneView())->TransitionToStageSelectButton);
  ui.WaitForScene(SceneName::StageSelect);
  auto& list = *dynamic_cast<StageSelectView*>(SceneLoader::CurrentSceneView());
  StageSelectListCellBase* row1000 = nullptr;
  for (engine::ScrollerCellView* cell : list._stageScroller->ActiveCellViews())
    if (cell->dataIndex == 1) row1000 = dynamic_cast<StageSelectListCellBase*>(cell);
  ASSERT_TRUE(row1000);
  ui.Tap(row1000->SelectButton->gameObject());
  WaitForSceneReal(SceneName::DeckSelect);
  EXPECT_EQ(Model().StageId, 1000);
  EXPECT_EQ(Model().SkipTicketAvailableStatus(), SkipStatus::Available) << "the answer's record clears all three";
  EXPECT_EQ(DeckName(), "Deck 1");

  Tap(Battle().BattleStartOrSkipButton);
  WaitForSceneReal(SceneName::Battle);
  ASSERT_EQ(routes->battles.size(), 1u);
  EXPECT_EQ(routes->battles[0].token, "f47ac10b-58cc-4372-a567-0e02b2c3d479");
  // The battle gets the two members as the server listed them, without the empty slots that are
  // added for a picker.
  EXPECT_EQ(routes->battles[0].deckCardIdList, (DeckSlotList{11001, 21001}));
  EXPECT_EQ(LastBody(ApiType::StageStart), R"({"stage_id":1000,"stage_type":1,"deck_id":1})");

  AnswerSample(ApiType::StageSkip, "StageSkip");
  // Opens the deck screen again, as the battle has taken its place, and now with one ticket
  // applied so that the same button skips instead of starting.
  Open(1000, {MakeDeck(1, "Deck 1", {11001}, {2201})});
  Tap(Battle()._incrementAppliedSkipTicketCountButton);
  Tap(Battle().BattleStartOrSkipButton);
  Tap(UiDriver::FindAll<UseSkipTicketConfirmPopup>().at(0)->_okButton);
  WaitForSceneReal(SceneName::BattleSkipAnimation);
  // The skip animation lies over the deck screen as a child, whereas the battle is loaded as a
  // scene of its own.
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::DeckSelect, SceneName::BattleSkipAnimation}));
  EXPECT_EQ(LastBody(ApiType::StageSkip), R"({"stage_id":1000,"stage_type":1,"deck_id":1,"skip_ticket_count":1})");
}

TEST_F(DeckScreen, TheDeckScreenLooksRight) {
  Clear(1000, 7);
  UserData::Instance().SkipTicketCount = 3;
  Open(1000, {MakeDeck(1, "Vanguard", {81001, 21001, 41001, 11001}, {2201, 2202})});
  Model().ChangeAppliedSkipTicketCount(true);
  EXPECT_TRUE(ScreenLooksRight("DeckSelect"));
  EXPECT_TRUE(ScreenLooksRight("DeckSelect_1440x2560", 1440, 2560));
  // The screens are laid out for portrait: the canvas follows the width.
  EXPECT_TRUE(ScreenLooksRight("DeckSelect_720x1280", 720, 1280));

  Tap(Battle().BattleStartOrSkipButton);
  ASSERT_EQ(UiDriver::FindAll<UseSkipTicketConfirmPopup>().size(), 1u);
  // Lets the popup finish appearing before it is captured.
  Step(30);
  EXPECT_TRUE(ScreenLooksRight("UseSkipTicketConfirmPopup"));

  // Without a stage this is the deck screen as reached from the character list, so its look is
  // checked separately.
  Open(std::nullopt, {MakeDeck(1, "Deck 1", {11001, std::nullopt, 21001}, {})});
  EXPECT_TRUE(ScreenLooksRight("DeckSelect_FromCharacterList"));

  // Stage 1101 has the conditions that stage 1000 lacks, so the button to view them is shown.
  Open(1101);
  EXPECT_TRUE(Shown(View().ConfirmStageConditionButton));
  EXPECT_TRUE(ScreenLooksRight("DeckSelect_WithConditions"));
}

}  // namespace
}  // namespace Vantor::testing

namespace Vantor::testing {
namespace {

// What changed under a child scene (items used, stamina recovered) shows once it closes.
TEST_F(DeckScreen, AClosingChildSceneRefreshesTheItemsTheBoundAndTheStamina) {
  Clear(1000, 7);
  auto& model = Open(1000);
  for (int i = 0; i < 8; ++i) model.ChangeAppliedSkipTicketCount(true);
  // Starts at the limit: 45 stamina would cover nine runs, but there are eight tickets.
  ASSERT_EQ(model.AppliedSkipTicketCount(), 8);
  ui.LongPress(ItemSlot(0).ItemIconUi->Button->gameObject(), 0.5);
  ui.WaitForScene(SceneName::ItemDetail);
  // Changed while the detail scene lies on top. The test makes no call on the model afterwards, so
  // the new values can come just from the refresh on closing.
  UserData::Instance().ItemData.SetCount(2201, 1);
  SetStamina(20);
  Loader().UnloadTopScene();
  ui.WaitForScene(SceneName::DeckSelect);
  EXPECT_EQ(Text(ItemSlot(0).ItemIconUi->_countText), ItemIconSelection::CountText(1, false));
  // The applied count is lowered to the new limit, 20 / 5 = 4, rather than being kept at 8 or
  // reset to 0.
  EXPECT_EQ(model.AppliedSkipTicketCount(), 4) << "20 stamina covers four runs of 5";
  EXPECT_EQ(Text(Battle()._currentStaminaText), "20");
  EXPECT_TRUE(Popups().empty()) << "a stage without a play limit sends nobody back";
}

}  // namespace
}  // namespace Vantor::testing
