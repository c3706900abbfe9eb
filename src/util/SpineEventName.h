#pragma once

#include <string_view>

namespace Vantor {

// The animation event at which a battle unit carries out its action.
struct SpineEventName {
  static constexpr std::string_view Action = "action";
};

}  // namespace Vantor
