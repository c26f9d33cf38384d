/*
 * Converts between HTTP header dates and unsigned seconds since 1970 in Greenwich time.
 * ParseHttpDate picks one of three layouts by the fourth character and reads each field at a fixed
 * offset with NumberAt and MonthAt. Seconds then turns any out-of-range field, or any instant
 * outside the 32-bit count, into 0. FormatHttpDate runs the inverse day arithmetic and writes the
 * form with a two-digit year.
 */
#include "grab/http_date.h"

#include <array>
#include <cstdio>

#include "framework/string_routines.h"

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// The number at `pos` after leading blanks; -1 when there is no digit there.
long NumberAt(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  // -1 means there is no digit; reading stops after nine digits, so the value fits even a 32-bit
  // long.
  long value = -1;
  for (int digits = 0; pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 9;
       ++pos, ++digits)
    value = (value < 0 ? 0 : value * 10) + (text[pos] - '0');
  return value;
}

// 1 to 12 for "jan" to "dec" (any case) at `pos`, 13 for anything else.
int MonthAt(std::string_view text, std::size_t pos) {
  // With fewer than three characters left the result is 13, which Seconds rejects.
  if (pos + 3 > text.size()) return 13;
  for (std::size_t m = 0; m < kMonths.size(); ++m)
    if (EqualsNoCase(text.substr(pos, 3), kMonths[m])) return static_cast<int>(m) + 1;
  return 13;
}

// Two-digit years 51 to 99 become 1951 to 1999, and 0 to 50 become 2000 to 2050.
long TwoDigitYear(long year) { return year > 50 ? 1900 + year : 2000 + year; }

bool IsLeap(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(long year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // `month` must already be 1 to 12; Seconds checks this before it calls.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long year, int month, int day) {
  // Counting the year from March puts 29 February at the year's end; for example 1970-01-01 gives
  // era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 584388 + 135080 - 719468 = 0.
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<long long>(era) * 146097 + dayOfEra - 719468;
}

std::uint32_t Seconds(long year, int month, long day, long hour, long minute, long second) {
  if (month < 1 || month > 12 || year < 1970 || year > 2106) return 0;
  if (day < 1 || day > DaysInMonth(year, month)) return 0;
  // A second of 60 lets a leap second through.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) return 0;
  const long long total = DaysFromCivil(year, month, static_cast<int>(day)) * 86400 + hour * 3600 +
                          minute * 60 + second;
  // The last instant that fits is 4294967295, which is 2106-02-07 06:28:15; one second later
  // yields 0.
  return total > 0 && total <= 0xFFFFFFFFLL ? static_cast<std::uint32_t>(total) : 0;
}

}  // namespace

std::uint32_t ParseHttpDate(std::string_view value) {
  if (value.size() < 4) return 0;
  // asctime, "Sun Nov  6 08:49:37 1994": month at 4, day at 8 (NumberAt skips the padding blank),
  // hour 11, minute 14, second 17, year 20.
  if (value[3] == ' ') {
    return Seconds(NumberAt(value, 20), MonthAt(value, 4), NumberAt(value, 8), NumberAt(value, 11),
                   NumberAt(value, 14), NumberAt(value, 17));
  }
  if (value[3] == ',') {
    // RFC 1123, "Sun, 06 Nov 1994 08:49:37 GMT": day at 5, month at 8, year at 12; the time
    // follows the blank after the year, and a short year such as 94 becomes 1994.
    long year = NumberAt(value, 12);
    if (year >= 0 && year < 1900) year = TwoDigitYear(year);
    const std::size_t blank = value.find(' ', 12);
    if (blank == std::string_view::npos) return 0;
    return Seconds(year, MonthAt(value, 8), NumberAt(value, 5), NumberAt(value, blank + 1),
                   NumberAt(value, blank + 4), NumberAt(value, blank + 7));
  }
  // RFC 850 weekday names differ in length, so offsets count from ", ": in "Sunday, 06-Nov-94
  // 08:49:37 GMT" the day is at +2, month +5, year +9, hour +12.
  const std::size_t comma = value.find(", ");
  if (comma == std::string_view::npos) return 0;
  const long year = NumberAt(value, comma + 9);
  // A missing year (-1) must stop here, because TwoDigitYear would turn -1 into 1999.
  if (year < 0) return 0;
  return Seconds(TwoDigitYear(year), MonthAt(value, comma + 5), NumberAt(value, comma + 2),
                 NumberAt(value, comma + 12), NumberAt(value, comma + 15),
                 NumberAt(value, comma + 18));
}

std::string FormatHttpDate(std::uint32_t seconds) {
  long long days = seconds / 86400;
  const unsigned secondOfDay = seconds % 86400;
  // For 0 seconds, days is 0 and (0 + 4) % 7 gives 4, which is "Thursday" in kWeekdays.
  const int weekday = static_cast<int>((days + 4) % 7);  // 1 January 1970 was a Thursday
  // Civil date from days since 1970 (the inverse of DaysFromCivil).
  days += 719468;
  const long long era = days / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const long long year = yearOfEra + era * 400 + (month <= 2);
  // Only the last two digits of the year are written, so 2024 appears as "24"; ParseHttpDate reads
  // such a year back correctly up to 2050.
  return FormatText("%s, %02d-%s-%02d %02u:%02u:%02u GMT", kWeekdays[weekday], day,
                    kMonths[month - 1], static_cast<int>(year % 100), secondOfDay / 3600,
                    secondOfDay / 60 % 60, secondOfDay % 60);
}
