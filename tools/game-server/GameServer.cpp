#include "tools/game-server/GameServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/rand.h>
#include <signal.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/json/Json.h"
#include "network/ApiInfo.h"
#include "tools/game-server/Signature.h"
#include "util/Settings.h"

namespace Vantor::GameServer {
namespace {

using engine::json::Value;

// ApiBase, AssetBase and NoticeBase in the header spell out the same leading paths, so a prefix
// changed here must be changed there too, or clients are sent to addresses that answer 404.
constexpr const char* kApiPrefix = "/api/";
constexpr const char* kBundlePrefix = "/cdn/assets/android/";
constexpr const char* kArchivePrefix = "/cdn/masterdata/masterdata_";
constexpr const char* kArchiveSuffix = ".zip";
constexpr const char* kNoticePrefix = "/notice/";
constexpr const char* kControlPrefix = "/control/";
// A request waiting out a delay keeps its worker for the whole wait, so this also bounds how many
// can be delayed at once.
constexpr size_t kWorkerThreads = 16;

// Binary mode keeps archive and bundle bytes as they are on disk. An empty file gives an empty
// string; only a file that cannot be opened throws.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("game-server: cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Turns a parse error into an exception that names the file, so a broken fixture stops the
// constructor.
Value ReadJsonFile(const std::filesystem::path& path) {
  auto value = engine::json::Read<Value>(ReadFile(path));
  if (!value) throw std::runtime_error("game-server: " + path.string() + " does not read: " + value.error().Message());
  return std::move(*value);
}

// substr cuts the count to the text's length, so a text shorter than the prefix compares unequal
// and needs no check of its own.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the suffix.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The whole header must be one number in range. A missing header reads as empty text and gives 0,
// and so does "12x", where parsing stops before the end.
int64_t HeaderNumber(const httplib::Request& request, const char* name) {
  const std::string text = request.get_header_value(name);
  int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

// Game gets this as its source for tokens, ids and passwords, so a failure throws rather than
// handing back the zero-filled buffer.
std::string RandomBytes(size_t n) {
  std::string bytes(n, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(n)) != 1)
    throw std::runtime_error("game-server: no random bytes");
  return bytes;
}

// The calls by their path under the API base.
const std::map<std::string, std::pair<ApiType, ApiMethod>>& CallsByPath() {
  // Built by the first request that needs it; C++ guards a static's initialisation between
  // threads, and afterwards the map is only read, so no lock is needed.
  static const auto calls = [] {
    std::map<std::string, std::pair<ApiType, ApiMethod>> byPath;
    for (const auto& [type, info] : ApiInfo::Registry) byPath[info.ServerPath] = {type, info.Method};
    return byPath;
  }();
  return calls;
}

// ServeApi leaves the body of these calls out of the request log. A new call that sends a password
// has to be added here.
bool CarriesPassword(ApiType type) { return type == ApiType::Login || type == ApiType::MigrationMigrate; }

Answer Text(int status, std::string body, AnswerKind kind, std::string contentType = "text/plain") {
  return {status, std::move(body), std::move(contentType), kind};
}

// A stopped server closes its kept-alive connections too: otherwise a client that holds one could
// still be answered after the stop. The handlers have no access to their sockets, so they are
// found among the process's descriptors by the server's port.
void ShutDownConnections(int serverPort) {
  // With the error_code, a directory that cannot be opened gives an empty range, and the loop is
  // skipped instead of throwing.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    int fd = -1;
    const std::string name = entry.path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t length = sizeof local;
    // Files and pipes fail getsockname, which is how descriptors that are not sockets drop out.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET) continue;
    length = sizeof peer;
    // The listening socket has no peer and fails here, so only connected sockets are left.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
    // The local port marks the server's end. A client in the same process has this port as its
    // peer's, so its own descriptor is not touched. shutdown rather than close leaves the
    // descriptor to the worker that owns it; closing it here could free the number for reuse while
    // that worker still holds it.
    if (ntohs(local.sin_port) == serverPort) shutdown(fd, SHUT_RDWR);
  }
}

}  // namespace

Server::Server(Options options) : options_(std::move(options)) {
  const Paths& paths = options_.paths;
  std::error_code ec;
  // A directory that cannot be opened runs the loop zero times and leaves ec set, which is why ec
  // is tested after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(paths.apiFixtures, ec)) {
    if (entry.path().extension() != ".json") continue;
    // Keyed by file name without extension: Home.json is stored as "Home", the name ApiTypeName
    // gives for ApiType::Home.
    data_.templates[entry.path().stem().string()] = ReadJsonFile(entry.path());
  }
  if (ec) throw std::runtime_error("game-server: cannot list " + paths.apiFixtures.string());
  data_.sampleHome = ReadJsonFile(paths.samplePlayer);

  // Both archives are required; if either cannot be read, construction fails.
  for (const char* suffix : {"en", "ja"}) {
    const std::string archive = ReadFile(paths.builtFixtures / ("masterdata_" + std::string(suffix) + ".zip"));
    data_.archives[suffix].assign(archive.begin(), archive.end());
  }
  // The tables come from the "en" archive alone, whichever language a client downloads.
  auto tables = MasterTables::FromArchive(data_.archives.at("en"));
  if (!tables) throw std::runtime_error("game-server: " + tables.error());
  data_.tables = std::move(*tables);
  data_.masterDataUpdatedAt = options_.masterDataUpdatedAt;

  const auto listPath = paths.builtFixtures / "bundles" / "bundles.json";
  auto bundles = engine::json::Read<BundleList>(ReadFile(listPath));
  if (!bundles) throw std::runtime_error("game-server: " + listPath.string() + ": " + bundles.error().Message());
  data_.bundles = std::move(*bundles);

  // Without a path the state starts as a default State and is never written.
  if (!options_.statePath.empty()) {
    auto state = LoadState(options_.statePath);
    if (!state) throw std::runtime_error("game-server: " + state.error());
    state_ = std::move(*state);
  }

  const Settings& settings = Settings::Current();
  // Copied once here, so settings that change later do not affect a server that already exists.
  signatureConstant_ = options_.signatureConstant.empty() ? settings.signatureConstant : options_.signatureConstant;
  signatureRounds_ = options_.signatureRounds > 0 ? options_.signatureRounds : settings.signatureRounds;
  port_ = options_.port;
  // Game keeps a reference to data_, so a stamp set later through SetMasterDataUpdatedAt reaches
  // its calls. The clock captures this; both stay valid because a Server cannot be copied and owns
  // its Game.
  game_ = std::make_unique<Game>(data_, [this] { return Now(); }, RandomBytes);
}

// A std::thread destroyed while still joinable ends the process, so the join in Stop has to happen
// first.
Server::~Server() { Stop(); }

int64_t Server::Now() const {
  return options_.clock ? options_.clock() : static_cast<int64_t>(std::time(nullptr));
}

// With Options::port at 0 this ends in ":0" until the first Start has chosen a port, so take
// addresses from a running server.
std::string Server::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Works on its own copy of base and leaves the other fields as given. The addresses hold the
// current port, so call it after Start when the port is chosen freely.
Settings Server::ClientSettings(Settings base) const {
  base.production.api = ApiBase();
  base.production.asset = AssetBase();
  base.production.notice = NoticeBase();
  base.signatureConstant = signatureConstant_;
  base.signatureRounds = signatureRounds_;
  return base;
}

void Server::Start() {
  if (thread_.joinable()) return;
  // A client that hangs up while the server writes must not end the process.
  ::signal(SIGPIPE, SIG_IGN);
  {
    // Stop leaves the flag set. Without this reset, Sleep would return false at once after a
    // restart and delayed requests would go unanswered.
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  // Stop destroys the httplib server, so each Start builds a new one and registers the handlers
  // again.
  http_ = std::make_unique<httplib::Server>();
  // httplib takes ownership of the returned pool and deletes it.
  http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  // One handler takes every path for the four methods, so unknown paths and wrong methods also
  // reach Serve, where they are logged and answered.
  auto serve = [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); };
  http_->Get(".*", serve);
  http_->Post(".*", serve);
  http_->Put(".*", serve);
  http_->Delete(".*", serve);
  // The chosen port is stored in port_, so a later Start takes the other branch and binds the same
  // number again.
  if (port_ == 0) {
    port_ = http_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      // A failed bind leaves a negative number; back at 0, the next Start asks for a free port
      // again.
      port_ = 0;
      throw std::runtime_error("game-server: cannot bind a port on 127.0.0.1");
    }
  } else if (!http_->bind_to_port("127.0.0.1", port_)) {
    throw std::runtime_error("game-server: cannot bind 127.0.0.1:" + std::to_string(port_));
  }
  // Binding is already done on the caller's thread, so a port that cannot be bound throws from
  // Start and no thread is left behind.
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // stop() does nothing before the accept loop runs.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Can be called again, or on a server never started: it then sets the flag and skips the join.
void Server::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a Sleep about to wait either sees the flag or receives the
    // notification.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) {
    http_->stop();
    // Comes before the join because the listening thread finishes only once its workers do, and a
    // worker may be waiting on a kept-alive connection.
    ShutDownConnections(port_);
    thread_.join();
  }
  // The listening thread uses this object, so it may go only after the join.
  http_.reset();
}

// True from Start until Stop has joined. mutex_ does not guard thread_, so Start, Stop and
// IsRunning are to be called from one thread at a time.
bool Server::IsRunning() const { return thread_.joinable(); }

// True when the full time has passed, false when the server is stopping. The wait releases mutex_,
// so other requests go on, and the predicate covers spurious wake-ups and a stop that came before
// the wait.
bool Server::Sleep(double seconds) {
  std::unique_lock lock(mutex_);
  return !wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

void Server::SetMaintenance(std::optional<std::string> maintenanceText) {
  std::lock_guard lock(mutex_);
  maintenance_ = std::move(maintenanceText);
}

void Server::SetArchiveFault(ArchiveFault fault) {
  std::lock_guard lock(mutex_);
  archiveFault_ = fault;
}

void Server::SetBundleMissing(const std::string& bundleName, bool missing) {
  std::lock_guard lock(mutex_);
  if (missing) missingBundles_.insert(bundleName);
  else missingBundles_.erase(bundleName);
}

// Keeps one fault per call: a new one replaces the old one and its remaining count, and times of 0
// removes it.
void Server::FailCall(ApiType call, int32_t code, int times, int status) {
  std::lock_guard lock(mutex_);
  if (times == 0) callFaults_.erase(call);
  else callFaults_[call] = {code, times, status};
}

void Server::SetDelay(double seconds) {
  std::lock_guard lock(mutex_);
  delaySeconds_ = seconds > 0 ? seconds : 0;
}

void Server::SetNoticeLastModified(std::optional<std::string> value) {
  std::lock_guard lock(mutex_);
  noticeLastModified_ = std::move(value);
}

// The game state, the request log and the master-data stamp are kept.
void Server::ClearFaults() {
  std::lock_guard lock(mutex_);
  maintenance_.reset();
  archiveFault_ = ArchiveFault::None;
  missingBundles_.clear();
  callFaults_.clear();
  delaySeconds_ = 0;
  noticeLastModified_.reset();
}

void Server::SetMasterDataUpdatedAt(int32_t updatedAt) {
  // The calls read the stamp under the same lock.
  std::lock_guard lock(mutex_);
  data_.masterDataUpdatedAt = updatedAt;
}

// Returns a copy, so the caller can go through it without the lock while workers append.
std::vector<LoggedRequest> Server::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void Server::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

State Server::CurrentState() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void Server::Serve(const httplib::Request& request, httplib::Response& response) {
  const std::string& path = request.path;
  LoggedRequest log;
  log.method = request.method;
  log.path = path;

  Answer answer;
  // Control routes skip the delay, so a test can still lift a long one. They are logged like the
  // others: a listing of requests does not contain itself, while the log after a reset starts with
  // the reset.
  if (StartsWith(path, kControlPrefix)) {
    answer = ServeControl(request, path);
  } else {
    double delay = 0;
    {
      std::lock_guard lock(mutex_);
      // Copied out so that the lock is free before Sleep, which takes the same mutex.
      delay = delaySeconds_;
    }
    // Stopped while waiting: the request is neither played nor logged.
    if (delay > 0 && !Sleep(delay)) return;
    if (StartsWith(path, kApiPrefix)) answer = ServeApi(request, path.substr(std::string_view(kApiPrefix).size()), log);
    else answer = ServeFile(path);
  }

  log.status = answer.status;
  log.kind = answer.kind;
  {
    std::lock_guard lock(mutex_);
    // Logged before the response is sent, so a client that has its answer will find its request in
    // the log.
    requests_.push_back(log);
  }
  if (options_.log) {
    std::string line = log.method + " " + log.path + " " + std::to_string(answer.status) + " " + AnswerKindName(answer.kind);
    // Runs without mutex_, so several workers may be in the callback at the same time.
    options_.log(line);
  }

  response.status = answer.status;
  if (answer.kind == AnswerKind::File && answer.status == 200) {
    std::lock_guard lock(mutex_);
    if (noticeLastModified_ && StartsWith(path, kNoticePrefix) && EndsWith(path, ".html"))
      response.set_header("Last-Modified", *noticeLastModified_);
  }
  response.set_content(answer.body, answer.contentType.c_str());
}

Answer Server::ServeApi(const httplib::Request& request, const std::string& serverPath, LoggedRequest& log) {
  {
    std::lock_guard lock(mutex_);
    // Tested before the path is looked up, so under maintenance even an unknown call answers 503.
    if (maintenance_) return Text(503, "maintenance", AnswerKind::Maintenance);
  }
  const auto& calls = CallsByPath();
  auto found = calls.find(serverPath);
  if (found == calls.end()) return Text(404, "", AnswerKind::NotFound);
  const auto [type, method] = found->second;
  // Set before the method and signature checks, so a request refused by them is still logged with
  // its call.
  log.call = type;
  if (!CarriesPassword(type)) log.body = request.body;
  const bool isPost = request.method == "POST";
  // The first half refuses a method that disagrees with the call's, such as GET or PUT on a POST
  // call. PUT on a GET call passes it, since neither side is POST, and is caught by the second
  // half.
  if ((method == ApiMethod::POST) != isPost || (!isPost && request.method != "GET"))
    return Text(405, "", AnswerKind::NotFound);

  // The client signs "/" + path + body; a GET has no body and its query is not signed.
  const std::string signedText = "/" + serverPath + (isPost ? request.body : std::string());
  const std::string expected = ExpectedSignature(signedText, signatureConstant_, signatureRounds_);
  if (!request.has_header("X-KARNOSTIL") || !SignatureMatches(request.get_header_value("X-KARNOSTIL"), expected))
    return game_->Error(static_cast<int32_t>(ErrorCode::BadSignature), 401, AnswerKind::Unsigned);

  // Held to the end, so playing, saving and rolling back one call cannot mix with another. Faults
  // are looked up only after the signature check, so an unsigned request does not use up a count.
  std::lock_guard lock(mutex_);
  if (auto fault = callFaults_.find(type); fault != callFaults_.end()) {
    // Copied because the erase below destroys the entry.
    const CallFault failure = fault->second;
    // With times 2, the first request leaves 1, the second reaches 0 and erases the fault, and the
    // third is played. A negative count is never lowered and lasts until it is replaced or
    // cleared.
    if (fault->second.times > 0 && --fault->second.times == 0) callFaults_.erase(fault);
    return game_->Error(failure.code, failure.status);
  }

  CallInput call;
  call.type = type;
  call.body = isPost ? request.body : std::string();
  // emplace keeps the first value when a key is repeated.
  for (const auto& [key, value] : request.params) call.query.emplace(key, value);
  call.datatableUpdatedAt = HeaderNumber(request, "X-Datatable-Updated-At");
  call.assetUpdatedAt = HeaderNumber(request, "X-Asset-Updated-At");

  // Kept for the rollback when saving fails.
  const State before = state_;
  const std::string base = BaseUrl();
  // For the suffix "en" this gives BaseUrl() followed by /cdn/masterdata/masterdata_en.zip, the
  // path ServeFile takes apart again.
  Answer answer = game_->Play(call, state_, [&](const std::string& suffix) {
    return base + kArchivePrefix + suffix + kArchiveSuffix;
  });
  // Only a call that was played is saved; a refused one leaves the state as it was.
  if (answer.kind == AnswerKind::Call && !options_.statePath.empty()) {
    if (auto saved = SaveState(state_, options_.statePath); !saved) {
      // Puts memory back to what it was before the call, so a client told that the call failed can
      // send it again from the same state.
      state_ = before;
      // Unlike the line in Serve, this one is logged with mutex_ held, so the callback must not
      // call Server methods that lock it.
      if (options_.log) options_.log("game-server: " + saved.error());
      return game_->Error(static_cast<int32_t>(ErrorCode::StateNotSaved), 500);
    }
  }
  return answer;
}

// Holds the lock throughout, the read of a bundle from disk included, so a fault cannot change
// halfway through an answer.
Answer Server::ServeFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (StartsWith(path, kArchivePrefix) && EndsWith(path, kArchiveSuffix)) {
    // For /cdn/masterdata/masterdata_en.zip, 33 characters less 27 of prefix and 4 of suffix leave
    // the 2 of "en". The prefix and the suffix cannot overlap, so the length never wraps.
    const std::string suffix = path.substr(std::string_view(kArchivePrefix).size(),
                                           path.size() - std::string_view(kArchivePrefix).size() -
                                               std::string_view(kArchiveSuffix).size());
    auto archive = data_.archives.find(suffix);
    if (archive == data_.archives.end() || archiveFault_ == ArchiveFault::NotFound)
      return Text(404, "", AnswerKind::NotFound);
    // Sent with status 200, so a client can tell only from the content that this is no archive.
    if (archiveFault_ == ArchiveFault::HtmlPage)
      return Text(200, "<!DOCTYPE html><html><body><h1>Service unavailable</h1></body></html>", AnswerKind::File,
                  "text/html");
    std::string bytes(archive->second.begin(), archive->second.end());
    // The response is complete at the shorter length: an archive of 11 bytes is sent as 5, with
    // nothing in the transfer itself to show the cut.
    if (archiveFault_ == ArchiveFault::Truncated) bytes.resize(bytes.size() / 2);
    return Text(200, std::move(bytes), AnswerKind::File, "application/zip");
  }
  if (StartsWith(path, kBundlePrefix)) {
    // The file is found by its name in the list, never by a path made from the request.
    const std::string file = path.substr(std::string_view(kBundlePrefix).size());
    for (const auto& bundle : data_.bundles.values) {
      if (bundle.file != file) continue;
      // Requests match on the file name with its hash, the fault on the bundle's plain name, so a
      // test need not know the hash.
      if (missingBundles_.contains(bundle.name)) return Text(404, "", AnswerKind::NotFound);
      std::string bytes = ReadFile(options_.paths.builtFixtures / "bundles" / bundle.file);
      return Text(200, std::move(bytes), AnswerKind::File, "application/octet-stream");
    }
    return Text(404, "", AnswerKind::NotFound);
  }
  if (path == std::string(kNoticePrefix) + "maintenance.txt") {
    // An empty text still counts as maintenance; only no value at all answers 404.
    if (!maintenance_) return Text(404, "", AnswerKind::NotFound);
    return Text(200, *maintenance_, AnswerKind::File);
  }
  // No list of notices is kept: each name ending in .html gets a page that shows it, so
  // /notice/news.html shows "news.html".
  if (StartsWith(path, kNoticePrefix) && EndsWith(path, ".html")) {
    return Text(200, "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Vantor</title></head><body><p>" +
                         path.substr(std::string_view(kNoticePrefix).size()) + "</p></body></html>",
                AnswerKind::File, "text/html; charset=utf-8");
  }
  return Text(404, "", AnswerKind::NotFound);
}

// Takes no lock itself, since the setters it calls do. In a faults request a key left out changes
// nothing, and each key is applied as it is read, so a 400 for a later key leaves the earlier ones
// in force.
Answer Server::ServeControl(const httplib::Request& request, const std::string& path) {
  const auto bad = [](std::string why) { return Text(400, std::move(why) + "\n", AnswerKind::Control); };
  if (path == "/control/requests" && request.method == "GET") {
    Value::Array list;
    for (const auto& logged : Requests()) {
      Value::Object entry;
      entry["method"] = logged.method;
      entry["path"] = logged.path;
      // Null for a request that matched no API call, such as a file or a control route.
      entry["call"] = logged.call ? Value(ApiTypeName(*logged.call)) : Value();
      entry["status"] = logged.status;
      entry["kind"] = AnswerKindName(logged.kind);
      list.emplace_back(std::move(entry));
    }
    return Text(200, engine::json::Write(Value(std::move(list))), AnswerKind::Control, "application/json");
  }
  if (path == "/control/reset" && request.method == "POST") {
    ClearFaults();
    ClearRequests();
    return Text(200, "{}", AnswerKind::Control, "application/json");
  }
  if (path != "/control/faults" || request.method != "POST") return Text(404, "", AnswerKind::NotFound);

  auto read = engine::json::Read<Value>(request.body);
  if (!read || !read->IsObject()) return bad("expected a JSON object");
  const Value& faults = *read;
  if (const Value* m = faults.Find("maintenance")) {
    if (!m->IsNull() && !m->IsString()) return bad("maintenance: expected a text or null");
    // Null ends maintenance, while leaving the key out keeps it as it is.
    SetMaintenance(m->IsNull() ? std::nullopt : std::optional<std::string>(m->AsString()));
  }
  if (const Value* a = faults.Find("archive")) {
    static const std::map<std::string, ArchiveFault> kinds = {{"none", ArchiveFault::None},
                                                              {"truncated", ArchiveFault::Truncated},
                                                              {"html", ArchiveFault::HtmlPage},
                                                              {"missing", ArchiveFault::NotFound}};
    if (!a->IsString() || !kinds.contains(a->AsString())) return bad("archive: expected none, truncated, html or missing");
    SetArchiveFault(kinds.at(a->AsString()));
  }
  if (const Value* b = faults.Find("missing_bundles")) {
    if (!b->IsArray()) return bad("missing_bundles: expected a list of names");
    {
      // The lock has its own block because SetBundleMissing below locks the same mutex. The list
      // replaces the earlier one, so an empty list makes every bundle available again.
      std::lock_guard lock(mutex_);
      missingBundles_.clear();
    }
    for (const Value& name : b->AsArray()) {
      if (!name.IsString()) return bad("missing_bundles: expected a list of names");
      SetBundleMissing(name.AsString());
    }
  }
  if (const Value* f = faults.Find("fail_call")) {
    const Value* name = f->Find("call");
    const Value* code = f->Find("code");
    const Value* times = f->Find("times");
    const Value* status = f->Find("status");
    const auto call = name && name->IsString() ? ApiTypeNamed(name->AsString()) : std::nullopt;
    // Only the call and the code are required: {"call": "Home", "code": 1004} makes the next Home
    // request fail once with status 400.
    if (!call || !code || !code->IsInteger() || (times && !times->IsInteger()) || (status && !status->IsInteger()))
      return bad("fail_call: expected {\"call\": a call's name, \"code\": n, \"times\": n, \"status\": n}");
    FailCall(*call, static_cast<int32_t>(code->AsInt64()), times ? static_cast<int>(times->AsInt64()) : 1,
             status ? static_cast<int>(status->AsInt64()) : 400);
  }
  if (const Value* d = faults.Find("delay")) {
    if (!d->IsNumber()) return bad("delay: expected seconds");
    // A delay of 0 or less switches it off.
    SetDelay(d->AsDouble());
  }
  if (const Value* n = faults.Find("notice_last_modified")) {
    if (!n->IsNull() && !n->IsString()) return bad("notice_last_modified: expected a text or null");
    SetNoticeLastModified(n->IsNull() ? std::nullopt : std::optional<std::string>(n->AsString()));
  }
  return Text(200, "{}", AnswerKind::Control, "application/json");
}

}  // namespace Vantor::GameServer
