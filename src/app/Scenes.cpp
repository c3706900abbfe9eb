#include "app/Scenes.h"

#include "engine/core/Scene.h"
#include "framework/SceneName.h"
#include "title/SplashScene.h"
#include "title/TitleScene.h"

namespace Vantor {

void RegisterScenes() {
  engine::SceneRegistry::Register(SplashSceneName, BuildSplashScene);
  engine::SceneRegistry::Register(SceneName::Title, BuildTitleScene);
}

const std::string& FirstSceneName() { return SplashSceneName; }

}  // namespace Vantor
