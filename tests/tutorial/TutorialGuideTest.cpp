/*
 * Drives the tutorial guide through taps and checks its texts, its skip popup and the scenes it
 * leaves behind. The player's progress chooses both the texts shown and the question the popup
 * asks. Reading to the last text closes the guide and leaves progress alone, while a skip moves
 * progress on and loads the home screen. Skips in the first two parts make no request; completing
 * the tutorial posts to the loopback server. The last test compares screenshots instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/HttpTestServer.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/ApiTestSupport.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenFixture.h"
#include "player/UserData.h"
#include "text/TestTexts.h"
#include "tutorial/TutorialGuideModel.h"
#include "tutorial/TutorialGuideView.h"
#include "util/Settings.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// Allows numbers that may have no enumerator of their own, such as 7999, which the tests at the
// borders between parts need.
TutorialProgress At(int32_t value) { return static_cast<TutorialProgress>(value); }

// Message keys are built from the checkpoint's number and a count from 1, and reading stops at the
// first missing count. Checkpoint 4000 therefore shows three texts, and its fifth is cut off by
// the missing fourth.
const TestTexts::Texts kTexts{
    {"es_ok", "OK"},
    {"api_error_title", "Error"},
    {"api_error_connection", "No connection"},
    {"co_skip", "Skip"},
    {"co_cancel", "Cancel"},
    {"tg_skip_all", "Skip everything"},
    {"tg_skip_body_1", "Skip part one?"},
    {"tg_skip_body_2", "Skip part two?"},
    {"tg_skip_body_3", "Skip part three?"},
    {"tg_message_4000_1", "Your deck has two members."},
    {"tg_message_4000_2", "Add the card you drew."},
    {"tg_message_4000_3", "Tap the third slot."},
    // After a gap: never reached.
    {"tg_message_4000_5", "unreachable"},
    {"tg_message_1000_1", "Draw a card"},
    {"tg_message_7000_1", "You won"},
    {"tg_message_9000_1", "Now the workshop"},
    {"tg_message_12000_1", "Send a party out"},
    {"tg_message_17000_1", "Craft again"},
    {"tg_message_7999_1", "just before the first point"},
    {"tg_message_8000_1", "at the first point"},
    {"tg_message_15999_1", "just before the second point"},
    {"tg_message_16000_1", "at the second point"},
    {"tg_message_10000000_1", "the end"},
};

// The guide over the plain screen, in a tutorial that is not completed, with the game server on
// a loopback test server.
class TutorialGuideTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    texts_.emplace(kTexts);
    // Starts from a copy of the settings in force, so just the address and the timeout differ
    // while the test runs.
    Settings settings = Settings::Current();
    settings.production.api = server.Url("/");
    settings.apiTimeoutSeconds = 5;
    settings_.emplace(std::move(settings));
    // UserData is shared by the whole process, so an earlier test may have left the tutorial
    // completed.
    UserData::Instance().TutorialData.IsTutorialCompleted = false;
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, and before the base class takes the screen down.
    settings_.reset();
    texts_.reset();
    ScreenFixture::TearDown();
  }

  // Returns a reference into the shared user data, so a test can set the checkpoint by assignment.
  static TutorialProgress& Progress() { return UserData::Instance().TutorialData.Progress; }
  // Looks the view up on each call, because closing and reopening the guide puts another view in
  // its place.
  static TutorialGuideView& Guide() {
    return *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
  }
  static std::string Message() { return Guide()._messageText->text; }
  static bool GuideOpen() { return Stack().back() == SceneName::TutorialGuide; }

  // Opens the guide as a screen's step does, at the checkpoint.
  void OpenGuideAt(TutorialProgress progress) {
    // Progress has to be set before the scene is added, since the guide takes its texts from it as
    // it opens.
    Progress() = progress;
    SceneLoader::CurrentSceneModel()->AddTutorialGuideScene();
    ui.WaitForScene(SceneName::TutorialGuide);
  }
  void OpenSkipPopup() {
    ui.Tap(Guide().ShowSkipPopupButton->gameObject());
    // Waits for the popup to settle, so that the next tap meets its buttons.
    ui.WaitIdle();
  }
  // Returns right after the tap; the caller waits for whichever scene the skip leads to.
  void Skip() {
    OpenSkipPopup();
    ui.Tap(Guide().SkipButton->gameObject());
  }
  void SkipAll() {
    OpenSkipPopup();
    ui.Tap(Guide().SkipAllButton->gameObject());
  }

  // The settings point at this server, and TearDown drops them before it is destroyed.
  HttpTestServer server;

 private:
  std::optional<TestTexts> texts_;
  std::optional<ScopedSettings> settings_;
};

TEST_F(TutorialGuideTest, AtSelectMemberTheCheckpointsTextsComeInTurnAndTheGuideClosesAfterTheLast) {
  OpenGuideAt(TutorialProgress::SelectMember);
  EXPECT_EQ(Message(), "Your deck has two members.");
  ui.Tap(Guide().ProceedButton->gameObject());
  EXPECT_EQ(Message(), "Add the card you drew.");
  // Anywhere on the screen goes on, not only the message window.
  ui.TapAt({60, 600});
  EXPECT_EQ(Message(), "Tap the third slot.");
  EXPECT_TRUE(GuideOpen());
  ui.Tap(Guide().ProceedButton->gameObject());
  ui.WaitForScene("Screen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  EXPECT_EQ(Progress(), TutorialProgress::SelectMember) << "reading the texts moves nothing on";
  EXPECT_EQ(server.RequestCount(), 0u);
}

// A checkpoint whose first text the table lacks would otherwise show the key itself.
TEST_F(TutorialGuideTest, ACheckpointWithoutTextsClosesTheGuideAtOnce) {
  for (TutorialProgress checkpoint : {TutorialProgress::MemberSelected, TutorialProgress::CloseRecipeDetail}) {
    SCOPED_TRACE(static_cast<int32_t>(checkpoint));
    Progress() = checkpoint;
    SceneLoader::CurrentSceneModel()->AddTutorialGuideScene();
    // Waits until the guide has really been put on the stack. Screen is still on top just after
    // the request, so waiting for it alone could succeed before the guide had opened.
    ASSERT_TRUE(StepUntil([] { return !SceneLoader::Instance().IsTransitioning() && Stack().size() == 2; }));
    ui.WaitForScene("Screen");
    EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  }
}

TEST_F(TutorialGuideTest, TheSkipTextTellsThePartOfTheTutorialTheSkipLeaves) {
  struct Case {
    int32_t progress;
    std::string text;
  };
  // The values sit on both sides of each border: 7999 still belongs to the first part and 8000 to
  // the second, and likewise 15999 and 16000. The last one stands for the far end of the tutorial.
  const Case cases[] = {
      {1000, "Skip part one?"},     {7999, "Skip part one?"},       {8000, "Skip part two?"},
      {15999, "Skip part two?"},    {16000, "Skip part three?"},    {10000000, "Skip part three?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    OpenGuideAt(At(c.progress));
    EXPECT_FALSE(Guide()._skipPopupRoot->gameObject().activeSelf()) << "the popup waits for the skip button";
    OpenSkipPopup();
    EXPECT_EQ(Guide()._skipMessageText->text, c.text);
    ui.Tap(Guide().SkipCancelButton->gameObject());
    ui.WaitIdle();
    // Every checkpoint in this table has exactly one text, so one tap closes the guide and leaves
    // Screen ready for the next case. A second text would leave the guide open and stall the wait.
    ui.Tap(Guide().ProceedButton->gameObject());
    ui.WaitForScene("Screen");
  }
}

TEST_F(TutorialGuideTest, TheSkipPopupsCancelKeepsTheGuideWhereItWas) {
  OpenGuideAt(TutorialProgress::SelectMember);
  // Moves on to the second text first, so that a guide restarted by the popup would show the first
  // one again and be noticed.
  ui.Tap(Guide().ProceedButton->gameObject());
  OpenSkipPopup();
  EXPECT_TRUE(Guide()._skipPopupBlocker->activeSelf());
  // The blocker under the popup takes a tap beside it: the guide does not go on.
  ui.TapAt({60, 600});
  ui.WaitIdle();
  EXPECT_EQ(Message(), "Add the card you drew.");

  ui.Tap(Guide().SkipCancelButton->gameObject());
  ui.WaitIdle();
  EXPECT_FALSE(Guide()._skipPopupRoot->gameObject().activeSelf());
  EXPECT_FALSE(Guide()._skipPopupBlocker->activeSelf());
  EXPECT_TRUE(GuideOpen());
  EXPECT_EQ(Progress(), TutorialProgress::SelectMember);
  EXPECT_EQ(Message(), "Add the card you drew.");
  // The third text follows, so neither the tap on the blocker nor the cancel was counted as a
  // step.
  ui.Tap(Guide().ProceedButton->gameObject());
  EXPECT_EQ(Message(), "Tap the third slot.");

  // And it opens again.
  OpenSkipPopup();
  EXPECT_TRUE(Guide()._skipPopupRoot->gameObject().activeSelf());
  EXPECT_EQ(server.RequestCount(), 0u);
}

// A skip loads the home screen alone: the screen under the guide hears no child close, so the
// first battle opens none of its story scenes.
TEST_F(TutorialGuideTest, SkipInTheFirstPartGoesHomeAtTheFirstPointWhichGuidesOnToTheWorkshop) {
  OpenGuideAt(TutorialProgress::WonFirstBattle);
  // Drops what was logged while the guide opened, so the count below covers the skip alone.
  Log().clear();
  Skip();
  ui.WaitForScene(SceneName::TutorialGuide);
  // The guide on top is a new one that home opened, with home in place of Screen beneath it.
  EXPECT_EQ(Stack(), (std::vector<std::string>{SceneName::Home, SceneName::TutorialGuide}));
  EXPECT_EQ(Progress(), TutorialProgress::FirstCraftTransition) << "home found 8000 and wrote 9000";
  EXPECT_EQ(Message(), "Now the workshop");
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "Screen:After(true)"), 0);
  ui.Tap(Guide().ProceedButton->gameObject());
  ui.WaitForScene(SceneName::Home);
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(TutorialGuideTest, SkipInTheSecondPartGoesHomeAtTheSecondPoint) {
  OpenGuideAt(TutorialProgress::ExecuteExploration);
  Skip();
  ui.WaitForScene(SceneName::Home);
  // Home stays alone here, unlike after a skip in the first part, where it opens the next guide at
  // once.
  EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
  EXPECT_EQ(Progress(), TutorialProgress::ConfirmedExplorationReward);
  EXPECT_FALSE(UserData::Instance().TutorialData.IsTutorialCompleted);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(TutorialGuideTest, SkipInTheLastPartAndSkipAllAnywhereCompleteTheTutorialAndGoHome) {
  // Completing the tutorial asks the server, so this test needs an answer ready for that call.
  server.Route("POST", PathOf(ApiType::TutorialComplete), Json(200, R"({"tutorial_completed":true})"));
  struct Case {
    const char* name;
    TutorialProgress progress;
    bool all;
  };
  const Case cases[] = {
      {"skip at RetryCraft", TutorialProgress::RetryCraft, false},
      {"skip-all at TransitionToGacha", TutorialProgress::TransitionToGacha, true},
      {"skip-all at WonFirstBattle", TutorialProgress::WonFirstBattle, true},
      {"skip-all at ExecuteExploration", TutorialProgress::ExecuteExploration, true},
      {"skip-all at RetryCraft", TutorialProgress::RetryCraft, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before completed the tutorial and ended on home, so both the flag and the scene are
    // put back before the guide can open again.
    UserData::Instance().TutorialData.UpdateFromServer(false);
    Loader().TransitionScene("Screen");
    ui.WaitForScene("Screen");
    // Home sent requests of its own at the end of the previous case; without this they would take
    // the places checked below.
    server.ClearRequests();
    OpenGuideAt(c.progress);
    if (c.all) SkipAll();
    else Skip();
    ui.WaitForScene(SceneName::Home);
    EXPECT_EQ(Stack(), std::vector<std::string>{SceneName::Home});
    // Then the home, the tutorial over, checks its notice and asks for its state.
    ASSERT_GE(server.RequestCount(), 1u);
    // With the check on the first request, this means exactly one POST per case, sent before
    // anything home asks for.
    for (size_t i = 1; i < server.RequestCount(); ++i) EXPECT_NE(server.Requests()[i].method, "POST");
    EXPECT_EQ(server.Requests()[0].method, "POST");
    EXPECT_EQ(server.Requests()[0].path, PathOf(ApiType::TutorialComplete));
    EXPECT_EQ(server.Requests()[0].body, "{}");
    EXPECT_TRUE(UserData::Instance().TutorialData.IsTutorialCompleted);
    // No button may stay bound to the tutorial once it is over.
    EXPECT_EQ(BlockMultiTouchButton::TutorialBoundButton(), nullptr);
  }
}

// What a player sees: the guide over the home screen, then with its skip popup open.
class TutorialGuideScreenTest : public ScreenFixture {
 protected:
  // Unlike the fixture above, this one replaces neither texts nor settings, so the pictures show
  // those the base fixture provides.
  void SetUp() override {
    ScreenFixture::SetUp();
    UserData::Instance().TutorialData.IsTutorialCompleted = false;
  }
};

TEST_F(TutorialGuideScreenTest, TheGuideAndItsSkipPopupLookRight) {
  Loader().TransitionScene(SceneName::Home);
  // Home opens the guide by itself while the tutorial is not completed.
  ui.WaitForScene(SceneName::TutorialGuide);
  // The reference can be kept because the guide stays open until the end of the test.
  TutorialGuideView& guide = *UiDriver::Get("TutorialGuide/TutorialGuide").GetComponent<TutorialGuideView>();
  // Rules out an empty message window before any picture is compared.
  EXPECT_FALSE(guide._messageText->text.empty());
  EXPECT_TRUE(ScreenLooksRight("TutorialGuide"));
  EXPECT_TRUE(ScreenLooksRight("TutorialGuideTall", 1080, 2400));
  ui.Tap(guide.ShowSkipPopupButton->gameObject());
  ui.WaitIdle();
  EXPECT_TRUE(ScreenLooksRight("TutorialGuideSkipPopup"));
}

}  // namespace
}  // namespace Vantor::testing
