#pragma once

#include <span>

#include "strings/StringTable.h"

// What the program's drawn widgets tell a screen reader: their names and their states.
namespace tavimo::ids {

inline constexpr int kAccTrafficLight = 51100;
inline constexpr int kAccLightRed = 51101;
inline constexpr int kAccLightAmber = 51102;
inline constexpr int kAccLightGreen = 51103;
inline constexpr int kAccBeeProgress = 51104;
inline constexpr int kAccBeeProgressValue = 51105;  // "Word %s of %s"
inline constexpr int kAccSwitchOn = 51106;
inline constexpr int kAccSwitchOff = 51107;
inline constexpr int kAccLetterSlider = 51108;
inline constexpr int kAccLetterSliderValue = 51109;  // "Words beginning %s"
inline constexpr int kAccStrip = 51110;
inline constexpr int kAccStripGreen = 51111;
inline constexpr int kAccStripYellow = 51112;
inline constexpr int kAccStripBlack = 51113;
inline constexpr int kAccPadPage = 51114;  // "Page %s"
inline constexpr int kAccPadActivePage = 51115;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> AccessibilityStrings();
}
