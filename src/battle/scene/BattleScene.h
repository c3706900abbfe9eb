#pragma once

namespace engine {
class Scene;
}

namespace Vantor {

// The "Battle" scene: the field, the HUD, the banners, the win, reward and retry screens, the
// cut-ins and the popup templates, with the battle's model, view and presenter.
void BuildBattleScene(engine::Scene& scene);

}  // namespace Vantor
