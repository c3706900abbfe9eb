#include "framework/Model.h"

#include "framework/SceneLoader.h"
#include "framework/SceneName.h"

namespace Vantor {

void Model::OnMaintenance() { SceneLoader::Instance().TransitionScene(SceneName::Title); }

void Model::UnloadScene() { SceneLoader::Instance().UnloadTopScene(); }

}  // namespace Vantor
