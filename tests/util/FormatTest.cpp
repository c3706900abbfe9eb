/*
 * Fixes the text that Format produces for numbers and composite strings, using tables of value,
 * pattern and expected result. Numbers are first reduced to the significant digits of their type
 * and then rounded by the pattern, so the order of these two steps decides many rows. Malformed
 * patterns and format strings throw std::invalid_argument.
 */
#include "util/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <stdexcept>

namespace Vantor {
namespace {

// A null expected text marks a pattern that must throw; the loop has to test for it before
// comparing.
struct DoubleCase {
  double value;
  const char* pattern;
  const char* expected;
};

// A double is read to 15 significant digits (a float to 7) before the pattern rounds, so a
// value stored just below a tie still rounds up as written.
TEST(FormatTest, WrittenTiesRoundAwayFromZeroInEveryPattern) {
  struct Case {
    double value;
    bool isFloat;
    const char* pattern;
    const char* expected;
  };
  // Reading 2.675 to 15 digits restores the written tie, which then rounds up to 2.68. The same
  // limit shows in long output: F20 fills 0.1 with zeros after its digits, and 123456789012345678
  // keeps 15 digits and ends in 000.
  const Case cases[] = {
      {2.675, false, "0.##", "2.68"},   // stored as 2.67499999999999982...
      {1.005, false, "0.##", "1.01"},   // 1.00499999999999989...
      {0.995, false, "0.##", "1"},      // 0.99499999999999999...
      {1.2345, false, "0.###", "1.235"},  // 1.23449999999999993...
      {1.015, false, "0.00", "1.02"},   // 1.01499999999999990...
      {0.285, true, "0.##", "0.29"},    // 0.28499999642...f
      {2.675, false, "F2", "2.68"},
      {0.125, false, "F2", "0.13"},
      {2.5, false, "F0", "3"},
      {-0.001, false, "F2", "0.00"},
      {-2.675, false, "f2", "-2.68"},
      {1.0005, false, "0.###", "1.001"},
      {1.005, false, "0.00", "1.01"},
      {0.285, true, "f2", "0.29"},
      {1.15, true, "F1", "1.2"},        // 1.14999997615...f
      {0.1, true, "F10", "0.1000000000"},
      {0.1, false, "F20", "0.10000000000000000000"},
      {123456789012345678.0, false, "F0", "123456789012346000"},
      {999999999999999.9, false, "F1", "1000000000000000.0"},  // 999999999999999.875
      {4.35, false, "0.0", "4.4"},
      {4.35, true, "0.0", "4.4"},
  };
  for (const auto& c : cases) {
    // The table stores doubles, so float rows are cast back to reach the overload that reads seven
    // digits.
    std::string got = c.isFloat ? Format::Number(static_cast<float>(c.value), c.pattern)
                                : Format::Number(c.value, c.pattern);
    EXPECT_EQ(got, c.expected) << c.value << (c.isFloat ? "f " : " ") << c.pattern;
  }
}

TEST(FormatTest, FractionsRoundHalfAwayFromZero) {
  // A result that rounds to zero loses its minus sign, as -0.001 does with f2. A 0 in the pattern
  // forces a digit and a # does not, so 0.5 with #.## gives .5. Padding follows rounding and
  // leaves the sign out of the width: 5.5 becomes 06 and -4.2 becomes -004. F without a count
  // means two decimals.
  const DoubleCase cases[] = {
      {0.125, "f2", "0.13"},
      {-0.125, "F2", "-0.13"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {1.5, "f2", "1.50"},
      {0.0, "f2", "0.00"},
      {-0.0, "0.##", "0"},
      {-0.001, "f2", "0.00"},
      {-0.004, "0.##", "0"},
      {9.999, "f2", "10.00"},
      {99.995, "F2", "100.00"},
      {1234.5678, "F", "1234.57"},
      {1e20, "F1", "100000000000000000000.0"},
      {5e-324, "F3", "0.000"},
      {4.77, "0.00", "4.77"},
      {0.4887, "0.00", "0.49"},
      {1.5, "0.##", "1.5"},
      {2.0, "0.##", "2"},
      {0.25, "0.##", "0.25"},
      {0.255, "0.##", "0.26"},
      {0.2549, "0.##", "0.25"},
      {1.2346, "0.###", "1.235"},
      {1500 / 1000.0, "0.###", "1.5"},
      {0.0004, "0.###", "0"},
      {0.0005, "0.###", "0.001"},
      {0.5, "#.##", ".5"},
      {12.0, "0.0#", "12.0"},
      {5.5, "00", "06"},
      {123.4, "00", "123"},
      {-4.2, "000", "-004"},
      {1.5, "x", nullptr},
  };
  for (const auto& c : cases) {
    if (!c.expected) {
      EXPECT_THROW(Format::Number(c.value, c.pattern), std::invalid_argument) << c.pattern;
      continue;
    }
    EXPECT_EQ(Format::Number(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  }
}

TEST(FormatTest, Floats) {
  EXPECT_EQ(Format::Number(1.5f, "f2"), "1.50");
  EXPECT_EQ(Format::Number(0.1f), "0.1");
  EXPECT_EQ(Format::Number(0.3f), "0.3");
  EXPECT_EQ(Format::Number(1.0000001f), "1");  // seven digits
  EXPECT_EQ(Format::Number(123456.7f), "123456.7");
  // A float switches to exponent form once it needs more than seven integer digits, so 9999999 is
  // still written out and 1e7 is not.
  EXPECT_EQ(Format::Number(1e7f), "1E+07");
  EXPECT_EQ(Format::Number(9999999.0f), "9999999");
  EXPECT_EQ(Format::Number(1234567.0f), "1234567");
}

TEST(FormatTest, PlainFractionsShowTheirSignificantDigits) {
  // Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads 0.3. The choice of exponent
  // form comes after rounding: 999999999999999.9 rounds up to 1E+15. Small values switch below
  // 0.0001, and exponents have at least two digits.
  const DoubleCase cases[] = {
      {0.1, "", "0.1"},
      {0.1 + 0.2, "", "0.3"},
      {1 / 3.0, "", "0.333333333333333"},
      {2.675, "", "2.675"},
      {-1.5, "", "-1.5"},
      {100.0, "", "100"},
      {-0.0, "", "0"},
      {123456789012345.0, "", "123456789012345"},
      {999999999999999.9, "", "1E+15"},
      {1e15, "", "1E+15"},
      {1.25e20, "", "1.25E+20"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {-0.000012345, "", "-1.2345E-05"},
      {1.5e-300, "", "1.5E-300"},
      {5e-324, "", "4.94065645841247E-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format::Number(c.value, c.pattern), c.expected) << c.value;
}

TEST(FormatTest, NonFiniteValues) {
  // Values that are not finite ignore the pattern and are written as words.
  EXPECT_EQ(Format::Number(std::numeric_limits<double>::quiet_NaN(), "f2"), "NaN");
  EXPECT_EQ(Format::Number(std::numeric_limits<double>::infinity(), "0.00"), "Infinity");
  EXPECT_EQ(Format::Number(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(FormatTest, IntegerPatterns) {
  struct Case {
    std::int64_t value;
    const char* pattern;
    const char* expected;
  };
  // D sets a minimum number of digits and never cuts, and the sign is not counted: -5 with D2
  // gives -05. D0 still writes a 0 for zero. The smallest 64-bit value is included because its
  // magnitude does not fit the signed type, so simply negating it would overflow.
  const Case cases[] = {
      {5, "D2", "05"},
      {123, "D2", "123"},
      {0, "D2", "00"},
      {-5, "D2", "-05"},
      {100, "d3", "100"},
      {7, "D", "7"},
      {0, "D0", "0"},
      {0, "D", "0"},
      {3, "D0", "3"},
      {7, "00", "07"},
      {7, "000", "007"},
      {1234, "000", "1234"},
      {0, "#", ""},
      {5, "F2", "5.00"},
      {5, "0.##", "5"},
      {-30, "", "-30"},
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format::Number(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  // This value has 20 digits and is above the signed 64-bit range, so it must be formatted as
  // unsigned; D21 adds one zero.
  EXPECT_EQ(Format::Number(std::numeric_limits<std::uint64_t>::max(), "D21"), "018446744073709551615");
  EXPECT_EQ(Format::Number(42, "D4"), "0042");
  // D accepts integers only, so a double is refused even when its value is whole.
  EXPECT_THROW(Format::Number(2.0, "D2"), std::invalid_argument);
  EXPECT_THROW(Format::Number(2, "D2x"), std::invalid_argument);
  EXPECT_THROW(Format::Number(2, "0.0.0"), std::invalid_argument);
}

TEST(FormatTest, CompositeFormats) {
  EXPECT_EQ(Format::Composite("{0:D2}:{1:D2}:{2:D2}", 100, 1, 9), "100:01:09");
  EXPECT_EQ(Format::Composite("{0:00}:{1:00}", 2, 59), "02:59");
  EXPECT_EQ(Format::Composite("x{0:0.00}", 150 * 0.01), "x1.50");
  EXPECT_EQ(Format::Composite("x{0:0.00}", 115 * 0.01), "x1.15");
  // A float argument keeps its seven digits.
  EXPECT_EQ(Format::Composite("{0:0.##} {1}", 0.285f, 1.0000001f), "0.29 1");
  EXPECT_EQ(Format::Composite("{0}{1}", 59, " sec"), "59 sec");
  EXPECT_EQ(Format::Composite("{1}-{0}-{1}", std::string("a"), 2.5), "2.5-a-2.5");
  // Doubled braces stand for literal ones: the text reads as an escaped opening brace, the item
  // {0}, and an escaped closing brace.
  EXPECT_EQ(Format::Composite("{{{0}}}", 1), "{1}");
  EXPECT_EQ(Format::Composite("no items"), "no items");
  // One argument is passed, so {1} is out of range; the others fail on an unclosed, unmatched,
  // blank or non-numeric item, or on an unknown pattern.
  for (const char* bad : {"{1}", "{0", "}", "{}", "{a}", "{0:Q}"}) {
    EXPECT_THROW(Format::Composite(bad, 1), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace Vantor
