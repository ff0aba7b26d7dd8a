/*
 * Gives the bee tests a complete learner, dictionary and engine running on a simulated clock.
 * Tests change settings and add words first, and Open then builds the engine, connects it to the
 * scheduler and the view, and empties the transcript. From there Bee queues the answers and runs a
 * pass to its end. When the answer box opens, a callback types the next queued answer, or asks the
 * answerer for one. What is displayed and played ends up as timed lines that the tests search.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bee/BeeEngine.h"
#include "bee/BeeTranscript.h"
#include "bee/SimulatedScheduler.h"
#include "bee/SimulatedWaveOutput.h"
#include "bee/TranscriptView.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "settings/LearnerSettings.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"
#include "support/TranscriptLines.h"

namespace tavimo::test {

// An installation with a dictionary, a learner in slot 0 and a bee engine driven by the
// simulated scheduler; its transcript is kept as lines.
struct BeeRig : TranscriptLines {
    // The body runs after all members are built, so it can use the installation and let the sound
    // hook capture this.
    explicit BeeRig(std::deque<Answer> answers = {}) : prompter(std::move(answers)) {
        StartupInfo& r = inst.info();
        r.SetText(rec::userName, 0, "Ann Smith");
        r.SetNumber(rec::minLetters, 0, 3);
        r.SetNumber(rec::maxLetters, 0, 9);
        r.SetNumber(rec::showTime, 0, 3);
        r.SetNumber(rec::inputDelay, 0, 2);
        r.SetNumber(rec::answerTime, 0, 5);
        r.SetNumber(rec::pauseTime, 0, 1);
        r.SetInt(rec::manualMode, 0, 1);
        r.SetInt(rec::englishUK, 0, 1);
        r.SetInt(rec::englishUS, 0, 0);
        r.SetInt(rec::repeatFailures, 0, 1);
        r.SetInt(rec::userSoundOn, 0, 0);
        // Writes a line for each file played, with the bare file name, so sounds can be checked in
        // order with the display lines.
        wave.onPlay = [this](const std::filesystem::path& p) {
            transcript.Line("sound", p.filename().string());
        };
        // Automatic mode makes no list without this history file, so it is created for every rig.
        EXPECT_TRUE(CreateHistory(inst.state, 10, 0, false, inst.clock));
    }

    void SoundOn() {
        inst.info().SetInt(rec::userSoundOn, 0, 1);
        const char* names[] = {"aplease.wav",  "aenteran.wav", "asuccess.wav", "bsuccess.wav",
                               "csuccess.wav", "dsuccess.wav", "afailed1.wav", "afailed2.wav",
                               "afailed3.wav", "afailed4.wav", "nowordin.wav", "afollow.wav",
                               "advlevel.wav", "dwnlevel.wav"};
        for (const char* n : names) {
            // The lengths matter: expected times in the tests count 200 ms for these sounds and 50
            // ms for the letters below.
            WriteWave(inst.progdata(n), 200);
        }
        for (char c = 'a'; c <= 'z'; ++c) {
            WriteWave(inst.progdata(std::string("square") + c + ".wav"), 50);
        }
    }

    // Writes the learner's options file of slot 0.
    void Options(const LearnerOptions& options) {
        EXPECT_TRUE(WriteLearnerOptions(inst.state.DataFolder(), 0, options));
    }

    // Makes `mode` the one learn mode of the learner.
    void LearnMode(const Field& mode) {
        for (const Field* f : {&rec::rippleMode, &rec::flashMode, &rec::continuousMode}) {
            // Fields are compared by address, so the caller must pass one of the three rec::
            // objects itself. A copy would match none and switch all three off.
            inst.info().SetInt(*f, 0, f == &mode ? 1 : 0);
        }
    }

    void Words(std::initializer_list<const char*> words) {
        for (const char* w : words) {
            inst.Add(w);
        }
        // The list size follows the number of words, so a bee asks them all. A second call would
        // set it to its own count only.
        inst.info().SetNumber(rec::listSize, 0, static_cast<long long>(words.size()));
    }

    void Open(bool text = false) {
        engine =
            std::make_unique<BeeEngine>(inst.state, text, view, sim, sim, random, prompter, player);
        // Scheduler and view must both know the engine before engine->Open runs.
        sim.SetEngine(engine.get());
        view.SetEngine(engine.get());
        // Runs when the answer box opens. The answerer goes first if set, otherwise one entry of
        // the queue is used for each opening.
        view.onAnswerBoxOpen = [this](int) {
            if (answerer) {
                const std::string typed = answerer(engine->word());
                // Typing is scheduled for the current tick, not done here, so the box has finished
                // opening before the first key arrives.
                sim.At(sim.TickCount(), [this, typed] {
                    // Type returns true when the answer time had run out and the word is being
                    // marked already, so Enter is pressed only on false.
                    if (!view.Type(typed)) {
                        view.PressEnter();
                    }
                });
                return;
            }
            if (typing.empty()) {
                return;
            }
            const std::optional<std::string> next = typing.front();
            typing.pop_front();
            // An empty entry is used up but types nothing, leaving the box open for the test.
            if (!next) {
                return;
            }
            sim.At(sim.TickCount(), [this, next] {
                if (!view.Type(*next)) {
                    view.PressEnter();
                }
            });
        };
        engine->Open();
        sim.Run();
        // Times and lines start afresh after the opening, so tests see only what the bee itself
        // does.
        transcript.Restart();
        lines.clear();
    }

    // Start, answer from `answers` (nullopt: type nothing and press nothing) and run to the end.
    void Bee(std::vector<std::optional<std::string>> answers) {
        typing.assign(answers.begin(), answers.end());
        engine->Start();
        // The assertion leaves only this function. The calling test carries on after a failure
        // here.
        ASSERT_TRUE(sim.Run());
    }

    std::vector<WordUseRecord> List(bool text = false) {
        LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kRead, text);
        std::vector<WordUseRecord> out;
        EXPECT_TRUE(ReadListChain(f, out));
        return out;
    }
    int HistoryUsed() {
        LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kRead);
        std::vector<HistoryRecord> out;
        EXPECT_TRUE(ReadHistoryRecords(f, true, out));
        return static_cast<int>(out.size());
    }
    unsigned Status(std::string_view word) { return inst.Fields(word).status(0); }

    // Order matters: each member is built after the ones it refers to, and the engine, last in the
    // list, is destroyed first.
    DictionaryInstallation inst;
    SimulatedScheduler sim;
    BeeTranscript transcript{sim, Sink()};
    TranscriptView view{transcript, sim};
    ScriptedPrompter prompter;
    SimulatedWaveOutput wave{sim};
    SoundPlayer player{PlayerKind::Bee, wave, prompter};
    // The fixed seed makes every run draw the same numbers.
    StdRandom random{7};
    std::deque<std::optional<std::string>> typing;
    // When set, answers each word shown instead of `typing`.
    std::function<std::string(const std::string& word)> answerer;
    std::unique_ptr<BeeEngine> engine;
};

}  // namespace tavimo::test
