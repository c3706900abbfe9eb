/*
 * Takes the program from its options to its exit status. Boot creates the engine first, since the
 * data folder's path comes from it, then tries that folder, opens the window and calls Launch.
 * Launch only starts loading the first scene; the load completes during the frames that App::Run
 * drives. The screenshot is taken after the last frame, while engine and window still exist.
 */
#include "app/Boot.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "app/AppDelegate.h"
#include "app/GameHooks.h"
#include "app/Scenes.h"
#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Window.h"
#include "platform/FirebaseManager.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

// The name is taken by value because the task goes on after Launch has returned, when a reference
// to its argument could dangle.
engine::Task<> LoadFirstScene(std::string scene) {
  co_await engine::SceneManager::LoadSceneAsync(std::move(scene), engine::LoadSceneMode::Single);
  // Resumed where the load finished, at the end of its frame: before the scene's first start step.
  AppDelegate::OnInitializeAfterSceneLoad();
}

// A headless run has no window to read back, so an offscreen renderer of the screen's size makes
// the picture; nothing is returned if it cannot be set up.
std::optional<engine::Bitmap> LastFrame(engine::Window* window) {
  if (window) return window->Screenshot();
  engine::OffscreenRenderer offscreen(engine::Screen::Width(), engine::Screen::Height(), &engine::TextEngine::Shared());
  if (!offscreen.ok()) return std::nullopt;
  return offscreen.Capture();
}

}  // namespace

// The first non-empty variable decides, even when its language is not supported: LC_ALL=fr_FR with
// LANG=ja_JP gives Other. With LC_ALL empty and LC_MESSAGES unset, the same LANG gives Japanese.
engine::SystemLanguage SystemLanguageFromLocale(const std::function<const char*(const char*)>& getenv) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = getenv(name); value && *value) {
      locale = value;
      break;
    }
  }
  if (locale.starts_with("ja")) return engine::SystemLanguage::Japanese;
  if (locale.empty() || locale.starts_with("en") || locale == "C" || locale.starts_with("C.") || locale == "POSIX")
    return engine::SystemLanguage::English;
  return engine::SystemLanguage::Other;
}

void Launch(const std::string& scene) {
  InstallGameHooks();
  RegisterScenes();
  // Set before the start-up hook and the first scene, so that exceptions from either can already
  // be passed on.
  engine::SetExceptionSink([](const std::string& what, const std::string& where) {
    FirebaseManager::SendUnfatalException(std::runtime_error(where + ": " + what));
  });
  AppDelegate::OnInitializeBeforeSceneLoad();
  LoadFirstScene(scene.empty() ? FirstSceneName() : scene).Forget();
}

std::optional<std::string> UnusableDataFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) return "it is not a folder";
  } else if (fs::create_directories(folder, ec); ec) {
    return "it cannot be made: " + ec.message();
  }
  // Permissions alone do not tell (a read-only mount, another owner's folder): try a file.
  std::string probe = (folder / ".write-test-XXXXXX").string();
  // mkstemp writes the name it chose over the X's in probe, so the removal below finds the file
  // just made.
  const int fd = mkstemp(probe.data());
  if (fd < 0) return std::string("nothing can be written in it: ") + std::strerror(errno);
  close(fd);
  fs::remove(probe, ec);
  return std::nullopt;
}

int Boot(const BootOptions& options, std::ostream& errors) {
  Settings::Current().ReportRefusedOverrides(errors);
  // Checked before the engine starts, so a mistyped name opens no window and touches no folder.
  // The registry must be filled before it can be asked.
  if (!options.scene.empty()) {
    RegisterScenes();
    if (!engine::SceneRegistry::Contains(options.scene)) {
      errors << "vantor: --scene: no scene named '" << options.scene << "'\n";
      return 2;
    }
  }
  engine::AppConfig config;
  config.headless = options.headless;
  config.screenWidth = options.width;
  config.screenHeight = options.height;
  config.paced = options.paced;
  config.persistentDataPath = options.dataDir;
  config.systemLanguage = SystemLanguageFromLocale([](const char* name) { return std::getenv(name); });
  engine::App app(config);
  if (auto why = UnusableDataFolder(engine::App::PersistentDataPath())) {
    errors << "vantor: the data folder '" << engine::App::PersistentDataPath() << "' cannot be used: " << *why << '\n';
    return 1;
  }
  // Declared after app, so on every return the window is destroyed before the engine.
  std::unique_ptr<engine::Window> window;
  if (!options.headless) {
    engine::WindowConfig windowConfig;
    windowConfig.width = options.width;
    windowConfig.height = options.height;
    auto opened = engine::Window::Open(windowConfig);
    if (!opened) {
      errors << "vantor: the window cannot be opened (" << opened.error() << "); without a display, run with --headless\n";
      return 1;
    }
    window = std::move(*opened);
  }
  Launch(options.scene);
  // The run's own status is returned at the end unless the screenshot fails, which gives 1
  // instead.
  const int status = app.Run(options.frames);
  if (!options.screenshot.empty()) {
    auto frame = LastFrame(window.get());
    if (!frame) {
      errors << "vantor: the screenshot cannot be drawn\n";
      return 1;
    }
    if (auto written = engine::WritePngFile(options.screenshot, *frame); !written) {
      errors << "vantor: the screenshot cannot be written: " << written.error() << '\n';
      return 1;
    }
  }
  return status;
}

}  // namespace Vantor
