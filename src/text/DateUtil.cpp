#include "text/DateUtil.h"

#include <ctime>
#include <optional>

#include "text/LocalizedString.h"
#include "util/Format.h"

namespace Vantor {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t MicrosPerSecond = 1'000'000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, DateTime& out) {
  z += 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

DateTime UtcFields(std::int64_t unixTime) {
  DateTime d;
  std::int64_t days = unixTime / SecondsPerDay;
  std::int64_t rest = unixTime % SecondsPerDay;
  if (rest < 0) {
    rest += SecondsPerDay;
    --days;
  }
  CivilFromDays(days, d);
  d.hour = static_cast<int>(rest / 3600);
  d.minute = static_cast<int>(rest % 3600 / 60);
  d.second = static_cast<int>(rest % 60);
  d.kind = DateTimeKind::Utc;
  return d;
}

struct LocalReading {
  std::int64_t offset;  // seconds east of UTC
  bool daylight;
};

std::optional<LocalReading> ReadingAt(std::int64_t unixTime) {
  std::time_t t = static_cast<std::time_t>(unixTime);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return std::nullopt;
  return LocalReading{tm.tm_gmtoff, tm.tm_isdst > 0};
}

// The moment a local wall-clock time names. A time that the clocks show twice (the hour
// repeated when summer time ends) is read as standard time, and so is one they skip (the hour
// lost when it starts): the offset in force before the change.
std::optional<std::int64_t> LocalToUnix(std::int64_t wall) {
  // Zones sit within a day of UTC, so the offsets a day either side cover every change that
  // can touch this time.
  std::optional<LocalReading> offsets[] = {ReadingAt(wall - SecondsPerDay), ReadingAt(wall),
                                           ReadingAt(wall + SecondsPerDay)};
  std::optional<std::int64_t> best;
  bool bestDaylight = true;
  for (const auto& candidate : offsets) {
    if (!candidate) return std::nullopt;
    std::int64_t t = wall - candidate->offset;
    std::optional<LocalReading> actual = ReadingAt(t);
    if (!actual || actual->offset != candidate->offset) continue;
    // Of two readings the standard one wins; of two alike, the later.
    bool better = !best || (bestDaylight && !actual->daylight) || (bestDaylight == actual->daylight && t > *best);
    if (better) {
      best = t;
      bestDaylight = actual->daylight;
    }
  }
  if (best) return best;
  return wall - offsets[0]->offset;
}

// Whole seconds of the wall-clock fields (the microseconds aside) in their zone.
std::int64_t WholeSeconds(const DateTime& date) {
  std::int64_t wall = DaysFromCivil(date.year, date.month, date.day) * SecondsPerDay + date.hour * 3600 +
                      date.minute * 60 + date.second;
  if (date.kind == DateTimeKind::Utc) return wall;
  // A date the C library cannot place counts as UTC rather than failing.
  return LocalToUnix(wall).value_or(wall);
}

}  // namespace

DateTime DateUtil::DateFromUnixTimeWithLocalTime(std::int64_t unixTime) {
  std::time_t t = static_cast<std::time_t>(unixTime);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) {
    DateTime d = UtcFields(unixTime);
    d.kind = DateTimeKind::Local;
    return d;
  }
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  0,                 DateTimeKind::Local};
}

std::int64_t DateUtil::UnixTimeFromDate(const DateTime& date) {
  std::int64_t micros = WholeSeconds(date) * MicrosPerSecond + date.microsecond;
  return micros / MicrosPerSecond;
}

std::int64_t DateUtil::UnixTimeAtBeginningOfDay(const DateTime& date, int dayOffset) {
  DateTime midnight{};
  CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + dayOffset, midnight);
  midnight.kind = date.kind;
  return UnixTimeFromDate(midnight);
}

std::int64_t DateUtil::UnixTimeAtBeginningOfDay(std::int64_t unixTime, int dayOffset) {
  return UnixTimeAtBeginningOfDay(DateFromUnixTimeWithLocalTime(unixTime), dayOffset);
}

std::string DateUtil::TimeToString(std::int64_t seconds) {
  return Format::Composite("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string DateUtil::RemainingTimeToString(std::int64_t seconds, TimePrecision precision) {
  struct Unit {
    std::int64_t length;
    const char* key;
  };
  static constexpr Unit Second{1, "co_second"}, Minute{60, "co_minute"}, Hour{3600, "co_hour"},
      Day{SecondsPerDay, "co_day"};
  if (seconds < 0) seconds = 0;
  // Days, and any value outside the enumeration, allow days alone.
  int finest = static_cast<int>(precision);
  if (finest < 0 || finest > 3) finest = 3;
  Unit unit = Day;
  if (finest <= 0 && seconds < 60) {
    unit = Second;
  } else if (finest <= 1 && seconds < 3600) {
    unit = Minute;
  } else if (finest <= 2 && seconds < SecondsPerDay) {
    unit = Hour;
  }
  return Format::Composite("{0}{1}", seconds / unit.length, LocalizedString::Get(unit.key));
}

}  // namespace Vantor
