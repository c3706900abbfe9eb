// The test game server as a program: see tools/game-server/README.md.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/game-server/GameServer.h"
#include "util/Settings.h"

namespace {

using namespace Vantor::GameServer;
using Vantor::ApiType;

constexpr const char* kUsage =
    "usage: game-server [--port N] [--state FILE] [--fixtures DIR] [--built DIR]\n"
    "                   [--maintenance TEXT] [--archive-fault truncated|html|missing]\n"
    "                   [--missing-bundle NAME]... [--fail-call CALL:CODE[:TIMES]]\n"
    "                   [--delay SECONDS] [--notice-last-modified TEXT]\n"
    "       game-server --help\n"
    "Serves the game's API, assets and notice site on 127.0.0.1:N (0 or none: a free port).\n"
    "--state FILE keeps the accounts in FILE between runs. --fixtures is the source fixtures\n"
    "folder (api/, player/home.json), --built the build's (archives, bundles/).\n";

// The faults asked for on the command line. They are collected apart from Options because the
// server takes them through setters, once it has been constructed.
struct Faults {
  std::optional<std::string> maintenance;
  ArchiveFault archive = ArchiveFault::None;
  std::vector<std::string> missingBundles;
  struct Failure {
    ApiType call;
    int32_t code;
    int times;
  };
  std::vector<Failure> failures;
  double delay = 0;
  std::optional<std::string> noticeLastModified;
};

// Accepts the text only if all of it is one number in range. from_chars stops at the first
// character it cannot use, so "80x" parses as 80 and is refused by the end check.
template <class T>
std::optional<T> Number(std::string_view text) {
  T n{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// "Login:2006" or "Login:2006:3"; TIMES -1 is every request.
std::optional<Faults::Failure> ParseFailure(std::string_view text) {
  const size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = text.find(':', first + 1);
  const auto call = ApiTypeNamed(text.substr(0, first));
  // In "Login:2006:3" the colons are at 5 and 10, so the code is 10 - 5 - 1 = 4 characters long.
  // Without a second colon it runs to the end of the text.
  const auto code = Number<int32_t>(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                             : second - first - 1));
  // TIMES left out means once. "Login:2006:" is refused, since its TIMES is empty, and so is a
  // further colon, since "3:4" is not a number.
  const auto times = second == std::string_view::npos ? std::optional<int>(1) : Number<int>(text.substr(second + 1));
  if (!call || !code || !times || *times == 0) return std::nullopt;
  return Faults::Failure{*call, *code, *times};
}

// Returns the exit code for a wrong command line, 2, so that main can return it directly; a server
// that throws gives 1.
int BadArguments(const std::string& why) {
  std::cerr << "game-server: " << why << '\n' << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  Faults faults;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Apart from help, each flag takes exactly one value, so a round consumes two arguments. A
  // repeated flag overrides the earlier one, except --missing-bundle and --fail-call, which add
  // up.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= args.size()) return BadArguments(flag + " needs a value");
    const std::string& value = args[++i];
    if (flag == "--port") {
      const auto port = Number<int>(value);
      if (!port || *port < 0 || *port > 65535) return BadArguments("--port: expected 0 to 65535, got " + value);
      options.port = *port;
    } else if (flag == "--state") {
      options.statePath = value;
    } else if (flag == "--fixtures") {
      options.paths.apiFixtures = std::filesystem::path(value) / "api";
      options.paths.samplePlayer = std::filesystem::path(value) / "player" / "home.json";
    } else if (flag == "--built") {
      options.paths.builtFixtures = value;
    } else if (flag == "--maintenance") {
      faults.maintenance = value;
    } else if (flag == "--archive-fault") {
      if (value == "truncated") faults.archive = ArchiveFault::Truncated;
      else if (value == "html") faults.archive = ArchiveFault::HtmlPage;
      else if (value == "missing") faults.archive = ArchiveFault::NotFound;
      else return BadArguments("--archive-fault: expected truncated, html or missing, got " + value);
    } else if (flag == "--missing-bundle") {
      faults.missingBundles.push_back(value);
    } else if (flag == "--fail-call") {
      const auto failure = ParseFailure(value);
      if (!failure) return BadArguments("--fail-call: expected CALL:CODE[:TIMES] with a call's name, got " + value);
      faults.failures.push_back(*failure);
    } else if (flag == "--delay") {
      const auto seconds = Number<double>(value);
      // Written as a negation so that "nan", which from_chars accepts, is refused too: it compares
      // false with everything.
      if (!seconds || !(*seconds >= 0)) return BadArguments("--delay: expected seconds, got " + value);
      faults.delay = *seconds;
    } else if (flag == "--notice-last-modified") {
      faults.noticeLastModified = value;
    } else {
      return BadArguments("unknown argument " + flag);
    }
  }

  // A refused VANTOR_SIGNATURE_* leaves the built-in value in force: say so, as the client does.
  Vantor::Settings::Current().ReportRefusedOverrides(std::cerr);

  // Declared outside the try block so that it outlives the server, whose log callback refers to
  // it.
  std::mutex printing;
  options.log = [&printing](const std::string& line) {
    std::lock_guard lock(printing);
    std::cout << line << std::endl;
  };

  // The signals are taken by sigwait below; the server's threads inherit the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Must come before the server starts its threads. In a thread that left SIGINT unblocked, the
  // signal would end the process by default and Stop would never run.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    Server server(std::move(options));
    // The faults are set before Start, so that the first request already meets them.
    server.SetMaintenance(faults.maintenance);
    server.SetArchiveFault(faults.archive);
    for (const auto& name : faults.missingBundles) server.SetBundleMissing(name);
    for (const auto& failure : faults.failures) server.FailCall(failure.call, failure.code, failure.times);
    server.SetDelay(faults.delay);
    server.SetNoticeLastModified(faults.noticeLastModified);
    server.Start();
    {
      // The server is already running and may log, so the lock keeps its lines out of this block.
      std::lock_guard lock(printing);
      // The port is asked of the server, because with port 0 the number is known only after the
      // start. The base addresses are printed as NAME=value lines, and endl flushes them at once,
      // even into a pipe.
      std::cout << "game-server: listening on 127.0.0.1:" << server.Port() << '\n'
                << "VANTOR_API_BASE=" << server.ApiBase() << '\n'
                << "VANTOR_ASSET_BASE=" << server.AssetBase() << '\n'
                << "VANTOR_NOTICE_BASE=" << server.NoticeBase() << std::endl;
    }
    int signal = 0;
    // The main thread waits here until SIGINT or SIGTERM arrives. Stop then runs as ordinary code,
    // free of the limits on signal handlers.
    sigwait(&signals, &signal);
    server.Stop();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
