// Makes the C library's local time UTC for the rest of the test program, so that dates
// stored as local times convert to known numbers.
#pragma once

#include <cstdlib>
#include <ctime>

namespace ferret::readers::testing {

inline void UseUtcAsLocalTime() {
#ifdef _WIN32
  _putenv("TZ=UTC0");
  _tzset();
#else
  setenv("TZ", "UTC0", 1);
  tzset();
#endif
}

}  // namespace ferret::readers::testing
