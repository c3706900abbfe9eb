#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "network/ApiType.h"
#include "tools/game-server/Game.h"
#include "tools/game-server/ServerState.h"
#include "util/Settings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// A game server for tests and for playing locally: the client's three addresses on one port of
// 127.0.0.1, under three path prefixes (ApiBase, AssetBase, NoticeBase), with faults that tests
// switch on. It runs on its own threads from Start to Stop.
namespace Vantor::GameServer {

// Where the server finds what it serves; the defaults are this build's.
struct Paths {
  // The sample answers, one file per call (fixtures/api).
  std::filesystem::path apiFixtures;
  // The sample player's home answer (fixtures/player/home.json).
  std::filesystem::path samplePlayer;
  // The build's fixtures: masterdata_<suffix>.zip and bundles/ with its list bundles.json.
  std::filesystem::path builtFixtures;

  static Paths Default();
};

struct Options {
  // 0: a free port, chosen at the first Start and kept for later ones.
  int port = 0;
  // Where the state is kept between runs, saved after every call that changes it; empty: in
  // memory only.
  std::string statePath;
  Paths paths = Paths::Default();
  // The signing constant and rounds; empty and 0 take the client's settings in force
  // (Settings::Current(), which the VANTOR_SIGNATURE_* variables override).
  std::string signatureConstant;
  int signatureRounds = 0;
  // The master-data stamp the archives are answered under.
  int32_t masterDataUpdatedAt = 1767225600;
  // The server's Unix time; empty: the system clock.
  std::function<int64_t()> clock;
  // One line for each request (method, path, status, how it was answered); never a body,
  // a query or a header.
  std::function<void(const std::string&)> log;
};

// A request as the server logged it.
struct LoggedRequest {
  std::string method;
  std::string path;
  // The call, for a path of the API.
  std::optional<ApiType> call;
  int status = 0;
  AnswerKind kind = AnswerKind::NotFound;
  // The request body, except for the calls that carry a password.
  std::string body;
};

enum class ArchiveFault { None, Truncated, HtmlPage, NotFound };

class Server {
 public:
  // Loads the sample answers, the archives, the bundle list and the saved state; throws
  // std::runtime_error naming what cannot be read. Start it to listen.
  explicit Server(Options options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Listens on 127.0.0.1 (again on the same port after a Stop); throws std::runtime_error when
  // the port cannot be bound. Does nothing while running.
  void Start();
  // Stops listening and closes every connection; pending delays end at once. The state stays.
  void Stop();
  bool IsRunning() const;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>".
  std::string BaseUrl() const;
  // The values of VANTOR_API_BASE, VANTOR_ASSET_BASE and VANTOR_NOTICE_BASE for this server.
  std::string ApiBase() const { return BaseUrl() + "/api/"; }
  std::string AssetBase() const { return BaseUrl() + "/cdn/"; }
  std::string NoticeBase() const { return BaseUrl() + "/notice/"; }
  // The client's settings for this server: base (the built-in settings unless given) with the
  // three addresses and the server's signing constant and rounds, for ScopedSettings.
  Settings ClientSettings(Settings base = Settings()) const;

  // Faults. Maintenance: every call answers 503 and maintenance.txt answers text (readable or
  // not, as the test wants); none ends it and maintenance.txt answers 404.
  void SetMaintenance(std::optional<std::string> maintenanceText);
  void SetArchiveFault(ArchiveFault fault);
  // A bundle by name answers 404 (or again its file).
  void SetBundleMissing(const std::string& bundleName, bool missing = true);
  // The next `times` requests of a call (every one for times < 0) answer the error record of
  // code with status.
  void FailCall(ApiType call, int32_t code, int times = 1, int status = 400);
  // Every request but the control routes waits this long before it is handled.
  void SetDelay(double seconds);
  // The notice page's Last-Modified header; none sends none.
  void SetNoticeLastModified(std::optional<std::string> value);
  void ClearFaults();
  // A new master-data stamp for the same archives, as after a data update: a client holding the
  // old one is told the resources changed and fetches the archive again.
  void SetMasterDataUpdatedAt(int32_t updatedAt);

  std::vector<LoggedRequest> Requests() const;
  void ClearRequests();
  // A copy of the state now.
  State CurrentState() const;
  // What the calls answer from.
  const GameData& Data() const { return data_; }

 private:
  struct CallFault {
    int32_t code = 0;
    int times = 0;
    int status = 400;
  };

  void Serve(const httplib::Request& request, httplib::Response& response);
  Answer ServeApi(const httplib::Request& request, const std::string& serverPath, LoggedRequest& log);
  Answer ServeFile(const std::string& path);
  Answer ServeControl(const httplib::Request& request, const std::string& path);
  bool Sleep(double seconds);
  int64_t Now() const;

  Options options_;
  GameData data_;
  std::unique_ptr<Game> game_;
  std::string signatureConstant_;
  int signatureRounds_ = 0;

  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  State state_;
  std::vector<LoggedRequest> requests_;
  std::optional<std::string> maintenance_;
  ArchiveFault archiveFault_ = ArchiveFault::None;
  std::set<std::string> missingBundles_;
  std::map<ApiType, CallFault> callFaults_;
  double delaySeconds_ = 0;
  std::optional<std::string> noticeLastModified_;
};

}  // namespace Vantor::GameServer
