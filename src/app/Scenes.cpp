#include "app/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Vantor {

namespace {
const std::string kBootScene = "Boot";

// Stands in for the splash screen until it is built: an empty root.
void BuildBootScene(engine::Scene& scene) { engine::GameObject::CreateIn(scene, "Boot"); }
}  // namespace

void RegisterScenes() { engine::SceneRegistry::Register(kBootScene, BuildBootScene); }

const std::string& FirstSceneName() { return kBootScene; }

}  // namespace Vantor
