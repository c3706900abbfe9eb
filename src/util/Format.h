#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Vantor {

// Number and composite formatting in the notation our texts are written in:
//   Format::Composite("{0:D2}:{1:D2}", 5, 7)   -> "05:07"
//   Format::Number(2.5, "0.##")               -> "2.5"
//
// Patterns:
//   ""          integers in decimal; floating values in their significant digits (below),
//               trailing zeros dropped, in exponent form ("1E+15", "1E-05") from 10^15 (floats
//               10^7) or below 10^-4
//   "D<n>"      integers only: at least n digits, leading zeros ("-05")
//   "F<n>"      exactly n decimals ("F" alone: 2); lower case the same
//   custom      '0' and '#' placeholders with at most one '.': "00", "000", "0.00", "0.##",
//               "0.###". A '0' before the point sets the least number of integer digits, a
//               '0' after it a decimal that is always shown; '#' decimals drop when zero, and
//               the point goes with the last of them.
//
// Rounding, as the texts were written for: a double is first rounded to 15 significant digits
// of its exact binary value, a float to 7; every pattern then rounds that half away from zero
// at its last shown decimal. So 2.675 (stored as 2.67499999999999982...) reads as 2.675 and
// gives "2.68" in "F2", and 0.285f (0.28499999642...) gives "0.29" in "0.##". Integers keep
// all their digits. A value that rounds to zero shows no sign. NaN and the infinities show as
// "NaN", "Infinity" and "-Infinity" whatever the pattern.
//
// A pattern outside this list, or a composite format that is malformed or names a missing
// argument, is a programming error: std::invalid_argument.
class Format {
 public:
  // Integers; characters and bools are no numbers here.
  template <class T>
  static constexpr bool IsNumber = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                                   !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                                   !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

  // One argument of Composite.
  class Arg {
   public:
    template <class T>
      requires(IsNumber<T> && std::is_signed_v<T>)
    Arg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <class T>
      requires(IsNumber<T> && std::is_unsigned_v<T>)
    Arg(T v) : value_(static_cast<std::uint64_t>(v)) {}
    Arg(double v) : value_(v) {}
    Arg(float v) : value_(v) {}
    Arg(std::string_view v) : value_(v) {}
    Arg(const std::string& v) : value_(std::string_view(v)) {}
    Arg(const char* v) : value_(std::string_view(v)) {}

    std::string Formatted(std::string_view pattern) const;

   private:
    std::variant<std::int64_t, std::uint64_t, double, float, std::string_view> value_;
  };

  static std::string Number(std::int64_t value, std::string_view pattern = {});
  static std::string Number(double value, std::string_view pattern = {});
  static std::string Number(float value, std::string_view pattern = {});
  // Integers of other widths take the 64-bit path.
  template <class T>
    requires(IsNumber<T> && !std::is_same_v<T, std::int64_t>)
  static std::string Number(T value, std::string_view pattern = {}) {
    return Arg(value).Formatted(pattern);
  }

  // "{index}" or "{index:pattern}" replaced by the argument; "{{" and "}}" are braces.
  static std::string Composite(std::string_view format, const std::vector<Arg>& args);
  template <class... A>
  static std::string Composite(std::string_view format, const A&... args) {
    return Composite(format, std::vector<Arg>{Arg(args)...});
  }
};

}  // namespace Vantor
