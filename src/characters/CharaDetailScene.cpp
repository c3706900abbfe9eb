#include "characters/CharaDetailModel.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildCharaDetailScene(engine::Scene& scene) { BuildMinimalScene<CharaDetailModel>(scene, SceneName::CharaDetail); }

}  // namespace Vantor
