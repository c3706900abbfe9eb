/*
 * Runs ApiRequest against a local scripted HTTP server and checks both what goes out on the wire
 * and what the request reports afterwards. The fixture starts an engine with a boot scene and a
 * global canvas, then overrides the settings so that requests reach the server and are signed with
 * known inputs. A test scripts its routes, creates requests, and steps frames until the send task
 * completes; it then compares the server's recorded requests with the status, error flags and
 * deserialized answer. Two shared counters, requests in progress and canvas blocks, must rise when
 * a send starts and be back at zero after the exchange, however it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiRequest.h"
#include "api/ApiRequestSchema.h"
#include "app/Overlay.h"
#include "assets/UserAssetBundleData.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"
#include "framework/GlobalCanvas.h"
#include "network/ApiResponseSchema.h"
#include "network/NetworkTestSupport.h"
#include "player/UserData.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

using engine::testing::HttpTestServer;
using engine::testing::RecordedRequest;
using engine::testing::ScriptedResponse;
namespace Req = Network::ApiRequestSchema;
namespace Res = Network::ApiResponseSchema;

// The constant and the rounds go both into the overridden settings and into IndependentSignature,
// so the expected and the sent signature are worked out from the same inputs.
constexpr const char* kConstant = "3f1c9a0b7d2e4f60a1b2c3d4e5f60718";
constexpr int kRounds = 4;

ScriptedResponse Json(int status, std::string body) {
  return ScriptedResponse::Text(status, std::move(body), "application/json");
}

// The server is a member, so each test starts with its own routes and an empty list of recorded
// requests.
class ApiClient : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The scene must be registered before it can be loaded by name. Forget drops the task, so the
    // Step that follows is what carries the load forward before the canvas is created.
    engine::SceneRegistry::Register("Boot", [](engine::Scene& s) { engine::GameObject::CreateIn(s, "Boot"); });
    engine::SceneManager::LoadSceneAsync("Boot").Forget();
    Step();
    CreateGlobalCanvas();
    Step();
    // This must come before a test creates a request, because Create takes the time limit from the
    // settings in force at that moment.
    PointAt(server.Url("/"));
    UserData::Instance().MasterDataUpdatedAt = 0;
    UserAssetBundleData::Instance().AssetUpdatedAt = 0;
    // The count is static and shared by all tests, so a hold left by an earlier one is reported
    // here instead of distorting the numbers below.
    ASSERT_EQ(ApiRequest::RequestingCount(), 0);
  }
  void TearDown() override {
    scope_.reset();
    // The update times sit in shared instances that the tests write to, so they are zeroed on the
    // way out as well as on the way in.
    UserData::Instance().MasterDataUpdatedAt = 0;
    UserAssetBundleData::Instance().AssetUpdatedAt = 0;
    EngineFixture::TearDown();
    // Checked after the engine has stopped, so shutting down must not leave a hold behind either.
    EXPECT_EQ(ApiRequest::RequestingCount(), 0);
  }

  // Starts from a copy of the current settings and changes four of them. A second call copies the
  // override already in force, then ends it before starting its own, so overrides do not stack.
  // Leaving out the timeout puts 10 back, even after a call that set another.
  void PointAt(const std::string& apiBase, double timeout = 10) {
    Settings s = Settings::Current();
    s.production.api = apiBase;
    s.signatureConstant = kConstant;
    s.signatureRounds = kRounds;
    s.apiTimeoutSeconds = timeout;
    scope_.reset();
    scope_.emplace(std::move(s));
  }

  // Sends and runs frames until the exchange has ended.
  void Exchange(ApiRequest& request, double timeoutSeconds = 5) {
    // The task is kept so that its completion can be polled between frames. timeoutSeconds limits
    // this wait and not the request, so it has to be longer than the request's own limit when a
    // test expects a time-out. A failed ASSERT leaves only this helper, and the caller's remaining
    // checks still run.
    engine::Task<> sending = request.Send();
    ASSERT_TRUE(StepUntilReal([&] { return sending.IsCompleted(); }, timeoutSeconds)) << "request did not end";
  }
  // Both holds are released once the frame that ended the last exchange is over.
  void ExpectReleased() {
    Step();
    EXPECT_EQ(ApiRequest::RequestingCount(), 0);
    EXPECT_EQ(GlobalCanvas::BlockingCount(), 0);
  }
  RecordedRequest OnlyRequest() const {
    auto all = server.Requests();
    EXPECT_EQ(all.size(), 1u);
    // EXPECT does not stop the test, and front() on an empty vector is undefined, so an empty
    // record is returned and the caller's comparisons fail instead.
    return all.empty() ? RecordedRequest{} : all.front();
  }

  HttpTestServer server;
  std::optional<ScopedSettings> scope_;
};

TEST_F(ApiClient, AGetCarriesItsRecordInTheQueryAndSignsThePathAlone) {
  server.Route("GET", "/resource/metadata", Json(200, R"({"updated":true,"download_url":"https://x/y.zip"})"));
  UserData::Instance().MasterDataUpdatedAt = 2147483647;
  // This is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992. The header
  // check below therefore fails if the time ever passes through a floating-point value.
  UserAssetBundleData::Instance().AssetUpdatedAt = 9007199254740993;

  auto request = ApiRequest::Create(ApiType::ResourceMetadata, Req::ResourceMetadataApi{"en"});
  Exchange(*request);

  const RecordedRequest got = OnlyRequest();
  EXPECT_EQ(got.method, "GET");
  EXPECT_EQ(got.target, "/resource/metadata?suffix=en");
  EXPECT_EQ(got.body, "");
  // The signed text stops before the question mark, so ?suffix=en has no part in the signature.
  EXPECT_EQ(got.Header("X-KARNOSTIL"), testing::IndependentSignature("/resource/metadata", kConstant, kRounds));
  EXPECT_EQ(got.Header("X-Datatable-Updated-At"), "2147483647");
  EXPECT_EQ(got.Header("X-Asset-Updated-At"), "9007199254740993");
  EXPECT_FALSE(got.Header("Content-Type").has_value());

  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_FALSE(request->IsNetworkError());
  EXPECT_FALSE(request->IsHttpError());
  EXPECT_EQ(request->Error(), "");
  // The answer has two layers: the outer one says whether the body could be read, the inner one
  // whether it held a record. Both must be checked before the record's fields are used.
  auto answer = request->DeserializeResponse<Res::ResourceMetadataApi>();
  ASSERT_TRUE(answer && answer->has_value());
  EXPECT_TRUE((*answer)->updated);
  EXPECT_EQ((*answer)->download_url, "https://x/y.zip");
  ExpectReleased();
}

TEST_F(ApiClient, APostWithoutARecordSendsAndSignsAnEmptyObject) {
  server.Route("POST", "/tutorial/complete", Json(200, R"({"tutorial_completed":true})"));
  auto request = ApiRequest::Create(ApiType::TutorialComplete);
  Exchange(*request);

  const RecordedRequest got = OnlyRequest();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.target, "/tutorial/complete");
  EXPECT_EQ(got.body, "{}");
  EXPECT_EQ(got.Header("Content-Type"), "application/json; charset=utf-8");
  // For a POST the signed text is the path followed directly by the body, with nothing between
  // them. Without a record the body is still {}, and those two characters are signed too.
  EXPECT_EQ(got.Header("X-KARNOSTIL"), testing::IndependentSignature("/tutorial/complete{}", kConstant, kRounds));
  EXPECT_EQ(got.Header("X-Datatable-Updated-At"), "0");
  EXPECT_EQ(got.Header("X-Asset-Updated-At"), "0");
  EXPECT_TRUE((*request->DeserializeResponse<Res::TutorialCompleteApi>())->tutorial_completed);
}

TEST_F(ApiClient, APostSendsItsRecordAsUtf8JsonAndSignsIt) {
  server.Route("POST", "/profile/update_nickname", Json(200, "{}"));
  server.Route("POST", "/character/build_up_exp", Json(200, "{}"));
  const std::string nickname = "\xE5\x8B\x87\xE8\x80\x85 A&B";
  auto named = ApiRequest::Create(ApiType::ProfileUpdateNickname, Req::ProfileUpdateNicknameApi{nickname});
  Req::MapBody exp;
  exp.Set("character_card_id", 1002);
  exp.Set("small_item_count", 2);
  exp.Set("middle_item_count", 0);
  exp.Set("large_item_count", 1);
  auto mapped = ApiRequest::Create(ApiType::CharacterBuildUpExp, exp);
  // A typed null pointer must give the same {} as no record at all, while a pointer to a real
  // record is serialized like the record itself.
  Req::ProfileUpdateNicknameApi* none = nullptr;
  auto empty = ApiRequest::Create(ApiType::ProfileUpdateNickname, none);
  const Req::ProfileUpdateNicknameApi record{"B"};
  auto pointed = ApiRequest::Create(ApiType::ProfileUpdateNickname, &record);
  // Each exchange ends before the next begins, so the server's list has the same order as this one
  // and can be indexed.
  for (auto* r : {named.get(), mapped.get(), empty.get(), pointed.get()}) Exchange(*r);

  auto got = server.Requests();
  ASSERT_EQ(got.size(), 4u);
  const std::string body = "{\"nickname\":\"" + nickname + "\"}";
  EXPECT_EQ(got[0].body, body);
  EXPECT_EQ(got[0].Header("X-KARNOSTIL"),
            testing::IndependentSignature("/profile/update_nickname" + body, kConstant, kRounds));
  // The members keep the order in which they were set, and the zero count is written out, not
  // dropped.
  EXPECT_EQ(got[1].body, R"({"character_card_id":1002,"small_item_count":2,"middle_item_count":0,"large_item_count":1})");
  EXPECT_EQ(got[2].body, "{}");
  EXPECT_EQ(got[3].body, R"({"nickname":"B"})");
}

TEST_F(ApiClient, GetQueriesLeaveOutNullsAndOtherKinds) {
  server.Route("GET", "/resource/metadata", Json(200, "{}"));
  server.Route("GET", "/gacha/rate", Json(200, "{}"));
  server.Route("GET", "/home", Json(200, "{}"));
  server.Route("GET", "/exchange_events", Json(200, "{}"));

  auto nullSuffix = ApiRequest::Create(ApiType::ResourceMetadata, Req::ResourceMetadataApi{});
  auto rate = ApiRequest::Create(ApiType::GachaRate, Req::GachaRateApi{12});
  auto home = ApiRequest::Create(ApiType::Home);
  // One member of each kind: the null and the boolean are left out of the query, while the string
  // and the integer go in, in the order they were set.
  engine::json::Value::Object mixed;
  mixed.Set("a", nullptr);
  mixed.Set("q", "a b/c");
  mixed.Set("flag", true);
  mixed.Set("event_id", 6);
  auto map = ApiRequest::Create(ApiType::ExchangeEvents, mixed);
  for (auto* r : {nullSuffix.get(), rate.get(), home.get(), map.get()}) Exchange(*r);

  auto got = server.Requests();
  ASSERT_EQ(got.size(), 4u);
  // A record whose only member is unset still leaves the question mark behind, whereas /home
  // below, created without a record, gets none.
  EXPECT_EQ(got[0].target, "/resource/metadata?");
  EXPECT_EQ(got[1].target, "/gacha/rate?gacha_id=12");
  EXPECT_EQ(got[2].target, "/home");
  // A space becomes a plus sign and a slash becomes %2f with lower-case hex. Reading the parameter
  // back on the next line shows that the server decodes it to the original text.
  EXPECT_EQ(got[3].target, "/exchange_events?q=a+b%2fc&event_id=6");
  EXPECT_EQ(got[3].Param("q"), "a b/c");
  for (const auto& r : got) EXPECT_EQ(r.Header("X-KARNOSTIL"), testing::IndependentSignature(r.path, kConstant, kRounds));
}

TEST_F(ApiClient, TheHeadersGoOutInOrderAfterTheContentType) {
  // Looking a header up by name says nothing about order, so this test captures the raw bytes of
  // the request.
  testing::RawCaptureServer raw;
  PointAt(raw.BaseUrl());
  UserData::Instance().MasterDataUpdatedAt = 17;
  UserAssetBundleData::Instance().AssetUpdatedAt = 5000000000;
  auto request = ApiRequest::Create(ApiType::StageStart, Req::StageStartApi{101, 1, 2});
  Exchange(*request);
  EXPECT_EQ(request->StatusCode(), 200);

  const std::string& wire = raw.Raw();
  const std::string body = R"({"stage_id":101,"stage_type":1,"deck_id":2})";
  const std::string signature = testing::IndependentSignature("/stage/start" + body, kConstant, kRounds);
  // Each search text begins and ends with a line break, so it matches a whole header line and not
  // a part of another. The positions found are compared below to prove the order.
  const size_t type = wire.find("\r\nContent-Type: application/json; charset=utf-8\r\n");
  const size_t sign = wire.find("\r\nX-KARNOSTIL: " + signature + "\r\n");
  const size_t datatable = wire.find("\r\nX-Datatable-Updated-At: 17\r\n");
  const size_t asset = wire.find("\r\nX-Asset-Updated-At: 5000000000\r\n");
  ASSERT_NE(type, std::string::npos) << wire;
  ASSERT_NE(sign, std::string::npos) << wire;
  ASSERT_NE(datatable, std::string::npos) << wire;
  ASSERT_NE(asset, std::string::npos) << wire;
  EXPECT_LT(type, sign);
  EXPECT_LT(sign, datatable);
  EXPECT_LT(datatable, asset);
  // rfind with position 0 can match only at the very start, so this is a starts-with test that
  // does not scan the rest.
  EXPECT_EQ(wire.rfind("POST /stage/start HTTP/1.1\r\n", 0), 0u) << wire;
  // The body must be the last thing on the wire, with no bytes after it.
  EXPECT_EQ(wire.substr(wire.size() - body.size()), body);
  EXPECT_EQ(wire.find("Cookie"), std::string::npos);
}

TEST_F(ApiClient, ServerCookiesAreNeverSentBack) {
  auto answer = Json(200, "{}");
  answer.headers.Add("Set-Cookie", "session=abc; Path=/");
  server.Route("GET", "/home", answer);
  auto first = ApiRequest::Create(ApiType::Home);
  Exchange(*first);
  // The same host and path as the first request, within the cookie's Path=/, so a client that
  // stored cookies would send this one back here.
  auto second = ApiRequest::Create(ApiType::Home);
  Exchange(*second);
  for (const auto& r : server.Requests()) EXPECT_FALSE(r.Header("Cookie").has_value());
}

TEST_F(ApiClient, ErrorStatusesEndNormallyWithTheirRecord) {
  server.Route("POST", "/stage/finish", Json(500, R"({"code":3001,"parameter":{"name":"x","n":3}})"));
  server.Route("GET", "/home", ScriptedResponse::Text(503, ""));
  auto finish = ApiRequest::Create(ApiType::StageFinish, Req::StageFinishApi{"tk", 1, std::nullopt, std::nullopt});
  auto home = ApiRequest::Create(ApiType::Home);
  Exchange(*finish);
  Exchange(*home);

  EXPECT_EQ(finish->StatusCode(), 500);
  EXPECT_TRUE(finish->IsHttpError());
  EXPECT_FALSE(finish->IsNetworkError());
  // An error status fills Error() as well, although the exchange itself completed and the body can
  // still be read.
  EXPECT_FALSE(finish->Error().empty());
  auto error = finish->DeserializeResponse<Res::Error>();
  ASSERT_TRUE(error && error->has_value());
  EXPECT_EQ((*error)->code, 3001);
  EXPECT_EQ((*error)->parameter->at("n").AsInt64(), 3);

  EXPECT_EQ(home->StatusCode(), 503);
  EXPECT_TRUE(home->IsHttpError());
  auto none = home->DeserializeResponse<Res::Error>();
  // An empty body is not a reading failure: the outer layer succeeds and the inner one is empty.
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());
  ExpectReleased();
}

TEST_F(ApiClient, ARedirectIsAFailureWithItsStatusAndNothingIsSentAgain) {
  auto redirect = [](int status, const std::string& location) {
    auto answer = ScriptedResponse::Text(status, "<html>sign in</html>", "text/html");
    answer.headers.Add("Location", location);
    return answer;
  };
  // Both targets are scripted to answer 200, so a client that followed a redirect would show the
  // wrong status here and also more than two recorded requests. 307 asks for the POST to be
  // repeated as it is, while 302 is tried with a GET.
  server.Route("POST", "/login", redirect(307, "/elsewhere/login"));
  server.Route("POST", "/elsewhere/login", Json(200, "{}"));
  server.Route("GET", "/home", redirect(302, "/portal"));
  server.Route("GET", "/portal", ScriptedResponse::Text(200, "<html>portal</html>", "text/html"));
  auto login = ApiRequest::Create(ApiType::Login);
  auto home = ApiRequest::Create(ApiType::Home);
  Exchange(*login);
  Exchange(*home);

  EXPECT_EQ(login->StatusCode(), 307);
  EXPECT_EQ(home->StatusCode(), 302);
  for (auto* r : {login.get(), home.get()}) {
    EXPECT_TRUE(r->IsHttpError());
    EXPECT_FALSE(r->IsNetworkError());
  }
  auto got = server.Requests();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].path, "/login");
  EXPECT_EQ(got[1].path, "/home");
  ExpectReleased();
}

TEST_F(ApiClient, AGachaDrawIsSentOnceWhenItsKeptAliveConnectionDies) {
  server.Route("GET", "/home", Json(200, "{}"));
  // The connection is dropped only if the draw arrives on one that was used before. The /home
  // exchange below comes first to leave such a connection open.
  server.Route("POST", "/gacha/draw", [](const RecordedRequest& r) {
    auto answer = Json(200, R"({"gacha_results":[]})");
    answer.drop = r.reusedConnection;
    return answer;
  });
  auto home = ApiRequest::Create(ApiType::Home);
  Exchange(*home);
  auto draw = ApiRequest::Create(ApiType::GachaDraw, Req::GachaDrawApi{3, 1});
  Exchange(*draw);
  size_t draws = 0;
  // The comparison adds 1 for each draw recorded. Exactly one draw together with status 200 means
  // that it went out on a fresh connection; a draw on the old one would have been dropped, and a
  // retry would have been counted as a second.
  for (const auto& r : server.Requests()) draws += r.path == "/gacha/draw";
  EXPECT_EQ(draws, 1u);
  EXPECT_EQ(draw->StatusCode(), 200);
}

TEST_F(ApiClient, UnreadableAnswersAreErrorValues) {
  server.Route("GET", "/home", ScriptedResponse::Text(502, "<html><body>Bad Gateway</body></html>", "text/html"));
  server.Route("GET", "/decks", Json(200, R"({"decks":[{"id":null}]})"));
  server.Route("GET", "/tray", Json(200, "null"));
  auto home = ApiRequest::Create(ApiType::Home);
  auto decks = ApiRequest::Create(ApiType::Decks);
  auto tray = ApiRequest::Create(ApiType::Tray);
  for (auto* r : {home.get(), decks.get(), tray.get()}) Exchange(*r);

  // HTML is not JSON, so the outer layer fails, unlike the empty body of an error status, which
  // reads as no record.
  EXPECT_FALSE(home->DeserializeResponse<Res::Error>());
  auto deck = decks->DeserializeResponse<Res::DecksApi>();
  ASSERT_FALSE(deck);
  // The error carries the path of the offending value, down to the array index and the member.
  EXPECT_EQ(deck.error().path, "decks[0].id");
  auto gifts = tray->DeserializeResponse<Res::TrayApi>();
  // The JSON text null is readable and means no record, so only the inner layer is empty.
  ASSERT_TRUE(gifts);
  EXPECT_FALSE(gifts->has_value());
}

TEST_F(ApiClient, ATimeOutEndsAsANetworkErrorWithoutStatus) {
  PointAt(server.Url("/"), 0.3);
  auto slow = Json(200, "{}");
  slow.delaySeconds = 3;
  server.Route("GET", "/home", slow);
  auto request = ApiRequest::Create(ApiType::Home);
  EXPECT_DOUBLE_EQ(request->Timeout(), 0.3);
  // The answer would take 3 seconds and this wait gives up after 2.5, so passing means that the
  // request's own limit of 0.3 ended it.
  Exchange(*request, 2.5);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_FALSE(request->IsHttpError());
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_FALSE(request->Error().empty());
  // With no answer received, deserializing still succeeds and gives no record, so callers must
  // look at IsNetworkError to tell this from an empty body.
  EXPECT_FALSE(*request->DeserializeResponse<Res::HomeApi>());
  ExpectReleased();
}

TEST_F(ApiClient, TheTimeOutIsTenSecondsUnlessChanged) {
  PointAt(server.Url("/"));
  auto defaults = ApiRequest::Create(ApiType::Home);
  EXPECT_DOUBLE_EQ(defaults->Timeout(), 10);
  auto slow = Json(200, "{}");
  slow.delaySeconds = 3;
  server.Route("GET", "/home", slow);
  defaults->SetTimeout(0.2);
  EXPECT_DOUBLE_EQ(defaults->Timeout(), 0.2);
  Exchange(*defaults, 2.5);
  EXPECT_TRUE(defaults->IsNetworkError());
  // 30 is within the accepted range, but this request has already been sent, so the change is
  // refused and the old limit stays.
  EXPECT_FALSE(defaults->SetTimeout(30));
  EXPECT_DOUBLE_EQ(defaults->Timeout(), 0.2);
}

TEST_F(ApiClient, TimeOutsWithoutAFiniteLimitAreRefused) {
  auto request = ApiRequest::Create(ApiType::Home);
  // Zero, a negative, not-a-number, infinity, a huge finite value, and one just over the top. As
  // 3600 is accepted below and 3600.5 is not, the upper bound is 3600 inclusive. A refused value
  // leaves the earlier limit in place.
  for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL, 1e300, 3600.5}) {
    EXPECT_FALSE(request->SetTimeout(bad)) << bad;
    EXPECT_DOUBLE_EQ(request->Timeout(), 10) << bad;
  }
  EXPECT_TRUE(request->SetTimeout(3600));
  // A setting put in force by code that no override would pass keeps the built-in limit.
  for (double bad : {0.0, std::nan(""), -HUGE_VAL}) {
    PointAt(server.Url("/"), bad);
    EXPECT_DOUBLE_EQ(ApiRequest::Create(ApiType::Home)->Timeout(), 10) << bad;
  }
}

TEST_F(ApiClient, ADroppedConnectionOrNoServerIsANetworkErrorWithStatusZero) {
  auto dropped = Json(200, "");
  dropped.drop = true;
  server.Route("GET", "/home", dropped);
  auto cut = Json(200, R"({"gifts":[]})");
  // The answer breaks off partway. Although it was scripted with status 200, an incomplete
  // exchange must report 0 like one that got no answer.
  cut.dropAfterBytes = 4;
  server.Route("GET", "/tray", cut);
  auto home = ApiRequest::Create(ApiType::Home);
  auto tray = ApiRequest::Create(ApiType::Tray);
  Exchange(*home);
  Exchange(*tray);
  for (auto* r : {home.get(), tray.get()}) {
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_FALSE(r->IsHttpError());
    EXPECT_EQ(r->StatusCode(), 0);
  }

  int closedPort;
  {
    // The inner server is destroyed at the end of the block, which leaves a port number that was
    // just in use but has no listener.
    HttpTestServer gone;
    closedPort = gone.Port();
  }
  PointAt("http://127.0.0.1:" + std::to_string(closedPort) + "/");
  auto unreachable = ApiRequest::Create(ApiType::Home);
  Exchange(*unreachable);
  EXPECT_TRUE(unreachable->IsNetworkError());
  EXPECT_EQ(unreachable->StatusCode(), 0);
  ExpectReleased();
}

TEST_F(ApiClient, CountsRiseWhenSendStartsAndFallWhenEachExchangeEnds) {
  for (const char* path : {"/home", "/tray", "/decks"}) {
    auto answer = Json(200, "{}");
    // /tray answers well ahead of the other two although it is sent second, so the counts can be
    // looked at while exactly one exchange has ended.
    answer.delaySeconds = std::string(path) == "/tray" ? 0.05 : 0.4;
    server.Route("GET", path, answer);
  }
  auto home = ApiRequest::Create(ApiType::Home);
  auto tray = ApiRequest::Create(ApiType::Tray);
  auto decks = ApiRequest::Create(ApiType::Decks);
  EXPECT_EQ(ApiRequest::RequestingCount(), 0);

  engine::Task<> a = home->Send();
  // No frame has run since Send was called, so both holds are taken inside the call itself.
  EXPECT_EQ(ApiRequest::RequestingCount(), 1);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 1);
  engine::Task<> b = tray->Send();
  engine::Task<> c = decks->Send();
  EXPECT_EQ(ApiRequest::RequestingCount(), 3);
  EXPECT_EQ(GlobalCanvas::BlockingCount(), 3);
  EXPECT_TRUE(GlobalCanvas::IsBlocking());

  ASSERT_TRUE(StepUntilReal([&] { return b.IsCompleted(); }));
  EXPECT_FALSE(a.IsCompleted() && c.IsCompleted());
  // Each exchange gives back its own hold when it ends; the count does not wait for the last one.
  EXPECT_EQ(ApiRequest::RequestingCount(), 2);
  ASSERT_TRUE(StepUntilReal([&] { return a.IsCompleted() && c.IsCompleted(); }));
  EXPECT_EQ(ApiRequest::RequestingCount(), 0);
  EXPECT_EQ(server.RequestCount(), 3u);
  for (auto* r : {home.get(), tray.get(), decks.get()}) EXPECT_EQ(r->StatusCode(), 200);
  ExpectReleased();
  EXPECT_FALSE(GlobalCanvas::IsBlocking());
}

TEST_F(ApiClient, DisposingInFlightEndsTheSendAndReleasesItsHolds) {
  auto slow = Json(200, "{}");
  slow.delaySeconds = 3;
  server.Route("GET", "/home", slow);
  auto request = ApiRequest::Create(ApiType::Home);
  bool resumed = false;
  // Starts at a value that is no status, so the 0 expected later shows that the awaiter really ran
  // and read it.
  int statusSeenOnResume = -1;
  // The coroutine takes references as parameters and captures nothing. The closure is a temporary
  // that is gone after this statement, so captures would dangle once the coroutine resumed, while
  // parameters are kept in its frame.
  auto waiter = [](ApiRequest& r, bool& resumed, int& status) -> engine::Task<> {
    co_await r.Send();
    resumed = true;
    status = r.StatusCode();
  }(*request, resumed, statusSeenOnResume);
  Step(2);
  EXPECT_EQ(ApiRequest::RequestingCount(), 1);

  request->Dispose();
  // No frame is stepped after Dispose, so the awaiter must be resumed, and the hold released,
  // before Dispose returns.
  EXPECT_TRUE(resumed);
  EXPECT_EQ(statusSeenOnResume, 0);
  EXPECT_EQ(ApiRequest::RequestingCount(), 0);
  request->Dispose();
  EXPECT_EQ(request->StatusCode(), 0);
  // Disposing is not reported as a network failure: the status is 0 as after a time-out, but the
  // error flag stays off.
  EXPECT_FALSE(request->IsNetworkError());
  EXPECT_FALSE(*request->DeserializeResponse<Res::HomeApi>());
  ExpectReleased();

  // Destroying a request in flight does the same.
  auto other = ApiRequest::Create(ApiType::Home);
  engine::Task<> sending = other->Send();
  EXPECT_EQ(ApiRequest::RequestingCount(), 1);
  other.reset();
  // The task outlives the request it came from, and it must be completed by the request's
  // destruction and not left waiting.
  EXPECT_TRUE(sending.IsCompleted());
  ExpectReleased();
}

// Has no behaviour of its own; it gives the routine below a component to belong to.
struct Host : engine::Component {};

TEST_F(ApiClient, TheHoldsFallWhenTheExchangeEndsThoughItsRoutineIsPaused) {
  server.Route("GET", "/home", Json(200, "{}"));
  auto request = ApiRequest::Create(ApiType::Home);
  engine::GameObject& object = engine::GameObject::Create("Screen");
  bool resumed = false;
  engine::StartRoutine(object.AddComponent<Host>(), [](ApiRequest& r, bool& resumed) -> engine::Task<> {
    co_await r.Send();
    resumed = true;
  }(*request, resumed));
  // Deactivating the object pauses its routine, so the code after co_await cannot run when the
  // answer comes.
  object.SetActive(false);
  EXPECT_EQ(ApiRequest::RequestingCount(), 1);

  ASSERT_TRUE(StepUntilReal([&] { return ApiRequest::RequestingCount() == 0; })) << "the paused routine kept the holds";
  ExpectReleased();
  // The holds fell while the awaiter was still suspended, which shows that the exchange releases
  // them and not the code that awaits it.
  EXPECT_FALSE(resumed);
  object.SetActive(true);
  // Activating the object is not relied on to resume the routine at once; the check comes after a
  // frame has run.
  Step();
  EXPECT_TRUE(resumed);
  EXPECT_EQ(request->StatusCode(), 200);
}

TEST_F(ApiClient, TheHoldsOutliveADestroyedAwaiterUntilTheExchangeEnds) {
  auto answer = Json(200, "{}");
  // The scripted answer and the test share one gate. The server holds the answer until Open is
  // called, so the owner's destruction is certain to come before the end of the exchange, without
  // relying on delays.
  auto gate = answer.gate = std::make_shared<engine::testing::AnswerGate>();
  server.Route("GET", "/home", answer);
  auto request = ApiRequest::Create(ApiType::Home);
  engine::GameObject& owner = engine::GameObject::Create("Owner");
  bool resumed = false;
  [](ApiRequest& r, bool& resumed) -> engine::Task<> {
    co_await r.Send();
    resumed = true;
  }(*request, resumed)
                                          .LinkLifetime(engine::Ref<engine::GameObject>(&owner))
                                          .Forget();
  // Waits until the request has reached the server, so that the owner is destroyed while the
  // exchange is truly in progress.
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
  engine::Destroy(owner);
  Step(2);
  // The request is still being sent.
  EXPECT_EQ(ApiRequest::RequestingCount(), 1);
  gate->Open();
  ASSERT_TRUE(StepUntilReal([] { return ApiRequest::RequestingCount() == 0; }));
  ExpectReleased();
  // The awaiter went away with its owner, yet the request ran to its end and has its status.
  EXPECT_FALSE(resumed);
  EXPECT_EQ(request->StatusCode(), 200);
}

TEST_F(ApiClient, EveryAwaiterOfOneRequestResumesAfterItsHoldsFell) {
  server.Route("GET", "/home", Json(200, "{}"));
  auto request = ApiRequest::Create(ApiType::Home);
  std::vector<int> countsSeen;
  auto awaiter = [](ApiRequest& r, std::vector<int>& seen) -> engine::Task<> {
    co_await r.Send();
    seen.push_back(ApiRequest::RequestingCount());
  };
  engine::Task<> first = awaiter(*request, countsSeen);
  engine::Task<> second = awaiter(*request, countsSeen);
  // Two sends of one request take two holds, but they share a single exchange: the server records
  // one request below.
  EXPECT_EQ(ApiRequest::RequestingCount(), 2);
  ASSERT_TRUE(StepUntilReal([&] { return first.IsCompleted() && second.IsCompleted(); }));
  // Both awaiters must see zero. If the holds were released one by one between the resumptions,
  // the first awaiter would have seen 1.
  EXPECT_EQ(countsSeen, (std::vector<int>{0, 0}));
  EXPECT_EQ(server.RequestCount(), 1u);
  ExpectReleased();
}

TEST_F(ApiClient, ASendAfterDisposeStillBalances) {
  auto request = ApiRequest::Create(ApiType::Home);
  request->Dispose();
  engine::Task<> sending = request->Send();
  // A disposed request completes its send at once and sends nothing. The count must still be
  // balanced, or the canvas would stay blocked with no exchange left to free it.
  EXPECT_TRUE(sending.IsCompleted());
  EXPECT_EQ(server.RequestCount(), 0u);
  ExpectReleased();
}

}  // namespace
}  // namespace Vantor
