#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <stdlib.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include "engine/net/HttpTransfer.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

HttpClient* g_client = nullptr;
constexpr long kMaxRedirects = 10;

CURL* Easy(const detail::HttpTransfer& t) { return static_cast<CURL*>(t.easy); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool SafeHeaderText(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool ValidHeaders(const HttpHeaders& headers) {
  for (const auto& [name, value] : headers)
    if (name.empty() || name.find_first_of(": \t") != std::string::npos || !SafeHeaderText(name) ||
        !SafeHeaderText(value))
      return false;
  return true;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<detail::HttpTransfer*>(user);
  const size_t length = size * count;
  const uint64_t cap = t.maxBodyBytes.value_or(t.file ? UINT64_MAX : HttpRequest::kDefaultMaxBodyBytes);
  // An announced length past the cap ends the exchange at its first bytes, not at the cap.
  if (length > cap - t.received || (t.expected && *t.expected > cap)) {
    t.tooLarge = true;
    return 0;
  }
  if (t.file) {
    if (std::fwrite(data, 1, length, t.file) != length) {
      t.writeFailed = true;
      return 0;  // makes curl stop with a write error
    }
  } else {
    t.responseBody.append(data, length);
  }
  t.received += length;
  return length;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<detail::HttpTransfer*>(user);
  const size_t length = size * count;
  std::string_view line(data, length);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new response (after a redirect or an interim status): only the final one counts.
    t.statusLine = std::string(line);
    t.responseHeaders.Clear();
    t.expected.reset();
    return length;
  }
  if (line.empty()) return length;
  if (line.front() == ' ' || line.front() == '\t') {
    // An obsolete folded continuation of the previous field.
    t.responseHeaders.ExtendLast(Trim(line));
    return length;
  }
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return length;
  std::string_view name = Trim(line.substr(0, colon));
  std::string_view value = Trim(line.substr(colon + 1));
  if (EqualsIgnoreCase(name, "Content-Length")) {
    uint64_t n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec == std::errc() && end == value.data() + value.size()) t.expected = n;
  }
  t.responseHeaders.Add(std::string(name), std::string(value));
  return length;
}

HttpFailure Classify(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return HttpFailure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return HttpFailure::Dropped;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return HttpFailure::Tls;
    case CURLE_WRITE_ERROR: return HttpFailure::LocalFile;
    default: return HttpFailure::Other;
  }
}

bool OpenTempFile(detail::HttpTransfer& t) {
  std::string name = t.downloadPath + ".XXXXXX.part";
  const int fd = mkstemps(name.data(), 5);
  if (fd < 0) return false;
  t.file = fdopen(fd, "wb");
  if (!t.file) {
    close(fd);
    unlink(name.c_str());
    return false;
  }
  t.tempPath = std::move(name);
  return true;
}

// Closes the temporary file and moves it into place; false when any step failed.
bool CommitDownload(detail::HttpTransfer& t) {
  const bool closed = std::fclose(t.file) == 0;
  t.file = nullptr;
  if (!closed || std::rename(t.tempPath.c_str(), t.downloadPath.c_str()) != 0) return false;
  t.tempPath.clear();
  return true;
}

}  // namespace

namespace detail {

void HttpTransfer::ReleaseResources() {
  if (client) client->Detach(*this);
  if (easy) curl_easy_cleanup(Easy(*this));
  easy = nullptr;
  curl_slist_free_all(static_cast<curl_slist*>(headerList));
  headerList = nullptr;
  if (file) std::fclose(file);
  file = nullptr;
  if (!tempPath.empty()) unlink(tempPath.c_str());
  tempPath.clear();
  std::exchange(holds, {}).clear();
}

void HttpTransfer::Fail(HttpFailure why, std::string text) {
  ReleaseResources();
  state = HttpState::Done;
  failure = why;
  error = std::move(text);
  status = 0;
  responseHeaders.Clear();
  // What came of the body stays: an answer cut short may still say why (a server's error record).
  expected.reset();
}

}  // namespace detail

HttpClient& HttpClient::Current() {
  App& app = App::Current();
  if (!g_client) {
    g_client = new HttpClient();
    app.AtShutdown(&HttpClient::Shutdown);
  }
  return *g_client;
}

HttpClient* HttpClient::Existing() { return g_client; }

HttpClient::HttpClient() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  hook_ = App::Current().AddFrameHook(FrameStage::Poll, [] {
    if (g_client) g_client->Poll();
  });
}

HttpClient::~HttpClient() {
  while (!transfers_.empty()) transfers_.back()->Fail(HttpFailure::Aborted, "Request aborted");
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::Shutdown() {
  if (!g_client) return;
  if (App::Exists()) App::Current().RemoveFrameHook(g_client->hook_);
  delete g_client;
  g_client = nullptr;
}

void HttpClient::Start(detail::HttpTransfer& t) {
  if (t.state != HttpState::Idle) return;
  if (!IsHttpUrl(t.url)) {
    t.Fail(HttpFailure::InvalidRequest, "Not an http or https address");
    return;
  }
  if (!ValidHeaders(t.requestHeaders)) {
    t.Fail(HttpFailure::InvalidRequest, "Invalid request header");
    return;
  }
  if (!t.downloadPath.empty() && !OpenTempFile(t)) {
    t.Fail(HttpFailure::LocalFile, "Cannot create the download file");
    return;
  }

  CURL* easy = curl_easy_init();
  if (!easy) {
    t.Fail(HttpFailure::Other, "Cannot create the request");
    return;
  }
  t.easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect that re-sent a POST could repeat what it did, or carry its body elsewhere.
  if (t.followRedirects && t.method != HttpMethod::Post) {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttpsUrl(t.url) ? "https" : "http,https");
  }
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!t.trustedCertificates.empty()) {
    curl_blob blob{t.trustedCertificates.data(), t.trustedCertificates.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
  // The deadline is kept here, not by curl: curl checks it before reading what has come, so
  // after a stalled frame it would fail an answer that arrived in time.
  if (t.timeout > 0)
    t.deadline = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(t.timeout));

  curl_slist* list = nullptr;
  auto append = [&list](const std::string& line) { list = curl_slist_append(list, line.c_str()); };
  switch (t.method) {
    case HttpMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
    case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
    case HttpMethod::Post:
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.data());
      // curl resends a request, body and all, when a reused connection dies before the first
      // byte of answer, though the server may have acted on it: a POST goes on a connection
      // of its own.
      curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
      // No form content type that nobody asked for, and no wait for an interim answer.
      if (!t.requestHeaders.Has("Content-Type")) append("Content-Type:");
      append("Expect:");
      break;
  }
  for (const auto& [name, value] : t.requestHeaders)
    append(value.empty() ? name + ";" : name + ": " + value);
  t.headerList = list;
  if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    t.Fail(HttpFailure::Other, "Cannot start the request");
    return;
  }
  t.client = this;
  t.state = HttpState::InFlight;
  transfers_.push_back(&t);
  // Connect and send now rather than at the next poll, which then already reads the answer; a
  // connection made at once (a kept-alive or a local one) takes the request at once. Whatever
  // ends here is settled by that poll.
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  int ready = 0;
  curl_multi_perform(multi, &running);
  if (curl_multi_wait(multi, nullptr, 0, 0, &ready) == CURLM_OK && ready > 0) curl_multi_perform(multi, &running);
}

void HttpClient::Detach(detail::HttpTransfer& t) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), Easy(t));
  std::erase(transfers_, &t);
  t.client = nullptr;
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);

  // Waiters resume only after every finished transfer is settled: a resumed task may
  // destroy or start requests.
  std::vector<std::shared_ptr<Signal>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    auto* t = reinterpret_cast<detail::HttpTransfer*>(owner);
    if (!t) continue;
    Finish(*t, code);
    finished.push_back(t->done);
  }
  // Judged only now that what had come by the start of this poll has been read, however long
  // the frame before it took.
  std::vector<detail::HttpTransfer*> late;
  for (auto* t : transfers_)
    if (t->deadline && *t->deadline <= now) late.push_back(t);
  for (auto* t : late) {
    t->Fail(HttpFailure::Timeout, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    finished.push_back(t->done);
  }
  for (auto& signal : finished) signal->Set();
}

void HttpClient::Finish(detail::HttpTransfer& t, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  curl_easy_getinfo(Easy(t), CURLINFO_RESPONSE_CODE, &status);

  HttpFailure failure = t.writeFailed ? HttpFailure::LocalFile : t.tooLarge ? HttpFailure::TooLarge : Classify(code);
  const bool success = status >= 200 && status < 300;
  if (failure == HttpFailure::None && t.file && success && !CommitDownload(t)) failure = HttpFailure::LocalFile;

  if (failure != HttpFailure::None) {
    const char* why = failure == HttpFailure::LocalFile  ? "Cannot write the download file"
                      : failure == HttpFailure::TooLarge ? "The answer is too large"
                                                         : curl_easy_strerror(code);
    t.Fail(failure, why);
    return;
  }
  t.ReleaseResources();
  t.state = HttpState::Done;
  t.status = static_cast<int>(status);
  if (!success) t.error = t.statusLine.empty() ? "HTTP " + std::to_string(t.status) : t.statusLine;
}

}  // namespace engine
