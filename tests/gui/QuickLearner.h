#pragma once

// The dictionary's headers use the name `slots`, which Qt makes a macro: include this header
// before any of Qt's.
#include <initializer_list>

#include "app/AppState.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "settings/StartupInfo.h"

// The learner and the words of the GUI tests that run real bees.
namespace tavimo::test {

// Makes slot 0 the learner `name`, whose bees run quick and silent: manual mode, words of 3 to 9
// letters, one second to show a word, to wait and to pause, eight to answer, sound off. The
// caller sets what else it needs.
inline StartupInfo& MakeOneSecondLearner(StartupInfo& r, const char* name = "Ann Smith") {
    r.SetText(rec::userName, 0, name);
    r.SetNumber(rec::minLetters, 0, 3);
    r.SetNumber(rec::maxLetters, 0, 9);
    r.SetNumber(rec::showTime, 0, 1);
    r.SetNumber(rec::inputDelay, 0, 1);
    r.SetNumber(rec::answerTime, 0, 8);
    r.SetNumber(rec::pauseTime, 0, 1);
    r.SetInt(rec::manualMode, 0, 1);
    r.SetInt(rec::userSoundOn, 0, 0);
    return r;
}

// Adds `words` to the installation's dictionary as English words; false when the dictionary
// cannot be opened or a word is refused.
inline bool AddDictionaryWords(AppState& state, std::initializer_list<const char*> words) {
    auto file = DictionaryFile::Open(state);
    if (!file) {
        return false;
    }
    for (const char* w : words) {
        CurrentWord word;
        word.setLanguage(3);
        word.setKindCode(1);
        if (InsertWord(*file, word, w) != DictResult::Ok) {
            return false;
        }
    }
    return true;
}

}  // namespace tavimo::test
