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
// Names of controls whose visible text is a picture, or none, or changes with their state.
inline constexpr int kAccAnswerBox = 51116;
inline constexpr int kAccBrowseBox = 51117;
inline constexpr int kAccBrowsePlay = 51118;
inline constexpr int kAccBrowseFast = 51119;
inline constexpr int kAccBrowseBee = 51120;
inline constexpr int kAccBrowseStop = 51121;
inline constexpr int kAccBrowseSingle = 51122;
inline constexpr int kAccBrowseSaveToPad = 51123;
inline constexpr int kAccBrowseFaster = 51124;
inline constexpr int kAccBrowseSlower = 51125;
inline constexpr int kAccBrowseHelp = 51126;
inline constexpr int kAccBrowseOff = 51127;
inline constexpr int kAccBrowseBack = 51128;
inline constexpr int kAccBrowseSound = 51129;
inline constexpr int kAccBrowseToggle = 51130;
inline constexpr int kAccBrowseSelectAudio = 51131;
inline constexpr int kAccBeeLearn = 51132;
inline constexpr int kAccBeeSound = 51133;
inline constexpr int kAccBeeFailures = 51134;
inline constexpr int kAccBeeBlank = 51135;
inline constexpr int kAccUserSlots = 51136;
inline constexpr int kAccImportPackages = 51137;
inline constexpr int kAccPlaybackDevices = 51138;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> AccessibilityStrings();
}
