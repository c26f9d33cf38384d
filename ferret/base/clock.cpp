/*
 * Reads the system time and the local calendar time, and formats a calendar time in the
 * 24-character layout of day, month, date, time and year.
 */
#include "base/clock.h"

#include "framework/string_routines.h"

std::int64_t CClock::Now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

std::tm CClock::LocalTime(std::int64_t seconds) const {
  std::time_t time = static_cast<std::time_t>(seconds);
  const std::tm* local = std::localtime(&time);  // one UI thread: no reentrancy concerns
  // A failed conversion yields a zeroed std::tm.
  return local ? *local : std::tm{};
}

std::string TimeText24(const std::tm& time) {
  static const char kDays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* day = (time.tm_wday >= 0 && time.tm_wday < 7) ? kDays[time.tm_wday] : "???";
  const char* month = (time.tm_mon >= 0 && time.tm_mon < 12) ? kMonths[time.tm_mon] : "???";
  // %3d pads the day with blanks ("Jun  5") while %.2d pads hour, minute and second with zeros;
  // tm_year counts from 1900.
  return FormatText("%.3s %.3s%3d %.2d:%.2d:%.2d %d", day, month, time.tm_mday, time.tm_hour,
                    time.tm_min, time.tm_sec, 1900 + time.tm_year);
}
