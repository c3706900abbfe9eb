#pragma once

#include <string>

namespace Vantor {

// Registers the builder of every scene the application can load.
void RegisterScenes();
// The scene the platform starts with; it is not loaded through the scene loader.
const std::string& FirstSceneName();

}  // namespace Vantor
