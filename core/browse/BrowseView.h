#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "insight/LetterAlignment.h"

namespace tavimo {

// Control ids of the browse dialog (template 136) that the engine names.
namespace browse_ctl {
inline constexpr int kDialog = 136;
inline constexpr int kPlay = 194;
inline constexpr int kFast = 196;
inline constexpr int kBee = 198;
inline constexpr int kStop = 200;
inline constexpr int kSingle = 202;
inline constexpr int kSaveToPad = 204;
inline constexpr int kIncrease = 206;
inline constexpr int kDecrease = 208;
inline constexpr int kDisplay = 210;
inline constexpr int kSpeed = 222;
inline constexpr int kBox = 224;
inline constexpr int kOff = 226;
inline constexpr int kHelp = 227;
inline constexpr int kToggle = 228;
inline constexpr int kSound = 229;
inline constexpr int kSlider = 230;
inline constexpr int kRev = 232;
inline constexpr int kStrip = 1023;
inline constexpr int kSelectAudio = 1234;
inline constexpr int kCategory = 1236;
inline constexpr int kDefault = 1;
}  // namespace browse_ctl

// Colours of the status strip.
namespace strip {
inline constexpr int kGreen = 0;
inline constexpr int kYellow = 1;
inline constexpr int kBlack = 2;
}  // namespace strip

// The browse dialog as the engine sees it. Texts are code page 1252.
class BrowseView {
  public:
    virtual ~BrowseView() = default;
    // The word box (224), which is also the answer box of the test.
    virtual void SetBoxText(std::string_view text) = 0;
    virtual std::string_view BoxText() = 0;
    // Disables the box: it takes no input.
    virtual void LockBox() = 0;
    // Gives the box its time limit and enables it; the limit counts from now.
    virtual void OpenBox(int limitMs) = 0;
    virtual void SetCaretVisible(bool visible) = 0;
    // The display line (210).
    virtual void ShowDisplay(std::string_view text) = 0;
    // The speed (222).
    virtual void ShowSpeed(int speed) = 0;
    // Transport pattern 1 to 6: the states of Play, Fast and Bee (0, 1 lit, 2) and the strip
    // colour, repainted at once.
    virtual void ShowTransport(int pattern, int play, int fast, int bee, int stripColour) = 0;
    // The state (1 or 2) of a latched button other than the transport ones: K Sound, Toggal.
    virtual void ShowButtonState(int id, int state) = 0;
    virtual void SetSliderPosition(int position) = 0;
    // The category list's 64 names, and the item selected.
    virtual void ShowCategories(const std::vector<std::string>& names) = 0;
    virtual void SelectCategory(int index) = 0;
    // A wrong test answer set against the right spelling letter by letter, with a note naming
    // a near miss (or empty); no marks clear it. Views that cannot show it ignore it.
    virtual void ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) {
        (void)alignment;
        (void)note;
    }
    // Repaints the display line, the box and the strip at once, before a sound or a pause.
    virtual void Repaint() = 0;
    // Keyboard focus to a button or the box (browse_ctl ids).
    virtual void Focus(int id) = 0;
    // Ends the dialog with OK or Cancel.
    virtual void CloseDialog(bool ok) = 0;
};

}  // namespace tavimo
