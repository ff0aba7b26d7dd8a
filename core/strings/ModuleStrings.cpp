#include "strings/ModuleStrings.h"

namespace tavimo {
namespace {

constexpr StringEntry kEntries[] = {
    {ids::kModuleNotLoaded, "%s is not available: the program file %s could not be loaded.\r\n%s"},
    {ids::kModuleSound, "Sound"},
    {ids::kModulePrinting, "Printing"},
    {ids::kModuleDownload, "Downloading"},
    {ids::kModuleAnswerLog, "The answer log"},
};

}  // namespace

std::span<const StringEntry> ModuleStrings() {
    return kEntries;
}

}  // namespace tavimo
