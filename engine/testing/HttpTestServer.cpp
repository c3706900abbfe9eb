#include "engine/testing/HttpTestServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace engine::testing {
namespace {

// A connection holds its worker for as long as it is kept alive, so this also limits how many
// connections are served at once.
constexpr size_t kWorkerThreads = 32;
constexpr size_t kRequestsPerConnection = 100;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes form-style text: "a%20b+c" becomes "a b c". A '%' without two hex digits after it, as in
// "5%" or "%zz", is kept literally.
std::string DecodeQueryPart(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// httplib puts these entries among the request's headers itself; leaving them out keeps the record
// to what the client sent.
bool AddedByServer(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// The connection a worker thread serves now, and how many requests it has carried.
struct Connection {
  size_t number = 0;
  size_t served = 0;
};
// Set by the connection's job and read by Serve, which httplib calls on the same thread, so it
// needs no lock.
thread_local Connection t_connection;

// Runs each accepted connection on the pool as one job, numbering it first: the handler learns
// from it which connection a request came on.
class ConnectionQueue : public httplib::TaskQueue {
 public:
  explicit ConnectionQueue(std::function<size_t()> next) : pool_(kWorkerThreads), next_(std::move(next)) {}
  void enqueue(std::function<void()> fn) override {
    // The number is drawn here, when the connection is queued, and not when a worker picks it up,
    // so numbers follow the order of acceptance even if jobs start late.
    pool_.enqueue([fn = std::move(fn), number = next_()] {
      t_connection = {number, 0};
      fn();
      t_connection = {};
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
  std::function<size_t()> next_;
};

// The handler has no access to its socket; it is found by its two ports and shut down, so
// that the client sees the connection close without a byte of answer. Without a client port,
// every connection of the server is shut down (an idle kept-alive one would hold its worker).
void ShutDownConnections(int serverPort, std::optional<int> clientPort) {
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    int fd = -1;
    try {
      fd = std::stoi(entry.path().filename().string());
    } catch (const std::exception&) {
      continue;
    }
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t length = sizeof local;
    // Also filters out descriptors that are not sockets, for which getsockname fails.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET) continue;
    length = sizeof peer;
    // The listening socket has the server's port too, but no peer, so it is passed over here.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
    // When the client lives in this process its socket is listed as well, with the two ports
    // swapped; comparing the local port picks the server's end.
    if (ntohs(local.sin_port) != serverPort) continue;
    if (!clientPort) {
      shutdown(fd, SHUT_RDWR);
    } else if (ntohs(peer.sin_port) == *clientPort) {
      // Only shuts the connection down: the descriptor still belongs to httplib, and closing it
      // here could let its number be reused while httplib still holds it.
      shutdown(fd, SHUT_RDWR);
      return;
    }
  }
}

// Makes a fresh P-256 key and a certificate signed with it, and hands the certificate out as PEM
// so that a test can choose to trust it. Throws std::runtime_error when a checked step fails.
std::unique_ptr<httplib::Server> SelfSignedServer(std::string& certificatePem) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
  if (!key || !cert) throw std::runtime_error("HttpTestServer: cannot make a certificate");
  // X.509 versions count from zero, so 2 means version 3, which the extension below requires.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from an hour ago until a day ahead, so a small clock difference does not make it look
  // not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate self-signed.
  X509_set_issuer_name(cert.get(), name);
  // The name matches, so only the missing trust can make a client refuse it.
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
  if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
    X509_add_ext(cert.get(), san, -1);
    X509_EXTENSION_free(san);
  }
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("HttpTestServer: cannot sign");
  std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new(BIO_s_mem()), &BIO_free);
  if (!pem || PEM_write_bio_X509(pem.get(), cert.get()) != 1) throw std::runtime_error("HttpTestServer: cannot write the certificate");
  char* text = nullptr;
  // text points into the BIO's own memory, so it is copied before pem is released.
  const long length = BIO_get_mem_data(pem.get(), &text);
  certificatePem.assign(text, static_cast<size_t>(length));
  return std::make_unique<httplib::SSLServer>(cert.get(), key.get());
}

}  // namespace

// Splits the raw query first and decodes each part afterwards, so an encoded '&' or '=' stays
// inside its value. The first match wins. For "a=1&b", "a" gives "1", "b" gives an empty string
// and "c" gives none.
std::optional<std::string> RecordedRequest::Param(std::string_view name) const {
  std::string_view rest = query;
  while (!rest.empty()) {
    const size_t amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    const size_t eq = pair.find('=');
    if (DecodeQueryPart(pair.substr(0, eq)) != name) continue;
    return eq == std::string_view::npos ? std::string() : DecodeQueryPart(pair.substr(eq + 1));
  }
  return std::nullopt;
}

ScriptedResponse ScriptedResponse::Text(int status, std::string body, std::string contentType) {
  ScriptedResponse r;
  r.status = status;
  r.body = std::move(body);
  if (!contentType.empty()) r.headers.Set("Content-Type", std::move(contentType));
  return r;
}

// certificatePem_ must be declared before server_, because SelfSignedServer fills it while server_
// is being initialised.
HttpTestServer::HttpTestServer(Scheme scheme)
    : server_(scheme == Scheme::Https ? SelfSignedServer(certificatePem_) : std::make_unique<httplib::Server>()),
      scheme_(scheme) {
  // A client that hangs up while the server writes must not end the test process.
  ::signal(SIGPIPE, SIG_IGN);
  server_->new_task_queue = [this] {
    // httplib takes ownership of the returned queue and deletes it when listening ends.
    return new ConnectionQueue([this] {
      std::lock_guard lock(mutex_);
      return ++connections_;
    });
  };
  server_->set_keep_alive_max_count(kRequestsPerConnection);
  auto serve = [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); };
  // httplib sends HEAD requests through the Get handlers, so they reach Serve without a
  // registration of their own.
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  server_->Put(".*", serve);
  server_->Patch(".*", serve);
  server_->Delete(".*", serve);
  server_->Options(".*", serve);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("HttpTestServer: cannot bind a port on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing before the accept loop runs, so wait for it.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() { Stop(); }

std::string HttpTestServer::BaseUrl() const {
  return (scheme_ == Scheme::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_);
}
std::string HttpTestServer::Url(const std::string& path) const { return BaseUrl() + path; }

void HttpTestServer::Route(const std::string& method, const std::string& path, ScriptedResponse response) {
  Route(method, path, [response = std::move(response)](const RecordedRequest&) { return response; });
}

// A second call for the same method and path replaces the first. The lock allows routes to change
// while requests are being served.
void HttpTestServer::Route(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_[{method, path}] = std::move(handler);
}

std::vector<RecordedRequest> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void HttpTestServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

// The flag is set before anything is joined, so handlers waiting in Sleep or WaitOpen return early
// and free their workers. The joinable check makes a repeated call harmless, such as the
// destructor's after an explicit Stop.
void HttpTestServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  if (thread_.joinable()) {
    server_->stop();
    ShutDownConnections(port_, std::nullopt);
    thread_.join();
  }
}

// Answers true when the full time passed and false when the server is stopping; once stopping_ is
// set it returns false at once.
bool HttpTestServer::Sleep(double seconds) {
  std::unique_lock lock(mutex_);
  return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

// Polls the gate about every 2 ms; going through Sleep lets Stop end the wait.
bool HttpTestServer::WaitOpen(const AnswerGate& gate) {
  while (!gate.IsOpen())
    if (!Sleep(0.002)) return false;
  return true;
}

void HttpTestServer::Serve(const httplib::Request& request, httplib::Response& response) {
  RecordedRequest record;
  record.method = request.method;
  record.path = request.path;
  record.target = request.target;
  if (const size_t q = request.target.find('?'); q != std::string::npos) record.query = request.target.substr(q + 1);
  for (const auto& [name, value] : request.headers)
    if (!AddedByServer(name)) record.headers.Add(name, value);
  record.body = request.body;
  record.connection = t_connection.number;
  // The post-increment tests the count before this request: the first on a connection sees 0 and
  // records false, the second sees 1 and records true.
  record.reusedConnection = t_connection.served++ > 0;

  // The handler is copied under the lock but called after it is released, so it may call Route or
  // Requests itself without deadlock, and a slow one does not hold up other requests.
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(record);
    auto it = routes_.find({record.method, record.path});
    // A HEAD request without its own route falls back to the GET route, though the handler still
    // sees HEAD as the method.
    if (it == routes_.end() && record.method == "HEAD") it = routes_.find({"GET", record.path});
    if (it != routes_.end()) handler = it->second;
  }
  ScriptedResponse script;
  if (handler) script = handler(record);
  else script.status = 404;

  // The delay runs before the gate is checked. A stop during either wait is treated like a
  // scripted drop.
  const bool stopped = (script.delaySeconds > 0 && !Sleep(script.delaySeconds)) || (script.gate && !WaitOpen(*script.gate));
  if (stopped || script.drop) {
    ShutDownConnections(port_, request.remote_port);
    return;
  }

  response.status = script.status;
  std::string contentType = "application/octet-stream";
  const bool streamed = script.chunkSize > 0 || script.dropAfterBytes.has_value() || script.repeatedLength.has_value();
  for (const auto& [name, value] : script.headers) {
    // For a streamed answer the type goes to set_content_provider, which adds that header itself.
    if (streamed && EqualsIgnoreCase(name, "Content-Type")) contentType = value;
    else response.set_header(name, value);
  }
  if (!streamed) {
    response.body = std::move(script.body);
    return;
  }

  // A repeated body needs at least one byte, since the provider takes the offset modulo its size.
  if (script.repeatedLength && script.body.empty()) script.body = "x";
  // httplib calls the provider after Serve has returned, so the body is shared with the lambda
  // instead of staying a local.
  auto body = std::make_shared<std::string>(std::move(script.body));
  const size_t total = script.repeatedLength ? static_cast<size_t>(*script.repeatedLength) : body->size();
  // The full total is still announced as the length: with total 10 and dropAfterBytes 4 the client
  // expects 10 bytes, gets 4 and sees the connection close.
  const size_t limit = std::min(total, script.dropAfterBytes.value_or(total));
  const size_t chunk = script.chunkSize > 0 ? script.chunkSize : total;
  const double pause = script.chunkDelaySeconds;
  auto provide = [this, body, limit, chunk, pause](size_t offset, size_t length, httplib::DataSink& sink) {
    if (offset >= limit) return false;  // closes the connection mid-body
    const size_t at = offset % body->size();
    // A piece never runs past the end of the body. With body "abc", a total of 8 and chunk 4, the
    // writes are 3, 3 and 2 bytes, giving "abcabcab".
    const size_t n = std::min({length, chunk, limit - offset, body->size() - at});
    if (!sink.write(body->data() + at, n)) return false;
    // A stop during the pause answers false, which ends the transfer early.
    return pause <= 0 || Sleep(pause);
  };
  response.set_content_provider(total, contentType, std::move(provide));
}

}  // namespace engine::testing
