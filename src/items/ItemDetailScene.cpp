#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "items/ItemDetailModel.h"

namespace Vantor {

void BuildItemDetailScene(engine::Scene& scene) { BuildMinimalScene<ItemDetailModel>(scene, SceneName::ItemDetail); }

}  // namespace Vantor
