// A clock that always reads Wed Jun 24 10:15:00 1998 (local time), for tests.
#pragma once

#include "base/clock.h"

class FixedClock : public CClock {
 public:
  std::int64_t Now() const override { return 898683300; }
  std::tm LocalTime(std::int64_t) const override {
    std::tm time{};
    time.tm_year = 98;
    time.tm_mon = 5;
    time.tm_mday = 24;
    time.tm_wday = 3;
    time.tm_hour = 10;
    time.tm_min = 15;
    return time;
  }
};
