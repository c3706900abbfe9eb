#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HttpHeaders.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace engine::testing {

// A request as the server received it.
struct RecordedRequest {
  std::string method;
  std::string path;    // decoded, without the query
  std::string target;  // as sent: path and query
  std::string query;   // as sent, without "?"; empty when none
  HttpHeaders headers;
  std::string body;
  // The connection it came on, numbered from 1 in the order accepted, and whether an earlier
  // request came on the same one.
  size_t connection = 0;
  bool reusedConnection = false;

  std::optional<std::string> Header(std::string_view name) const { return headers.Get(name); }
  // The first value of a query parameter, decoded ("+" as space).
  std::optional<std::string> Param(std::string_view name) const;
};

// Keeps back the answers of the routes that carry it until the test opens it, so that a test
// decides when an exchange ends instead of racing a delay.
class AnswerGate {
 public:
  void Open() { open_ = true; }
  bool IsOpen() const { return open_; }

 private:
  std::atomic<bool> open_{false};
};

// What a route answers.
struct ScriptedResponse {
  int status = 200;
  HttpHeaders headers;
  std::string body;
  // Wait this long before answering (or dropping).
  double delaySeconds = 0;
  // Wait until this gate is open before answering (or dropping).
  std::shared_ptr<AnswerGate> gate;
  // Close the connection without answering at all.
  bool drop = false;
  // Send the body in pieces of this size with a pause after each; 0 sends it at once.
  size_t chunkSize = 0;
  double chunkDelaySeconds = 0;
  // Announce the whole body, send this many bytes of it, then close the connection.
  std::optional<size_t> dropAfterBytes;
  // A body of this many bytes, the body repeated (a byte 'x' when it is empty), made while it
  // is sent: for bodies too large to hold.
  std::optional<uint64_t> repeatedLength;

  static ScriptedResponse Text(int status, std::string body, std::string contentType = "text/plain");
};

// An HTTP server on 127.0.0.1 at a free port, for tests: it answers scripted routes and
// records every request. It runs on its own threads from construction to destruction.
// A request without a route gets 404 with an empty body; HEAD falls back to the GET route.
// Connections are kept alive between requests, as a real server's are.
class HttpTestServer {
 public:
  using Handler = std::function<ScriptedResponse(const RecordedRequest&)>;
  // Https serves a fresh self-signed certificate for 127.0.0.1, which no client trusts unless
  // given CertificatePem().
  enum class Scheme { Http, Https };

  explicit HttpTestServer(Scheme scheme = Scheme::Http);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" (or https), without a trailing "/".
  std::string BaseUrl() const;
  // BaseUrl() followed by path, which starts with "/".
  std::string Url(const std::string& path) const;
  // The certificate an Https server serves, as PEM; empty for Http.
  const std::string& CertificatePem() const { return certificatePem_; }

  // Routes by method ("GET", "POST", ...) and exact path; a later route replaces an earlier one.
  void Route(const std::string& method, const std::string& path, ScriptedResponse response);
  void Route(const std::string& method, const std::string& path, Handler handler);

  // Every request received so far, in arrival order.
  std::vector<RecordedRequest> Requests() const;
  size_t RequestCount() const;
  void ClearRequests();

  // Stops answering; pending delays end at once and open connections are closed. The
  // destructor calls it.
  void Stop();

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);
  // Sleeps, waking early when the server stops; false when it stopped.
  bool Sleep(double seconds);
  // Waits until the gate opens; false when the server stopped first.
  bool WaitOpen(const AnswerGate& gate);

  std::string certificatePem_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  Scheme scheme_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::pair<std::string, std::string>, Handler> routes_;
  std::vector<RecordedRequest> requests_;
  size_t connections_ = 0;
};

}  // namespace engine::testing
