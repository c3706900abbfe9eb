#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace Vantor {

// The first scene of the application. The platform starts it, not the scene loader, so it is
// no scene name of the loader's.
inline const std::string SplashSceneName = "Splash";

// A plain background with the logo in its middle.
void BuildSplashScene(engine::Scene& scene);

}  // namespace Vantor
