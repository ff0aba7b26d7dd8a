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
    {kAccLetterSlider, "Dictionary letters"},
    {kAccLetterSliderValue, "Words beginning %s"},
    {kAccStrip, "Status strip"},
    {kAccStripGreen, "Green: the words are being shown"},
    {kAccStripYellow, "Yellow: bee mode is on, ready for a test"},
    {kAccStripBlack, "Black: stopped"},
    {kAccPadPage, "Page %s"},
    {kAccPadActivePage, "The active page: Make list and Print use it"},
    {kAccAnswerBox, "Your answer"},
    {kAccBrowseBox, "Your spelling"},
    {kAccBrowsePlay, "Play"},
    {kAccBrowseFast, "Fast"},
    {kAccBrowseBee, "Bee"},
    {kAccBrowseStop, "Stop"},
    {kAccBrowseSingle, "Single step"},
    {kAccBrowseSaveToPad, "Save to Scrap Pad"},
    {kAccBrowseFaster, "Increase speed"},
    {kAccBrowseSlower, "Decrease speed"},
    {kAccBrowseHelp, "Help"},
    {kAccBrowseOff, "Off"},
    {kAccBrowseBack, "Back"},
    {kAccBrowseSound, "Sound"},
    {kAccBrowseToggle, "Random order"},
    {kAccBrowseSelectAudio, "Select audio device"},
    {kAccBeeLearn, "Learn"},
    {kAccBeeSound, "Sound"},
    {kAccBeeFailures, "Failures to Scrap Pad"},
    {kAccBeeBlank, "Blank word if sound available"},
    {kAccUserSlots, "User slots"},
    {kAccImportPackages, "Dictionary packages"},
    {kAccPlaybackDevices, "Playback device"},
};

}  // namespace

std::span<const StringEntry> AccessibilityStrings() {
    return kEntries;
}

}  // namespace tavimo
