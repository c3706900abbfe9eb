/*
 * Runs the home screen against a scripted server and checks what it shows by itself, in what
 * order, and when it holds back. A test usually shapes the `home` answer, puts it on its route
 * with AnswerHome, sets the flags it depends on in UserData, opens the home and steps frames until
 * something shows. UserData::Instance() is shared with the screen, so it serves both to set up a
 * case and to read its result. Closing a child scene starts the chain again, which several tests
 * use to get a second run without reopening the home. The later tests cover slow, failing and
 * unreadable answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalSaveData.h"
#include "engine/core/Time.h"
#include "home/HomeTestSupport.h"
#include "menu/WebViewModel.h"
#include "rewards/LoginBonusModel.h"
#include "text/LocalizedString.h"

namespace Vantor::testing {
namespace {

using engine::testing::ScriptedResponse;

class HomeChainTest : public HomeScreenFixture {
 protected:
  // Changes the `home` member alone, so it has to come before the AnswerHome that serves it. The
  // entries share login_bonus_id 1, which leaves the pool id to tell them apart.
  void GrantLoginBonuses(std::vector<int32_t> poolIds) {
    std::vector<Res::Definition::LoginBonusReward> bonuses;
    for (int32_t id : poolIds) bonuses.push_back({.bonus_pool_id = id, .login_bonus_id = 1});
    home.login_bonuses = bonuses;
  }
  static bool MissionExplanationShown() {
    const auto& shown = UserData::Instance().ShownAdditionalTutorialList;
    return std::find(shown.begin(), shown.end(), AdditionalTutorial::Type::Mission) != shown.end();
  }
};

TEST_F(HomeChainTest, LoginBonusesInAnswerOrderThenTheChangedNoticeThenTheReviewThenTheMissionExplanation) {
  GrantLoginBonuses({3, 9, 1});
  home.bastion_level = 3;
  // Both are preconditions: a review already asked for, or a Mission entry already in the list,
  // would take that step out of the chain and the later waits would find nothing.
  UserData::Instance().HasRequestedReview = false;
  UserData::Instance().ShownAdditionalTutorialList.clear();
  AnswerHome();
  AnswerNotice(Modified("Tue, 29 Dec 2026 09:00:00 GMT"));
  Loader().TransitionScene(SceneName::Home);

  // 3, 9, 1 is neither rising nor falling, so a chain that sorted the bonuses by pool id would
  // fail here.
  for (int32_t poolId : {3, 9, 1}) {
    SCOPED_TRACE(poolId);
    AwaitScene(SceneName::LoginBonus);
    EXPECT_EQ(Top<LoginBonusModel>().BonusPoolId(), poolId);
    EXPECT_FALSE(View()._mainUiRoot->activeSelf()) << "the home's controls hide under a child";
    EXPECT_TRUE(PopupTitles().empty());
    if (poolId == 3) {
      EXPECT_TRUE(ScreenLooksRight("Home-LoginBonus"));
    }
    // The next bonus opens as a result of this close, so the loop has to close one before it can
    // wait for another.
    CloseTop();
  }
  AwaitScene(SceneName::WebView);
  EXPECT_EQ(Top<WebViewModel>().Title(), LocalizedString::Get("es_wb_nt_title"));
  EXPECT_EQ(Top<WebViewModel>().Url(), UrlManager::LocalizedNotice(UserData::CurrentLanguageSuffix()));
  EXPECT_EQ(UserData::Instance().NoticeLastModifiedAt, "Tue, 29 Dec 2026 09:00:00 GMT");
  // The notice page ends its run of the chain. The review has to wait until closing the page
  // starts the next one, so the flag is still false while the page is up.
  EXPECT_FALSE(UserData::Instance().HasRequestedReview) << "not in the same run as the notice";
  CloseTop();

  // The review: asked once per player data, the flag saved before the popup opens.
  ASSERT_TRUE(StepUntilReal([] { return !PopupTitles().empty(); }));
  EXPECT_EQ(PopupTitles(), std::vector<std::string>{LocalizedString::Get("co_review_confirm_title")});
  EXPECT_TRUE(UserData::Instance().HasRequestedReview);
  // Reads the stored text back, since the flag in memory would look the same if nothing had been
  // saved. The search expects the key and value with no space between them.
  const auto saved = LocalSaveData::LoadAsString(UserData::SaveKey);
  ASSERT_TRUE(saved.ok());
  EXPECT_NE(saved.value().find("\"has_requested_review\":true"), std::string::npos) << "saved";
  // The review is a popup and not a scene, so the stack still holds the home alone.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  EXPECT_FALSE(MissionExplanationShown()) << "the review's popup runs no chain";

  // A later run of the chain: the mission explanation, once.
  Loader().TransitionScene("Screen", {}, engine::LoadSceneMode::Additive);
  // The additive scene lies on top of the home, and closing it gives the chain the run in which
  // the explanation is due.
  AwaitScene("Screen");
  CloseTop();
  Step(30);
  EXPECT_TRUE(MissionExplanationShown());
  // The whole sequence of children costs one notice check and one Home call: a child's close runs
  // the chain again but repeats neither request.
  EXPECT_EQ(NoticeChecks(), 1u);
  EXPECT_EQ(RequestsTo(ApiType::Home), 1u);
}

TEST_F(HomeChainTest, TheReviewIsAskedFromBastionLevelThreeOnlyAndOnlyOnce) {
  struct Case {
    int32_t level;
    bool askedBefore;
    bool asks;
  };
  // Levels 2 and 3 sit on either side of the limit, and 40 shows there is no upper one. The last
  // case differs from the third in the flag alone, so the flag is what stops the popup.
  for (const Case c : {Case{2, false, false}, Case{3, false, true}, Case{40, false, true}, Case{40, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.askedBefore ? ", asked before" : ""));
    home.bastion_level = c.level;
    UserData::Instance().HasRequestedReview = c.askedBefore;
    AnswerHome();
    OpenHome();
    // Thirty frames give a popup time to appear; without them a count of 0 would prove nothing.
    Step(30);
    EXPECT_EQ(PopupTitles().size(), c.asks ? 1u : 0u);
    // The flag ends true if the review was asked now or earlier. At level 2 it has to stay false,
    // or the player would never be asked on reaching level 3.
    EXPECT_EQ(UserData::Instance().HasRequestedReview, c.asks || c.askedBefore);
    // Leaves the home, so that the next case opens a new one that fetches the answer with its own
    // level.
    Loader().TransitionScene("Screen");
    AwaitScene("Screen");
  }
}

TEST_F(HomeChainTest, BeforeAnyHomeAnswerTheChainAsksNoReview) {
  UserData::Instance().HasRequestedReview = false;
  // The gate holds the response back, which keeps the home in the state between sending its call
  // and getting the answer.
  auto gate = std::make_shared<engine::testing::AnswerGate>();
  ScriptedResponse held = Json(200, engine::json::Write(home));
  held.gate = gate;
  server.Route("GET", PathOf(ApiType::Home), held);
  Loader().TransitionScene(SceneName::Home);
  // Waits until the server has the request, so the chain below runs while the answer is pending
  // and not before the call was made.
  ASSERT_TRUE(StepUntilReal([&] { return RequestsTo(ApiType::Home) == 1; }));
  Loader().TransitionScene("Screen", {}, engine::LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntilReal([] { return Stack().back() == "Screen" && !Loader().IsTransitioning(); }));
  // The close runs the chain with no bastion level known. The missing level must count as no
  // reason to ask, and the flag must stay untouched for a later run.
  CloseTop();
  Step(30);
  EXPECT_FALSE(UserData::Instance().BastionLevel().has_value());
  EXPECT_FALSE(UserData::Instance().HasRequestedReview);
  EXPECT_TRUE(PopupTitles().empty());
  EXPECT_TRUE(View()._loadingView->gameObject().activeSelf()) << "no answer yet";
  // Opened after the expectations, so that they see a home without its answer.
  gate->Open();
}

TEST_F(HomeChainTest, TheNoticePageOpensOnlyForANewNonEmptyLastModified) {
  struct Case {
    std::string name;
    std::optional<ScriptedResponse> answer;  // none: no route, 404
    bool opens;
  };
  ScriptedResponse dropped = ScriptedResponse::Text(200, "");
  dropped.drop = true;
  ScriptedResponse missing = ScriptedResponse::Text(200, "");
  ScriptedResponse empty = Modified("");
  // Carries a date that differs from the stored one, so the 404 status alone has to keep the page
  // shut.
  ScriptedResponse notFound = Modified("Wed, 30 Dec 2026 09:00:00 GMT");
  notFound.status = 404;
  const Case cases[] = {
      {"equal", Modified("Mon, 28 Dec 2026 09:00:00 GMT"), false},
      {"missing", missing, false},
      {"empty", empty, false},
      {"not found", notFound, false},
      {"no route", std::nullopt, false},
      {"no network", dropped, false},
      {"another", Modified("Tue, 29 Dec 2026 09:00:00 GMT"), true},
  };
  AnswerHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the route back to 404 first, so that a case without an answer does not inherit the one
    // before it.
    server.Route("HEAD", NoticePath(), ScriptedResponse::Text(404, ""));
    if (c.answer) AnswerNotice(*c.answer);
    // The stored date is the one the "equal" case answers with. Setting it per case keeps an
    // earlier case from deciding a later one.
    UserData::Instance().NoticeLastModifiedAt = "Mon, 28 Dec 2026 09:00:00 GMT";
    OpenHome();
    Step(10);
    EXPECT_EQ(Stack().back(), c.opens ? SceneName::WebView : SceneName::Home);
    // The stored date moves together with the page: a check that opens nothing has to leave the
    // old value for the next comparison.
    EXPECT_EQ(UserData::Instance().NoticeLastModifiedAt,
              c.opens ? "Tue, 29 Dec 2026 09:00:00 GMT" : "Mon, 28 Dec 2026 09:00:00 GMT");
    if (c.opens) {
      CloseTop();
      // Closing the page runs the chain again, and that run must not open the page a second time.
      Step(10);
      EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home}) << "once";
    }
    Loader().TransitionScene("Screen");
    AwaitScene("Screen");
  }
}

// The notice site takes the call time-out: one that never answers counts as no new notice, and
// the home goes on to its Home call, on the frame clock alone.
TEST_F(HomeChainTest, ANoticeSiteThatNeverAnswersTimesOutAsNoNewNotice) {
  auto gate = std::make_shared<engine::testing::AnswerGate>();
  ScriptedResponse held = Modified("Tue, 29 Dec 2026 09:00:00 GMT");
  held.gate = gate;
  AnswerNotice(held);
  AnswerHome();
  Loader().TransitionScene(SceneName::Home);
  ASSERT_TRUE(StepUntilReal([&] { return NoticeChecks() == 1; }));
  // Four frames of one second stay within the time-out and the two below go past it, so it has to
  // fall after the fourth second and by the sixth.
  Step(4, 1.0);
  EXPECT_TRUE(GlobalCanvas::IsBlocking()) << "within the time-out the check still holds the screen";
  // The Home call waits for the notice check to end, so none may be out yet.
  EXPECT_EQ(RequestsTo(ApiType::Home), 0u);
  Step(2, 1.0);
  // Within a real second, long before the transfer's own time-out of five.
  ASSERT_TRUE(StepUntilReal([&] { return RequestsTo(ApiType::Home) == 1; }, 1.0)) << "the Home call follows";
  ASSERT_TRUE(StepUntilReal([] { return !View()._loadingView->gameObject().activeSelf(); }));
  Step(10);
  EXPECT_FALSE(GlobalCanvas::IsBlocking()) << "the check let go of the blocker";
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home}) << "no notice page";
  // No answer came, so no date is stored and a later check can still find the notice new.
  EXPECT_FALSE(UserData::Instance().NoticeLastModifiedAt.has_value());
  gate->Open();
}

// The check's hold falls with the screen: leaving the home while the site is silent frees the
// input and sends no Home call.
TEST_F(HomeChainTest, LeavingTheHomeDuringTheNoticeCheckReleasesTheBlocker) {
  auto gate = std::make_shared<engine::testing::AnswerGate>();
  ScriptedResponse held = Modified("Tue, 29 Dec 2026 09:00:00 GMT");
  held.gate = gate;
  AnswerNotice(held);
  AnswerHome();
  Loader().TransitionScene(SceneName::Home);
  ASSERT_TRUE(StepUntilReal([&] { return NoticeChecks() == 1; }));
  Step(2);
  EXPECT_TRUE(GlobalCanvas::IsBlocking());
  Loader().TransitionScene("Screen");
  AwaitScene("Screen");
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
  // The answer arrives after the home is gone. Ten one-second frames then give it the chance to do
  // harm: it must neither store its date nor set off the Home call.
  gate->Open();
  Step(10, 1.0);
  EXPECT_EQ(RequestsTo(ApiType::Home), 0u);
  EXPECT_FALSE(UserData::Instance().NoticeLastModifiedAt.has_value());
}

TEST_F(HomeChainTest, AFailedHomeCallKeepsTheLoadingViewAndOkSendsItAgainAsOftenAsItFails) {
  // The handler counts through a reference, so the test sees each request as it arrives. Calls 1
  // and 2 get a 500, call 3 the real answer.
  int calls = 0;
  const std::string answer = engine::json::Write(home);
  server.Route("GET", PathOf(ApiType::Home), [&calls, answer](const engine::testing::RecordedRequest&) {
    return ++calls <= 2 ? Json(500, SampleAnswer("Error")) : Json(200, answer);
  });
  Loader().TransitionScene(SceneName::Home);
  for (int failure = 1; failure <= 2; ++failure) {
    SCOPED_TRACE(failure);
    ASSERT_TRUE(StepUntilReal([] { return PopupTitles().size() == 1; }));
    Step(30);
    EXPECT_TRUE(View()._loadingView->gameObject().activeSelf());
    EXPECT_EQ(View()._playerBastionLevelText->text, "") << "nothing applied";
    ui.Tap(engine::testing::UiDriver::FindAll<CommonPopup>().front()->_okButton->gameObject());
    // Each tap has to bring one more request: after failure 1 the count is 2, after failure 2 it
    // is 3, and that one succeeds.
    ASSERT_TRUE(StepUntilReal([&] { return calls == failure + 1; }));
  }
  ASSERT_TRUE(StepUntilReal([] { return !View()._loadingView->gameObject().activeSelf(); }));
  EXPECT_EQ(View()._playerBastionLevelText->text, "005");
  EXPECT_EQ(calls, 3);
}

// A 200 whose body is no Home answer fails like a broken exchange instead of leaving the loading
// view up for good.
TEST_F(HomeChainTest, AnUnreadableHomeAnswerShowsTheErrorAndOkAsksAgain) {
  int calls = 0;
  const std::string answer = engine::json::Write(home);
  server.Route("GET", PathOf(ApiType::Home), [&calls, answer](const engine::testing::RecordedRequest&) {
    // The body is well-formed JSON under a 200, but `now` holds text where the Home answer has a
    // number, so reading the answer is what fails.
    return ++calls == 1 ? Json(200, R"({"now":"soon"})") : Json(200, answer);
  });
  Loader().TransitionScene(SceneName::Home);
  ASSERT_TRUE(StepUntilReal([] { return PopupTitles().size() == 1; }));
  Step(30);
  EXPECT_TRUE(View()._loadingView->gameObject().activeSelf());
  ui.Tap(engine::testing::UiDriver::FindAll<CommonPopup>().front()->_okButton->gameObject());
  ASSERT_TRUE(StepUntilReal([] { return !View()._loadingView->gameObject().activeSelf(); }));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(View()._playerBastionLevelText->text, "005");
}

// Only the home's own child refreshes it as it closes; a grandchild's close runs the chain alone.
TEST_F(HomeChainTest, AGrandchildsCloseRunsTheChainButRefreshesNoBadge) {
  AnswerHome();
  OpenHome();
  // The starting value: the badge has to keep this 2 through the grandchild's close.
  EXPECT_EQ(View()._giftTrayBadge->_count->text, "2");
  ui.Tap(View().AddMissionSceneButton->gameObject());
  AwaitScene(SceneName::Mission);
  Loader().TransitionScene("Screen", {}, engine::LoadSceneMode::Additive);
  AwaitScene("Screen");
  // Changed behind the screen's back, so the badge shows 7 only if the home reads the count again.
  // The list is cleared to give the chain something to leave a trace with.
  UserData::Instance().UnreceivedGiftCount = 7;
  UserData::Instance().ShownAdditionalTutorialList.clear();
  CloseTop();
  Step(30);
  EXPECT_EQ(View()._giftTrayBadge->_count->text, "2") << "not refreshed";
  EXPECT_FALSE(View()._mainUiRoot->activeSelf());
  const auto& shown = UserData::Instance().ShownAdditionalTutorialList;
  EXPECT_EQ(shown, std::vector<AdditionalTutorial::Type>{AdditionalTutorial::Type::Mission}) << "the chain ran";
  // This closes the Mission scene, the home's own child, so now the badge is refreshed and the
  // controls come back.
  CloseTop();
  Step(30);
  EXPECT_EQ(View()._giftTrayBadge->_count->text, "7");
  EXPECT_TRUE(View()._mainUiRoot->activeSelf());
}

}  // namespace
}  // namespace Vantor::testing
