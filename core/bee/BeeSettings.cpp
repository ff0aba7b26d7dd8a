/*
 * Turns one user's stored numbers and flags into the values the bee runs on, replacing unset or
 * out-of-range ones as it copies. The two loaders work independently and make the same check of
 * the user, but answer a failure differently: one returns false, the other hands back default
 * values. Only a bad category is also corrected in the stored settings.
 */
#include "bee/BeeSettings.h"

#include "strings/BeeStrings.h"

namespace tavimo {
namespace {

// A stored 0 counts as unset, so 0 can't be chosen for these settings: a list size of 0 loads as
// 10. Negative values pass through unchanged.
int OrDefault(int value, int substitute) {
    return value == 0 ? substitute : value;
}
// Here 0 is a real value and is kept; -5 loads as 1.
int NotNegative(int value) {
    return value < 0 ? 1 : value;
}

}  // namespace

// When this returns false, `out` is untouched, as the check precedes the first write.
bool LoadBeeSettings(AppState& state, int user, BeeSettings& out) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || user < 0 || user >= rec::kUsers) {
        return false;
    }
    out.promotionThreshold = OrDefault(info->Number(rec::promotionThreshold, user), 90);
    out.demotionThreshold = OrDefault(info->Number(rec::demotionThreshold, user), 40);
    out.listSize = OrDefault(info->Number(rec::listSize, user), 10);
    out.minLetters = OrDefault(info->Number(rec::minLetters, user), 5);
    out.maxLetters = OrDefault(info->Number(rec::maxLetters, user), 9);
    out.showTime = NotNegative(info->Number(rec::showTime, user));
    out.inputDelay = NotNegative(info->Number(rec::inputDelay, user));
    out.answerTime = NotNegative(info->Number(rec::answerTime, user));
    out.pauseTime = NotNegative(info->Number(rec::pauseTime, user));
    out.englishUK = info->Flag(rec::englishUK, user);
    out.englishUS = info->Flag(rec::englishUS, user);
    // UK wins when both flags are set; with neither, the language is 2.
    out.language = out.englishUK ? 1 : 2;
    int category = info->Int(rec::currentCategory, user);
    if (category >= rec::kCategories || category < 0) {
        category = 0;
        info->SetInt(rec::currentCategory, user, 0);
    }
    out.category = category;
    // The first flag set decides, so random words beat one letter, and 4 means none was set.
    if (info->Flag(rec::randomWords, user)) {
        out.listKind = 1;
    } else if (info->Flag(rec::oneLetter, user)) {
        out.listKind = 2;
    } else if (info->Flag(rec::predefined, user)) {
        out.listKind = 3;
    } else {
        out.listKind = 4;
    }
    out.lowerCase = info->Flag(rec::lowerCase, user);
    out.practice = info->Flag(rec::practiceMode, user);
    out.automatic = info->Flag(rec::automaticMode, user);
    out.repeatFailures = info->Flag(rec::repeatFailures, user);
    return true;
}

LearnValues LoadLearnValues(AppState& state, int user) {
    LearnValues v;
    const StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || user < 0 || user >= rec::kUsers) {
        return v;
    }
    // Ripple wins over flash; with neither set, the kind keeps its initial value.
    if (info->Flag(rec::rippleMode, user)) {
        v.kind = LearnValues::kRipple;
    } else if (info->Flag(rec::flashMode, user)) {
        v.kind = LearnValues::kFlash;
    }
    v.rippleCount = OrDefault(info->Number(rec::rippleCount, user), 2);
    v.rippleDuration = OrDefault(info->Number(rec::rippleDuration, user), 120);
    v.flashCount = OrDefault(info->Number(rec::flashCount, user), 2);
    v.flashDuration = OrDefault(info->Number(rec::flashDuration, user), 120);
    v.extraTime = OrDefault(info->Number(rec::extraTime, user), 3);
    // The label tests the flags in its own order.
    if (info->Flag(rec::continuousMode, user)) {
        v.labelId = ids::kBeeContinuous;
    } else if (info->Flag(rec::flashMode, user)) {
        v.labelId = ids::kBeeFlash;
    } else {
        v.labelId = ids::kBeeRipple;
    }
    return v;
}

}  // namespace tavimo
