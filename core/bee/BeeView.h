#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "insight/LetterAlignment.h"

namespace tavimo {

// Traffic light states.
namespace light {
inline constexpr int kRed = 0;
inline constexpr int kAmber = 1;
inline constexpr int kGreen = 2;
}  // namespace light

// The switch buttons whose on/off pictures the bee sets.
enum class BeeSwitch { Learn, Sound, FailuresToPad, BlankWord };

// The values the score and level labels show.
struct BeeLabels {
    int score = 0;
    int wordsInPass = 0;
    int levelProgress = 0;
    std::string_view levelName;
};

// The spelling bee window as the engine sees it. Texts are code page 1252.
class BeeView {
  public:
    virtual ~BeeView() = default;
    // The message and word display (static 1034).
    virtual void ShowText(std::string_view text) = 0;
    virtual void SetLight(int state) = 0;
    virtual void SetSliderRange(int low, int high) = 0;
    virtual void SetSliderPosition(int position) = 0;
    virtual void SetAnswerText(std::string_view text) = 0;
    // The answer box as typed so far.
    virtual std::string_view AnswerText() = 0;
    // Disables the answer box.
    virtual void LockAnswerBox() = 0;
    // Enables the answer box; its time limit counts from now.
    virtual void UnlockAnswerBox() = 0;
    // Gives the answer box its time limit and enables it for an answer: the limit counts from
    // now.
    virtual void OpenAnswerBox(int limitMs) = 0;
    virtual void FocusAnswerBox() = 0;
    virtual void FocusStopButton() = 0;
    // The hidden default button's caption ("Enter" during a pass, "&Quit" otherwise).
    virtual void SetDefaultCaption(std::string_view caption) = 0;
    virtual void ShowLabels(const BeeLabels& labels) = 0;
    virtual void ShowLearnMode(std::string_view name) = 0;
    virtual void ShowSwitch(BeeSwitch which, bool on) = 0;
    // The list size, minimum, maximum and category combo boxes show these values.
    virtual void ShowListValues(int listSize, int minLetters, int maxLetters, int category) = 0;
    virtual void ShowColourScheme(int scheme) = 0;
    // Text mode hides the list combo boxes and level labels and gives the window its title.
    virtual void SetTextMode(std::string_view title) = 0;
    // Hands a wrongly spelt word to every open scrap-pad window.
    virtual void AddToOpenScrapPads(std::string_view word) = 0;
    // The summary of the pass just finished, one line each; no lines clear it.
    virtual void ShowSummary(const std::vector<std::string>& lines) = 0;
    // Ends the dialog.
    virtual void CloseWindow() = 0;
    // A wrong answer set against the right spelling letter by letter, with a note naming a
    // near miss (or empty); no marks clear it. Views that cannot show it ignore it.
    virtual void ShowAnswerMarks(const LetterAlignment& alignment, std::string_view note) {
        (void)alignment;
        (void)note;
    }
};

}  // namespace tavimo
