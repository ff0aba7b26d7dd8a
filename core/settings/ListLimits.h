#pragma once

#include "dictionary/WordLength.h"

// The ranges of a learner's list settings, wherever they are shown or taken: the dialog bar's
// boxes, the list property sheet, the bee window's boxes and the engines that check a choice.
namespace tavimo {

struct ListLimit {
    int lo;
    int hi;
    constexpr bool Holds(int value) const { return value >= lo && value <= hi; }
    // How many values the range holds (the rows of a box that offers each of them).
    constexpr int Count() const { return hi - lo + 1; }
};

// Words in one list: 1 to 50.
inline constexpr ListLimit kListSizeLimit{1, 50};
// The shortest words a list asks for: 3 to 12 letters.
inline constexpr ListLimit kMinLettersLimit{static_cast<int>(kMinWordLength), 12};
// The longest words a list asks for: 3 letters up to the longest word there is, 37.
inline constexpr ListLimit kMaxLettersLimit{static_cast<int>(kMinWordLength),
                                            static_cast<int>(kMaxWordLength)};

}  // namespace tavimo
