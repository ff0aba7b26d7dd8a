#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace tavimo {

// Lines "T_MS KIND TEXT" of a bee: milliseconds since the transcript began, the kind of change
// (display, light, sound, answerbox, message, slider, label) and its text (code page 1252).
class BeeTranscript {
  public:
    BeeTranscript(Clock& clock, std::function<void(const std::string&)> sink)
        : m_clock(clock), m_start(clock.TickCount()), m_sink(std::move(sink)) {}

    void Restart() { m_start = m_clock.TickCount(); }
    std::uint32_t Elapsed() { return m_clock.TickCount() - m_start; }
    void Line(std::string_view kind, std::string_view text);

  private:
    Clock& m_clock;
    std::uint32_t m_start;
    std::function<void(const std::string&)> m_sink;
};

}  // namespace tavimo
