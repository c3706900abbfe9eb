#include "decks/DeckSelectModel.h"
#include "framework/MinimalScene.h"
#include "framework/SceneName.h"

namespace Vantor {

void BuildDeckSelectScene(engine::Scene& scene) {
  BuildMinimalScene<DeckSelectModel>(scene, SceneName::DeckSelect, {.header = true, .navigation = true});
}

}  // namespace Vantor
