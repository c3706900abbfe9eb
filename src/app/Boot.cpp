#include "app/Boot.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "app/AppDelegate.h"
#include "app/GameHooks.h"
#include "app/Scenes.h"
#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Scene.h"
#include "platform/FirebaseManager.h"
#include "util/Settings.h"

namespace Vantor {
namespace {

engine::Task<> LoadFirstScene() {
  co_await engine::SceneManager::LoadSceneAsync(FirstSceneName(), engine::LoadSceneMode::Single);
  // Resumed where the load finished, at the end of its frame: before the scene's first start step.
  AppDelegate::OnInitializeAfterSceneLoad();
}

}  // namespace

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

void Launch() {
  InstallGameHooks();
  RegisterScenes();
  engine::SetExceptionSink([](const std::string& what, const std::string& where) {
    FirebaseManager::SendUnfatalException(std::runtime_error(where + ": " + what));
  });
  AppDelegate::OnInitializeBeforeSceneLoad();
  LoadFirstScene().Forget();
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
  const int fd = mkstemp(probe.data());
  if (fd < 0) return std::string("nothing can be written in it: ") + std::strerror(errno);
  close(fd);
  fs::remove(probe, ec);
  return std::nullopt;
}

int Boot(const BootOptions& options, std::ostream& errors) {
  Settings::Current().ReportRefusedOverrides(errors);
  engine::AppConfig config;
  config.headless = options.headless;
  config.paced = options.paced;
  config.persistentDataPath = options.dataDir;
  config.systemLanguage = SystemLanguageFromLocale([](const char* name) { return std::getenv(name); });
  engine::App app(config);
  if (auto why = UnusableDataFolder(engine::App::PersistentDataPath())) {
    errors << "vantor: the data folder '" << engine::App::PersistentDataPath() << "' cannot be used: " << *why << '\n';
    return 1;
  }
  Launch();
  return app.Run(options.frames);
}

}  // namespace Vantor
