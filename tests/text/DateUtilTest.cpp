#include "text/DateUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineFixture.h"
#include "text/LocalizedString.h"
#include "util/ZoneScope.h"

namespace Vantor {
namespace {

using testing::ZoneScope;

constexpr const char* Tokyo = "JST-9";
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* Sydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int us = 0) {
  return {y, mo, d, h, mi, s, us, DateTimeKind::Utc};
}

TEST(DateUtilTest, UnixTimeFromDateTruncatesTowardZero) {
  ZoneScope zone("UTC");
  struct Case {
    DateTime date;
    std::int64_t expected;
  };
  const Case cases[] = {
      {DateUtil::UnixEpoch, 0},
      {Utc(1970, 1, 1, 0, 0, 0, 500000), 0},
      {Utc(1969, 12, 31, 23, 59, 59, 500000), 0},
      {Utc(1969, 12, 31, 23, 59, 58, 500000), -1},
      {Utc(1970, 1, 1, 0, 0, 1, 999999), 1},
      {Utc(2024, 2, 29, 12, 0, 0), 1709208000},
      {Utc(2100, 3, 1), 4107542400},
  };
  for (const auto& c : cases) EXPECT_EQ(DateUtil::UnixTimeFromDate(c.date), c.expected) << c.expected;
}

TEST(DateUtilTest, LocalAndUnspecifiedDatesAreReadInTheDeviceZone) {
  ZoneScope zone(Tokyo);
  DateTime local{2025, 1, 1, 12, 0, 0, 0, DateTimeKind::Local};
  DateTime unspecified = local;
  unspecified.kind = DateTimeKind::Unspecified;
  EXPECT_EQ(DateUtil::UnixTimeFromDate(local), 1735700400);  // 03:00 UTC
  EXPECT_EQ(DateUtil::UnixTimeFromDate(unspecified), 1735700400);
  EXPECT_EQ(DateUtil::UnixTimeFromDate(Utc(2025, 1, 1, 3)), 1735700400);
  // One second before the epoch in UTC, which the C library also answers as -1.
  EXPECT_EQ(DateUtil::UnixTimeFromDate({1970, 1, 1, 8, 59, 59, 0, DateTimeKind::Local}), -1);
}

TEST(DateUtilTest, LocalDatesFollowTheZoneAndItsSummerTime) {
  {
    ZoneScope zone(Tokyo);
    // The maintenance end of 03:00 UTC on 1 January shows 12:00 nine hours ahead.
    DateTime d = DateUtil::DateFromUnixTimeWithLocalTime(1735700400);
    EXPECT_EQ(d, (DateTime{2025, 1, 1, 12, 0, 0, 0, DateTimeKind::Local}));
    EXPECT_EQ(DateUtil::UnixTimeFromDate(d), 1735700400);
  }
  {
    ZoneScope zone(NewYork);
    EXPECT_EQ(DateUtil::DateFromUnixTimeWithLocalTime(1735700400), (DateTime{2024, 12, 31, 22, 0, 0, 0, DateTimeKind::Local}));
    EXPECT_EQ(DateUtil::DateFromUnixTimeWithLocalTime(1720000000).hour, 5);  // 09:46 UTC in summer
  }
}

// The hour the clocks show twice when summer time ends, and the one they skip when it starts,
// both read as standard time.
TEST(DateUtilTest, LocalTimesAroundASummerTimeChangeReadAsStandardTime) {
  struct Case {
    const char* zone;
    DateTime local;
    std::int64_t expected;
  };
  auto at = [](int mo, int d, int h, int mi, int s = 0) {
    return DateTime{2025, mo, d, h, mi, s, 0, DateTimeKind::Local};
  };
  const Case cases[] = {
      {NewYork, at(11, 2, 1, 30), 1762065000},     // 06:30 UTC, not 05:30
      {NewYork, at(11, 2, 0, 59, 59), 1762059599},  // still summer time alone
      {NewYork, at(11, 2, 2, 0), 1762066800},
      {NewYork, at(3, 9, 2, 30), 1741505400},  // skipped: 07:30 UTC
      {NewYork, at(3, 9, 3, 0), 1741503600},
      {Sydney, at(4, 6, 2, 30), 1743870600},   // repeated, south of the equator
      {Sydney, at(10, 5, 2, 30), 1759595400},  // skipped
  };
  for (const auto& c : cases) {
    ZoneScope zone(c.zone);
    EXPECT_EQ(DateUtil::UnixTimeFromDate(c.local), c.expected)
        << c.zone << " " << c.local.month << "-" << c.local.day << " " << c.local.hour << ":" << c.local.minute;
    DateTime unspecified = c.local;
    unspecified.kind = DateTimeKind::Unspecified;
    EXPECT_EQ(DateUtil::UnixTimeFromDate(unspecified), c.expected);
  }
}

TEST(DateUtilTest, BeginningOfDayIsMidnightOfTheLocalDay) {
  ZoneScope zone(Tokyo);
  // 2025-01-01 23:30 in Tokyo is still 14:30 UTC of the same day.
  std::int64_t lateEvening = 1735741800;
  std::int64_t midnight = 1735657200;  // 2025-01-01 00:00 in Tokyo
  EXPECT_EQ(DateUtil::UnixTimeAtBeginningOfDay(lateEvening, 0), midnight);
  EXPECT_EQ(DateUtil::UnixTimeAtBeginningOfDay(lateEvening, 1), midnight + 86400);
  EXPECT_EQ(DateUtil::UnixTimeAtBeginningOfDay(lateEvening, -31), midnight - 31 * 86400);
  // A UTC date keeps its own zone.
  EXPECT_EQ(DateUtil::UnixTimeAtBeginningOfDay(Utc(2025, 1, 1, 23, 30), 0), 1735689600);
  EXPECT_EQ(DateUtil::UnixTimeAtBeginningOfDay(Utc(2024, 2, 28, 5), 2), 1709251200);  // across 29 February
}

TEST(DateUtilTest, BeginningOfDayAcrossASummerTimeChange) {
  ZoneScope zone(NewYork);
  // Noon on 9 March 2025, the day clocks go forward: midnight was still standard time.
  std::int64_t noon = 1741536000;
  EXPECT_EQ(DateUtil::UnixTimeAtBeginningOfDay(noon, 0), 1741496400);
  EXPECT_EQ(DateUtil::UnixTimeAtBeginningOfDay(noon, 1), 1741579200) << "the next midnight is 23 hours later";
}

TEST(DateUtilTest, TimeToStringDoesNotCapHours) {
  struct Case {
    std::int64_t seconds;
    const char* expected;
  };
  const Case cases[] = {
      {0, "00:00:00"},      {59, "00:00:59"},      {3661, "01:01:01"},
      {90061, "25:01:01"},  {360000, "100:00:00"}, {86399, "23:59:59"},
      {-61, "00:-01:-01"},  // truncating division, as callers never pass negatives
  };
  for (const auto& c : cases) EXPECT_EQ(DateUtil::TimeToString(c.seconds), c.expected) << c.seconds;
}

class RemainingTimeTest : public engine::testing::EngineFixture {};

TEST_F(RemainingTimeTest, ThresholdsAndUnitTexts) {
  ASSERT_TRUE(LocalizedString::Instance().Reset().ok());
  using P = DateUtil::TimePrecision;
  struct Case {
    std::int64_t seconds;
    P precision;
    const char* expected;
  };
  const Case cases[] = {
      {59, P::Seconds, "59s"},
      {60, P::Seconds, "1m"},
      {3599, P::Seconds, "59m"},
      {3600, P::Seconds, "1h"},
      {86399, P::Seconds, "23h"},
      {86400, P::Seconds, "1d"},
      {90000, P::Seconds, "1d"},
      {-5, P::Seconds, "0s"},
      {30, P::Minutes, "0m"},
      {3599, P::Minutes, "59m"},
      {3600, P::Minutes, "1h"},
      {59, P::Hours, "0h"},
      {86400, P::Hours, "1d"},
      {30, P::Days, "0d"},
      {200000, P::Days, "2d"},
      {30, static_cast<P>(7), "0d"},
      {30, static_cast<P>(-1), "0d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateUtil::RemainingTimeToString(c.seconds, c.precision), c.expected)
        << c.seconds << " at " << static_cast<int>(c.precision);
  }
}

TEST_F(RemainingTimeTest, MissingUnitTextsShowTheirKeys) {
  // Without texts the keys show themselves, right after the number.
  EXPECT_EQ(DateUtil::RemainingTimeToString(42, DateUtil::TimePrecision::Seconds), "42co_second");
}

}  // namespace
}  // namespace Vantor
