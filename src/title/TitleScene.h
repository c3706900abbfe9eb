/*
 * Declares the function that builds the title into a caller's scene.
 */
#pragma once

namespace engine {
class Scene;
}

namespace Vantor {

void BuildTitleScene(engine::Scene& scene);

}  // namespace Vantor
