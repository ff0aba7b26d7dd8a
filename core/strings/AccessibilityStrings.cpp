#include "strings/AccessibilityStrings.h"

namespace tavimo {
namespace {

using namespace ids;

constexpr StringEntry kEntries[] = {
    {kAccTrafficLight, "Traffic light"},
    {kAccLightRed, "Red: no word is being asked"},
    {kAccLightAmber, "Amber: look at the word and remember it"},
    {kAccLightGreen, "Green: type your answer now"},
    {kAccBeeProgress, "Word number"},
    {kAccBeeProgressValue, "Word %s of %s"},
    {kAccSwitchOn, "On"},
    {kAccSwitchOff, "Off"},
};

}  // namespace

std::span<const StringEntry> AccessibilityStrings() {
    return kEntries;
}

}  // namespace tavimo
