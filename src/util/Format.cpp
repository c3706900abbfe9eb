/*
 * Turns numbers into text through strings of exact decimal digits, so that rounding works on the
 * digits themselves. Integers become a Decimal and go straight to Apply; floating values are
 * expanded exactly, cut to their significant digits, and then go to General for an empty pattern
 * or to Apply for the rest. Apply rounds as the parsed pattern asks, and Render writes the sign,
 * integer digits and fraction. Composite walks a format string and sends each item through
 * Arg::Formatted, which picks the path by the stored type. No state is kept between calls.
 */
#include "util/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Vantor {
namespace {

// An exact decimal: integer digits without leading zeros (empty for zero) and fraction digits.
struct Decimal {
  bool negative = false;
  std::string integer;
  std::string fraction;

  // Looks at digits, not lengths: 0.004 rounded to two decimals leaves the fraction "00", which is
  // zero though not empty.
  bool IsZero() const {
    return integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  }
};

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  if (magnitude != 0) d.integer = std::to_string(magnitude);
  return d;
}

Decimal FromSigned(std::int64_t v) {
  // Negating INT64_MIN overflows; its magnitude fits the unsigned type.
  std::uint64_t magnitude = v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return FromMagnitude(magnitude, v < 0);
}

// The double's exact value. |v| = m * 2^(e - 53) with a 53-bit m, so 53 - e fraction digits
// hold every digit of it and the conversion never rounds.
Decimal Exact(double v) {
  int e = 0;
  std::frexp(v, &e);
  // For 2.5 = 0.625 * 2^2, e is 2 and 51 decimals are asked for. From 2^53 up the value is a whole
  // number and needs none.
  int precision = std::max(0, 53 - e);
  // The largest double has 309 integer digits; the smallest subnormal has e = -1073 and asks for
  // 1126 decimals. Both lengths fit.
  char buf[1700];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, precision);
  if (ec != std::errc{}) throw std::logic_error("Format: conversion buffer too small");
  std::string_view text(buf, static_cast<std::size_t>(end - buf));
  Decimal d;
  d.negative = std::signbit(v);
  std::size_t point = text.find('.');
  std::string_view integer = text.substr(0, point);
  // A value below 1 is written as "0.5", but Decimal wants no integer digits there. For a lone "0"
  // the search gives npos, which the min turns into the whole length.
  integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
  d.integer = std::string(integer);
  if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
  return d;
}

// Keeps `decimals` fraction digits (a negative count rounds inside the integer part), rounding
// half away from zero: the first dropped digit alone decides, since 5 or more there means at
// least half. With `pad` the fraction is filled up to `decimals` digits.
void Round(Decimal& d, int decimals, bool pad) {
  // Works on one digit string with the point kept aside, so a carry can cross from fraction to
  // integer. 9.996 at two decimals: "9996" keeps "999", the dropped 6 rounds up, and the carry
  // gives "1000" with the point at 2, so "10" and "00".
  std::string digits = d.integer + d.fraction;
  std::size_t point = d.integer.size();
  std::size_t keep = static_cast<std::size_t>(std::max(0, static_cast<int>(point) + decimals));
  if (keep < digits.size()) {
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      std::size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i > 0) {
        ++digits[i - 1];
      } else {
        // The kept digits were all nines, or none were kept. The new leading 1 is an integer
        // digit, so the point moves with it.
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
    // Digits dropped inside the integer part stand as zeros.
    if (digits.size() < point) digits.append(point - digits.size(), '0');
    d.integer = digits.substr(0, point);
    d.fraction = digits.substr(point);
  }
  if (pad && decimals > 0 && d.fraction.size() < static_cast<std::size_t>(decimals)) {
    d.fraction.append(static_cast<std::size_t>(decimals) - d.fraction.size(), '0');
  }
}

// The value cut to its first `digits` significant digits, as the texts' number rules do before
// any pattern applies: a double keeps 15, a float 7.
void RoundSignificant(Decimal& d, int digits) {
  if (!d.integer.empty()) {
    // Integer digits use up the allowance, so the count can turn negative: a float of 123456792
    // has 7 - 9 = -2 and becomes 123456800.
    Round(d, digits - static_cast<int>(d.integer.size()), false);
    return;
  }
  // Zeros right after the point are not significant: 0.00285 has first = 2, so a float keeps 2 + 7
  // = 9 decimals. A value of zero has nothing to round.
  std::size_t first = d.fraction.find_first_not_of('0');
  if (first != std::string::npos) Round(d, static_cast<int>(first) + digits, false);
}

std::string Render(Decimal d, std::size_t minIntegerDigits) {
  // Tested after rounding, so -0.004 in "F2" gives "0.00".
  if (d.IsZero()) d.negative = false;
  std::string out;
  if (d.negative) out.push_back('-');
  // The sign does not count towards the width. With a least count of 0, as in "#.##", 0.5 shows as
  // ".5", and zero in "#" gives an empty text.
  if (d.integer.size() < minIntegerDigits) out.append(minIntegerDigits - d.integer.size(), '0');
  out += d.integer;
  if (!d.fraction.empty()) {
    out.push_back('.');
    out += d.fraction;
  }
  return out;
}

struct Pattern {
  enum Kind { Plain, Digits, Fixed, Custom } kind = Plain;
  int count = 0;            // Digits: least digits; Fixed: decimals
  // "0.0#" gives minInteger 1, minDecimals 1 and maxDecimals 2.
  std::size_t minInteger = 0;  // Custom
  int minDecimals = 0;
  int maxDecimals = 0;
};

[[noreturn]] void Invalid(std::string_view what, std::string_view pattern) {
  throw std::invalid_argument("Format: " + std::string(what) + " \"" + std::string(pattern) + "\"");
}

// The fallback serves a bare letter. Leftover characters ("F2x"), overflow and counts above 999
// all throw.
int ParseCount(std::string_view digits, int fallback, std::string_view pattern) {
  if (digits.empty()) return fallback;
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size() || n > 999) Invalid("unknown pattern", pattern);
  return n;
}

Pattern Parse(std::string_view pattern) {
  Pattern p;
  if (pattern.empty()) return p;
  char first = pattern.front();
  if (first == 'D' || first == 'd') {
    p.kind = Pattern::Digits;
    p.count = ParseCount(pattern.substr(1), 1, pattern);
    return p;
  }
  if (first == 'F' || first == 'f') {
    p.kind = Pattern::Fixed;
    p.count = ParseCount(pattern.substr(1), 2, pattern);
    return p;
  }
  if (pattern.find_first_not_of("0#.") != std::string_view::npos) Invalid("unknown pattern", pattern);
  std::size_t point = pattern.find('.');
  if (point != std::string_view::npos && pattern.find('.', point + 1) != std::string_view::npos) {
    Invalid("unknown pattern", pattern);
  }
  p.kind = Pattern::Custom;
  std::string_view integer = pattern.substr(0, point);
  // Counts from the leftmost '0' to the point, so a '#' behind it counts too: "#00" and "0#" both
  // give 2.
  if (std::size_t zero = integer.find('0'); zero != std::string_view::npos) p.minInteger = integer.size() - zero;
  if (point != std::string_view::npos) {
    std::string_view fraction = pattern.substr(point + 1);
    p.maxDecimals = static_cast<int>(fraction.size());
    // The last '0' decides, so "0.#0" shows both decimals at all times.
    std::size_t lastZero = fraction.rfind('0');
    p.minDecimals = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;
  }
  return p;
}

std::string Apply(Decimal d, const Pattern& p) {
  switch (p.kind) {
    case Pattern::Fixed:
      Round(d, p.count, true);
      return Render(std::move(d), 1);
    case Pattern::Custom: {
      // Fills up to the most decimals, then trims zeros down to the least: 2.5 in "0.0##" goes
      // from "500" to "5".
      Round(d, p.maxDecimals, true);
      while (static_cast<int>(d.fraction.size()) > p.minDecimals && d.fraction.back() == '0') d.fraction.pop_back();
      return Render(std::move(d), p.minInteger);
    }
    case Pattern::Digits:
      // "D0" still shows zero as "0".
      return Render(std::move(d), static_cast<std::size_t>(std::max(p.count, 1)));
    // Integers with an empty pattern end here; floating values took General instead.
    case Pattern::Plain:
      break;
  }
  return Render(std::move(d), 1);
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// The value's significant digits, trailing zeros dropped, in exponent form when its exponent
// reaches the digit count or falls below -4.
std::string General(const Decimal& d, int significantDigits) {
  if (d.IsZero()) return "0";
  std::string digits = d.integer + d.fraction;
  std::size_t first = digits.find_first_not_of('0');
  // The power of ten of the first significant digit: 1500 gives 4 - 1 - 0 = 3, and 0.0012 gives 0
  // - 1 - 2 = -3.
  int exponent = static_cast<int>(d.integer.size()) - 1 - static_cast<int>(first);
  digits.erase(0, first);
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string out = d.negative ? "-" : "";
  if (exponent >= significantDigits || exponent < -4) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
    return out;
  }
  if (exponent < 0) {
    out += "0.";
    // 0.0012 has exponent -3, so two zeros go before "12".
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    out += digits;
    // Puts back integer zeros that were dropped as trailing ones: 1500 was cut to "15".
    out.append(integerDigits - digits.size(), '0');
    return out;
  }
  out.append(digits, 0, integerDigits);
  out.push_back('.');
  out.append(digits, integerDigits);
  return out;
}

template <class F>
std::string FormatFloating(F v, std::string_view pattern, int significantDigits) {
  Pattern p = Parse(pattern);
  if (p.kind == Pattern::Digits) Invalid("integer pattern for a fraction", pattern);
  // The digit expansion needs a finite value. The pattern is parsed before this, so a bad one
  // throws for NaN as well.
  if (!std::isfinite(v)) return NonFinite(v);
  Decimal d = Exact(static_cast<double>(v));
  RoundSignificant(d, significantDigits);
  if (p.kind == Pattern::Plain) return General(d, significantDigits);
  return Apply(std::move(d), p);
}

}  // namespace

std::string Format::Number(std::int64_t value, std::string_view pattern) {
  return Apply(FromSigned(value), Parse(pattern));
}

std::string Format::Number(double value, std::string_view pattern) { return FormatFloating(value, pattern, 15); }

std::string Format::Number(float value, std::string_view pattern) { return FormatFloating(value, pattern, 7); }

std::string Format::Arg::Formatted(std::string_view pattern) const {
  struct Visitor {
    std::string_view pattern;
    std::string operator()(std::int64_t v) const { return Format::Number(v, pattern); }
    // Skips the signed overload, where values above INT64_MAX would turn negative.
    std::string operator()(std::uint64_t v) const { return Apply(FromMagnitude(v, false), Parse(pattern)); }
    std::string operator()(double v) const { return Format::Number(v, pattern); }
    std::string operator()(float v) const { return Format::Number(v, pattern); }
    // Text ignores its pattern, which is not even checked.
    std::string operator()(std::string_view v) const { return std::string(v); }
  };
  return std::visit(Visitor{pattern}, value_);
}

std::string Format::Composite(std::string_view format, const std::vector<Arg>& args) {
  std::string out;
  out.reserve(format.size() + 8 * args.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out.push_back('}');
        ++i;
        continue;
      }
      Invalid("unmatched '}' in", format);
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    // The first '}' ends the item, so a pattern cannot contain one.
    std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) Invalid("unmatched '{' in", format);
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::size_t colon = item.find(':');
    std::string_view index = item.substr(0, colon);
    std::size_t n = 0;
    auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
    // The index must be read to its end, so "{0,5}" and "{ 0}" throw.
    if (index.empty() || ec != std::errc{} || end != index.data() + index.size()) Invalid("bad item in", format);
    if (n >= args.size()) Invalid("missing argument for", format);
    out += args[n].Formatted(colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1));
    // Leaves i on the closing brace; the loop's step moves past it, so it is not taken for an
    // unmatched one.
    i = close;
  }
  return out;
}

}  // namespace Vantor
