#include "app/Boot.h"

#include <iostream>

#include "app/Scenes.h"
#include "app/Settings.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"

namespace Vantor {

int Boot(const BootOptions& options) {
  Settings::Current().ReportRefusedOverrides(std::cerr);
  engine::AppConfig config;
  config.headless = options.headless;
  config.paced = options.paced;
  engine::App app(config);
  RegisterScenes();
  engine::SceneManager::LoadSceneAsync(FirstSceneName(), engine::LoadSceneMode::Single).Forget();
  return app.Run(options.frames);
}

}  // namespace Vantor
