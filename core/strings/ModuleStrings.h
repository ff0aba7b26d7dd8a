#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the program's modules: the sound, printing, download and answer log libraries that
// are loaded from the program's folder when first needed.
namespace tavimo::ids {

// "%s is not available: the program file %s could not be loaded.\r\n%s": what, the module's
// file name, the system's reason.
inline constexpr int kModuleNotLoaded = 58100;
inline constexpr int kModuleSound = 58101;
inline constexpr int kModulePrinting = 58102;
inline constexpr int kModuleDownload = 58103;
inline constexpr int kModuleAnswerLog = 58104;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> ModuleStrings();
}  // namespace tavimo
