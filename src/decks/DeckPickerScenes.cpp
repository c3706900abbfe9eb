#include "decks/DeckPickerModels.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildDeckMemberSelectScene(engine::Scene& scene) {
  BuildMinimalScene<DeckMemberSelectModel>(scene, SceneName::DeckMemberSelect);
}

void BuildDeckItemSelectScene(engine::Scene& scene) {
  BuildMinimalScene<DeckItemSelectModel>(scene, SceneName::DeckItemSelect);
}

}  // namespace Vantor
