#pragma once

#include <string>
#include <string_view>

#include "app/AppState.h"
#include "platform/Prompter.h"
#include "platform/Random.h"

namespace tavimo {

// What the dictionary editor shows after one of its sound buttons. Messages boxes and
// questions have already gone through the prompter; these are the editor's own fields.
struct SoundLinkOutcome {
    // The word was found (or the operation ended before the look-up): the editor refreshes its
    // status line, displays and word list from CurrentWord.
    bool found = false;
    // Text for the editor's message line; empty when there is none.
    std::string messageLine;
    // Link finished: the waveform box is emptied.
    bool clearWavePath = false;
    // The sound status line was changed: `soundStatus` is its new text (the word's sound file
    // name, or empty when it has no sound).
    bool soundStatusChanged = false;
    std::string soundStatus;
};

// Link: makes the wave file `wavePath` the recording of the word in the word box. The file is
// moved (not copied) to waveform/<letter>wavefrm/<prefix><number>.wav under a spare number drawn
// from `random`, and the word's soundNumber and soundOn are set. Does nothing when the word is
// unsuitable or the dictionary cannot be opened.
SoundLinkOutcome LinkSound(AppState& state, Prompter& prompter, Random& random,
                           std::string_view wordBox, std::string_view wavePath);

// Unlink: after a Yes, moves the word's recording to mydata/oldwave under its own name
// (replacing a file of that name there) and gives the word soundOn 0 and soundNumber 0.
SoundLinkOutcome UnlinkSound(AppState& state, Prompter& prompter, std::string_view wordBox);

// Unlink and delete: after a Yes, deletes the word's recording (asking whether to go on when that
// fails) and gives the word soundOn 0 and soundNumber 0.
SoundLinkOutcome UnlinkAndDeleteSound(AppState& state, Prompter& prompter,
                                      std::string_view wordBox);

}  // namespace tavimo
