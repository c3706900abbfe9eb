#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "storage/StorageModel.h"

namespace Vantor {

void BuildStorageScene(engine::Scene& scene) { BuildMinimalScene<StorageModel>(scene, SceneName::Storage); }

}  // namespace Vantor
