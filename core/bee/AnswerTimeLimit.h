#pragma once

#include <cstdint>

namespace tavimo {

// The time limit of the answer box: typing is let through only while less than the limit has
// passed since the box was last enabled; the first key after that is dropped and reported once
// as time-up.
class AnswerTimeLimit {
  public:
    enum class Key { Accept, Drop, TimeUp };

    static constexpr int kDefaultLimitMs = 5000;

    void SetLimit(int ms) { m_limitMs = ms < 0 ? 0 : ms; }
    int limit() const { return m_limitMs; }
    // The box was enabled at `now`.
    void Enabled(std::uint32_t now) {
        m_startTick = now;
        m_timeUpReported = false;
    }
    // A key pressed at `now`.
    Key Press(std::uint32_t now) {
        if (now - m_startTick < static_cast<std::uint32_t>(m_limitMs)) {
            return Key::Accept;
        }
        if (m_timeUpReported) {
            return Key::Drop;
        }
        m_timeUpReported = true;
        return Key::TimeUp;
    }

  private:
    std::uint32_t m_startTick = 0;
    int m_limitMs = kDefaultLimitMs;
    bool m_timeUpReported = false;
};

}  // namespace tavimo
