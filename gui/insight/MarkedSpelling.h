#pragma once

#include <QString>
#include <string_view>

#include "insight/LetterAlignment.h"

namespace tavimo {

// The learner's spelling as rich text for a label: a wrong letter red, bold and underlined, an
// extra letter red and struck through, a missing letter green in brackets, both letters of a swap
// blue, bold and overlined, so that it reads without colour too; `note` (a near miss) on a smaller
// second line. Empty for no marks.
QString MarkedSpellingHtml(const LetterAlignment& alignment, std::string_view note);

}  // namespace tavimo
