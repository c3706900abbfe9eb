#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace Vantor {

// A count on a small mark: hidden at zero, capped at "99+".
class Badge : public engine::Component {
 public:
  static constexpr int CountMax = 99;
  static constexpr std::string_view ExceededCountMax = "99+";

  engine::Ref<engine::Label> _count;

  void UpdateView(int count);
};

}  // namespace Vantor
