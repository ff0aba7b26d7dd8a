/*
 * Supplies one message for a module that fails to load, and the module names to put into it.
 */
#include "strings/ModuleStrings.h"

namespace tavimo {
namespace {

// A module name fills the first %s and so begins the sentence, as in "Sound is not available".
constexpr StringEntry kEntries[] = {
    {ids::kModuleNotLoaded,
     TAVIMO_TR_NOOP("Module",
                    "%s is not available: the program file %s could not be loaded.\r\n%s")},
    {ids::kModuleSound, TAVIMO_TR_NOOP("Module", "Sound")},
    {ids::kModulePrinting, TAVIMO_TR_NOOP("Module", "Printing")},
    {ids::kModuleDownload, TAVIMO_TR_NOOP("Module", "Downloading")},
    {ids::kModuleAnswerLog, TAVIMO_TR_NOOP("Module", "The answer log")},
};

}  // namespace

std::span<const StringEntry> ModuleStrings() {
    return kEntries;
}

}  // namespace tavimo
