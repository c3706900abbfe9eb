#pragma once

#include <string>

namespace Vantor {

struct SpriteName {
  // "common_icon_type_{0}" with the unit type's number (1 to 5).
  static std::string GetUnitTypeIconName(int unitType) { return "common_icon_type_" + std::to_string(unitType); }
};

}  // namespace Vantor
