#pragma once

#include <QColor>
#include <vector>

// The colours and the slider numbering of the spelling bee window.
namespace tavimo {

inline constexpr int kBeeColourSchemes = 8;

struct BeeScheme {
    QColor background;
    QColor text;
};

// Scheme 0 to 7; any other number gives scheme 0.
BeeScheme BeeColourScheme(int scheme);

// The darker shade of the slider thumb's checker: each channel above 128 lowered by 32, from
// 65 to 128 lowered by 16, 64 or below set to 0.
QColor ThumbShade(const QColor& background);

// The numbers written under the slider for a range ending at `maximum`: every number from 1 when
// the maximum is 25 or less, otherwise 1 to 10, the multiples of 5 from 15 to 50 below the
// maximum, and the maximum.
std::vector<int> SliderNumbers(int maximum);

}  // namespace tavimo
