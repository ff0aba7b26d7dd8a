#pragma once

#include <cstdint>

namespace tavimo {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
};

// Time as the program sees it. Core never reads the wall clock itself.
class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32 like the system tick counter.
    virtual std::uint32_t TickCount() = 0;
    virtual LocalDateTime Now() = 0;
};

}  // namespace tavimo
