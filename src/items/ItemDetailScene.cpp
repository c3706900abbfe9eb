#include "items/ItemDetailModel.h"

#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildItemDetailScene(engine::Scene& scene) { BuildMinimalScene<ItemDetailModel>(scene, SceneName::ItemDetail); }

}  // namespace Vantor
