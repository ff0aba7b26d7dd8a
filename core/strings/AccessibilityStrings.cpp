/*
 * Pairs each accessibility id with the English text that names a drawn widget or picture button,
 * or puts its current state into words. The table is a compile-time constant, and the single
 * function at the end hands out a read-only view of it. Entries are told apart by id and not by
 * text: "Off" and "Sound" each occur twice, under different ids, because a switch state and a
 * button, or two windows, need the same word.
 */
#include "strings/AccessibilityStrings.h"

namespace tavimo {
namespace {

using namespace ids;

// The colour texts carry the meaning as well as the colour, and it differs by widget: green on the
// traffic light asks for an answer, green on the status strip says words are being shown, so the
// two groups cannot share entries. The %s slots are filled by the user of the text; 3 and 20, in
// that order, turn "Word %s of %s" into "Word 3 of 20".
constexpr StringEntry kEntries[] = {
    {kAccTrafficLight, TAVIMO_TR_NOOP("Accessibility", "Traffic light")},
    {kAccLightRed, TAVIMO_TR_NOOP("Accessibility", "Red: no word is being asked")},
    {kAccLightAmber, TAVIMO_TR_NOOP("Accessibility", "Amber: look at the word and remember it")},
    {kAccLightGreen, TAVIMO_TR_NOOP("Accessibility", "Green: type your answer now")},
    {kAccBeeProgress, TAVIMO_TR_NOOP("Accessibility", "Word number")},
    {kAccBeeProgressValue, TAVIMO_TR_NOOP("Accessibility", "Word %s of %s")},
    {kAccSwitchOn, TAVIMO_TR_NOOP("Accessibility", "On")},
    {kAccSwitchOff, TAVIMO_TR_NOOP("Accessibility", "Off")},
    {kAccLetterSlider, TAVIMO_TR_NOOP("Accessibility", "Dictionary letters")},
    {kAccLetterSliderValue, TAVIMO_TR_NOOP("Accessibility", "Words beginning %s")},
    {kAccStrip, TAVIMO_TR_NOOP("Accessibility", "Status strip")},
    {kAccStripGreen, TAVIMO_TR_NOOP("Accessibility", "Green: the words are being shown")},
    {kAccStripYellow, TAVIMO_TR_NOOP("Accessibility", "Yellow: bee mode is on, ready for a test")},
    {kAccStripBlack, TAVIMO_TR_NOOP("Accessibility", "Black: stopped")},
    {kAccPadPage, TAVIMO_TR_NOOP("Accessibility", "Page %s")},
    {kAccPadActivePage,
     TAVIMO_TR_NOOP("Accessibility", "The active page: Make list and Print use it")},
    {kAccAnswerBox, TAVIMO_TR_NOOP("Accessibility", "Your answer")},
    {kAccBrowseBox, TAVIMO_TR_NOOP("Accessibility", "Your spelling")},
    {kAccBrowsePlay, TAVIMO_TR_NOOP("Accessibility", "Play")},
    {kAccBrowseFast, TAVIMO_TR_NOOP("Accessibility", "Fast")},
    {kAccBrowseBee, TAVIMO_TR_NOOP("Accessibility", "Bee")},
    {kAccBrowseStop, TAVIMO_TR_NOOP("Accessibility", "Stop")},
    {kAccBrowseSingle, TAVIMO_TR_NOOP("Accessibility", "Single step")},
    {kAccBrowseSaveToPad, TAVIMO_TR_NOOP("Accessibility", "Save to Scrap Pad")},
    {kAccBrowseFaster, TAVIMO_TR_NOOP("Accessibility", "Increase speed")},
    {kAccBrowseSlower, TAVIMO_TR_NOOP("Accessibility", "Decrease speed")},
    {kAccBrowseHelp, TAVIMO_TR_NOOP("Accessibility", "Help")},
    {kAccBrowseOff, TAVIMO_TR_NOOP("Accessibility", "Off")},
    {kAccBrowseBack, TAVIMO_TR_NOOP("Accessibility", "Back")},
    {kAccBrowseSound, TAVIMO_TR_NOOP("Accessibility", "Sound")},
    {kAccBrowseToggle, TAVIMO_TR_NOOP("Accessibility", "Random order")},
    {kAccBrowseSelectAudio, TAVIMO_TR_NOOP("Accessibility", "Select audio device")},
    {kAccBeeLearn, TAVIMO_TR_NOOP("Accessibility", "Learn")},
    {kAccBeeSound, TAVIMO_TR_NOOP("Accessibility", "Sound")},
    {kAccBeeFailures, TAVIMO_TR_NOOP("Accessibility", "Failures to Scrap Pad")},
    {kAccBeeBlank, TAVIMO_TR_NOOP("Accessibility", "Blank word if sound available")},
    {kAccUserSlots, TAVIMO_TR_NOOP("Accessibility", "User slots")},
    {kAccImportPackages, TAVIMO_TR_NOOP("Accessibility", "Dictionary packages")},
    {kAccPlaybackDevices, TAVIMO_TR_NOOP("Accessibility", "Playback device")},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and the caller
// neither frees nor changes it.
std::span<const StringEntry> AccessibilityStrings() {
    return kEntries;
}

}  // namespace tavimo
