#pragma once

namespace engine {
class Scene;
}

namespace Vantor {

// The "BattleSkipAnimation" scene: the skip's animation and its result, with the skip's model,
// view and presenter. Its builder lives with the views, not in the model's header, because the
// models sit below the views.
void BuildBattleSkipAnimationScene(engine::Scene& scene);

}  // namespace Vantor
