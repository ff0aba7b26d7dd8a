#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavimo {

// The decoded word through which the word operations exchange a word's attributes: callers set
// the attributes they want before Insert or Amend, and a successful Find (or LoadCurrentWord)
// fills it from the file. All fields start at 0.
//
// Write rules: each setter ignores a value outside its field's range, so the field keeps its
// last valid value. Read rules: the getters give a stored language of 0 as 3 (both), a category
// of 64 or more as 0, a userMark above 1 as 1 and a soundOn above 1 as 0; the statuses, kindCode
// and soundNumber as stored.
class CurrentWord {
  public:
    static constexpr int kUsers = 10;

    // Status of a user slot 0 to 9; 0 for other slots.
    std::uint16_t status(int slot) const {
        return slot >= 0 && slot < kUsers ? m_status[static_cast<std::size_t>(slot)] : 0;
    }
    void setStatus(int slot, unsigned value) {
        if (slot >= 0 && slot < kUsers && value < 4) {
            m_status[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(value);
        }
    }
    std::uint16_t language() const { return m_language == 0 ? 3 : m_language; }
    void setLanguage(unsigned value) {
        if (value < 4) {
            m_language = static_cast<std::uint16_t>(value);
        }
    }
    std::uint16_t category() const { return m_category >= 64 ? 0 : m_category; }
    void setCategory(unsigned value) {
        if (value < 64) {
            m_category = static_cast<std::uint16_t>(value);
        }
    }
    std::uint16_t userMark() const { return m_userMark > 1 ? 1 : m_userMark; }
    void setUserMark(unsigned value) {
        if (value < 2) {
            m_userMark = static_cast<std::uint16_t>(value);
        }
    }
    std::uint16_t soundOn() const { return m_soundOn > 1 ? 0 : m_soundOn; }
    void setSoundOn(unsigned value) {
        if (value < 2) {
            m_soundOn = static_cast<std::uint16_t>(value);
        }
    }
    std::uint16_t kindCode() const { return m_kindCode; }
    void setKindCode(unsigned value) {
        if (value < 4) {
            m_kindCode = static_cast<std::uint16_t>(value);
        }
    }
    std::uint16_t soundNumber() const { return m_soundNumber; }
    void setSoundNumber(std::uint16_t value) { m_soundNumber = value; }

    // The four bytes statusLow + flags as last packed (PackCurrentWord) or loaded.
    const std::array<std::uint8_t, 4>& packed() const { return m_packed; }
    void setPacked(const std::array<std::uint8_t, 4>& bytes) { m_packed = bytes; }

  private:
    std::array<std::uint16_t, kUsers> m_status{};
    std::uint16_t m_language = 0;
    std::uint16_t m_category = 0;
    std::uint16_t m_userMark = 0;
    std::uint16_t m_soundOn = 0;
    std::uint16_t m_kindCode = 0;
    std::uint16_t m_soundNumber = 0;
    std::array<std::uint8_t, 4> m_packed{};
};

}  // namespace tavimo
