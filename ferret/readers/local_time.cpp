/*
 * Turns a broken-down local date and time into epoch seconds through mktime, which also normalises
 * fields that are out of range.
 */
#include "readers/local_time.h"

#include <ctime>

namespace ferret::readers {

std::uint32_t LocalTimeToSeconds(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  std::time_t seconds = std::mktime(&local);
  // mktime gives -1 when it fails, so any result that is not positive, or that is beyond 32 bits,
  // becomes 0.
  if (seconds <= 0 || static_cast<std::uint64_t>(seconds) > 0xFFFFFFFFu) return 0;
  return static_cast<std::uint32_t>(seconds);
}

}  // namespace ferret::readers
