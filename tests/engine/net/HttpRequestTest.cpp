/*
 * Runs HTTP requests against a local scripted server while stepping engine frames, and compares
 * what the caller sees with what the server recorded. A request is configured, sent once, and then
 * ends with a status or with a failure kind and status 0. The tests lean on scripted delays, gates
 * and dropped connections to fix the moment at which something goes wrong. Coroutines that await a
 * request are covered too, including those whose owner dies or whose engine stops first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpRequest.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/HttpTestServer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HttpTestServer;
using testing::RecordedRequest;
using testing::ScriptedResponse;

// Gives each test a server of its own. googletest destroys the fixture only after TearDown, so the
// server is still there while the engine shuts down.
class Http : public testing::EngineFixture {
 protected:
  // Sends and steps frames until the request has ended.
  void Exchange(HttpRequest& request, double timeoutSeconds = 5.0) {
    request.Send();
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks with
    // a request that has not ended.
    ASSERT_TRUE(StepUntilReal([&] { return request.IsDone(); }, timeoutSeconds)) << "request did not end";
  }
  // Waits on real time without running a frame.
  static bool WaitReal(const std::function<bool()>& pred, double timeoutSeconds = 5.0) {
    // The condition is tested before the clock, so it is looked at even when the time allowed is
    // zero.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  RecordedRequest OnlyRequest() const {
    auto all = server.Requests();
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. An
    // empty record lets the caller's comparisons fail without reading past the end.
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? RecordedRequest{} : all.front();
  }
  static std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // Lists every entry, so a partial or temporary file left behind shows up as well. The order of
    // a directory listing is unspecified, which does not matter for the empty and one-file folders
    // compared here.
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
  }
  static std::string Bytes(size_t n) {
    std::string s(n, '\0');
    // Since 131 is odd, each run of 256 bytes holds every byte value once, starting 7, 138, 13.
    // NUL, CR and LF are therefore among them, and text handling anywhere on the way would show.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + 7) % 256);
    return s;
  }

  HttpTestServer server;
};

TEST_F(Http, GetSendsHeadersAndReadsStatusHeadersAndBody) {
  auto answer = ScriptedResponse::Text(200, "hello \xE3\x81\x82", "text/plain; charset=utf-8");
  answer.headers.Add("X-Answer", "42");
  server.Route("GET", "/resource/metadata", answer);

  auto request = HttpRequest::Get(server.Url("/resource/metadata?suffix=en&q=a+b%2fc"));
  request.SetHeader("X-Datatable-Updated-At", "0");
  request.SetHeader("X-Asset-Updated-At", "9223372036854775807");
  // The same name in another case replaces the first value, so the server must see 17 and not 0.
  request.SetHeader("x-datatable-updated-at", "17");
  EXPECT_EQ(request.State(), HttpState::Idle);
  Exchange(request);

  EXPECT_EQ(request.StatusCode(), 200);
  EXPECT_FALSE(request.IsNetworkError());
  EXPECT_FALSE(request.IsHttpError());
  EXPECT_EQ(request.Failure(), HttpFailure::None);
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.Body(), "hello \xE3\x81\x82");
  EXPECT_EQ(request.ResponseHeader("x-answer"), "42");
  EXPECT_EQ(request.ResponseHeader("CONTENT-TYPE"), "text/plain; charset=utf-8");
  EXPECT_FALSE(request.ResponseHeader("Set-Cookie").has_value());
  // Counts bytes and not characters: the text is 6 ASCII bytes and one character of 3 bytes, 9 in
  // all.
  EXPECT_EQ(request.DownloadedBytes(), request.Body().size());
  EXPECT_EQ(request.DownloadProgress(), 1.0f);

  RecordedRequest got = OnlyRequest();
  EXPECT_EQ(got.method, "GET");
  EXPECT_EQ(got.path, "/resource/metadata");
  // The query goes out exactly as written in the URL. Only Param decodes it, turning the plus into
  // a space and %2f into a slash.
  EXPECT_EQ(got.query, "suffix=en&q=a+b%2fc");
  EXPECT_EQ(got.Param("q"), "a b/c");
  EXPECT_EQ(got.Header("X-Datatable-Updated-At"), "17");
  EXPECT_EQ(got.Header("X-Asset-Updated-At"), "9223372036854775807");
  EXPECT_FALSE(got.Header("Content-Type").has_value());
  EXPECT_FALSE(got.Header("Cookie").has_value());
  EXPECT_EQ(got.body, "");
}

TEST_F(Http, PostSendsTheBodyWithOnlyTheContentTypeAsked) {
  server.Route("POST", "/tutorial/complete", ScriptedResponse::Text(200, "{}", "application/json"));

  auto json = HttpRequest::Post(server.Url("/tutorial/complete"), "{\"name\":\"\xE3\x81\x82\"}");
  json.SetHeader("Content-Type", "application/json; charset=utf-8");
  Exchange(json);
  auto bare = HttpRequest::Post(server.Url("/tutorial/complete"), "");
  Exchange(bare);
  // The length is given because the NUL would otherwise end the string after one byte. The body
  // must arrive as all 5 bytes, with its line break unchanged.
  std::string binary("a\0b\r\n", 5);
  auto raw = HttpRequest::Post(server.Url("/tutorial/complete"), binary);
  Exchange(raw);

  auto got = server.Requests();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].body, "{\"name\":\"\xE3\x81\x82\"}");
  EXPECT_EQ(got[0].Header("Content-Type"), "application/json; charset=utf-8");
  // An Expect header would have the client wait for the server's go-ahead before it sends the
  // body.
  EXPECT_FALSE(got[0].Header("Expect").has_value());
  EXPECT_EQ(got[1].body, "");
  // An empty POST still announces its length, so the server knows that no body follows.
  EXPECT_EQ(got[1].Header("Content-Length"), "0");
  EXPECT_FALSE(got[1].Header("Content-Type").has_value());
  EXPECT_EQ(got[2].body, binary);
  EXPECT_EQ(json.StatusCode(), 200);
  EXPECT_EQ(json.Body(), "{}");
}

TEST_F(Http, AHandlerRouteAnswersFromTheRequest) {
  server.Route("POST", "/echo", [](const RecordedRequest& r) {
    // The tag is echoed in the body and falls back to none, so a request header that was lost
    // would show in the answer.
    auto answer = ScriptedResponse::Text(201, r.body + "|" + r.Header("X-Tag").value_or("none"));
    answer.headers.Add("X-Method", r.method);
    return answer;
  });
  auto request = HttpRequest::Post(server.Url("/echo"), "ping");
  request.SetHeader("X-Tag", "t1");
  Exchange(request);
  EXPECT_EQ(request.StatusCode(), 201);
  EXPECT_EQ(request.Body(), "ping|t1");
  EXPECT_EQ(request.ResponseHeader("X-Method"), "POST");
}

TEST_F(Http, HeadReadsHeadersWithoutABody) {
  auto page = ScriptedResponse::Text(200, "<html>notice</html>", "text/html");
  page.headers.Add("Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT");
  // Only GET is routed. The server answers a HEAD from the same route, with its headers and
  // without the page.
  server.Route("GET", "/en/index.html", page);

  auto request = HttpRequest::Head(server.Url("/en/index.html"));
  Exchange(request);

  EXPECT_EQ(OnlyRequest().method, "HEAD");
  EXPECT_EQ(request.StatusCode(), 200);
  EXPECT_FALSE(request.IsNetworkError());
  EXPECT_EQ(request.ResponseHeader("last-modified"), "Wed, 21 Oct 2015 07:28:00 GMT");
  EXPECT_EQ(request.Body(), "");
}

TEST_F(Http, ATaskAwaitingSendResumesFromThePollStep) {
  server.Route("GET", "/maintenance.txt", ScriptedResponse::Text(200, " 1700000000\n"));
  HttpRequest request = HttpRequest::Get(server.Url("/maintenance.txt"));
  std::vector<std::string> log;
  // The request and log are parameters and not captures. A coroutine lambda's captures live in the
  // closure, which is gone at the end of this statement, while parameters live in the coroutine's
  // frame. The references stay valid because both locals outlive the task.
  auto task = [](HttpRequest& r, std::vector<std::string>& log) -> Task<int> {
    log.push_back("sending");
    co_await r.Send();
    log.push_back("resumed in frame " + std::to_string(Time::FrameCount()));
    co_return r.StatusCode();
  }(request, log);

  // Eager: the request is in flight before the first frame.
  EXPECT_EQ(log, std::vector<std::string>{"sending"});
  EXPECT_EQ(request.State(), HttpState::InFlight);
  EXPECT_EQ(HttpRequestsInFlight(), 1);
  ASSERT_TRUE(StepUntilReal([&] { return task.IsCompleted(); }));
  EXPECT_EQ(task.Result(), 200);
  // The frame number logged at the resume equals the current one, so the wait ended in the very
  // frame that completed the task and not in an earlier one.
  EXPECT_EQ(log.back(), "resumed in frame " + std::to_string(Time::FrameCount()));
  EXPECT_EQ(request.Body(), " 1700000000\n");
  EXPECT_EQ(HttpRequestsInFlight(), 0);

  // Sending again neither resends nor waits.
  auto again = [](HttpRequest& r) -> Task<> { co_await r.Send(); }(request);
  // Awaiting a request that has already ended does not suspend, so the task is complete as soon as
  // it is called.
  EXPECT_TRUE(again.IsCompleted());
  // A few frames give a wrongly repeated transfer the chance to reach the server before the count
  // is checked.
  Step(3);
  EXPECT_EQ(server.RequestCount(), 1u);
}

// Answers a request that came on a fresh connection and closes, unanswered, one that came on a
// kept-alive connection: what a server does when it drops an idle connection as a request arrives.
ScriptedResponse DropsReusedConnections(const RecordedRequest& r) {
  ScriptedResponse answer = ScriptedResponse::Text(200, "drawn");
  answer.drop = r.reusedConnection;
  return answer;
}

TEST_F(Http, APostIsSentOnceEvenWhenAKeptAliveConnectionDiesUnderIt) {
  server.Route("GET", "/warm", ScriptedResponse::Text(200, "ok"));
  server.Route("GET", "/dies", DropsReusedConnections);
  server.Route("POST", "/gacha/draw", DropsReusedConnections);
  ScriptedResponse dropped;
  // Unlike the handler above, this route closes every connection unanswered, whether fresh or
  // reused.
  dropped.drop = true;
  server.Route("POST", "/always-drops", dropped);
  auto countOf = [&](const std::string& method, const std::string& path) {
    size_t n = 0;
    // Adds the truth value of the match, so each matching request counts as one.
    for (const auto& r : server.Requests()) n += r.method == method && r.path == path;
    return n;
  };

  // Leaves an idle kept-alive connection behind, which the next request can pick up.
  auto warm = HttpRequest::Get(server.Url("/warm"));
  Exchange(warm);
  // A GET may go again on a fresh connection: the path where a POST would be resent.
  auto get = HttpRequest::Get(server.Url("/dies"));
  Exchange(get);
  // The first try arrives on the connection kept from /warm and is dropped, and the second arrives
  // on a fresh one and is answered. The record then reads /warm, /dies, /dies, which is why
  // entries 0 and 1 are compared below.
  ASSERT_EQ(countOf("GET", "/dies"), 2u);
  EXPECT_TRUE(server.Requests()[1].reusedConnection);
  EXPECT_EQ(server.Requests()[1].connection, server.Requests()[0].connection);
  EXPECT_EQ(get.StatusCode(), 200);

  auto again = HttpRequest::Get(server.Url("/warm"));
  Exchange(again);
  // Proves that a kept-alive connection is at hand again just before the POST, so the POST's fresh
  // connection is a choice and not a lack of anything to reuse.
  EXPECT_TRUE(server.Requests().back().reusedConnection);
  auto draw = HttpRequest::Post(server.Url("/gacha/draw"), "{\"gacha_id\":1}");
  Exchange(draw);
  // On the kept connection the server would have dropped the draw, and it would then have been
  // lost or sent twice. On a fresh one it is answered the first time.
  EXPECT_EQ(countOf("POST", "/gacha/draw"), 1u);
  EXPECT_FALSE(server.Requests().back().reusedConnection);
  EXPECT_EQ(draw.StatusCode(), 200);

  // Cut off before its answer, a POST ends as a network error instead of going again.
  auto lost = HttpRequest::Post(server.Url("/always-drops"), "{}");
  Exchange(lost);
  EXPECT_EQ(countOf("POST", "/always-drops"), 1u);
  EXPECT_EQ(lost.Failure(), HttpFailure::Dropped);
}

TEST_F(Http, ATransferStartsWhenSentAndTheNextFrameReadsItsAnswer) {
  server.Route("GET", "/maintenance.txt", ScriptedResponse::Text(200, "0"));
  server.Route("POST", "/tutorial/complete", ScriptedResponse::Text(200, "{}"));
  std::vector<HttpRequest> requests;
  requests.push_back(HttpRequest::Get(server.Url("/maintenance.txt")));
  requests.push_back(HttpRequest::Post(server.Url("/tutorial/complete"), "{}"));
  for (auto& request : requests) {
    // Empties the record so that the wait for a count of 1 holds for the second request as well.
    server.ClearRequests();
    request.Send();
    // Waits without stepping, since a frame run here would hide a transfer that only starts or
    // advances with frames.
    ASSERT_TRUE(WaitReal([&] { return server.RequestCount() == 1; })) << "nothing was sent before a frame ran";
    // Time for the answer to come back; then one frame is enough.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Exactly one frame: the answer is already here, so a request needing a second frame to notice
    // it fails the next check.
    Step();
    EXPECT_TRUE(request.IsDone()) << request.Url();
    EXPECT_EQ(request.StatusCode(), 200);
  }
}

TEST_F(Http, ErrorStatusesAreHttpErrorsThatKeepTheirBody) {
  struct Case {
    int status;
    bool httpError;
    std::string error;
  } cases[] = {
      {200, false, ""},
      {204, false, ""},
      {302, true, "HTTP/1.1 302 Found"},
      {307, true, "HTTP/1.1 307 Temporary Redirect"},
      {400, true, "HTTP/1.1 400 Bad Request"},
      {404, true, "HTTP/1.1 404 Not Found"},
      {500, true, "HTTP/1.1 500 Internal Server Error"},
      {503, true, "HTTP/1.1 503 Service Unavailable"},
  };
  for (const auto& c : cases) {
    const std::string path = "/status/" + std::to_string(c.status);
    // HTTP allows no body with a 204. The other statuses carry an error record, which must stay
    // readable even when the status counts as an error.
    const std::string body = c.status == 204 ? "" : "{\"error\":{\"code\":3001}}";
    server.Route("POST", path, ScriptedResponse::Text(c.status, body, "application/json"));
    auto request = HttpRequest::Post(server.Url(path), "{}");
    Exchange(request);
    EXPECT_EQ(request.StatusCode(), c.status);
    EXPECT_EQ(request.IsHttpError(), c.httpError) << c.status;
    EXPECT_FALSE(request.IsNetworkError()) << c.status;
    // The error text is the status line as received, and empty for a 2xx status.
    EXPECT_EQ(request.Error(), c.error);
    EXPECT_EQ(request.Body(), body) << c.status;
  }
  // A path without a route gets the server's own 404, an HTTP error like a scripted one.
  auto missing = HttpRequest::Get(server.Url("/no/route"));
  Exchange(missing);
  EXPECT_EQ(missing.StatusCode(), 404);
  EXPECT_TRUE(missing.IsHttpError());
}

TEST_F(Http, TimeOutEndsAsANetworkErrorWithStatusZero) {
  ScriptedResponse slow = ScriptedResponse::Text(200, "late");
  // The three times are set apart: the request gives up at 0.3 s, Exchange allows 2 s, and the
  // answer would come at 3 s. A time-out that did not work would fail Exchange before the answer
  // could hide it.
  slow.delaySeconds = 3;
  server.Route("GET", "/slow", slow);

  auto request = HttpRequest::Get(server.Url("/slow"));
  request.SetTimeout(0.3);
  EXPECT_EQ(request.Timeout(), 0.3);
  // Well before the answer would come.
  Exchange(request, 2.0);

  // The request did reach the server, so what ran out was the wait for the answer and not the
  // connecting.
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(request.IsNetworkError());
  EXPECT_FALSE(request.IsHttpError());
  EXPECT_EQ(request.Failure(), HttpFailure::Timeout);
  EXPECT_EQ(request.StatusCode(), 0);
  EXPECT_FALSE(request.Error().empty());
  EXPECT_EQ(request.Body(), "");
  EXPECT_EQ(request.DownloadProgress(), 0.0f);
}

TEST_F(Http, AnAnswerThatCameInTimeIsReadThoughTheFrameLoopStalledPastTheTimeOut) {
  ScriptedResponse prompt = ScriptedResponse::Text(200, "in time");
  // The answer comes after 0.1 s, well inside the time-out of 1 s, but the frame that reads it
  // runs only after a stall of 1.5 s. Judging the time-out by the clock at that frame would
  // wrongly discard the answer.
  prompt.delaySeconds = 0.1;
  server.Route("POST", "/gacha/draw", prompt);
  ScriptedResponse never = ScriptedResponse::Text(200, "never");
  // This gate is never opened, so the second request must end by its time-out in the same frame
  // that delivers the first one's answer.
  never.gate = std::make_shared<testing::AnswerGate>();
  server.Route("GET", "/never", never);
  auto answered = HttpRequest::Post(server.Url("/gacha/draw"), "{}");
  auto unanswered = HttpRequest::Get(server.Url("/never"));
  for (auto* r : {&answered, &unanswered}) {
    ASSERT_TRUE(r->SetTimeout(1.0));
    r->Send();
  }
  // Both requests must have arrived before the stall, or the test would measure the connecting as
  // well.
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 2; }));

  // No frame runs until both time-outs are long past.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  Step();
  EXPECT_TRUE(answered.IsDone());
  EXPECT_EQ(answered.StatusCode(), 200);
  EXPECT_EQ(answered.Body(), "in time");
  EXPECT_TRUE(unanswered.IsDone());
  EXPECT_EQ(unanswered.Failure(), HttpFailure::Timeout);
}

TEST_F(Http, TimeOutsThatAreNotAFiniteSpanAreRefused) {
  auto request = HttpRequest::Get(server.Url("/x"));
  ASSERT_TRUE(request.SetTimeout(5));
  // NaN compares false with every number, so a plain check for too small or too large would let it
  // through. A refused value must also leave the earlier 5 in place.
  for (double bad : {-1.0, -1e-9, std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, HttpRequest::kMaxTimeoutSeconds * 2}) {
    EXPECT_FALSE(request.SetTimeout(bad)) << bad;
    EXPECT_EQ(request.Timeout(), 5) << bad;
  }
  // Both ends of the range are accepted: zero, and the maximum itself.
  for (double good : {0.0, 0.001, HttpRequest::kMaxTimeoutSeconds}) {
    EXPECT_TRUE(request.SetTimeout(good)) << good;
    EXPECT_EQ(request.Timeout(), good);
  }
}

TEST_F(Http, ConnectionFailuresEndAsNetworkErrorsWithStatusZero) {
  ScriptedResponse dropped;
  dropped.drop = true;
  server.Route("GET", "/drop", dropped);
  ScriptedResponse truncated = ScriptedResponse::Text(200, Bytes(4096));
  // The headers announce 4096 bytes and the connection closes after 1000.
  truncated.dropAfterBytes = 1000;
  server.Route("GET", "/truncated", truncated);
  int closedPort = 0;
  {
    // Takes a port that was free and gives it up when the block ends, so that connecting to it is
    // refused and does not hang until a time-out.
    HttpTestServer gone;
    closedPort = gone.Port();
  }

  struct Case {
    std::string url;
    HttpFailure failure;
    std::string body;
  } cases[] = {
      {server.Url("/drop"), HttpFailure::Dropped, ""},
      // A status line and headers came, but not the whole body: still no response, but what
      // came of the body stays.
      {server.Url("/truncated"), HttpFailure::Dropped, Bytes(4096).substr(0, 1000)},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", HttpFailure::Unreachable, ""},
  };
  for (const auto& c : cases) {
    auto request = HttpRequest::Get(c.url);
    Exchange(request);
    EXPECT_TRUE(request.IsNetworkError()) << c.url;
    EXPECT_FALSE(request.IsHttpError()) << c.url;
    EXPECT_EQ(request.Failure(), c.failure) << c.url;
    EXPECT_EQ(request.StatusCode(), 0) << c.url;
    EXPECT_FALSE(request.Error().empty()) << c.url;
    EXPECT_EQ(request.Body(), c.body) << c.url;
    // The truncated answer did bring headers, but they are withheld like its status. Only the body
    // bytes and their count remain, 1000 here, and progress reads 0 and not about a quarter.
    EXPECT_TRUE(request.ResponseHeaders().Empty()) << c.url;
    EXPECT_EQ(request.DownloadedBytes(), c.body.size()) << c.url;
    EXPECT_EQ(request.DownloadProgress(), 0.0f) << c.url;
  }
}

TEST_F(Http, AnAnswerCutShortKeepsTheBodyBytesThatCame) {
  const std::string record = R"({"code":3001})";
  ScriptedResponse cut = ScriptedResponse::Text(500, record + std::string(100, ' '), "application/json");
  // The body is the 13-byte record and 100 spaces. Cutting at 13 leaves a record that is complete
  // in itself although the transfer is not.
  cut.dropAfterBytes = record.size();
  server.Route("POST", "/cut", cut);
  ScriptedResponse stalled = ScriptedResponse::Text(200, record + std::string(100, ' '), "application/json");
  // The first chunk is the whole record, and the next would follow 3 s later, past the time-out of
  // 0.5 s set below. The request therefore times out holding exactly the record.
  stalled.chunkSize = record.size();
  stalled.chunkDelaySeconds = 3;
  server.Route("GET", "/stalled", stalled);

  struct Case {
    HttpRequest request;
    HttpFailure failure;
  } cases[] = {
      {HttpRequest::Post(server.Url("/cut"), "{}"), HttpFailure::Dropped},
      {HttpRequest::Get(server.Url("/stalled")), HttpFailure::Timeout},
  };
  for (auto& c : cases) {
    c.request.SetTimeout(0.5);
    Exchange(c.request);
    EXPECT_EQ(c.request.Failure(), c.failure) << c.request.Url();
    // Even the 500 that /cut sent is reported as 0, so a caller cannot take half an answer for a
    // whole one.
    EXPECT_EQ(c.request.StatusCode(), 0) << c.request.Url();
    EXPECT_EQ(c.request.Body(), record) << c.request.Url();
  }
}

TEST_F(Http, SeveralRequestsAreInFlightAtOnce) {
  // Each answer waits until the test lets it go, so the order does not hang on timing.
  std::vector<std::shared_ptr<testing::AnswerGate>> gates;
  std::vector<HttpRequest> requests;
  for (int i = 0; i < 3; ++i) {
    const std::string path = "/r" + std::to_string(i);
    auto answer = ScriptedResponse::Text(200, "answer " + std::to_string(i));
    // The test and the scripted answer share the gate, so opening it here releases the answer on
    // the server.
    answer.gate = gates.emplace_back(std::make_shared<testing::AnswerGate>());
    server.Route("GET", path, answer);
    requests.push_back(HttpRequest::Get(server.Url(path)));
  }
  std::vector<int> finishOrder;
  std::vector<Task<>> tasks;
  // The tasks start only once the vector of requests is full. They hold references into it, and a
  // later push_back could move the requests away from under them.
  for (int i = 0; i < 3; ++i)
    tasks.push_back([](HttpRequest& r, std::vector<int>& order, int i) -> Task<> {
      co_await r.Send();
      order.push_back(i);
    }(requests[i], finishOrder, i));
  EXPECT_EQ(HttpRequestsInFlight(), 3);

  // Every request reaches the server before any is answered.
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 3; }, 30));
  // The gates open in reverse order, and each answer is awaited before the next gate opens. With i
  // = 2 one task must have finished, with i = 1 two, so the finishing order is fixed as 2, 1, 0.
  for (int i : {2, 1, 0}) {
    gates[i]->Open();
    ASSERT_TRUE(StepUntilReal([&] { return finishOrder.size() == static_cast<size_t>(3 - i); }, 30));
  }
  EXPECT_EQ(finishOrder, (std::vector<int>{2, 1, 0}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(requests[i].Body(), "answer " + std::to_string(i));
  EXPECT_EQ(HttpRequestsInFlight(), 0);
}

TEST_F(Http, EveryAwaiterOfARequestResumes) {
  auto answer = ScriptedResponse::Text(200, "ok");
  auto gate = answer.gate = std::make_shared<testing::AnswerGate>();
  server.Route("GET", "/shared", answer);
  // Held in an optional so that a waiter can destroy the request in the middle of its own
  // completion.
  std::optional<HttpRequest> request = HttpRequest::Get(server.Url("/shared"));
  GameObject& owner = GameObject::CreateIn(SceneManager::PersistentScene(), "Owner");
  std::vector<std::string> resumed;
  // Takes the awaiter by value, so it lives in the coroutine's frame and not in a temporary of the
  // caller.
  auto await = [](SignalAwaiter wait, std::vector<std::string>& log, std::string name) -> Task<> {
    co_await std::move(wait);
    log.push_back(std::move(name));
  };
  // The first to resume destroys the request the others wait on.
  auto first = [](std::optional<HttpRequest>& r, std::vector<std::string>& log) -> Task<> {
    co_await r->Send();
    log.push_back("send, then destroy");
    r.reset();
  }(request, resumed);
  // This waiter queues second but is tied to the owner, which is destroyed before the answer
  // comes. Its name must never appear in the log, and its going must not break the chain to the
  // waiters behind it.
  await(request->Completion(), resumed, "gone with its owner").LinkLifetime(MakeRef(owner)).Forget();
  // Sending a request already in flight only adds a waiter, as the count of 1 at the end confirms.
  auto second = await(request->Send(), resumed, "second send");
  auto completion = await(request->Completion(), resumed, "completion");
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
  Destroy(owner);
  Step();

  gate->Open();
  ASSERT_TRUE(StepUntilReal([&] { return !resumed.empty(); }));
  // Stepping stops at the first entry, so all three being here shows that they resumed in the same
  // step, in the order in which they began to wait. The later two did so after the request itself
  // was gone.
  EXPECT_EQ(resumed, (std::vector<std::string>{"send, then destroy", "second send", "completion"}));
  for (auto* t : {&first, &second, &completion}) EXPECT_TRUE(t->IsCompleted());
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(Http, OnlyHttpAddressesAreFetchedAndHeadersCannotSplitTheRequest) {
  // The refused addresses carry the port of the running server, so that a connection made in spite
  // of the refusal would reach it.
  const std::string port = std::to_string(server.Port());
  std::vector<HttpRequest> refused;
  refused.push_back(HttpRequest::Get("file:///etc/passwd"));
  refused.push_back(HttpRequest::Get("gopher://127.0.0.1:" + port + "/x"));
  refused.push_back(HttpRequest::Get("ftp://127.0.0.1:" + port + "/x"));
  refused.push_back(HttpRequest::Get("market://details?id=app"));
  refused.push_back(HttpRequest::Get(""));
  refused.push_back(HttpRequest::Get(server.Url("/x")));
  // The line break would end this header and begin another of the value's choosing.
  refused.back().SetHeader("X-Name", "a\r\nInjected: 1");
  refused.push_back(HttpRequest::Get(server.Url("/x")));
  // HTTP allows no space in a header name.
  refused.back().SetHeader("Bad Name", "1");
  for (auto& r : refused) {
    r.Send();
    // Refused at once, without a frame and without a connection.
    EXPECT_TRUE(r.IsDone()) << r.Url();
    EXPECT_EQ(r.Failure(), HttpFailure::InvalidRequest) << r.Url();
    EXPECT_TRUE(r.IsNetworkError());
    EXPECT_EQ(r.StatusCode(), 0);
    EXPECT_FALSE(r.Error().empty());
  }
  EXPECT_EQ(HttpRequestsInFlight(), 0);
  // Frames in which a transfer started by mistake would have time to arrive, so a count of 0 means
  // something.
  Step(5);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(Http, AnUntrustedCertificateIsRefused) {
  HttpTestServer tls(HttpTestServer::Scheme::Https);
  tls.Route("GET", "/secret", ScriptedResponse::Text(200, "secret"));
  auto request = HttpRequest::Get(tls.Url("/secret"));
  Exchange(request);
  EXPECT_EQ(request.Failure(), HttpFailure::Tls);
  EXPECT_EQ(request.StatusCode(), 0);
  EXPECT_EQ(request.Body(), "");
  // The TLS handshake fails before any HTTP is sent, so the server has no request on record, not
  // even a refused one.
  EXPECT_EQ(tls.RequestCount(), 0u);
}

// Builds a redirect with a body and a header of its own, so a test can tell whether the caller
// sees this answer or the one it leads to.
ScriptedResponse RedirectTo(int status, const std::string& location) {
  ScriptedResponse r = ScriptedResponse::Text(status, "moved");
  r.headers.Add("Location", location);
  r.headers.Add("X-Only-On-Redirect", "1");
  return r;
}

TEST_F(Http, GetsFollowRedirectsToHttpOnly) {
  server.Route("GET", "/final", ScriptedResponse::Text(200, "final body"));
  server.Route("GET", "/moved", RedirectTo(302, "/final"));
  server.Route("GET", "/to-file", RedirectTo(302, "file:///etc/hostname"));

  auto followed = HttpRequest::Get(server.Url("/moved"));
  Exchange(followed);
  EXPECT_EQ(followed.StatusCode(), 200);
  EXPECT_EQ(followed.Body(), "final body");
  // Headers of the redirect itself must not mix with those of the final answer.
  EXPECT_FALSE(followed.ResponseHeader("X-Only-On-Redirect").has_value());

  auto refused = HttpRequest::Get(server.Url("/to-file"));
  Exchange(refused);
  EXPECT_TRUE(refused.IsNetworkError());
  EXPECT_EQ(refused.StatusCode(), 0);
  // A redirect to a file address is a failed exchange: neither the local file nor the redirect's
  // own body is handed over.
  EXPECT_EQ(refused.Body(), "");

  auto kept = HttpRequest::Get(server.Url("/moved"));
  kept.SetFollowRedirects(false);
  Exchange(kept);
  EXPECT_EQ(kept.StatusCode(), 302);
  EXPECT_TRUE(kept.IsHttpError());
  EXPECT_EQ(kept.Error(), "HTTP/1.1 302 Found");
  EXPECT_EQ(kept.ResponseHeader("Location"), "/final");
  // The four are /moved and /final, then /to-file alone, then /moved alone with following turned
  // off.
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(Http, APostFollowsNoRedirect) {
  // Clients commonly turn a redirected POST into a GET after a 302 and repeat it as a POST after a
  // 307. Both are routed, so following either redirect would succeed with 200 and be noticed.
  server.Route("GET", "/final", ScriptedResponse::Text(200, "<html>a page</html>", "text/html"));
  server.Route("POST", "/final", ScriptedResponse::Text(200, "{}"));
  server.Route("POST", "/see-other", RedirectTo(302, "/final"));
  server.Route("POST", "/elsewhere", RedirectTo(307, "/final"));
  for (int status : {302, 307}) {
    server.ClearRequests();
    auto request = HttpRequest::Post(server.Url(status == 302 ? "/see-other" : "/elsewhere"), "{\"password\":\"p\"}");
    // Asking for redirects changes nothing for a POST: its body, here with a password, goes only
    // to the address it was made for.
    request.SetFollowRedirects(true);
    Exchange(request);
    EXPECT_EQ(request.StatusCode(), status);
    EXPECT_TRUE(request.IsHttpError());
    EXPECT_EQ(request.Body(), "moved");
    EXPECT_EQ(OnlyRequest().path, status == 302 ? "/see-other" : "/elsewhere");
  }
}

TEST_F(Http, RedirectsFromHttpsStayOnHttps) {
  HttpTestServer tls(HttpTestServer::Scheme::Https);
  // The plain server does have the path, so a redirect followed down from https would succeed and
  // return this text.
  server.Route("GET", "/bundle", ScriptedResponse::Text(200, "in the clear"));
  tls.Route("GET", "/bundle", ScriptedResponse::Text(200, "bundle"));
  tls.Route("GET", "/down", RedirectTo(302, server.Url("/bundle")));
  // A location without a scheme and host is resolved against the https address, so this redirect
  // stays on TLS and is followed.
  tls.Route("GET", "/across", RedirectTo(301, "/bundle"));

  auto across = HttpRequest::Get(tls.Url("/across"));
  // Without this the exchange would already fail at the certificate, and the redirect would never
  // be tried.
  across.TrustCertificates(tls.CertificatePem());
  Exchange(across);
  EXPECT_EQ(across.StatusCode(), 200);
  EXPECT_EQ(across.Body(), "bundle");

  auto down = HttpRequest::Get(tls.Url("/down"));
  down.TrustCertificates(tls.CertificatePem());
  Exchange(down);
  EXPECT_TRUE(down.IsNetworkError());
  EXPECT_EQ(down.Body(), "");
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(Http, BodiesPastTheirCapEndTheExchange) {
  server.Route("GET", "/exact", ScriptedResponse::Text(200, Bytes(1000)));
  server.Route("GET", "/over", ScriptedResponse::Text(200, Bytes(1001)));
  ScriptedResponse streamed = ScriptedResponse::Text(200, Bytes(3000));
  streamed.chunkSize = 500;
  server.Route("GET", "/streamed", streamed);
  server.Route("GET", "/huge", ScriptedResponse::Text(200, std::string(HttpRequest::kDefaultMaxBodyBytes + 1, 'x')));
  testing::TempDir dir;

  auto exact = HttpRequest::Get(server.Url("/exact"));
  // The cap is inclusive: 1000 bytes pass under a cap of 1000, while 1001 below do not.
  exact.SetMaxBodyBytes(1000);
  Exchange(exact);
  EXPECT_EQ(exact.StatusCode(), 200);
  EXPECT_EQ(exact.Body().size(), 1000u);

  auto over = HttpRequest::Get(server.Url("/over"));
  over.SetMaxBodyBytes(1000);
  auto streamedOver = HttpRequest::Get(server.Url("/streamed"));
  streamedOver.SetMaxBodyBytes(2999);
  auto file = HttpRequest::Get(server.Url("/streamed"));
  file.SetMaxBodyBytes(2000);
  file.DownloadToFile(dir.path() + "/bundle");
  // Kept in memory, a body has a cap even when none is set.
  auto huge = HttpRequest::Get(server.Url("/huge"));
  // An announced length past the cap stops the transfer before a byte is taken.
  ScriptedResponse endless;
  endless.body = Bytes(64 * 1024);
  // Announces 2^40 bytes against the cap of 2^20 set below. Waiting for so much data would run far
  // past the 20 s given to each exchange.
  endless.repeatedLength = uint64_t{1} << 40;
  server.Route("GET", "/endless", endless);
  auto announced = HttpRequest::Get(server.Url("/endless"));
  announced.SetMaxBodyBytes(1 << 20);
  announced.DownloadToFile(dir.path() + "/endless");
  for (auto* r : {&over, &streamedOver, &file, &huge, &announced}) {
    Exchange(*r, 20);
    EXPECT_EQ(r->Failure(), HttpFailure::TooLarge) << r->Url();
    EXPECT_EQ(r->StatusCode(), 0);
    // An answer over its cap keeps nothing, unlike one cut short, whose bytes stay readable.
    EXPECT_EQ(r->Body().size(), 0u) << r->Url();
    EXPECT_EQ(r->DownloadedBytes(), 0u) << r->Url();
  }
  EXPECT_TRUE(FilesIn(dir.path()).empty());
}

TEST_F(Http, DownloadStreamsToTheFileWithProgress) {
  const std::string content = Bytes(64 * 1024);
  ScriptedResponse bundle = ScriptedResponse::Text(200, content, "application/octet-stream");
  // The 64 KiB come as 8 chunks about 20 ms apart, long enough for frames to run in between and
  // see a half-finished download.
  bundle.chunkSize = 8 * 1024;
  bundle.chunkDelaySeconds = 0.02;
  server.Route("GET", "/assets/android/ui-abc", bundle);
  testing::TempDir dir;
  const std::string path = dir.path() + "/abc";

  auto request = HttpRequest::Get(server.Url("/assets/android/ui-abc"));
  request.SetTimeout(20);
  request.DownloadToFile(path);
  request.Send();
  std::vector<float> progress;
  std::vector<uint64_t> bytes;
  // The condition doubles as a sampler: each time it is tested it records the progress, and the
  // last test adds the finished state.
  ASSERT_TRUE(StepUntilReal([&] {
    progress.push_back(request.DownloadProgress());
    bytes.push_back(request.DownloadedBytes());
    return request.IsDone();
  }));

  EXPECT_EQ(request.StatusCode(), 200);
  EXPECT_FALSE(request.IsNetworkError());
  // The bytes went to the file, so none are kept in memory, though they are still counted.
  EXPECT_EQ(request.Body(), "");
  EXPECT_EQ(request.DownloadedBytes(), content.size());
  EXPECT_EQ(request.ExpectedBytes(), content.size());
  EXPECT_EQ(request.DownloadProgress(), 1.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_TRUE(std::is_sorted(bytes.begin(), bytes.end()));
  // At least one sample lies strictly between start and end; a jump from 0 to 1 would pass the
  // sorted checks alone.
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_EQ(testing::ReadFile(path), content);
  // The finished file is the only entry, so no temporary file stays beside it.
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"abc"});
}

TEST_F(Http, AFailedDownloadLeavesNoFile) {
  ScriptedResponse truncated = ScriptedResponse::Text(200, Bytes(20000));
  truncated.dropAfterBytes = 5000;
  server.Route("GET", "/truncated", truncated);
  // An error page is a complete answer, but it must not be left on disk under the name of the file
  // that was asked for.
  server.Route("GET", "/error", ScriptedResponse::Text(404, "not here"));
  ScriptedResponse slow = ScriptedResponse::Text(200, Bytes(20000));
  slow.chunkSize = 1000;
  // 20 chunks at 0.05 s take about a second, so the time-out of 0.3 s strikes in the middle of the
  // body, with part of it already received.
  slow.chunkDelaySeconds = 0.05;
  server.Route("GET", "/slow", slow);
  testing::TempDir dir;

  auto cut = HttpRequest::Get(server.Url("/truncated"));
  cut.DownloadToFile(dir.path() + "/cut");
  Exchange(cut);
  EXPECT_EQ(cut.Failure(), HttpFailure::Dropped);

  auto error = HttpRequest::Get(server.Url("/error"));
  error.DownloadToFile(dir.path() + "/error");
  Exchange(error);
  EXPECT_TRUE(error.IsHttpError());
  EXPECT_EQ(error.StatusCode(), 404);

  auto timedOut = HttpRequest::Get(server.Url("/slow"));
  timedOut.SetTimeout(0.3);
  timedOut.DownloadToFile(dir.path() + "/slow");
  Exchange(timedOut);
  EXPECT_EQ(timedOut.Failure(), HttpFailure::Timeout);

  EXPECT_TRUE(FilesIn(dir.path()).empty());

  // A folder that does not exist: nothing is fetched.
  auto nowhere = HttpRequest::Get(server.Url("/error"));
  nowhere.DownloadToFile(dir.path() + "/missing/file");
  nowhere.Send();
  // Ends within Send, before a frame runs, because the target cannot be opened for writing.
  EXPECT_TRUE(nowhere.IsDone());
  EXPECT_EQ(nowhere.Failure(), HttpFailure::LocalFile);
  // Counts the cut, the 404 and the timed-out download; the last request never left.
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(Http, AbortEndsTheExchangeAndResumesTheWaiter) {
  ScriptedResponse slow = ScriptedResponse::Text(200, Bytes(20000));
  slow.chunkSize = 1000;
  slow.chunkDelaySeconds = 0.05;
  server.Route("GET", "/slow", slow);
  testing::TempDir dir;
  auto request = HttpRequest::Get(server.Url("/slow"));
  request.DownloadToFile(dir.path() + "/file");
  bool resumed = false;
  auto task = [](HttpRequest& r, bool& resumed) -> Task<> {
    co_await r.Send();
    resumed = true;
  }(request, resumed);
  // Waits until data has come, so that the abort meets a download under way and has a partial file
  // to clear up.
  ASSERT_TRUE(StepUntilReal([&] { return request.DownloadedBytes() > 0; }));

  request.Abort();
  // No frame runs between the abort and this check, so Abort itself resumes the waiter before it
  // returns. Code calling it must expect the awaiting coroutine to run right there.
  EXPECT_TRUE(resumed);
  EXPECT_EQ(request.Failure(), HttpFailure::Aborted);
  EXPECT_EQ(request.StatusCode(), 0);
  EXPECT_EQ(HttpRequestsInFlight(), 0);
  EXPECT_TRUE(FilesIn(dir.path()).empty());
}

TEST_F(Http, AWaitingChainWhoseLifetimeDiedIsDestroyedAndItsRequestCancelled) {
  ScriptedResponse slow = ScriptedResponse::Text(200, Bytes(20000));
  slow.chunkSize = 1000;
  slow.chunkDelaySeconds = 0.05;
  server.Route("GET", "/slow", slow);
  testing::TempDir dir;
  GameObject& owner = GameObject::CreateIn(SceneManager::PersistentScene(), "Owner");
  bool resumed = false;
  bool destroyed = false;
  struct Flag {
    bool* set;
    // Runs when the coroutine's frame is destroyed, even if the coroutine is still suspended and
    // never reaches its end.
    ~Flag() { *set = true; }
  };
  [](std::string url, std::string path, bool& resumed, bool& destroyed) -> Task<> {
    // Declared before the request and so destroyed after it: once the flag is set, the request's
    // destructor has already run.
    Flag flag{&destroyed};
    auto request = HttpRequest::Get(std::move(url));
    request.DownloadToFile(std::move(path));
    // The URL and path are parameters by value, owned by the frame, because the temporaries passed
    // in are gone once the task is forgotten.
    co_await request.Send();
    resumed = true;
  }(server.Url("/slow"), dir.path() + "/file", resumed, destroyed)
                                                 .LinkLifetime(MakeRef(owner))
                                                 .Forget();
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
  EXPECT_EQ(HttpRequestsInFlight(), 1);

  Destroy(owner);
  // Frames in which the dead lifetime is noticed and the suspended chain is torn down.
  Step(2);
  EXPECT_TRUE(destroyed);
  // The chain is destroyed where it waits and not resumed with an error, so nothing after the
  // co_await runs.
  EXPECT_FALSE(resumed);
  EXPECT_EQ(HttpRequestsInFlight(), 0);
  EXPECT_TRUE(FilesIn(dir.path()).empty());
}

// Puts checks after the engine's shutdown, where a test body cannot reach.
class HttpShutdown : public Http {
 protected:
  void TearDown() override {
    // The base must run first, since stopping the engine is what aborts the request examined
    // below.
    Http::TearDown();
    // The engine is gone; the request it aborted is still readable and destroyable.
    ASSERT_TRUE(survivor.has_value());
    EXPECT_TRUE(survivor->IsDone());
    EXPECT_EQ(survivor->Failure(), HttpFailure::Aborted);
    EXPECT_EQ(HttpRequestsInFlight(), 0);
    // Destroys the request while no engine is running, which must work without one.
    survivor.reset();
  }
  // A member and not a local of the test, because a local would be destroyed before TearDown and
  // so never see the engine stop.
  std::optional<HttpRequest> survivor;
};

TEST_F(HttpShutdown, RequestsInFlightAreAbortedWhenTheEngineStops) {
  ScriptedResponse slow = ScriptedResponse::Text(200, "late");
  slow.delaySeconds = 5;
  server.Route("GET", "/slow", slow);
  survivor.emplace(HttpRequest::Get(server.Url("/slow")));
  survivor->Send();
  // A forgotten task still waiting at shutdown is destroyed with its request.
  [](std::string url) -> Task<> {
    auto request = HttpRequest::Get(std::move(url));
    co_await request.Send();
  }(server.Url("/slow"))
                             .Forget();
  // Both requests are at the server, whose answers are 5 s away, so the test ends with both still
  // in flight and leaves the rest to TearDown.
  ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 2; }));
  EXPECT_EQ(HttpRequestsInFlight(), 2);
}

}  // namespace
}  // namespace engine
