/*
 * Checks the frame around each API call: the connecting indicator, the success and fail callbacks,
 * the error popups and the returns to the title screen. A test scripts an answer, sends a call
 * from the current model and runs frames until the task completes. A failed call yields false
 * first; the popup follows, and only its OK runs the fail callback or leads to the title. Tests
 * therefore look at the popup and the untouched callback list before they press OK.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiRequestSchema.h"
#include "ApiTestSupport.h"
#include "engine/json/Json.h"
#include "engine/services/Service.h"
#include "engine/services/UrlOpener.h"
#include "framework/Model.h"
#include "network/UrlManager.h"
#include "util/ZoneScope.h"

namespace Vantor::testing {
namespace {

using ApiError = Model::ApiError;

// Code 3001 has a text of its own, while 3002 and 3003 have none and fall back to the default text
// with the code filled in.
const TestTexts::Texts kTexts{
    {"es_ok", "OK"},
    {"api_error_title", "Error"},
    {"api_error_connection", "No connection"},
    {"api_error_default", "Failed (${error_code})"},
    {"api_error_code", "Code ${error_code}"},
    {"api_error_3001", "${name} has ${count} of ${limit}"},
    {"api_maintenance_title", "Maintenance"},
    {"api_maintenance_body", "Back on ${month}/${day} at ${hour}:${min}"},
    {"co_date_changed_title", "New day"},
    {"co_date_changed_body", "The date changed"},
    {"sys_require_goto_title", "Data updated"},
    {"sys_require_update_app", "Update the app"},
};

// 2025-01-01 03:00:00 UTC.
constexpr const char* kMaintenanceEnd = "1735700400";

class ApiCallFrameTest : public ApiScreenFixture {
 protected:
  ApiCallFrameTest() : ApiScreenFixture(kTexts) {}

  void SetUp() override {
    ApiScreenFixture::SetUp();
    opener_ = &engine::services::Install<engine::services::RecordingUrlOpener>();
  }

  // Fail callbacks record what they were given here.
  Model::OnFail RecordFail() {
    // The callback writes into the fixture, so it must not run after the test has ended.
    return [this](const std::optional<ApiError>& error) { fails.push_back(error); };
  }
  // Sends a bodiless call and runs frames until the frame has answered.
  bool SendAndAnswer(ApiType apiType = ApiType::Explorations) {
    engine::Task<bool> call = Current().SendApiWithResult(apiType, {}, RecordFail());
    EXPECT_TRUE(StepUntilReal([&] { return call.IsCompleted(); })) << "the call did not answer";
    // The result is read only from a completed task; a call that never answered counts as false.
    return call.IsCompleted() && call.Result();
  }

  // The codes of the records the fail callbacks got, none for no record.
  std::vector<std::optional<int32_t>> Codes() const {
    std::vector<std::optional<int32_t>> codes;
    for (const auto& f : fails) codes.push_back(f ? std::optional<int32_t>(f->code) : std::nullopt);
    return codes;
  }

  // An entry without a value means that the callback ran with no error record. An empty list means
  // that it has not run, which many tests check before OK.
  std::vector<std::optional<ApiError>> fails;
  engine::services::RecordingUrlOpener* opener_ = nullptr;
};

TEST_F(ApiCallFrameTest, ASuccessRunsTheCallbackWithTheAnswerBeforeTrueAndTheIndicatorHidesAfterIt) {
  Answer(ApiType::Explorations, Json(200, R"({"statuses":[{"id":7}]})"));
  std::optional<int32_t> readId;
  int connectingDuringCallback = -1;
  engine::Task<bool> call = Current().SendApiWithResult(ApiType::Explorations, [&](const ApiRequest& request) {
    auto answer = request.DeserializeResponse<Network::ApiResponseSchema::Explorations>();
    readId = (*answer)->statuses->at(0).id;
    connectingDuringCallback = GlobalCanvas::ConnectingCount();
  });
  // The indicator is up as soon as the call is made, before a single frame has run.
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 1) << "the indicator shows for the whole call";
  ASSERT_TRUE(StepUntilReal([&] { return call.IsCompleted(); }));
  EXPECT_TRUE(call.Result());
  EXPECT_EQ(readId, 7);
  // The callback still runs under the indicator, which closes after it.
  EXPECT_EQ(connectingDuringCallback, 1);
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  // Gives a wrongly opened popup time to appear before the check for none.
  Step(30);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ApiCallFrameTest, EveryOverloadSendsItsCallOnceWithItsBody) {
  // One scripted answer serves repeated calls to the same API: the draw is sent twice, the list
  // three times.
  Answer(ApiType::GachaDraw, Json(200, "{}"));
  Answer(ApiType::Explorations, Json(200, "{}"));
  int successes = 0;
  auto counted = [&](const ApiRequest&) { ++successes; };
  const Network::ApiRequestSchema::GachaDrawApi draw{12, 2};
  const engine::OrderedMap<std::string, engine::json::Value> query{{"page", 3}};
  // The fail callback may take no argument or the error record. Both forms are sent, each with and
  // without a body.
  Current().SendApi(ApiType::GachaDraw, draw, counted, [] {});
  Current().SendApi(ApiType::GachaDraw, draw, counted, RecordFail());
  Current().SendApi(ApiType::Explorations, counted, [] {});
  Current().SendApi(ApiType::Explorations, counted, RecordFail());
  engine::Task<bool> withQuery = Current().SendApiWithResult(ApiType::Explorations, query, counted);
  // The five calls run side by side, so the wait is for all of their callbacks together.
  ASSERT_TRUE(StepUntilReal([&] { return successes == 5; }));
  EXPECT_TRUE(withQuery.Result());
  std::vector<std::string> sent;
  for (const auto& r : server.Requests()) sent.push_back(r.method + " " + r.target + " " + r.body);
  // The requests can arrive in any order, so they are sorted before they are compared.
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::string>{"GET /explorations ", "GET /explorations ", "GET /explorations?page=3 ",
                                            R"(POST /gacha/draw {"gacha_id":12,"gacha_type":2})",
                                            R"(POST /gacha/draw {"gacha_id":12,"gacha_type":2})"}));
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
}

// One row of the failure table: what the server answers, what the player reads, and where OK
// leads.
struct FailureRow {
  const char* name;
  int status;
  std::string body;
  ShownPopup shown;
  bool failCallback;  // false: OK goes back to the title
  // Empty where the answer yields no record to hand on. Code 0 does yield one, although the player
  // reads the same connection error.
  std::optional<int32_t> failRecordCode;
};

TEST_F(ApiCallFrameTest, EachFailureShowsItsPopupAnswersFalseBeforeOkAndOkDoesWhatItsRowSays) {
  // The first four rows lead to the title. In the others OK runs the fail callback, and the last
  // three give it no record: an empty body, an HTML page and a code of the wrong type cannot be
  // read as an error.
  const std::vector<FailureRow> rows = {
      {"date changed", 400, R"({"code":2004})", {"New day", "The date changed"}, false, {}},
      {"app update", 400, R"({"code":2005})", {"", "Update the app"}, false, {}},
      {"asset update", 400, R"({"code":2006})", {"", "Data updated"}, false, {}},
      {"server resource update", 400, R"({"code":2007})", {"", "Data updated"}, false, {}},
      {"text without key", 400, R"({"code":3002})", {"Error", "Failed (3002)"}, true, 3002},
      {"code 0", 500, R"({"code":0})", {"Error", "No connection"}, true, 0},
      {"empty body", 500, "", {"Error", "No connection"}, true, {}},
      {"html page", 502, "<html><body>Bad Gateway</body></html>", {"Error", "No connection"}, true, {}},
      {"wrong shape", 400, R"({"code":"x"})", {"Error", "No connection"}, true, {}},
  };
  for (const FailureRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row begins on a fresh screen, since the row before may have ended on the title.
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    fails.clear();
    Answer(ApiType::Explorations, ScriptedResponse::Text(row.status, row.body));

    EXPECT_FALSE(SendAndAnswer());
    WaitForPopups(1);
    EXPECT_EQ(Shown(), (std::vector<ShownPopup>{row.shown}));
    EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
    EXPECT_TRUE(fails.empty()) << "the fail callback waits for OK";

    PressOk();
    if (row.failCallback) {
      ASSERT_EQ(fails.size(), 1u);
      // Whether there is a record is compared first, so a missing one does not pass for code 0.
      EXPECT_EQ(fails[0].has_value(), row.failRecordCode.has_value());
      if (fails[0] && row.failRecordCode) {
        EXPECT_EQ(fails[0]->code, *row.failRecordCode);
      }
      EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
    } else {
      EXPECT_TRUE(fails.empty());
      WaitForScene("Title");
    }
    EXPECT_TRUE(Popups().empty());
  }
  // The opener keeps its list across the rows, so one entry at the end proves that a single row
  // opened the store.
  EXPECT_EQ(opener_->openedUrls(), std::vector<std::string>{UrlManager::Store()})
      << "only the app update opens the store";
}

TEST_F(ApiCallFrameTest, AnUnreachableServerShowsTheConnectionErrorAndOkRunsTheFailCallbackWithoutRecord) {
  Answer(ApiType::Explorations, [] {
    ScriptedResponse cut = Json(500, R"({"code":3001})");
    // Four bytes cut the body inside the record, so code 3001 never becomes readable.
    cut.dropAfterBytes = 4;
    return cut;
  }());
  EXPECT_FALSE(SendAndAnswer());
  // The second call meets no server at all; the first one lost its connection midway. Both have to
  // end the same way.
  server.Stop();
  EXPECT_FALSE(SendAndAnswer());
  WaitForPopups(2);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Error", "No connection"}, {"Error", "No connection"}}));
  // The later popup is closed first, so the earlier one keeps index 0.
  PressOk(1);
  PressOk(0);
  EXPECT_EQ(Codes(), (std::vector<std::optional<int32_t>>{std::nullopt, std::nullopt}));
}

TEST_F(ApiCallFrameTest, AnErrorRecordThatCameBeforeTheConnectionFailedIsKeptAsTheTableSays) {
  struct Row {
    const char* name;
    std::string record;
    ShownPopup shown;
    std::optional<int32_t> failRecordCode;  // none: OK goes to the title screen
  };
  // A readable code that sends the player to the title keeps that effect. A general code shows the
  // connection error, but its record still reaches the fail callback.
  const std::vector<Row> rows = {
      {"general code", R"({"code":3001,"parameter":{"name":"Tom"}})", {"Error", "No connection"}, 3001},
      {"date changed", R"({"code":2004})", {"New day", "The date changed"}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    fails.clear();
    // The whole record arrives; the connection closes before the announced rest of the body.
    ScriptedResponse cut = Json(500, row.record + std::string(64, ' '));
    // The body is announced 64 spaces longer than the record and cut right at its end: the record
    // is complete and the transfer still fails.
    cut.dropAfterBytes = row.record.size();
    Answer(ApiType::Explorations, cut);

    EXPECT_FALSE(SendAndAnswer());
    WaitForPopups(1);
    EXPECT_EQ(Shown(), (std::vector<ShownPopup>{row.shown}));
    PressOk();
    if (row.failRecordCode) {
      EXPECT_EQ(Codes(), (std::vector<std::optional<int32_t>>{row.failRecordCode}));
      ASSERT_TRUE(fails.at(0) && fails[0]->parameter);
      EXPECT_EQ(fails[0]->parameter->Find("name")->AsString(), "Tom");
    } else {
      EXPECT_TRUE(fails.empty());
      WaitForScene("Title");
    }
  }
}

TEST_F(ApiCallFrameTest, AGeneralErrorFillsItsTextFromTheParametersAndHandsTheRecordOnAfterOk) {
  // 4294967297 is 2^32 + 1, so its low 32 bits read as 1. The fraction fills nothing, which leaves
  // ${limit} standing in the text.
  Answer(ApiType::Explorations,
         Json(400, R"({"code":3001,"parameter":{"name":"<color=#ff0000>Tom</color>","count":4294967297,"limit":2.5,)"
                   R"("none":null}})"));
  EXPECT_FALSE(SendAndAnswer());
  WaitForPopups(1);
  // A string parameter reads as the server wrote it: its markup is no markup of the label.
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Error", "<color=#ff0000>Tom</color> has 1 of ${limit}\nCode 3001"}}));
  PressOk();
  ASSERT_EQ(fails.size(), 1u);
  ASSERT_TRUE(fails[0].has_value());
  EXPECT_EQ(fails[0]->code, 3001);
  // The callback gets the parameters as the server sent them, not the filled text.
  ASSERT_TRUE(fails[0]->parameter.has_value());
  EXPECT_EQ(fails[0]->parameter->Find("name")->AsString(), "<color=#ff0000>Tom</color>");
}

TEST_F(ApiCallFrameTest, ErrorParametersFillByKindAndNothingElse) {
  using Parameter = Model::ApiErrorParameter;
  struct Case {
    const char* name;
    std::optional<Parameter> parameter;
    std::string filled;
  };
  // One name stands twice, so the cases also show that each place of a name is filled.
  const std::string source = "${a}|${b}|${a}";
  // Integers are cut to 32 bits with a sign: 2147483648 is 2^31 and turns into -2147483648, and
  // the highest 64-bit value has all low bits set and turns into -1. A name without a usable value
  // keeps its placeholder.
  const std::vector<Case> cases = {
      {"absent", std::nullopt, source},
      {"empty", Parameter{}, source},
      {"integers by their low 32 bits", Parameter{{"a", 4294967297}, {"b", int64_t{-1}}}, "1|-1|1"},
      {"2147483648 wraps", Parameter{{"a", int64_t{2147483648}}}, "-2147483648|${b}|-2147483648"},
      {"above the int64 range", Parameter{{"a", uint64_t{18446744073709551615u}}}, "-1|${b}|-1"},
      {"fractions, booleans, lists and objects stay", Parameter{{"a", 2.5}, {"b", true}}, source},
      {"null is skipped", Parameter{{"a", nullptr}, {"b", "x"}}, "${a}|" + engine::NoParse("x") + "|${a}"},
      {"strings go in a no-parse span", Parameter{{"a", "<b>"}},
       engine::NoParse("<b>") + "|${b}|" + engine::NoParse("<b>")},
  };
  for (const Case& c : cases) EXPECT_EQ(Model::ReplaceApiErrorParameter(c.parameter, source), c.filled) << c.name;
}

TEST_F(ApiCallFrameTest, MaintenanceShowsItsLocalEndTimeAndOkReturnsToTheTitleWithoutTheFailCallback) {
  // Tokyo is nine hours ahead of UTC, so an end at 03:00 UTC reads as 12:00.
  ZoneScope tokyo("Asia/Tokyo");
  Answer(ApiType::Explorations, Json(503, ""));
  // The space, the plus sign and the line break around the number have to be accepted.
  server.Route("GET", "/notice/maintenance.txt",
               ScriptedResponse::Text(200, std::string(" +") + kMaintenanceEnd + "\r\n"));
  EXPECT_FALSE(SendAndAnswer());
  EXPECT_TRUE(Popups().empty()) << "false comes before the maintenance text is known";
  WaitForPopups(1);
  EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Maintenance", "Back on 1/1 at 12:00"}}));
  const auto requests = server.Requests();
  // First the API call, then the text that tells when the maintenance ends.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[1].Header("X-KARNOSTIL").has_value()) << "the maintenance text is a plain GET";
  PressOk();
  WaitForScene("Title");
  // Maintenance leads to the title, so the fail callback does not run even after OK.
  EXPECT_TRUE(fails.empty());
}

TEST_F(ApiCallFrameTest, AMaintenanceTextThatCannotBeReadShowsTheConnectionErrorAndOkRunsTheFailCallback) {
  struct Case {
    const char* name;
    ScriptedResponse answer;
  };
  // 2147483648 is one above the highest signed 32-bit value. The last two cases hold a valid
  // number and are still refused, one for its status and one for the 4096 spaces before it.
  const std::vector<Case> cases = {
      {"words", ScriptedResponse::Text(200, "soon")},
      {"empty", ScriptedResponse::Text(200, "")},
      {"html", ScriptedResponse::Text(200, "<html><body>1735700400</body></html>", "text/html")},
      {"beyond 32 bits", ScriptedResponse::Text(200, "2147483648")},
      {"two numbers", ScriptedResponse::Text(200, "17 35")},
      {"not found", ScriptedResponse::Text(404, kMaintenanceEnd)},
      {"too long", ScriptedResponse::Text(200, std::string(4096, ' ') + kMaintenanceEnd)},
  };
  Answer(ApiType::Explorations, Json(503, ""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fails.clear();
    // Replaces the text for this case, while the 503 scripted once above serves all of them.
    server.Route("GET", "/notice/maintenance.txt", c.answer);
    EXPECT_FALSE(SendAndAnswer());
    WaitForPopups(1);
    EXPECT_EQ(Shown(), (std::vector<ShownPopup>{{"Error", "No connection"}}));
    PressOk();
    EXPECT_EQ(Codes(), std::vector<std::optional<int32_t>>{std::nullopt});
    // Without an end time this is handled as a lost connection: the player stays on the screen.
    EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  }
}

TEST_F(ApiCallFrameTest, TwoFailingCallsOpenTwoPopupsEachWithItsOwnCallback) {
  Answer(ApiType::Explorations, Json(400, R"({"code":3002})"));
  Answer(ApiType::Gachas, Json(400, R"({"code":3003})"));
  std::vector<std::string> told;
  // Reads the record without a check, as both scripted answers carry a readable code.
  Current().SendApi(ApiType::Explorations, {}, [&](const std::optional<ApiError>& e) {
    told.push_back("explorations " + std::to_string(e->code));
  });
  Current().SendApi(ApiType::Gachas, {},
                    [&](const std::optional<ApiError>& e) { told.push_back("gachas " + std::to_string(e->code)); });
  WaitForPopups(2);
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  std::vector<ShownPopup> shown = Shown();
  // Which popup came first depends on the order of the answers, so the texts are sorted before the
  // comparison.
  std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.body < b.body; });
  EXPECT_EQ(shown, (std::vector<ShownPopup>{{"Error", "Failed (3002)"}, {"Error", "Failed (3003)"}}));
  // Taken before the press: the popup at index 1 tells which callback has to run, whichever call
  // was answered last.
  const std::string frontBody = Shown()[1].body;
  PressOk(1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], frontBody == "Failed (3002)" ? "explorations 3002" : "gachas 3003");
  PressOk(0);
  EXPECT_EQ(told.size(), 2u);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ApiCallFrameTest, AnExceptionOfTheSuccessCallbackReachesTheAwaiterWithTheIndicatorClosed) {
  Answer(ApiType::Explorations, Json(200, "{}"));
  engine::Task<bool> call = Current().SendApiWithResult(
      ApiType::Explorations, [](const ApiRequest&) { throw std::runtime_error("callback failed"); });
  ASSERT_TRUE(StepUntilReal([&] { return call.IsCompleted(); }));
  // Reading the result throws the callback's exception again; it is not turned into a false.
  EXPECT_THROW(call.Result(), std::runtime_error);
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  Step(30);
  // An error in the callback is not a failed call, so the player sees no popup.
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ApiCallFrameTest, ACallWhoseChainIsDroppedReleasesTheIndicatorAndTheBlocker) {
  // The gate holds the answer back until it is opened, so the call is certain to be in flight when
  // it is dropped.
  auto gate = std::make_shared<engine::testing::AnswerGate>();
  ScriptedResponse held = Json(200, "{}");
  held.gate = gate;
  Answer(ApiType::Explorations, held);
  // Declared outside the inner block, because the callback writes to it and the answer arrives
  // after the block has ended.
  bool succeeded = false;
  {
    engine::Task<bool> call =
        Current().SendApiWithResult(ApiType::Explorations, [&](const ApiRequest&) { succeeded = true; });
    // Waits until the server has the request, so that a running call is dropped and not one that
    // was never sent.
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
    EXPECT_EQ(GlobalCanvas::ConnectingCount(), 1);
  }
  // The counts are read one frame after the task was destroyed.
  Step();
  EXPECT_EQ(GlobalCanvas::ConnectingCount(), 0);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  EXPECT_EQ(ApiRequest::RequestingCount(), 0);
  // Lets the late answer go out: the callback of a dropped call must not run any more.
  gate->Open();
  Step(3);
  EXPECT_FALSE(succeeded);
}

// The craft screen's guard sends its log first and stays while the server refuses it; a
// server that sends the player to the title must not be stopped by it.
TEST_F(ApiCallFrameTest, TheReturnsToTheTitleGoPastTheTransitionGuard) {
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  server.Route("GET", "/notice/maintenance.txt", ScriptedResponse::Text(200, kMaintenanceEnd));
  for (Case c : {Case{"date changed", 400, R"({"code":2004})"}, Case{"app update", 400, R"({"code":2005})"},
                 Case{"asset update", 400, R"({"code":2006})"}, Case{"resource update", 400, R"({"code":2007})"},
                 Case{"maintenance", 503, ""}}) {
    SCOPED_TRACE(c.name);
    Loader().TransitionScene("Screen");
    WaitForScene("Screen");
    int guardRuns = 0;
    // Set after the screen has loaded, since a transition clears the guard. It answers false,
    // which would hold the player on the screen if it were asked.
    Loader().OnBeforeTransition = [&guardRuns]() -> engine::Task<bool> {
      ++guardRuns;
      co_return false;
    };
    Answer(ApiType::Explorations, ScriptedResponse::Text(c.status, c.body));
    EXPECT_FALSE(SendAndAnswer());
    WaitForPopups(1);
    PressOk();
    WaitForScene("Title");
    // The guard is not asked at all, so its answer cannot matter.
    EXPECT_EQ(guardRuns, 0);
    EXPECT_FALSE(Loader().OnBeforeTransition) << "the guard of a screen left behind is gone";
  }
}

TEST_F(ApiCallFrameTest, AReturnToTheTitleAskedWhileTheLoaderIsBusyWaitsForIt) {
  Answer(ApiType::Explorations, Json(400, R"({"code":2007})"));
  EXPECT_FALSE(SendAndAnswer());
  WaitForPopups(1);
  // Keeps the loader in a transition until the returned flag is set to true.
  std::shared_ptr<bool> gate = HoldTheLoader(false);
  ASSERT_TRUE(Loader().IsTransitioning());
  PressOk();
  // OK is pressed while the loader is busy, so nothing has changed yet; the wish to go to the
  // title is kept.
  EXPECT_EQ(Stack(), std::vector<std::string>{"Screen"});
  *gate = true;
  // Once the loader is released the title loads without a second press.
  WaitForScene("Title");
}

}  // namespace
}  // namespace Vantor::testing
