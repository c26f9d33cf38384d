// Dates that cache indexes store as a local date and time.
#pragma once

#include <cstdint>

namespace ferret::readers {

// A local date and time (month 1 to 12, the year in full) as seconds since 1 January 1970,
// daylight saving as the system decides; 0 for a date before 1970 or beyond what 32 bits
// hold, as such a date means none.
std::uint32_t LocalTimeToSeconds(int year, int month, int day, int hour, int minute, int second);

}  // namespace ferret::readers
