#pragma once

#include <string_view>

namespace tavimo {

// A one-line notice that closes by itself after `milliseconds` (or earlier on OK). Text is code
// page 1252.
class TimedNotice {
  public:
    virtual ~TimedNotice() = default;
    virtual void Show(std::string_view text, int milliseconds) = 0;
};

}  // namespace tavimo
