#include "framework/MinimalScene.h"
#include "framework/SceneName.h"
#include "menu/EditFavoriteCardModel.h"
#include "menu/SelectTrophyModel.h"

namespace Vantor {

void BuildSelectTrophyScene(engine::Scene& scene) {
  BuildMinimalScene<SelectTrophyModel>(scene, SceneName::SelectTrophy);
}

void BuildEditFavoriteCardScene(engine::Scene& scene) {
  BuildMinimalScene<EditFavoriteCardModel>(scene, SceneName::EditFavoriteCard);
}

}  // namespace Vantor
