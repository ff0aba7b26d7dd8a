/*
 * Moves the list property pages between stored settings and what their controls show.
 * CopyListProperties takes working copies of a slot's settings, the Load functions turn a copy
 * into a view, the Leave functions check what was entered and put it into the copy, and
 * StoreListProperties writes the copies back and saves. A rejected number or text is replaced by
 * the stored value, which is why most Leave functions take both `copy` and `stored`. Radio groups
 * are kept as separate flags, and a view holds the row number instead.
 */
#include "settings/ListPropertyRules.h"

#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "text/CodePage1252.h"
#include "text/FixedText.h"

namespace tavimo {
namespace {

bool InRange(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

template <class Block>
void CopyField(Block& to, const Block& from, const Field& field) {
    // The field is moved as text, so the stored content comes back without being read as a number
    // and rewritten.
    to.SetText(field, 0, from.Text(field));
}

// The first flag that is 1, in the order given; `fallback` when none is.
template <class Block>
int FirstSet(const Block& block, std::span<const Field> flags, int fallback) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Only a value of exactly 1 counts as set. When several flags are set, the earliest one
        // wins.
        if (block.Int(flags[i]) == 1) {
            return static_cast<int>(i);
        }
    }
    return fallback;
}

// Sets the flag of `row` and clears the others; a row outside the group sets `otherwise`.
template <class Block>
void SetExclusive(Block& block, std::span<const Field> flags, int row, int otherwise) {
    // Exactly one flag ends up set as long as `otherwise` is a valid row, whatever the flags held
    // before.
    const int chosen = InRange(row, 0, static_cast<int>(flags.size()) - 1) ? row : otherwise;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        block.SetInt(flags[i], 0, static_cast<int>(i) == chosen ? 1 : 0);
    }
}

// A number box left with `text`: taken when inside the rule's range, else the stored value
// comes back. Returns what the box shows.
template <class Block>
std::string AcceptNumber(const std::string& text, const NumberRule& rule, Block& copy,
                         const Block& stored) {
    const int value = TextToNumber(text);
    if (InRange(value, rule.lo, rule.hi)) {
        copy.SetNumber(rule.field, 0, value);
        return NumberToText(value);
    }
    CopyField(copy, stored, rule.field);
    // A stored 0 stays 0 in the copy, while the box shows the rule's substitute for it.
    return ShownNumber(stored.Number(rule.field), rule);
}

// A row number in a view is a position in one of these arrays, so their order must match the rows
// of the page.
constexpr Field kListTypeFlags[] = {rec::failuresOnly, rec::predefined, rec::oneLetter,
                                    rec::randomWords};
constexpr Field kCaseFlags[] = {rec::upperCase, rec::lowerCase};
constexpr Field kModeFlags[] = {rec::practiceMode, rec::manualMode, rec::automaticMode};
constexpr Field kRepeatFlags[] = {rec::repeatAll, rec::repeatFailures};
constexpr Field kLevelFlags[] = {rec::elementary, rec::intermediate, rec::advanced};
constexpr Field kLanguageFlags[] = {rec::englishUK, rec::englishUS};
constexpr Field kLearnModeFlags[] = {rec::flashMode, rec::rippleMode, rec::continuousMode};

}  // namespace

std::string ShownNumber(int value, const NumberRule& rule) {
    // The substitute is for display only, but it becomes a real value once the page is left with
    // it in the box and it passes the range check.
    return NumberToText(value == 0 ? rule.shownForZero : value);
}

ListSetupView LoadListSetupPage(ListSetup& copy) {
    ListSetupView view;
    view.minimum = ShownNumber(copy.Number(rec::minLetters), kMinLettersRule);
    view.maximum = ShownNumber(copy.Number(rec::maxLetters), kMaxLettersRule);
    view.size = ShownNumber(copy.Number(rec::listSize), kListSizeRule);
    view.startLetter = copy.Text(rec::startLetter);
    view.predefined = copy.Text(rec::predefinedStart);
    // Only the first three flags are tested; Random words is what remains.
    view.listType = FirstSet(copy, std::span(kListTypeFlags).first(3), kRandomRow);
    // Sets the flag to match the row shown, since this row is also the answer when no flag was set
    // at all.
    if (view.listType == kRandomRow) {
        copy.SetInt(rec::randomWords, 0, 1);
    }
    return view;
}

ListSetupView LeaveListSetupPage(const ListSetupView& entered, ListSetup& copy,
                                 const ListSetup& stored) {
    ListSetupView shown = entered;
    const int minimum = TextToNumber(entered.minimum);
    const int maximum = TextToNumber(entered.maximum);
    // The two lengths are taken or rejected as a pair, so the copy never mixes a new minimum with
    // an old maximum. 5 to 4 fails on order, and 13 to 20 fails because a minimum may be 12 at
    // most.
    if (minimum <= maximum && kMinLettersLimit.Holds(minimum) && kMaxLettersLimit.Holds(maximum)) {
        copy.SetNumber(rec::minLetters, 0, minimum);
        copy.SetNumber(rec::maxLetters, 0, maximum);
        shown.minimum = NumberToText(minimum);
        shown.maximum = NumberToText(maximum);
    } else {
        CopyField(copy, stored, rec::minLetters);
        CopyField(copy, stored, rec::maxLetters);
        shown.minimum = ShownNumber(stored.Number(rec::minLetters), kMinLettersRule);
        shown.maximum = ShownNumber(stored.Number(rec::maxLetters), kMaxLettersRule);
    }
    shown.size = AcceptNumber(entered.size, kListSizeRule, copy, stored);

    const std::string letter = ToUpper1252(entered.startLetter);
    // Exactly one character is accepted; an empty box or a longer text brings the stored letter
    // back.
    if (letter.size() == 1) {
        copy.SetText(rec::startLetter, 0, letter);
        shown.startLetter = letter;
    } else {
        CopyField(copy, stored, rec::startLetter);
        shown.startLetter = stored.Text(rec::startLetter);
    }
    const std::string start = ToUpper1252(entered.predefined);
    // The length is checked after the change to upper case, on the text that is actually stored.
    if (!start.empty() && start.size() <= kPredefinedMaxChars) {
        copy.SetText(rec::predefinedStart, 0, start);
        shown.predefined = start;
    } else {
        CopyField(copy, stored, rec::predefinedStart);
        shown.predefined = stored.Text(rec::predefinedStart);
    }
    SetExclusive(copy, kListTypeFlags, entered.listType, kRandomRow);
    // Uses the same fallback as the flags above, so the page and the copy agree on the row.
    shown.listType = InRange(entered.listType, 0, kRandomRow) ? entered.listType : kRandomRow;
    return shown;
}

std::optional<std::string> MinimumTypingCorrection(const std::string& minimum,
                                                   const std::string& maximum) {
    const int lo = TextToNumber(minimum);
    const int hi = TextToNumber(maximum);
    // Steps in only for a minimum of 13 or more: 15 over a maximum of 10 is replaced by 10, while
    // 8 over 5 is left for LeaveListSetupPage to reject.
    if (lo > hi && hi >= 3 && lo >= 13) {
        return maximum;
    }
    return std::nullopt;
}

std::optional<std::string> MaximumTypingCorrection(const std::string& minimum,
                                                   const std::string& maximum) {
    const int lo = TextToNumber(minimum);
    const int hi = TextToNumber(maximum);
    // A maximum below 4 is left alone, so the first digit of "12" can be typed while the minimum
    // is 5. A maximum of 4 under a minimum of 6 is replaced by 6.
    if (hi < lo && lo >= 4 && hi >= 4) {
        return minimum;
    }
    return std::nullopt;
}

bool MinimumSpinAllows(int step, int newValue, int maximumBox) {
    // Only an upward step can be refused; a downward one passes even when the minimum is still
    // above the maximum, so the pair can be brought back into order.
    return !(step > 0 && newValue > maximumBox);
}

bool MaximumSpinAllows(int step, int newValue, int minimumBox) {
    // The mirror of the minimum's rule, except that a step of 0 is checked as if it went down.
    return !(step <= 0 && newValue < minimumBox);
}

DisplayView LoadDisplayPage(DisplaySettings& copy) {
    DisplayView view;
    for (std::size_t i = 0; i < std::size(kDisplayRules); ++i) {
        view.numbers[i] = ShownNumber(copy.Number(kDisplayRules[i].field), kDisplayRules[i]);
    }
    // -1 is no row of the page; it tells "no flag set" apart from a real first row, and the copy
    // is then given upper case.
    view.caseRow = FirstSet(copy, kCaseFlags, -1);
    if (view.caseRow == -1) {
        view.caseRow = 0;
        SetExclusive(copy, kCaseFlags, 0, 0);
    }
    view.blankIfSound = copy.Int(rec::blankIfSound) == 1;
    return view;
}

DisplayView LeaveDisplayPage(const DisplayView& entered, DisplaySettings& copy,
                             const DisplaySettings& stored) {
    DisplayView shown = entered;
    for (std::size_t i = 0; i < std::size(kDisplayRules); ++i) {
        shown.numbers[i] = AcceptNumber(entered.numbers[i], kDisplayRules[i], copy, stored);
    }
    // Any row but the first counts as lower case, including -1 for no selection.
    shown.caseRow = entered.caseRow == 0 ? 0 : 1;
    SetExclusive(copy, kCaseFlags, shown.caseRow, 1);
    copy.SetInt(rec::blankIfSound, 0, entered.blankIfSound ? 1 : 0);
    return shown;
}

ListOptionsView LoadListOptionsPage(ListOptions& copy) {
    ListOptionsView view;
    // These fallbacks only choose the row shown: manual mode, repeat all, elementary. The flags in
    // the copy stay as they are until the page is left.
    view.mode = FirstSet(copy, kModeFlags, 1);
    view.repeat = FirstSet(copy, kRepeatFlags, 0);
    view.level = FirstSet(copy, kLevelFlags, 0);
    view.language = copy.Int(rec::englishUK) == 1 ? 0 : 1;
    // Loading the page is enough to clear this mark in the copy; it reaches the record through
    // StoreListProperties.
    copy.SetInt(rec::optionsUnseen, 0, 0);
    return view;
}

void LeaveListOptionsPage(const ListOptionsView& entered, ListOptions& copy) {
    // With no stored settings to go back to, a row outside a group selects that group's last flag.
    SetExclusive(copy, kModeFlags, entered.mode, 2);
    SetExclusive(copy, kRepeatFlags, entered.repeat, 1);
    SetExclusive(copy, kLevelFlags, entered.level, 2);
    SetExclusive(copy, kLanguageFlags, entered.language == 0 ? 0 : 1, 1);
}

LearnView LoadLearnPage(LearnSettings& copy) {
    LearnView view;
    for (std::size_t i = 0; i < std::size(kLearnRules); ++i) {
        view.numbers[i] = ShownNumber(copy.Number(kLearnRules[i].field), kLearnRules[i]);
    }
    view.modeRow = FirstSet(copy, kLearnModeFlags, -1);
    if (view.modeRow == -1) {
        view.modeRow = 1;
        // Setting this one flag is enough, because the search has just found none of the group at
        // 1.
        copy.SetInt(rec::rippleMode, 0, 1);
    }
    return view;
}

LearnView LeaveLearnPage(const LearnView& entered, LearnSettings& copy,
                         const LearnSettings& stored) {
    LearnView shown = entered;
    for (std::size_t i = 0; i < std::size(kLearnRules); ++i) {
        shown.numbers[i] = AcceptNumber(entered.numbers[i], kLearnRules[i], copy, stored);
    }
    // The row is corrected before the flags are set, so the returned view and the copy show the
    // same mode.
    shown.modeRow = InRange(entered.modeRow, 0, 1) ? entered.modeRow : 2;
    SetExclusive(copy, kLearnModeFlags, shown.modeRow, 2);
    return shown;
}

PromotionPage LoadPromotionPage(const std::string& promotion, const std::string& demotion,
                                bool sounds) {
    PromotionPage page;
    page.promotion = promotion;
    page.demotion = demotion;
    // Each threshold is checked alone first, so one bad text is replaced without losing the other.
    if (!InRange(TextToNumber(page.promotion), kPromotionLo, kPromotionHi)) {
        page.promotion = "90";
    }
    if (!InRange(TextToNumber(page.demotion), kDemotionLo, kDemotionHi)) {
        page.demotion = "30";
    }
    // The pair is checked again after the single repairs, because a replaced value can clash with
    // the one that was kept. Equal thresholds are refused too, and both then go back to 90 and 30.
    if (TextToNumber(page.demotion) >= TextToNumber(page.promotion)) {
        page.promotion = "90";
        page.demotion = "30";
    }
    // These hold the values shown on loading and are not updated when an entry is accepted, so a
    // later rejected entry returns to them and not to the last accepted pair.
    page.fallbackPromotion = page.promotion;
    page.fallbackDemotion = page.demotion;
    page.sounds = sounds;
    return page;
}

void LeavePromotionPage(PromotionPage& page, const std::string& promotion,
                        const std::string& demotion, bool sounds) {
    const int up = TextToNumber(promotion);
    const int down = TextToNumber(demotion);
    // One bad value rejects both thresholds, while the sounds choice below is taken either way.
    if (InRange(up, kPromotionLo, kPromotionHi) && InRange(down, kDemotionLo, kDemotionHi) &&
        down < up) {
        page.promotion = NumberToText(up);
        page.demotion = NumberToText(down);
    } else {
        page.promotion = page.fallbackPromotion;
        page.demotion = page.fallbackDemotion;
    }
    page.sounds = sounds;
}

ListPropertyCopies CopyListProperties(const StartupInfo& info, int slot) {
    ListPropertyCopies c;
    c.listSetup = info.GetListSetup(slot);
    c.display = info.Display(slot);
    c.options = info.GetListOptions(slot);
    c.learn = info.Learn(slot);
    // The thresholds are copied as text and unchecked; LoadPromotionPage does the checking.
    c.promotion = info.Text(rec::promotionThreshold, slot);
    c.demotion = info.Text(rec::demotionThreshold, slot);
    c.promotionSounds = info.Int(rec::promotionSounds, slot) == 1;
    return c;
}

bool StoreListProperties(AppState& state, const ListPropertyCopies& c, Prompter& prompter) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return false;
    }
    // The target is the current user, not a slot kept in the copies, so the copies must come from
    // that same slot or they overwrite another learner's settings.
    const int slot = state.GetCurrentUser();
    info->SetListSetup(slot, c.listSetup);
    info->SetDisplay(slot, c.display);
    info->SetListOptions(slot, c.options);
    info->SetLearn(slot, c.learn);
    info->SetText(rec::promotionThreshold, slot, c.promotion);
    info->SetText(rec::demotionThreshold, slot, c.demotion);
    info->SetInt(rec::promotionSounds, slot, c.promotionSounds ? 1 : 0);
    // The record in memory already holds the new values here and keeps them when the save fails.
    if (!SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace tavimo
