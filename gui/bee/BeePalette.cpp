/*
 * Supplies the colours and number labels that the bee's window and slider draw with. A scheme
 * number picks a background and a text colour from two parallel tables, and the thumb shade is
 * worked out from the background one channel at a time. Each function depends on its arguments
 * alone.
 */
#include "bee/BeePalette.h"

#include "settings/ListLimits.h"

namespace tavimo {
namespace {

struct Rgb {
    int r, g, b;
};

constexpr Rgb kBackgrounds[kBeeColourSchemes] = {{140, 185, 185}, {0, 128, 192},  {25, 143, 129},
                                                 {0, 193, 193},   {206, 0, 0},    {108, 138, 174},
                                                 {90, 142, 144},  {126, 202, 202}};
constexpr Rgb kTexts[kBeeColourSchemes] = {{32, 32, 32},    {255, 255, 255}, {255, 255, 255},
                                           {0, 0, 128},     {255, 255, 255}, {255, 255, 0},
                                           {255, 255, 255}, {32, 32, 32}};

int Shade(int channel) {
    if (channel > 128) {
        return channel - 32;
    }
    if (channel >= 65) {
        return channel - 16;
    }
    return 0;
}

}  // namespace

BeeScheme BeeColourScheme(int scheme) {
    // Checked before either table is read, so 8 or -1 falls back to row 0.
    const int i = scheme >= 0 && scheme < kBeeColourSchemes ? scheme : 0;
    return {QColor(kBackgrounds[i].r, kBackgrounds[i].g, kBackgrounds[i].b),
            QColor(kTexts[i].r, kTexts[i].g, kTexts[i].b)};
}

QColor ThumbShade(const QColor& background) {
    return QColor(Shade(background.red()), Shade(background.green()), Shade(background.blue()));
}

std::vector<int> SliderNumbers(int maximum) {
    std::vector<int> numbers;
    if (maximum < 1) {
        return numbers;
    }
    if (maximum <= 25) {
        for (int k = 1; k <= maximum; ++k) {
            numbers.push_back(k);
        }
        return numbers;
    }
    for (int k = 1; k <= 10; ++k) {
        numbers.push_back(k);
    }
    // Stopping below the maximum keeps it from being listed twice: 30 gives 1 to 10, 15, 20, 25,
    // 30.
    for (int k = 15; k <= kListSizeLimit.hi && k < maximum; k += 5) {
        numbers.push_back(k);
    }
    numbers.push_back(maximum);
    return numbers;
}

}  // namespace tavimo
