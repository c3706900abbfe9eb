#pragma once

#include <string_view>

namespace Vantor {

// Battle unit animations, played with a direction suffix ("move_l", "move_r").
struct SpineAnimationBaseName {
  static constexpr std::string_view Move = "move";
  static constexpr std::string_view Move2 = "move_2";
  static constexpr std::string_view Wait = "wait";
  static constexpr std::string_view Action = "action";
  static constexpr std::string_view Joy = "joy";
  static constexpr std::string_view KnockBack = "knock_back";
};

}  // namespace Vantor
