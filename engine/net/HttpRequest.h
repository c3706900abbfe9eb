#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Signal.h"
#include "engine/net/HttpHeaders.h"

namespace engine {

enum class HttpMethod { Get, Post, Head };

enum class HttpState { Idle, InFlight, Done };

// Why a request ended without a response. Every value but None is a network error.
enum class HttpFailure {
  None,
  InvalidRequest,  // not an http(s) address, or a header that would split the request
  Unreachable,     // name resolution or connection failed
  Timeout,
  Dropped,         // the connection closed before a complete response
  Tls,             // certificate or handshake failure
  LocalFile,       // the download file could not be written
  TooLarge,        // the body went past its cap
  Aborted,
  Other,
};

namespace detail {
struct HttpTransfer;
}

// One HTTP exchange over the engine's curl multi handle, polled at step 1 of every frame.
// Configure it, Send it once and read the outcome when it is done. Destroying a request in
// flight aborts it without resuming anyone who awaits it. A moved-from request may only be
// destroyed or assigned to.
class HttpRequest {
 public:
  HttpRequest(HttpMethod method, std::string url);
  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body);
  static HttpRequest Head(std::string url);
  ~HttpRequest();
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;

  // Set-up; ignored once sent.
  // Replaces a header of the same name; headers go out in the order first set.
  void SetHeader(std::string name, std::string value);
  // The upload of a POST; other methods send none.
  void SetBody(std::string body);
  // Seconds for the whole exchange, 0 to kMaxTimeoutSeconds; 0 waits without limit. An answer
  // that came in time is read even when the frame loop looks only later. Other values (negative,
  // not a number, infinite, huge) are refused: false, and the time-out stays as it was.
  bool SetTimeout(double seconds);
  static constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;
  // Streams the body into a temporary file beside path, renamed to path when the exchange
  // succeeded with a 2xx status and removed otherwise. The folder must exist.
  void DownloadToFile(std::string path);
  // The largest body taken; a longer one ends the exchange as TooLarge, at once when its
  // announced length is longer. A body kept in memory has kDefaultMaxBodyBytes unless set, a
  // file download no cap.
  void SetMaxBodyBytes(uint64_t bytes);
  static constexpr uint64_t kDefaultMaxBodyBytes = uint64_t{32} << 20;
  // GET and HEAD follow redirects (never from https to http) unless told not to; a POST never
  // does. A redirect that is not followed is the final answer: an HTTP error with its status.
  void SetFollowRedirects(bool follow);
  // Verifies the server against these certificates (PEM) instead of the system's: for a server
  // whose certificate comes from a private authority.
  void TrustCertificates(std::string pem);

  // Keeps hold alive until the exchange has ended, whichever way (also when the request is
  // destroyed unsent); released at once when it already has. Holds fall before anyone who
  // awaits the request resumes, so a paused awaiter does not keep them.
  void HoldUntilDone(std::shared_ptr<void> hold);

  // Starts the exchange (once; later calls start nothing) and answers an awaiter that
  // resumes when it has ended. Failures are never thrown: they are read afterwards.
  SignalAwaiter Send();
  // An awaiter for the end of an exchange already sent. Every awaiter of a request resumes.
  SignalAwaiter Completion() const;
  // Ends an exchange in flight as a network error; its awaiters resume at once.
  void Abort();

  HttpMethod Method() const;
  const std::string& Url() const;
  double Timeout() const;
  const HttpHeaders& RequestHeaders() const;
  const std::string& DownloadPath() const;

  HttpState State() const;
  bool IsDone() const { return State() == HttpState::Done; }
  // The final status; 0 without a complete response.
  int StatusCode() const;
  // No complete response came: unreachable, timed out, dropped, aborted, or a local failure.
  bool IsNetworkError() const;
  // A complete response whose status is not 2xx: an error status, or a redirect not followed.
  bool IsHttpError() const;
  HttpFailure Failure() const;
  // Empty on success; the status line for an HTTP error; a short reason for a network error.
  // It never holds the address, a header or a body.
  const std::string& Error() const;

  // Headers of the final response (after redirects); empty on a network error.
  const HttpHeaders& ResponseHeaders() const;
  std::optional<std::string> ResponseHeader(std::string_view name) const;
  // The body when it is kept in memory; empty for a file download. After a network error it
  // holds what came of the body before the failure (nothing tells whether it was whole).
  const std::string& Body() const;

  // Body bytes received so far (written to the file for a download), also after a network
  // error; a failed download's file is removed all the same.
  uint64_t DownloadedBytes() const;
  // The announced body length of the current response, when it has one.
  std::optional<uint64_t> ExpectedBytes() const;
  // 0 to 1: received over announced bytes; 1 once done with a response, 0 after a network error.
  float DownloadProgress() const;

 private:
  std::unique_ptr<detail::HttpTransfer> transfer_;
};

// Requests of this engine in flight now.
int HttpRequestsInFlight();

}  // namespace engine
