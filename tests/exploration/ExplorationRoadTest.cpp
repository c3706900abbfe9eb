/*
 * Walks one exploration from the home screen to its reward against a test server. The answer for a
 * request is put on its route before the tap that sends it, and the server clock is moved forward
 * instead of waited for. The start answer sets the finish time, the clock reaching it brings up
 * the receive button, and a tap on that button sends the finish request.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/MasterData.h"
#include "exploration/ExplorationModel.h"
#include "exploration/ExplorationView.h"
#include "framework/SceneSwitchButtonUi.h"
#include "framework/SceneSwitchUi.h"
#include "home/HomeTestSupport.h"
#include "items/ItemIconUi.h"
#include "network/ServerTime.h"

namespace Vantor::testing {
namespace {

using engine::testing::UiDriver;

// Builds one status as JSON text; two of them joined by a comma fill the statuses list of an
// answer.
std::string Slot(int32_t place, int32_t level, int64_t finishedAt, bool started) {
  return "{\"id\":" + std::to_string(place) + ",\"level\":" + std::to_string(level) +
         ",\"members\":[],\"finished_at\":" + std::to_string(finishedAt) + ",\"started\":" + (started ? "true" : "false") +
         "}";
}

// From the real home over the test server: the navigation bar, the list, a start, the clock, a receive.
class ExplorationRoadTest : public HomeScreenFixture {
 protected:
  static ExplorationView& Exploration() { return *UiDriver::FindAll<ExplorationView>().front(); }
  // An ASSERT that fails here ends this helper but not the test that called it.
  void PressOkOfTheLastPopup() {
    auto popups = UiDriver::FindAll<CommonPopup>();
    ASSERT_FALSE(popups.empty());
    ui.Tap(popups.back()->_okButton->gameObject());
    ui.WaitIdle();
  }
};

TEST_F(ExplorationRoadTest, TheBarLeadsToTheListAndAStartedExplorationIsReceivedOnTheClock) {
  UserData::Instance().ShownAdditionalTutorialList.push_back(AdditionalTutorial::Type::Exploration);
  server.Route("GET", PathOf(ApiType::Explorations),
               Json(200, "{\"statuses\":[" + Slot(1, 5, 0, false) + "," + Slot(1, 5, 0, false) + "]}"));
  AnswerHome();
  OpenHome();
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  // The duration is read from the table, so the test follows a change in the data.
  const int32_t requiredSec = MasterData::Instance().ExplorablePoint()->ByID(1)->required_sec;

  ui.Tap(GlobalCanvas::CurrentSceneSwitchUi()->ExplorationButtonUi->Button->gameObject());
  AwaitScene(SceneName::Exploration);
  EXPECT_EQ(RequestsTo(ApiType::Explorations), 1u);
  ExplorationModel& model = Top<ExplorationModel>();
  ASSERT_EQ(model.StatusList().StatusList().size(), 2u);
  ASSERT_TRUE(Exploration().StartButton->gameObject().activeInHierarchy());

  const int64_t finish = now + requiredSec;
  // The answer lists both slots: the started one with the finish worked out above, the other still
  // idle with 0.
  server.Route("POST", PathOf(ApiType::ExplorationStart),
               Json(200, "{\"statuses\":[" + Slot(1, 5, finish, true) + "," + Slot(1, 5, 0, false) + "]}"));
  ui.Tap(Exploration().StartButton->gameObject());
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<CommonPopup>().empty(); }));
  ui.WaitIdle();
  PressOkOfTheLastPopup();
  EXPECT_TRUE(Exploration().SkipButton->gameObject().activeInHierarchy());
  // The idle slot's 0 is the smaller number but must not count as the earliest finish.
  EXPECT_EQ(UserData::Instance().EarliestExplorationFinishedAt, finish);

  // The clock lands exactly on the finish, which already counts as done; the steps after it let
  // the screen take notice.
  ServerTime::Instance().SetServerTime(finish);
  Step(40);
  ASSERT_TRUE(Exploration().ReceiveButton->gameObject().activeInHierarchy());
  EXPECT_EQ(RequestsTo(ApiType::ExplorationStart), 1u);
  EXPECT_EQ(RequestsTo(ApiType::ExplorationFinish), 0u) << "the clock alone finished it";

  std::string finished = SampleAnswer("ExplorationFinish");
  server.Route("POST", PathOf(ApiType::ExplorationFinish), Json(200, finished));
  ui.Tap(Exploration().ReceiveButton->gameObject());
  ASSERT_TRUE(StepUntilReal([] { return !UiDriver::FindAll<ExplorationCompletePopup>().empty(); }));
  ui.WaitIdle();
  auto complete = UiDriver::FindAll<ExplorationCompletePopup>();
  EXPECT_EQ(UiDriver::FindAll<ItemIconUi>(complete[0]->gameObject()).size(), 1u);
  EXPECT_EQ(UserData::Instance().ItemData.GetCount(3301), 4);
  EXPECT_TRUE(ScreenLooksRight("exploration-from-home-complete"));
}

}  // namespace
}  // namespace Vantor::testing
