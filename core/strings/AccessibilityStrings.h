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

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> AccessibilityStrings();
}
