#pragma once

#include <cstdint>

namespace tavimo {

// The values of the last word-use header read or written, kept separately for the dictionary
// word-use file and the text word-use file; `firstRecord` and `tableOffset` are held once for
// both. The main frame asks them whether a text list is available, the bee for a list's size
// and kind.
class CurrentList {
  public:
    struct Values {
        std::uint16_t state = 0;
        std::uint16_t wordCount = 0;
        std::uint16_t listKind = 0;
    };

    std::uint16_t State(bool text) const { return Of(text).state; }
    void SetState(bool text, std::uint16_t value) { Of(text).state = value; }
    std::uint16_t WordCount(bool text) const { return Of(text).wordCount; }
    void SetWordCount(bool text, std::uint16_t value) { Of(text).wordCount = value; }
    std::uint16_t ListKind(bool text) const { return Of(text).listKind; }
    void SetListKind(bool text, std::uint16_t value) { Of(text).listKind = value; }

    std::uint32_t firstRecord = 0;
    std::uint32_t tableOffset = 0;

  private:
    Values& Of(bool text) { return text ? m_text : m_dictionary; }
    const Values& Of(bool text) const { return text ? m_text : m_dictionary; }

    Values m_dictionary;
    Values m_text;
};

}  // namespace tavimo
