/*
 * The Clock that reads the running system's own time.
 */
#pragma once

#include "platform/Clock.h"

namespace tavimo {

class SystemClock final : public Clock {
  public:
    std::uint32_t TickCount() override;
    LocalDateTime Now() override;
};

}  // namespace tavimo
