// The bee window with real sound: whole bees in the program's own window (offscreen), answered
// from the keyboard as a learner does, played through the Qt sound output on a private PulseAudio
// server with a null sink, over a new installation (its feedback sounds, words spoken where they
// have no recording). Prints each figure beside its target:
// - the longest stall of the window's event loop during the bees (a 5 ms probe timer);
// - from a sound's play call to its first samples reaching the sound system, after the first
//   sound of the window;
// - each phase of a word against the settings plus the own lengths of the sounds played in it;
// and the same phases of the same bee with no sound device, for comparison. Exits non-zero when a
// target is missed or a bee does not finish.
// Usage: tavimo_bee_sound_bench [BEES [WORDS [-v]]]; -v lists every sound of every bee;
// TAVIMO_BENCH_SCREENSHOT=FILE.png saves the window as the first answer is typed.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSound.h"
#include "QtSoundSystem.h"
#include "QtWaveOutput.h"
#include "SpeechSynthesizer.h"
#include "SystemClock.h"
#include "WaveFileReader.h"
#include "app/AppState.h"
#include "app/ControlIds.h"
#include "bee/AnswerEdit.h"
#include "bee/BeeDialog.h"
#include "bee/BeeEngine.h"
#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "sound/SilentSound.h"
#include "strings/BeeStrings.h"

using namespace tavimo;

namespace {

constexpr double kStallTargetMs = 50;
constexpr double kFirstSampleTargetMs = 30;
constexpr double kPhaseMarginMs = 100;
int g_missed = 0;

QElapsedTimer g_clock;
double Now() {
    return static_cast<double>(g_clock.nsecsElapsed()) / 1e6;
}

struct Sound {
    std::string name;
    double lengthMs = 0;
    double calledAt = 0;
    double firstSampleAt = -1;
    double endedAt = 0;
};

// Notes each sound's own length and when it was asked for, then plays it through `inner`.
class TimingOutput final : public WaveOutput {
  public:
    explicit TimingOutput(sound::QtWaveOutput& inner) : m_inner(inner) {
        m_inner.setFirstSampleObserver([this] {
            if (!sounds.empty() && sounds.back().firstSampleAt < 0) {
                sounds.back().firstSampleAt = Now();
            }
        });
    }
    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override {
        m_next = {path.filename().string(), 0, 0, -1, 0};
        sound::WaveSamples samples;
        if (sound::ReadWaveFile(path, samples) == SoundError::None && samples.sampleRate > 0) {
            m_next.lengthMs = 1000.0 * static_cast<double>(samples.frames()) / samples.sampleRate;
        }
        return m_inner.Open(path, id);
    }
    SoundError OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) override {
        m_next = {"speech " + std::string(word), 0, 0, -1, 0};
        sound::WaveSamples samples;
        if (sound::SynthesizeSpeech(word, englishUK, m_inner.speechSettings(), samples) ==
                SoundError::None &&
            samples.sampleRate > 0) {
            m_next.lengthMs = 1000.0 * static_cast<double>(samples.frames()) / samples.sampleRate;
        }
        return m_inner.OpenSpeech(word, englishUK, id);
    }
    SoundError Route(std::uint32_t id, std::uint32_t device) override {
        return m_inner.Route(id, device);
    }
    SoundError PlayToEnd(std::uint32_t id) override {
        m_next.calledAt = Now();
        sounds.push_back(m_next);
        const SoundError played = m_inner.PlayToEnd(id);
        sounds.back().endedAt = Now();
        return played;
    }
    SoundError Stop(std::uint32_t id) override { return m_inner.Stop(id); }
    SoundError Close(std::uint32_t id) override { return m_inner.Close(id); }
    void Prepare(std::uint32_t device) override { m_inner.Prepare(device); }
    void SetSoundWait(SoundWait* wait) override { m_inner.SetSoundWait(wait); }

    std::vector<Sound> sounds;

  private:
    sound::QtWaveOutput& m_inner;
    Sound m_next;
};

struct Shown {
    double at;
    std::string text;
};

// Notes each new text of a label when it is painted.
class TextWatch final : public QObject {
  public:
    TextWatch(QLabel* label, std::vector<Shown>& shown) : m_label(label), m_shown(shown) {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label && event->type() == QEvent::Paint) {
            const std::string text = m_label->text().toStdString();
            if (m_shown.empty() || m_shown.back().text != text) {
                m_shown.push_back({Now(), text});
            }
        }
        return false;
    }

  private:
    QLabel* m_label;
    std::vector<Shown>& m_shown;
};

struct BeeRun {
    bool finished = false;
    double longestStallMs = 0;
    std::vector<Shown> shown;
    std::vector<Sound> sounds;
    std::vector<std::string> words;
};

// A learner in slot 0 of the installation's record: one-second phases, a short list of short
// words, sound on.
bool MakeLearner(AppState& state, int listSize) {
    if (!MakeDefaultStartupInfo(state)) {
        return false;
    }
    StartupInfo& r = *state.GetStartupInfo();
    r.SetText(rec::userName, 0, "Ann");
    r.SetNumber(rec::listSize, 0, listSize);
    r.SetNumber(rec::minLetters, 0, 3);
    r.SetNumber(rec::maxLetters, 0, 5);
    r.SetNumber(rec::showTime, 0, 1);
    r.SetNumber(rec::inputDelay, 0, 1);
    r.SetNumber(rec::answerTime, 0, 20);
    r.SetNumber(rec::pauseTime, 0, 1);
    r.SetInt(rec::manualMode, 0, 1);
    r.SetInt(rec::englishUK, 0, 1);
    r.SetInt(rec::englishUS, 0, 0);
    r.SetInt(rec::userSoundOn, 0, 1);
    SystemClock clock;
    return SaveStartupInfo(state) && CreateHistory(state, 10, 0, false, clock);
}

// One bee in a new window: Start with Alt+S, each word typed where the focus is and ended with
// Return as soon as the light is green.
BeeRun RunBee(AppState& state, SoundSystem& system, WaveOutput& output, int words) {
    BeeRun run;
    bench::PrintingPrompter prompter;
    SystemClock clock;
    BeeDialogOptions options;
    options.soundSystem = &system;
    options.waveOutput = &output;
    BeeDialog dialog(state, prompter, clock, options);
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        std::fprintf(stderr, "the bee window did not become active\n");
    }
    auto* display = dialog.findChild<QLabel*>(ctl::Name(ctl::bee::kDisplay));

    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    double last = -1;
    bool measuring = false;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double now = Now();
        if (measuring && last >= 0) {
            run.longestStallMs = std::max(run.longestStallMs, now - last);
        }
        last = now;
    });
    // The window paints its display at once whenever the bee shows a text.
    TextWatch watch(display, run.shown);
    probe.start(5);
    QTest::qWait(300);

    measuring = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    for (int i = 0; i < words; ++i) {
        if (!QTest::qWaitFor([&] { return dialog.engine().lightState() == 2; }, 60000)) {
            break;
        }
        run.words.push_back(dialog.engine().word());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus, QString::fromStdString(dialog.engine().word()).toLower());
        // The window as the learner sees it while "enter your answer" is still heard.
        if (const QByteArray shot = qgetenv("TAVIMO_BENCH_SCREENSHOT"); !shot.isEmpty() && i == 0) {
            dialog.grab().save(QString::fromLocal8Bit(shot));
        }
        QTest::keyClick(focus, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return dialog.engine().lightState() != 2; }, 60000)) {
            break;
        }
    }
    run.finished = QTest::qWaitFor([&] { return !dialog.engine().passRunning(); }, 60000) &&
                   static_cast<int>(run.words.size()) == words;
    measuring = false;
    probe.stop();
    dialog.done(QDialog::Accepted);
    if (auto* timing = dynamic_cast<TimingOutput*>(&output)) {
        run.sounds = timing->sounds;
        timing->sounds.clear();
    }
    return run;
}

// A phase lasts its setting rounded up to the next 100 ms tick, counted from when its timer is
// first armed (`soundBefore` ms after the phase began, when a sound came first).
double TickedMs(double settingMs, double soundBefore) {
    const double left = settingMs - soundBefore;
    const double ticks = left > 0 ? std::ceil(left / 100) : 1;
    return soundBefore + ticks * 100;
}

double Median(std::vector<double> v) {
    if (v.empty()) {
        return -1;
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The sounds played between two moments, and their own lengths added up.
double SoundsBetween(const BeeRun& run, double from, double to, const char* prefix = nullptr) {
    double ms = 0;
    for (const Sound& s : run.sounds) {
        if (s.calledAt >= from - 1 && s.calledAt < to &&
            (prefix == nullptr || s.name.rfind(prefix, 0) == 0)) {
            ms += s.lengthMs;
        }
    }
    return ms;
}

struct PhaseStats {
    std::vector<double> shownDiff, memoriseDiff, pauseDiff;
};

// Each word's phases against what the settings and the sounds' lengths give.
void Phases(const BeeRun& run, PhaseStats& stats) {
    const std::string memorise = LoadString(ids::kBeeMemoriseUK);
    const std::string answer = LoadString(ids::kBeePutAnswer);
    const auto when = [&](const std::string& text, double after) {
        for (const Shown& s : run.shown) {
            if (s.text == text && s.at >= after) {
                return s.at;
            }
        }
        return -1.0;
    };
    const auto isWord = [&](const std::string& text) {
        return std::find(run.words.begin(), run.words.end(), text) != run.words.end();
    };
    for (std::size_t i = 0; i < run.shown.size(); ++i) {
        if (!isWord(run.shown[i].text)) {
            continue;
        }
        const double t0 = run.shown[i].at;
        const double tMem = when(memorise, t0);
        const double tAns = when(answer, tMem);
        if (tMem < 0 || tAns < 0) {
            continue;
        }
        const double recording = SoundsBetween(run, t0, tMem);
        stats.shownDiff.push_back(tMem - t0 - TickedMs(1000, recording));
        stats.memoriseDiff.push_back(tAns - tMem - TickedMs(1000, 0));
        for (std::size_t j = i + 1; j < run.shown.size(); ++j) {
            if (run.shown[j].text.rfind("You have spelt", 0) != 0) {
                continue;
            }
            for (std::size_t k = j + 1; k < run.shown.size(); ++k) {
                if (isWord(run.shown[k].text)) {
                    const double sounds = SoundsBetween(run, run.shown[j].at, run.shown[k].at);
                    stats.pauseDiff.push_back(run.shown[k].at - run.shown[j].at -
                                              (sounds + TickedMs(1000, 0)));
                    break;
                }
            }
            break;
        }
    }
}

void Report(const char* what, double figure, double target, bool atMost = true) {
    const bool met = figure >= 0 && (atMost ? figure <= target : std::abs(figure) <= target);
    if (!met) {
        ++g_missed;
    }
    std::printf("  %-58s %9.1f   target %s %.0f  %s\n", what, figure, atMost ? "<=" : "within +-",
                target, met ? "met" : "MISSED");
}

void PrintPhases(const char* title, const PhaseStats& s) {
    std::printf("%s (measured minus expected, ms: median / worst)\n", title);
    const auto line = [](const char* phase, std::vector<double> v) {
        if (v.empty()) {
            std::printf("    %-40s (none)\n", phase);
            return;
        }
        const double worst = *std::max_element(
            v.begin(), v.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
        std::printf("    %-40s %+8.1f / %+8.1f  (%zu)\n", phase, Median(v), worst, v.size());
    };
    line("word shown (1 s + its recording)", s.shownDiff);
    line("memorise (1 s)", s.memoriseDiff);
    line("mark to next word (sounds + 1 s pause)", s.pauseDiff);
}

double Worst(const std::vector<double>& v) {
    double w = 0;
    for (double d : v) {
        w = std::max(w, std::abs(d));
    }
    return w;
}

int Run(const std::filesystem::path& install, int bees, int words, bool verbose) {
    if (QProcess::execute(QStringLiteral(TAVIMO_ADMIN_PATH),
                          {QStringLiteral("--install"), QString::fromStdString(install.string()),
                           QStringLiteral("make-installation")}) != 0) {
        std::fprintf(stderr, "make-installation failed\n");
        return 1;
    }
    AppState state;
    state.setCurrentDirectory(install);
    if (!MakeLearner(state, words)) {
        std::fprintf(stderr, "the learner could not be made\n");
        return 1;
    }

    sound::QtSoundSystem system;
    sound::QtWaveOutput real(system);
    TimingOutput output(real);
    std::vector<BeeRun> runs;
    PhaseStats withSound;
    std::vector<double> firstSample;
    double stall = 0;
    int finished = 0;
    for (int b = 0; b < bees; ++b) {
        BeeRun run = RunBee(state, system, output, words);
        finished += run.finished ? 1 : 0;
        stall = std::max(stall, run.longestStallMs);
        Phases(run, withSound);
        for (std::size_t i = 1; i < run.sounds.size(); ++i) {
            if (run.sounds[i].firstSampleAt >= 0) {
                firstSample.push_back(run.sounds[i].firstSampleAt - run.sounds[i].calledAt);
            }
        }
        std::printf("bee %d: %s, %zu sounds, longest stall %.1f ms\n", b + 1,
                    run.finished ? "finished" : "DID NOT FINISH", run.sounds.size(),
                    run.longestStallMs);
        if (verbose) {
            for (const Sound& s : run.sounds) {
                std::printf("    %-24s length %7.1f  played %7.1f  first sample %6.1f ms\n",
                            s.name.c_str(), s.lengthMs, s.endedAt - s.calledAt,
                            s.firstSampleAt < 0 ? -1.0 : s.firstSampleAt - s.calledAt);
            }
        }
    }

    NoSoundSystem none;
    SilentWaveOutput silent;
    const BeeRun quiet = RunBee(state, none, silent, words);
    PhaseStats noSound;
    Phases(quiet, noSound);

    std::printf("\n%d of %d bees of %d words finished with real sound\n", finished, bees, words);
    if (finished != bees) {
        ++g_missed;
    }
    Report("longest event-loop stall during the bees with sound (ms)", stall, kStallTargetMs);
    Report("play call to first sample, median after the first sound (ms)", Median(firstSample),
           kFirstSampleTargetMs);
    Report("play call to first sample, worst after the first sound (ms)",
           firstSample.empty() ? -1 : *std::max_element(firstSample.begin(), firstSample.end()),
           kFirstSampleTargetMs);
    Report("worst phase off its settings plus its sounds (ms)",
           std::max({Worst(withSound.shownDiff), Worst(withSound.memoriseDiff),
                     Worst(withSound.pauseDiff)}),
           kPhaseMarginMs);
    PrintPhases("with real sound", withSound);
    PrintPhases("with no sound device (the same bee)", noSound);
    std::printf("\n%s\n", g_missed == 0 ? "all targets met" : "some targets MISSED");
    return g_missed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_clock.start();
    QApplication app(argc, argv);
    const int bees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int words = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 50) : 4;
    const bool verbose = argc > 3 && std::string(argv[3]) == "-v";
    return bench::WithPrivateSoundServer(
        TAVIMO_SOUND_SCRIPT, "tavimo-bee-sound-bench", [&](const std::filesystem::path& folder) {
            return Run(folder / "installation", bees, words, verbose);
        });
}
