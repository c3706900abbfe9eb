// The main road as a program: its own game server in this process, a fresh data folder, a line
// per step on stdout and "road done" at the end (status 0); a road that stops or finds a problem
// says why on stderr (status 1).
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "tools/game-server/GameServer.h"
#include "tools/road-run/Road.h"

namespace {

constexpr const char* kUsage =
    "usage: road-run [--screenshots DIR] [--size WxH] [--data-dir DIR] [--state FILE]\n"
    "       road-run --help\n"
    "Plays the main road headless against a game server of its own on 127.0.0.1: the first run\n"
    "from the title to the home, a second boot to the deck screen and, once the deck screen can\n"
    "start one, a battle won on auto play. --screenshots DIR draws each scene of the road into\n"
    "DIR and fails on missing pictures or glyphs and on overflowing labels. --data-dir and\n"
    "--state keep the client's folder and the server's accounts (fresh temporary ones otherwise).\n";

// Status 2 sets a mistyped command line apart from a road that ran and failed, which gives 1.
// Arguments are parsed before any folder or server is made, so nothing needs undoing here.
int BadArguments(const std::string& why) {
  std::cerr << "road-run: " << why << '\n' << kUsage;
  return 2;
}

// A fresh folder under the system's temporary one, removed with the object.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "road-run-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and
    // pattern holds the real name only after it succeeds.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
  }
  ~TempFolder() {
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

int main(int argc, char** argv) {
  Vantor::Road::Options options;
  std::string statePath;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      std::cout << kUsage;
      return 0;
    }
    const bool takesValue = flag == "--screenshots" || flag == "--size" || flag == "--data-dir" || flag == "--state";
    if (!takesValue) return BadArguments("unknown argument '" + flag + "'");
    // A following word that begins with "--" counts as a missing value, so "--data-dir --size
    // 720x1280" is refused instead of using "--size" as the folder.
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return BadArguments(flag + " needs a value");
    const std::string& value = args[++i];
    if (flag == "--screenshots") options.screenshotDir = value;
    else if (flag == "--data-dir") options.dataDir = value;
    else if (flag == "--state") statePath = value;
    else {
      int w = 0, h = 0;
      char extra = 0;
      // The trailing %c catches leftovers: "1080x1920" converts 2 items and passes, "1080x1920p"
      // converts 3 and "1080" only 1, so both are refused.
      if (std::sscanf(value.c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w < 1 || h < 1 || w > 4096 || h > 4096)
        return BadArguments("--size takes WIDTHxHEIGHT, each side 1 to 4096");
      options.width = w;
      options.height = h;
    }
  }

  try {
    Vantor::InstallGameHooks();
    // Declared before the server and the road so that it is destroyed after them, while their
    // default paths lie inside it.
    TempFolder temp;
    if (options.dataDir.empty()) options.dataDir = (temp.path / "client").string();
    Vantor::GameServer::Options serverOptions;
    serverOptions.statePath = statePath.empty() ? (temp.path / "state.json").string() : statePath;
    Vantor::GameServer::Server server(serverOptions);
    server.Start();
    std::cout << "server " << server.BaseUrl() << std::endl;
    // std::endl flushes every line, so a piped log shows each step as it happens.
    options.print = [](const std::string& line) { std::cout << line << std::endl; };
    std::vector<std::string> problems;
    {
      // The road holds a reference to the server and keeps the client's settings pointed at it, so
      // this scope ends the road before server.Stop(). The problems are declared outside to
      // outlive it.
      Vantor::Road::Road road(server, options);
      problems = road.RunAll();
    }
    server.Stop();
    if (!problems.empty()) {
      std::cerr << "road-run: the road found " << problems.size() << " problem(s):\n";
      for (const std::string& p : problems) std::cerr << "  " << p << '\n';
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    // The road, server and temporary folder are already destroyed here, so the message is all that
    // remains of a run on default paths.
    std::cerr << "road-run: " << e.what() << '\n';
    return 1;
  }
}
