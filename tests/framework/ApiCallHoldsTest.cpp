#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ApiTestSupport.h"
#include "engine/async/Scheduler.h"
#include "framework/Model.h"

namespace Vantor::testing {
namespace {

// A component whose routine makes a call, as a screen's part that can be hidden does.
class CallingPart : public engine::Component {};

class ApiCallHoldsTest : public ApiScreenFixture {
 protected:
  ApiCallHoldsTest() : ApiScreenFixture(TestTexts::Texts{{"es_ok", "OK"}, {"api_error_title", "Error"}}) {}

  // Starts the call as a routine of a part and runs frames until the server has it; the answer
  // waits for the gate.
  CallingPart& StartCallInARoutine(ScriptedResponse answer, std::vector<bool>& results) {
    answer.gate = gate;
    Answer(ApiType::Explorations, answer);
    auto& part = engine::GameObject::Create("Part").AddComponent<CallingPart>();
    auto call = [](std::vector<bool>& results) -> engine::Task<> {
      results.push_back(co_await SceneLoader::CurrentSceneModel()->SendApiWithResult(ApiType::Explorations, {}));
    };
    engine::StartRoutine(part, call(results));
    EXPECT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(GlobalCanvas::ConnectingCount(), 1);
    return part;
  }

  std::shared_ptr<engine::testing::AnswerGate> gate = std::make_shared<engine::testing::AnswerGate>();
};

// The indicator stands for the exchange: a routine paused meanwhile (its object hidden) must not
// keep it, and with it every press of the player, until it is shown again.
TEST_F(ApiCallHoldsTest, TheIndicatorFallsWithTheExchangeWhileTheCallingRoutineIsPaused) {
  struct Case {
    const char* name;
    ScriptedResponse answer;
    bool result;
    size_t popups;
  };
  const std::vector<Case> cases = {
      {"success", Json(200, "{}"), true, 0},
      {"failure", Json(400, R"({"code":3001})"), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    gate = std::make_shared<engine::testing::AnswerGate>();
    std::vector<bool> results;
    CallingPart& part = StartCallInARoutine(c.answer, results);
    part.gameObject().SetActive(false);
    gate->Open();
    ASSERT_TRUE(StepUntilReal([] { return ApiRequest::RequestingCount() == 0; }));
    Step(2);
    EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
    EXPECT_FALSE(GlobalCanvas::IsBlocking());
    EXPECT_TRUE(results.empty()) << "the paused routine has not gone on";

    part.gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(results, std::vector<bool>{c.result});
    EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0) << "released once";
    WaitForPopups(c.popups);
    if (c.popups) PressOk();
    engine::Destroy(part.gameObject());
    Step();
  }
}

TEST_F(ApiCallHoldsTest, ARoutineThatGoesOnAtOnceKeepsTheIndicatorThroughItsCallback) {
  gate->Open();
  Answer(ApiType::Explorations, Json(200, "{}"));
  auto& part = engine::GameObject::Create("Part").AddComponent<CallingPart>();
  int connectingInCallback = -1;
  bool answered = false;
  auto call = [](int& connectingInCallback, bool& answered) -> engine::Task<> {
    answered = co_await SceneLoader::CurrentSceneModel()->SendApiWithResult(
        ApiType::Explorations, [&](const ApiRequest&) { connectingInCallback = GlobalCanvas::ConnectingCount(); });
  };
  engine::StartRoutine(part, call(connectingInCallback, answered));
  ASSERT_TRUE(StepUntilReal([&] { return answered; }));
  EXPECT_EQ(connectingInCallback, 1);
  Step(3);
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0) << "released once";
}

}  // namespace
}  // namespace Vantor::testing
