#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/AppState.h"
#include "platform/Prompter.h"
#include "settings/ListLimits.h"
#include "settings/StartupInfo.h"

// The rules of the list property sheet's five pages: spin ranges, the value shown for a stored
// 0, the order in which choice flags are read on opening and set on leaving, and the checks
// when a page is left. Each page works on its own copy of the user's block; a refused value
// goes back to the value stored in the record (`stored`), silently.
namespace tavimo {

// A number-as-text field of a page: its spin range (also the accepted range unless the page
// says otherwise) and the value shown when the field reads 0.
struct NumberRule {
    Field field;
    int lo;
    int hi;
    int shownForZero;
};

// The text a number box shows for `value` as read from a block.
std::string ShownNumber(int value, const NumberRule& rule);

// ---- User List Setup -------------------------------------------------------------------

inline constexpr NumberRule kMinLettersRule{rec::minLetters, kMinLettersLimit.lo,
                                            kMinLettersLimit.hi, 4};
inline constexpr NumberRule kMaxLettersRule{rec::maxLetters, kMaxLettersLimit.lo,
                                            kMaxLettersLimit.hi, 10};
inline constexpr NumberRule kListSizeRule{rec::listSize, kListSizeLimit.lo, kListSizeLimit.hi, 6};
inline constexpr int kMinLettersMaxChars = 12;
inline constexpr int kMaxLettersMaxChars = 37;
inline constexpr int kPredefinedMaxChars = 11;

// List type rows, in the page's order of buttons.
enum ListTypeRow { kFailuresOnlyRow = 0, kPredefinedRow, kOneLetterRow, kRandomRow };

struct ListSetupView {
    std::string minimum, maximum, size, startLetter, predefined;
    int listType = -1;  // a ListTypeRow, or -1 for no selection
};
// Opening: the boxes' texts and the list type (Random words when no flag is set, which is
// then set in the copy).
ListSetupView LoadListSetupPage(ListSetup& copy);
// Leaving: takes what is acceptable into the copy, puts refused values back from `stored`,
// and returns what the boxes show afterwards.
ListSetupView LeaveListSetupPage(const ListSetupView& entered, ListSetup& copy,
                                 const ListSetup& stored);
// While typing: the text the other box's rule puts into the changed box, or nothing.
std::optional<std::string> MinimumTypingCorrection(const std::string& minimum,
                                                   const std::string& maximum);
std::optional<std::string> MaximumTypingCorrection(const std::string& minimum,
                                                   const std::string& maximum);
// Whether a spin step to `newValue` (by `step`) is allowed, against the other box's value.
bool MinimumSpinAllows(int step, int newValue, int maximumBox);
bool MaximumSpinAllows(int step, int newValue, int minimumBox);

// ---- Display ---------------------------------------------------------------------------

inline constexpr NumberRule kDisplayRules[] = {
    {rec::showTime, 1, 20, 3},
    {rec::inputDelay, 1, 20, 2},
    {rec::answerTime, 1, 90, 80},
    {rec::pauseTime, 1, 20, 2},
};
struct DisplayView {
    std::string numbers[4];  // in the order of kDisplayRules
    int caseRow = -1;        // 0 upper, 1 lower, -1 none
    bool blankIfSound = false;
};
DisplayView LoadDisplayPage(DisplaySettings& copy);
DisplayView LeaveDisplayPage(const DisplayView& entered, DisplaySettings& copy,
                             const DisplaySettings& stored);

// ---- User List Options -----------------------------------------------------------------

// Rows of each group in the order of its buttons; -1 is no selection.
struct ListOptionsView {
    int mode = -1;      // 0 Practice, 1 Manual, 2 Automatic
    int repeat = -1;    // 0 all, 1 only failures
    int level = -1;     // 0 Elementary, 1 Intermediate, 2 Advanced
    int language = -1;  // 0 U.K., 1 U.S.
};
// Opening also clears optionsUnseen in the copy.
ListOptionsView LoadListOptionsPage(ListOptions& copy);
void LeaveListOptionsPage(const ListOptionsView& entered, ListOptions& copy);

// ---- Learn Setup -----------------------------------------------------------------------

inline constexpr NumberRule kLearnRules[] = {
    {rec::extraTime, 1, 15, 5},   {rec::flashDuration, 1, 2000, 360},
    {rec::flashCount, 1, 10, 2},  {rec::rippleDuration, 1, 2000, 360},
    {rec::rippleCount, 1, 10, 2},
};
struct LearnView {
    std::string numbers[5];  // in the order of kLearnRules
    int modeRow = -1;        // 0 Flash, 1 Ripple, 2 More time
};
LearnView LoadLearnPage(LearnSettings& copy);
LearnView LeaveLearnPage(const LearnView& entered, LearnSettings& copy,
                         const LearnSettings& stored);

// ---- Promotion threshold ---------------------------------------------------------------

inline constexpr int kPromotionLo = 2, kPromotionHi = 100;
inline constexpr int kDemotionLo = 1, kDemotionHi = 99;
inline constexpr int kThresholdMaxChars = 13;

struct PromotionPage {
    // The page's copies, and the values it opened with (its fallbacks).
    std::string promotion, demotion;
    std::string fallbackPromotion, fallbackDemotion;
    bool sounds = false;
};
PromotionPage LoadPromotionPage(const std::string& promotion, const std::string& demotion,
                                bool sounds);
// Leaving with what the boxes hold; the page's copies then hold what the boxes show.
void LeavePromotionPage(PromotionPage& page, const std::string& promotion,
                        const std::string& demotion, bool sounds);

// ---- The sheet -------------------------------------------------------------------------

// The current user's blocks as the pages edit them.
struct ListPropertyCopies {
    ListSetup listSetup;
    DisplaySettings display;
    ListOptions options;
    LearnSettings learn;
    std::string promotion, demotion;
    bool promotionSounds = false;
};
ListPropertyCopies CopyListProperties(const StartupInfo& info, int slot);
// OK: copies the pages' blocks back into the record and saves it; a failed save is told and
// the record in memory keeps the new values. False when the save failed.
bool StoreListProperties(AppState& state, const ListPropertyCopies& copies, Prompter& prompter);

}  // namespace tavimo
