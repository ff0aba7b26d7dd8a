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

namespace tavimo::test {

// A wave file of `ms` milliseconds (8 kHz, 8 bits, mono: 8 bytes per ms).
inline void WriteWave(const std::filesystem::path& path, std::uint32_t ms) {
    const std::uint32_t data = ms * 8;
    std::vector<std::uint8_t> b(44 + data, 0x80);
    const auto put = [&](std::size_t at, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            b[at + i] = static_cast<std::uint8_t>(s[i]);
        }
    };
    put(0, "RIFF");
    SetLe32(b, 4, 36 + data);
    put(8, "WAVEfmt ");
    SetLe32(b, 16, 16);
    SetLe16(b, 20, 1);
    SetLe16(b, 22, 1);
    SetLe32(b, 24, 8000);
    SetLe32(b, 28, 8000);
    SetLe16(b, 32, 1);
    SetLe16(b, 34, 8);
    put(36, "data");
    SetLe32(b, 40, data);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

struct Line {
    std::uint32_t t;
    std::string kind;
    std::string text;
};

// An installation with a dictionary, a learner in slot 0 and a bee engine driven by the
// simulated scheduler; its transcript is kept as lines.
struct BeeRig {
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
        wave.onPlay = [this](const std::filesystem::path& p) {
            transcript.Line("sound", p.filename().string());
        };
        EXPECT_TRUE(CreateHistory(inst.state, 10, 0, false, inst.clock));
    }

    void SoundOn() {
        inst.info().SetInt(rec::userSoundOn, 0, 1);
        const char* names[] = {"aplease.wav",  "aenteran.wav", "asuccess.wav", "bsuccess.wav",
                               "csuccess.wav", "dsuccess.wav", "afailed1.wav", "afailed2.wav",
                               "afailed3.wav", "afailed4.wav", "nowordin.wav", "afollow.wav",
                               "advlevel.wav", "dwnlevel.wav"};
        for (const char* n : names) {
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
            inst.info().SetInt(*f, 0, f == &mode ? 1 : 0);
        }
    }

    void Dump() const {
        for (const Line& l : lines) {
            std::printf("%u %s %s\n", l.t, l.kind.c_str(), l.text.c_str());
        }
    }

    void Words(std::initializer_list<const char*> words) {
        for (const char* w : words) {
            inst.Add(w);
        }
        inst.info().SetNumber(rec::listSize, 0, static_cast<long long>(words.size()));
    }

    void Open(bool text = false) {
        engine =
            std::make_unique<BeeEngine>(inst.state, text, view, sim, sim, random, prompter, player);
        sim.SetEngine(engine.get());
        view.SetEngine(engine.get());
        view.onAnswerBoxOpen = [this](int) {
            if (answerer) {
                const std::string typed = answerer(engine->word());
                sim.At(sim.TickCount(), [this, typed] {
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
        transcript.Restart();
        lines.clear();
    }

    // Start, answer from `answers` (nullopt: type nothing and press nothing) and run to the end.
    void Bee(std::vector<std::optional<std::string>> answers) {
        typing.assign(answers.begin(), answers.end());
        engine->Start();
        ASSERT_TRUE(sim.Run());
    }

    // The time of the first line of `kind` whose text is `text`, from line index `from`.
    std::optional<std::uint32_t> When(std::string_view kind, std::string_view text,
                                      std::size_t from = 0) const {
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].kind == kind && lines[i].text == text) {
                return lines[i].t;
            }
        }
        return std::nullopt;
    }
    std::vector<std::string> Texts(std::string_view kind) const {
        std::vector<std::string> out;
        for (const Line& l : lines) {
            if (l.kind == kind) {
                out.push_back(l.text);
            }
        }
        return out;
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

    DictionaryInstallation inst;
    SimulatedScheduler sim;
    std::vector<Line> lines;
    BeeTranscript transcript{
        sim, [this](const std::string& l) {
            const auto a = l.find(' ');
            const auto b = l.find(' ', a + 1);
            lines.push_back({static_cast<std::uint32_t>(std::stoul(l.substr(0, a))),
                             l.substr(a + 1, b - a - 1),
                             b == std::string::npos ? "" : l.substr(b + 1)});
        }};
    TranscriptView view{transcript, sim};
    ScriptedPrompter prompter;
    SimulatedWaveOutput wave{sim};
    SoundPlayer player{PlayerKind::Bee, wave, prompter};
    StdRandom random{7};
    std::deque<std::optional<std::string>> typing;
    // When set, answers each word shown instead of `typing`.
    std::function<std::string(const std::string& word)> answerer;
    std::unique_ptr<BeeEngine> engine;
};

}  // namespace tavimo::test
