/*
 * Checks the battle top screen at chosen moments of the sample events' periods: which event
 * buttons are open, covered or counting down, and where a tap on them leads. The fixture sets the
 * clock and routes the stages answer, then a test moves the clock or swaps an answer before it
 * opens the screen or taps. Opening with fetch false keeps the screen from asking for the stages,
 * so that request counts and records can be traced to the tap under test. The last test enters
 * during the tutorial, where a guide comes first and a single button stays usable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RankingSettingData.h"
#include "data/ShopSettingData.h"
#include "framework/GlobalCanvas.h"
#include "framework/SceneName.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "framework/TutorialLayer.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "stages/BattleEventTopModel.h"
#include "stages/BattleEventTopView.h"
#include "stages/BattleTopModel.h"
#include "stages/BattleTopView.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "StageScreenSupport.h"
#include "text/LocalizedString.h"
#include "tutorial/TutorialGuideView.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// The sample exchange event runs with battles from 1767225600 to 1924387199; the sample ranking
// event from 1767225600, its battles to 1924732799 and its ranking to 1924991999.
constexpr int64_t kStarted = 1767225600;
// The last second in which the exchange event counts; the periods include both their ends.
constexpr int64_t kExchangeBattleEnd = 1924387199;
constexpr int64_t kRankingBattleEnd = 1924732799;
// 259200 seconds, or three days, after the battle end. In between the ranking is still held, but
// its battles are over.
constexpr int64_t kRankingEnd = 1924991999;
// 74400 seconds after the start, so both events are running with battles unless a test moves the
// clock.
constexpr int64_t kNow = 1767300000;

class BattleTopScreen : public StageScreenFixture {
 protected:
  void SetUp() override {
    StageScreenFixture::SetUp();
    SetNow(kNow);
    AnswerSample(ApiType::Stages, "Stages");
  }
  // Without a value InitInfo is not called and the model keeps its own default, which fetches the
  // stages; false suppresses the fetch. The returned view belongs to this opening, so a test that
  // opens again has to take the new reference.
  BattleTopView& Open(std::optional<bool> fetch = std::nullopt) {
    OpenScreen<BattleTopModel>(SceneName::BattleTop, [fetch](BattleTopModel& top) {
      if (fetch) top.InitInfo(*fetch);
    });
    Step(5);
    return View();
  }
  static BattleTopView& View() { return *dynamic_cast<BattleTopView*>(SceneLoader::CurrentSceneView()); }
  static BattleTopModel& Model() { return *dynamic_cast<BattleTopModel*>(SceneLoader::CurrentSceneModel()); }
  // A button that is not set counts as disabled, so a false result does not prove that the button
  // exists.
  static bool Enabled(const engine::Ref<BlockMultiTouchButton>& button) { return button && button->interactable; }
};

// Tries each bound and the second beyond it. The exchange event stops with its battles, while the
// ranking event outlives its battle end and stops after its ranking end.
TEST_F(BattleTopScreen, WhichEventsAreCurrentByTheirBounds) {
  struct Case {
    int64_t now;
    bool exchange;
    bool ranking;
  };
  for (const Case& c : std::vector<Case>{{kStarted - 1, false, false},
                                         {kStarted, true, true},
                                         {kExchangeBattleEnd, true, true},
                                         {kExchangeBattleEnd + 1, false, true},
                                         {kRankingBattleEnd + 1, false, true},
                                         {kRankingEnd, false, true},
                                         {kRankingEnd + 1, false, false}}) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(BattleTopModel::FindCurrentExchangeEvent(c.now) != nullptr, c.exchange);
    EXPECT_EQ(BattleTopModel::FindHeldRankingEvent(c.now) != nullptr, c.ranking);
  }
  auto exchanges = SampleRows<ExchangeShopEventSettingData>();
  // The lookup below uses a time inside the period, so the cleared flag alone can be what rules
  // the event out.
  exchanges.at(0).with_battle = 0;
  ReplaceTable(exchanges);
  EXPECT_EQ(BattleTopModel::FindCurrentExchangeEvent(kNow), nullptr) << "with_battle 0, whatever its period";
}

TEST_F(BattleTopScreen, EnteredFromTheNavigationBarItFetchesTheStagesAndLooksRight) {
  RegisterPlainHome();
  Loader().TransitionScene(SceneName::Home);
  ui.WaitForScene(SceneName::Home);
  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->BattleTopButtonUi->gameObject());
  WaitForSceneReal(SceneName::BattleTop);
  // Stage 1000 comes with the sample answer, so its record shows that the answer has been applied
  // and not merely requested.
  WaitFor([&] { return UserData::Instance().StageRecordData.IsClearedStage(1000); }, "the records did not arrive");
  EXPECT_EQ(RequestsTo(ApiType::Stages), 1u);
  const auto& events = UserData::Instance().BattleEventData.AvailableEventStageList();
  ASSERT_FALSE(events.empty()) << "the weekly event the server names";
  EXPECT_EQ(events[0].EventId, 1);
  BattleTopView& view = View();
  EXPECT_TRUE(Enabled(view.TransitionToExchangeEventStageSelectButton));
  EXPECT_FALSE(Shown(view._exchangeUnavailableCover));
  // The clock stands before the ranking's battle end, so the countdown shows; the confirmation
  // takes its place after that end.
  EXPECT_TRUE(Shown(view._rankingRemainingTimeRoot));
  EXPECT_FALSE(Shown(view._rankingConfirmationRoot));
  EXPECT_TRUE(ScreenLooksRight("BattleTop"));
  EXPECT_TRUE(ScreenLooksRight("BattleTop-tall", 1440, 3200));
}

TEST_F(BattleTopScreen, BackFromTheBattleEventListItSendsNoStages) {
  OpenScreen<BattleEventTopModel>(SceneName::BattleEventTop);
  auto& list = *dynamic_cast<BattleEventTopView*>(SceneLoader::CurrentSceneView());
  Tap(list.TransitionToBattleTopButton);
  ui.WaitForScene(SceneName::BattleTop);
  // Gives a late request time to show up; checking the count at once could pass too early.
  Step(30);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(BattleTopScreen, TheExchangeButtonByTheEventsBattleEnd) {
  SetNow(kExchangeBattleEnd);
  BattleTopView& view = Open(false);
  EXPECT_TRUE(Enabled(view.TransitionToExchangeEventStageSelectButton)) << "the end itself still counts";
  // Zero seconds are left, yet the event is still open: the text reaches 0m before the button
  // closes one second later.
  EXPECT_EQ(Text(view._exchangeRemainingTimeText), "0m left");

  SetNow(kExchangeBattleEnd + 1);
  // The screen is opened anew because the button's state is worked out on entry, and the earlier
  // view does not stand for the new clock.
  BattleTopView& later = Open(false);
  EXPECT_FALSE(Enabled(later.TransitionToExchangeEventStageSelectButton));
  EXPECT_TRUE(Shown(later._exchangeUnavailableCover));
  EXPECT_FALSE(Shown(later._exchangeRemainingTimeRoot));
  EXPECT_TRUE(ScreenLooksRight("BattleTop-no-exchange"));
}

TEST_F(BattleTopScreen, TheRemainingTimeReadsInMinutesBelowAnHourAndNeverBelowZero) {
  struct Case {
    int64_t left;
    std::string text;
  };
  // Units are cut off, not rounded: 3599 seconds are 59 whole minutes, 3600 make the first hour,
  // 59 give no whole minute, and a time already 30 seconds past reads as zero.
  for (const Case& c : std::vector<Case>{{3599, "59m left"}, {3600, "1h left"}, {59, "0m left"}, {-30, "0m left"}}) {
    SetNow(kNow);
    EXPECT_EQ(BattleTopView::RemainingTimeText(kNow + c.left), c.text) << c.left;
  }
  // The countdown runs to the battle end. Measured to the ranking end, three days later, the same
  // moment would read as more than 72 hours.
  SetNow(kRankingBattleEnd - 3599);
  EXPECT_EQ(Text(Open(false)._rankingRemainingTimeText), "59m left");
}

// The button was enabled when the screen opened ten seconds before the end and is not refreshed,
// so the tap itself has to check the time again.
TEST_F(BattleTopScreen, AnExchangeEventThatEndedWhileTheScreenStayedOpenGetsTheExpiryPopup) {
  SetNow(kExchangeBattleEnd - 10);
  BattleTopView& view = Open(false);
  SetNow(kExchangeBattleEnd + 1);
  Tap(view.TransitionToExchangeEventStageSelectButton);
  WaitForPopup();
  EXPECT_EQ(ShownPopups().at(0), std::make_pair(LocalizedString::Get("bt_expire_title"), LocalizedString::Get("bt_expire_body")));
  TapOk();
  // The expired event is turned away on the client, before any request is sent.
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Stack().back(), SceneName::BattleTop);
}

TEST_F(BattleTopScreen, TheExchangeButtonOpensTheListOfTheEventTheServerNames) {
  AnswerSample(ApiType::ExchangeEventStages, "ExchangeEventStages");
  BattleTopView& view = Open(false);
  Tap(view.TransitionToExchangeEventStageSelectButton);
  WaitForSceneReal(SceneName::ExchangeEventStageSelect);
  EXPECT_EQ(dynamic_cast<ExchangeEventStageSelectModel*>(SceneLoader::CurrentSceneModel())->ExchangeShopEventId(), 1);
  // The stages were not fetched on opening, so this record can have come with the exchange event
  // answer alone.
  EXPECT_TRUE(UserData::Instance().StageRecordData.IsClearedStage(1000));
}

TEST_F(BattleTopScreen, AServerThatNamesNoExchangeEventLeavesThePlayerHere) {
  Answer(ApiType::ExchangeEventStages, 200,
         R"({"exchange_event_stage_records":[{"id":4001,"time":30,"challenge":1}],"available_exchange_event":null})");
  BattleTopView& view = Open(false);
  Tap(view.TransitionToExchangeEventStageSelectButton);
  // The record is stored even though no event is named. Waiting for it proves the answer was
  // handled, and the steps after it leave time for an unwanted scene change.
  WaitFor([&] { return UserData::Instance().StageRecordData.IsClearedStage(4001); }, "no answer");
  Step(30);
  EXPECT_EQ(Stack().back(), SceneName::BattleTop);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(BattleTopScreen, ARankingBetweenItsBattleEndAndItsEndShowsTheConfirmationAndStillLeadsToItsList) {
  SetNow(kRankingBattleEnd + 1);
  AnswerSample(ApiType::RankingEventStages, "RankingEventStages");
  BattleTopView& view = Open(false);
  // One second past the battle end, the countdown gives way to the confirmation, and the button
  // stays uncovered because the ranking itself is still held.
  EXPECT_TRUE(Shown(view._rankingConfirmationRoot));
  EXPECT_FALSE(Shown(view._rankingRemainingTimeRoot));
  EXPECT_FALSE(Shown(view._rankingUnavailableCover));
  EXPECT_TRUE(ScreenLooksRight("BattleTop-ranking-over"));
  Tap(view.TransitionToRankingEventStageSelectButton);
  WaitForSceneReal(SceneName::RankingEventStageSelect);
  const auto& event = dynamic_cast<RankingEventStageSelectModel*>(SceneLoader::CurrentSceneModel())->RankingEvent();
  // Fatal, because the lines below dereference the event.
  ASSERT_TRUE(event);
  EXPECT_EQ(event->RankingEventId, 1);
  EXPECT_EQ(event->TotalScore, 245000);
  EXPECT_EQ(event->CurrentRank, 17);
}

TEST_F(BattleTopScreen, WithoutARankingEventItsButtonIsCovered) {
  SetNow(kRankingEnd + 1);
  BattleTopView& view = Open(false);
  EXPECT_TRUE(Shown(view._rankingUnavailableCover));
  EXPECT_FALSE(Enabled(view.TransitionToRankingEventStageSelectButton));
  // The model holds no id at all, rather than a zero or the id of the ended event.
  EXPECT_EQ(Model().HeldRankingEventId, std::nullopt);
}

TEST_F(BattleTopScreen, AFailedStagesFetchKeepsTheRecordsAsTheyWere) {
  // Replaces the sample answer routed in SetUp, and has to do so before the screen opens and
  // fetches.
  Answer(ApiType::Stages, 500, SampleAnswer("Error"));
  Open();
  WaitForPopup();
  TapOk();
  // Still one request after the popup is confirmed: OK closes it without trying again.
  EXPECT_EQ(RequestsTo(ApiType::Stages), 1u);
  EXPECT_FALSE(UserData::Instance().StageRecordData.IsClearedStage(1000));
  EXPECT_TRUE(UserData::Instance().BattleEventData.AvailableEventStageList().empty());
}

TEST_F(BattleTopScreen, InTheTutorialItGuidesThenLetsOnlyTheRegularStagesThrough) {
  UserData::Instance().TutorialData.IsTutorialCompleted = false;
  // The progress has to be set before the transition, since entering the screen moves it from
  // FinishCraft to SecondBattleTop and opens the guide.
  UserData::Instance().TutorialData.Progress = TutorialProgress::FinishCraft;
  Loader().TransitionScene(SceneName::BattleTop);
  ui.WaitForScene(SceneName::TutorialGuide);
  EXPECT_EQ(UserData::Instance().TutorialData.Progress, TutorialProgress::SecondBattleTop);
  // No button is bound while the guide is up; the binding checked further down follows once it has
  // closed.
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
  auto& guide = *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
  // The bound of ten taps makes a guide that never closes fail at the wait below instead of
  // looping forever.
  for (int i = 0; i < 10 && Stack().back() == SceneName::TutorialGuide; ++i) {
    ui.Tap(guide.ProceedButton->gameObject());
    ui.WaitIdle();
  }
  ui.WaitForScene(SceneName::BattleTop);
  BattleTopView& view = View();
  EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), view.TransitionToStageSelectButton.Get());
  EXPECT_TRUE(GlobalCanvas::Instance()->_tutorialLayer->_highlightRoot->gameObject().activeSelf());
  // Taps a position and not the button itself, so whatever lies over it receives the tap, as a
  // player's finger would find it.
  ui.TapAt(UiDriver::CenterOf(view.TransitionToEventBattleTopButton->gameObject()));
  ui.WaitIdle();
  EXPECT_EQ(Stack().back(), SceneName::BattleTop) << "another button is covered";
  EXPECT_EQ(server.RequestCount(), 0u) << "nothing is fetched in the tutorial";
}

}  // namespace
}  // namespace Vantor::testing
