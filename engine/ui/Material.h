#pragma once

#include <memory>
#include <string>

namespace engine {

// How a graphic is shaded (a label's outline and glow, for instance). Nothing is drawn
// headless; screens swap materials and tests read which one is set.
struct Material {
  std::string name;
};
using MaterialPtr = std::shared_ptr<const Material>;

}  // namespace engine
