// Where FERRET reads the time, so tests can fix it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

class CClock {
 public:
  virtual ~CClock() = default;
  // Seconds since 1 January 1970.
  virtual std::int64_t Now() const;
  // `seconds` as local time.
  virtual std::tm LocalTime(std::int64_t seconds) const;
};

// The 24-character textual form of a time, for example "Wed Jun 24 10:15:00 1998".
std::string TimeText24(const std::tm& time);
