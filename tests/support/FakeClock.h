#pragma once

#include "platform/Clock.h"

namespace tavimo::test {

// A clock that moves only when told to.
class FakeClock final : public Clock {
  public:
    std::uint32_t TickCount() override { return ticks; }
    LocalDateTime Now() override { return now; }
    void Advance(std::uint32_t ms) { ticks += ms; }

    std::uint32_t ticks = 1000;
    LocalDateTime now{2026, 12, 18, 15, 30, 0, 5};
};

}  // namespace tavimo::test
