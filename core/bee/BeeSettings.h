#pragma once

#include "app/AppState.h"

namespace tavimo {

// The current user's settings as the bee loads them from the record, with the bee's
// substitutes for values the record leaves at 0 or negative.
struct BeeSettings {
    int promotionThreshold = 90;
    int demotionThreshold = 40;
    int listSize = 10;
    int minLetters = 5;
    int maxLetters = 9;
    int showTime = 1;  // seconds
    int inputDelay = 1;
    int answerTime = 1;
    int pauseTime = 1;
    int language = 1;  // 1 UK English, 2 US English
    int category = 0;
    int listKind = 1;  // dictionary mode only
    bool englishUK = true;
    bool englishUS = false;
    bool lowerCase = false;
    bool practice = false;
    bool automatic = false;
    bool repeatFailures = false;
};

// Loads `user`'s settings; a currentCategory of 64 or more becomes 0 in the record too. False
// when there is no record.
bool LoadBeeSettings(AppState& state, int user, BeeSettings& out);

// The learn mode settings of a user, with their substitutes.
struct LearnValues {
    enum Kind { kRipple = 0, kFlash = 1, kContinuous = 2 };
    int kind = kContinuous;  // Ripple, then Flash, then Continuous
    int rippleCount = 2;
    int rippleDuration = 120;  // ms per letter
    int flashCount = 2;
    int flashDuration = 120;  // ms
    int extraTime = 3;        // seconds
    int labelId = 0;          // string id of the learn-mode label
};

LearnValues LoadLearnValues(AppState& state, int user);

}  // namespace tavimo
