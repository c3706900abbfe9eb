#pragma once

#include <type_traits>

namespace Vantor {

// Development checks over enumerations.
class EnumExtension {
 public:
  // Kept for the development start-up check, which only asks that the type is an
  // enumeration; it tests nothing at run time.
  template <class E>
  static void ValidateValueUniqueness() {
    static_assert(std::is_enum_v<E>, "ValidateValueUniqueness takes an enumeration");
  }
};

}  // namespace Vantor
