/*
 * Runs one exchange through a heap-held HttpTransfer that goes from Idle to InFlight to Done, or
 * straight from Idle to Done when starting fails. The configuration setters write only while it is
 * Idle, because Send hands curl pointers into the transfer. Send passes it to the shared
 * HttpClient, whose poll later stores the outcome and sets the done signal. The getters read
 * whatever the transfer holds at that moment.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

HttpRequest::HttpRequest(HttpMethod method, std::string url) : transfer_(std::make_unique<detail::HttpTransfer>()) {
  transfer_->method = method;
  transfer_->url = std::move(url);
}

HttpRequest HttpRequest::Get(std::string url) { return HttpRequest(HttpMethod::Get, std::move(url)); }

HttpRequest HttpRequest::Post(std::string url, std::string body) {
  HttpRequest request(HttpMethod::Post, std::move(url));
  request.SetBody(std::move(body));
  return request;
}

HttpRequest HttpRequest::Head(std::string url) { return HttpRequest(HttpMethod::Head, std::move(url)); }

HttpRequest::~HttpRequest() {
  // The client's list and curl hold raw pointers to the transfer, so it has to be detached before
  // its memory goes. The done signal is not set here.
  if (transfer_ && transfer_->state == HttpState::InFlight) transfer_->ReleaseResources();
}

// Only the owning pointer moves; the transfer keeps its address, so a request can be moved while
// in flight.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    // The old exchange must leave the client before the assignment below frees it.
    if (transfer_ && transfer_->state == HttpState::InFlight) transfer_->ReleaseResources();
    transfer_ = std::move(other.transfer_);
  }
  return *this;
}

void HttpRequest::SetHeader(std::string name, std::string value) {
  if (transfer_->state == HttpState::Idle) transfer_->requestHeaders.Set(std::move(name), std::move(value));
}

void HttpRequest::SetBody(std::string body) {
  if (transfer_->state == HttpState::Idle) transfer_->body = std::move(body);
}

bool HttpRequest::SetTimeout(double seconds) {
  // The range test is negated as a whole so that NaN, which fails both comparisons, is refused
  // too.
  if (transfer_->state != HttpState::Idle || !(seconds >= 0 && seconds <= kMaxTimeoutSeconds)) return false;
  transfer_->timeout = seconds;
  return true;
}

void HttpRequest::DownloadToFile(std::string path) {
  if (transfer_->state == HttpState::Idle) transfer_->downloadPath = std::move(path);
}

void HttpRequest::SetMaxBodyBytes(uint64_t bytes) {
  if (transfer_->state == HttpState::Idle) transfer_->maxBodyBytes = bytes;
}

void HttpRequest::SetFollowRedirects(bool follow) {
  if (transfer_->state == HttpState::Idle) transfer_->followRedirects = follow;
}

void HttpRequest::TrustCertificates(std::string pem) {
  if (transfer_->state == HttpState::Idle) transfer_->trustedCertificates = std::move(pem);
}

void HttpRequest::HoldUntilDone(std::shared_ptr<void> hold) {
  // Once Done, ReleaseResources has already emptied the list, so a late hold is not stored and
  // goes with the parameter.
  if (transfer_->state != HttpState::Done) transfer_->holds.push_back(std::move(hold));
}

SignalAwaiter HttpRequest::Send() {
  if (transfer_->state == HttpState::Idle) {
    HttpClient::Current().Start(*transfer_);
    // A transfer that Start refuses never enters the client's list, so no poll would set its
    // signal, and Fail does not set it either. Without this line its awaiters would stay paused.
    if (transfer_->state == HttpState::Done) transfer_->done->Set();
  }
  return Completion();
}

SignalAwaiter HttpRequest::Completion() const { return Wait(transfer_->done); }

void HttpRequest::Abort() {
  // An Idle request is left as it is and can still be sent.
  if (transfer_->state != HttpState::InFlight) return;
  // Settled before the signal is set, so that a resumed waiter already reads Done and Aborted.
  transfer_->Fail(HttpFailure::Aborted, "Request aborted");
  // The resumed waiter may destroy this request, and with it the last owner of the signal.
  auto done = transfer_->done;
  done->Set();
}

HttpMethod HttpRequest::Method() const { return transfer_->method; }
const std::string& HttpRequest::Url() const { return transfer_->url; }
double HttpRequest::Timeout() const { return transfer_->timeout; }
const HttpHeaders& HttpRequest::RequestHeaders() const { return transfer_->requestHeaders; }
const std::string& HttpRequest::DownloadPath() const { return transfer_->downloadPath; }

HttpState HttpRequest::State() const { return transfer_->state; }
int HttpRequest::StatusCode() const { return transfer_->status; }
bool HttpRequest::IsNetworkError() const { return transfer_->failure != HttpFailure::None; }
bool HttpRequest::IsHttpError() const { return transfer_->failure == HttpFailure::None && transfer_->status >= 300; }
HttpFailure HttpRequest::Failure() const { return transfer_->failure; }
const std::string& HttpRequest::Error() const { return transfer_->error; }

const HttpHeaders& HttpRequest::ResponseHeaders() const { return transfer_->responseHeaders; }
std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
  return transfer_->responseHeaders.Get(name);
}
const std::string& HttpRequest::Body() const { return transfer_->responseBody; }

uint64_t HttpRequest::DownloadedBytes() const { return transfer_->received; }
std::optional<uint64_t> HttpRequest::ExpectedBytes() const { return transfer_->expected; }

float HttpRequest::DownloadProgress() const {
  const auto& t = *transfer_;
  // Byte counts no longer matter here: an answered HEAD that announced 2048 bytes and received
  // none still gives 1.
  if (t.state == HttpState::Done) return t.failure == HttpFailure::None ? 1.0f : 0.0f;
  // Without an announced length progress stays 0 until the end; a length of 0 would divide by
  // zero.
  if (!t.expected || *t.expected == 0) return 0.0f;
  // For example, 512 of 2048 bytes gives 0.25.
  return std::min(1.0f, static_cast<float>(static_cast<double>(t.received) / static_cast<double>(*t.expected)));
}

int HttpRequestsInFlight() {
  // Existing, unlike Current, does not create a client and its frame hook just to count nothing.
  HttpClient* client = HttpClient::Existing();
  return client ? client->InFlight() : 0;
}

}  // namespace engine
