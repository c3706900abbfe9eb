#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
enum class SystemLanguage;
}

namespace Vantor {

struct BootOptions {
  bool headless = false;
  int frames = -1;  // stop after this many frames; -1 runs until quit
  bool paced = true;  // false: frames back to back, for tools and measurements
  std::string dataDir;  // the persistent folder; empty: the default one
  // The window's size, and the screen's the canvases scale to when headless; portrait.
  int width = 540;
  int height = 960;
  std::string screenshot;  // where the last frame is written as PNG; empty: nowhere
  std::string scene;  // a registered scene opened at once instead of the splash (debug builds)
};

// The device language as the locale names it: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG; Japanese for "ja...", English for "en...", "C", "POSIX" or no locale, Other otherwise.
engine::SystemLanguage SystemLanguageFromLocale(const std::function<const char*(const char*)>& getenv);

// What the platform does at launch, in a running engine: registers the scenes, sends the
// exceptions that reach the engine's boundary to the crash reports, runs the hook before the
// first scene loads, loads that scene and runs the hook after it, before any of its objects
// starts. With a scene named, that scene is the first one in place of the splash (for
// looking at one screen); its model is as no opener filled it.
void Launch(const std::string& scene = {});

// Why the persistent folder cannot hold the saved files (it is not a folder, it cannot be made,
// nothing can be written in it), or nothing when it can; a missing folder is made.
std::optional<std::string> UnusableDataFolder(const std::filesystem::path& folder);

// Starts the engine, opens the window unless headless, launches the application and runs
// frames, then writes the screenshot if one is asked for. Each failure is a line on `errors`:
// a --scene that names no registered scene (status 2), a window that cannot be opened or a
// screenshot that cannot be written (status 1), and a persistent folder that cannot be used
// (status 1: a run that could save nothing would lose the player's progress without a word).
int Boot(const BootOptions& options, std::ostream& errors);

}  // namespace Vantor
