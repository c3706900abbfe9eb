#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and wall-clock time with the zone it is read in. Unspecified counts as
// local where a zone matters.
struct DateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;  // 0..999999
  DateTimeKind kind = DateTimeKind::Unspecified;

  bool operator==(const DateTime&) const = default;
};

// Unix-time conversions and the time texts. Unix times are whole seconds since the epoch.
class DateUtil {
 public:
  // The finest unit RemainingTimeToString may use.
  enum class TimePrecision { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

  static constexpr DateTime UnixEpoch{1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc};

  // The moment in the device's time zone.
  static DateTime DateFromUnixTimeWithLocalTime(std::int64_t unixTime);
  // The moment the date-time names, truncated toward zero to whole seconds.
  static std::int64_t UnixTimeFromDate(const DateTime& date);
  // Midnight of the date's calendar day, in its own zone, moved by dayOffset days.
  static std::int64_t UnixTimeAtBeginningOfDay(const DateTime& date, int dayOffset);
  // The same for the local day of a Unix time.
  static std::int64_t UnixTimeAtBeginningOfDay(std::int64_t unixTime, int dayOffset);

  // "hh:mm:ss", each at least two digits; hours are not capped at 24.
  static std::string TimeToString(std::int64_t seconds);
  // One whole count and its unit text ("co_second" ... "co_day"), in the coarsest unit that
  // the time reaches, but no finer than the precision. Negative times count as 0.
  static std::string RemainingTimeToString(std::int64_t seconds, TimePrecision precision);
};

}  // namespace Vantor
