// Times a real bee through the engine and the Qt scheduler: each phase of a word lasts its
// setting rounded up to the next 100 ms tick after it, plus the sounds played within it, and a
// press on Stop takes effect at once, also in a wait or a sound. Sounds are played by an output
// that waits each file's length through the window's sound wait, as the real one does. Prints every
// measured duration beside what the settings give, and exits non-zero when one is outside its
// margin.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSound.h"
#include "SystemClock.h"
#include "app/AppState.h"
#include "bee/BeeEngine.h"
#include "bee/WindowScheduler.h"
#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "sound/SoundPlayer.h"
#include "strings/BeeStrings.h"

using namespace tavimo;
using Ms = double;

namespace {

using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point kEpoch = SteadyClock::now();

Ms Now() {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - kEpoch).count();
}

// A wave file of `ms` milliseconds: 8 kHz, 8 bits, mono, 8 bytes per ms.
void WriteWave(const std::filesystem::path& path, std::uint32_t ms) {
    const std::uint32_t data = ms * 8;
    std::vector<char> b(44 + data, static_cast<char>(0x80));
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
        }
    };
    const auto put16 = [&](std::size_t at, std::uint32_t v) {
        b[at] = static_cast<char>(v);
        b[at + 1] = static_cast<char>(v >> 8);
    };
    std::copy_n("RIFF", 4, b.begin());
    put32(4, 36 + data);
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 8000);
    put32(28, 8000);
    put16(32, 1);
    put16(34, 8);
    std::copy_n("data", 4, b.begin() + 36);
    put32(40, data);
    std::ofstream(path, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

struct Played {
    std::string name;
    Ms start, end;
};

// Plays each file for its length, waited for through the window's sound wait as the real output
// does (the window runs meanwhile; a press on Stop cuts the sound).
class TimedWaveOutput final : public WaveOutput {
  public:
    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (ec) {
            return SoundError::FileNotFound;
        }
        m_name = path.filename().string();
        m_ms = static_cast<int>((size - 44) / 8);
        id = 1;
        return SoundError::None;
    }
    SoundError Route(std::uint32_t, std::uint32_t) override { return SoundError::None; }
    SoundError PlayToEnd(std::uint32_t) override {
        const Ms start = Now();
        if (m_wait != nullptr) {
            m_wait->WaitForSound([&] { return Now() - start >= m_ms; });
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_ms));
        }
        played.push_back({m_name, start, Now()});
        return SoundError::None;
    }
    void SetSoundWait(SoundWait* wait) override { m_wait = wait; }
    SoundError Stop(std::uint32_t) override { return SoundError::None; }
    SoundError Close(std::uint32_t) override { return SoundError::None; }

    std::vector<Played> played;

  private:
    std::string m_name;
    int m_ms = 0;
    SoundWait* m_wait = nullptr;
};

struct Shown {
    Ms t;
    std::string text;
};

// Notes when each text appears; answers each word right `answerAfterMs` after the box opens.
class TimingView final : public BeeView {
  public:
    void ShowText(std::string_view text) override { shown.push_back({Now(), std::string(text)}); }
    void SetLight(int state) override { lights.push_back({Now(), std::to_string(state)}); }
    void SetSliderRange(int, int) override {}
    void SetSliderPosition(int) override {}
    void SetAnswerText(std::string_view text) override { m_answer = text; }
    std::string_view AnswerText() override { return m_answer; }
    void LockAnswerBox() override {}
    void UnlockAnswerBox() override {}
    void OpenAnswerBox(int) override {
        if (onOpen) {
            onOpen();
        }
    }
    void FocusAnswerBox() override {}
    void FocusStopButton() override {}
    void SetDefaultCaption(std::string_view) override {}
    void ShowLabels(const BeeLabels&) override {}
    void ShowLearnMode(std::string_view) override {}
    void ShowSwitch(BeeSwitch, bool) override {}
    void ShowListValues(int, int, int, int) override {}
    void ShowColourScheme(int) override {}
    void SetTextMode(std::string_view) override {}
    void AddToOpenScrapPads(std::string_view) override {}
    void ShowSummary(const std::vector<std::string>&) override {}
    void CloseWindow() override {}

    void SetAnswer(std::string text) { m_answer = std::move(text); }

    std::vector<Shown> shown;
    std::vector<Shown> lights;
    std::function<void()> onOpen;

  private:
    std::string m_answer;
};

struct Settings {
    int show, delay, pause;
    bool sound;
};

struct Rig {
    explicit Rig(const Settings& s) {
        folder = std::filesystem::temp_directory_path() /
                 ("tavimo-bee-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(folder / "progdata");
        state.setCurrentDirectory(folder);
        MakeDefaultStartupInfo(state);
        StartupInfo& r = *state.GetStartupInfo();
        r.SetText(rec::userName, 0, "Ann");
        r.SetNumber(rec::listSize, 0, 3);
        r.SetNumber(rec::minLetters, 0, 3);
        r.SetNumber(rec::maxLetters, 0, 9);
        r.SetNumber(rec::showTime, 0, s.show);
        r.SetNumber(rec::inputDelay, 0, s.delay);
        r.SetNumber(rec::answerTime, 0, 10);
        r.SetNumber(rec::pauseTime, 0, s.pause);
        r.SetInt(rec::manualMode, 0, 1);
        r.SetInt(rec::englishUK, 0, 1);
        r.SetInt(rec::englishUS, 0, 0);
        r.SetInt(rec::userSoundOn, 0, s.sound ? 1 : 0);
        CreateDictionaryFile(folder / "progdata" / "sonddict.dis");
        CreateHistory(state, 10, 0, false, clock);
        auto file = DictionaryFile::Open(state);
        for (const char* w : {"CAT", "DOG", "BIRD"}) {
            CurrentWord word;
            word.setLanguage(3);
            word.setKindCode(1);
            InsertWord(*file, word, w);
        }
        const std::pair<const char*, int> sounds[] = {
            {"aplease.wav", kPlease},   {"afollow.wav", kFollow},   {"aenteran.wav", 150},
            {"asuccess.wav", kSuccess}, {"bsuccess.wav", kSuccess}, {"csuccess.wav", kSuccess},
            {"dsuccess.wav", kSuccess}, {"afailed1.wav", kSuccess}, {"afailed2.wav", kSuccess},
            {"afailed3.wav", kSuccess}, {"afailed4.wav", kSuccess}, {"nowordin.wav", kSuccess}};
        for (const auto& [name, ms] : sounds) {
            WriteWave(folder / "progdata" / name, static_cast<std::uint32_t>(ms));
        }
        window.resize(200, 100);
        stop = new QPushButton(QStringLiteral("Stop"), &window);
        stop->setGeometry(0, 0, 100, 40);
        window.show();
        scheduler.SetWindow(&window, stop);
        wave.SetSoundWait(&scheduler);
        engine = std::make_unique<BeeEngine>(state, false, view, scheduler, clock, random, prompter,
                                             player);
        scheduler.SetEngine(engine.get());
        QObject::connect(stop, &QPushButton::clicked,
                         [this] { scheduler.Run([this] { engine->Stop(); }); });
        view.onOpen = [this] {
            QTimer::singleShot(200, [this] {
                view.SetAnswer(engine->word());
                scheduler.Run([this] { engine->Ok(); });
            });
        };
        scheduler.Run([this] { engine->Open(); });
        RunWhile([] { return false; }, 200);
    }
    ~Rig() {
        scheduler.Shutdown();
        std::filesystem::remove_all(folder);
    }

    // Runs the event loop while `busy` answers true, checking every 5 ms, at most `limitMs`.
    void RunWhile(const std::function<bool()>& busy, int limitMs) {
        const Ms end = Now() + limitMs;
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (busy() && Now() < end);
    }
    void RunBee() {
        scheduler.Run([this] { engine->Start(); });
        RunWhile([this] { return engine->passRunning(); }, 60000);
    }
    // A press and release on Stop posted from another thread at `atMs` (so it also lands while
    // the interface thread is blocked in a sound).
    std::thread PressStopAt(Ms atMs) {
        return std::thread([this, atMs] {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(atMs - Now()));
            pressedAt = Now();
            const QPointF at(5, 5);
            QCoreApplication::postEvent(
                stop, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                stop, new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton,
                                      Qt::NoButton, Qt::NoModifier));
        });
    }

    Ms When(const std::string& text, Ms after = 0) const {
        for (const Shown& s : view.shown) {
            if (s.text == text && s.t >= after) {
                return s.t;
            }
        }
        return -1;
    }

    static constexpr int kPlease = 200;
    static constexpr int kFollow = 300;
    static constexpr int kSuccess = 250;
    static inline int count = 0;

    std::filesystem::path folder;
    AppState state;
    TimingView view;
    WindowScheduler scheduler;
    SystemClock clock;
    StdRandom random{7};
    bench::PrintingPrompter prompter;
    TimedWaveOutput wave;
    SoundPlayer player{PlayerKind::Bee, wave, prompter};
    QWidget window;
    QPushButton* stop = nullptr;
    std::unique_ptr<BeeEngine> engine;
    Ms pressedAt = -1;
};

// A phase lasts its setting rounded up to the next 100 ms tick, counted from when its timer is
// first armed (`soundBefore` ms after the phase began, when a sound came first). A real timer
// ticks a little after each 100 ms, so the tick due at the limit itself finds it exceeded.
int TickedMs(int settingMs, int soundBefore) {
    const int left = settingMs - soundBefore;
    const int ticks = left > 0 ? (left + 99) / 100 : 1;
    return soundBefore + ticks * 100;
}

int g_failures = 0;

void Row(const char* phase, const std::string& setting, Ms expected, Ms measured, Ms margin) {
    const bool ok = measured >= 0 && std::abs(measured - expected) <= margin;
    if (!ok) {
        ++g_failures;
    }
    std::printf("  %-34s %-26s %8.0f %9.1f %+7.1f  %s\n", phase, setting.c_str(), expected,
                measured, measured - expected, ok ? "ok" : "OUTSIDE");
}

void Header() {
    std::printf("  %-34s %-26s %8s %9s %7s\n", "phase", "setting", "expected", "measured", "diff");
}

void PhaseRun(const Settings& s) {
    Rig rig(s);
    rig.RunBee();
    const std::string memorise = LoadString(ids::kBeeMemoriseUK);
    const std::string answer = LoadString(ids::kBeePutAnswer);
    const int recording = s.sound ? Rig::kFollow : 0;
    const int please = s.sound ? Rig::kPlease : 0;
    const int feedback = s.sound ? Rig::kSuccess : 0;
    std::printf("\nshow %d s, input delay %d s, pause %d s, sounds %s\n", s.show, s.delay, s.pause,
                s.sound ? "on (please 200, recording 300, success 250 ms)" : "off");
    Header();
    const auto& shown = rig.view.shown;
    int word = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string& text = shown[i].text;
        if (text != "CAT" && text != "DOG" && text != "BIRD") {
            continue;
        }
        ++word;
        const Ms t0 = shown[i].t;
        const Ms tMem = rig.When(memorise, t0);
        const Ms tAns = rig.When(answer, tMem);
        char label[64];
        std::snprintf(label, sizeof label, "word %d shown (%s)", word, text.c_str());
        Row(label, "show " + std::to_string(s.show) + " s + recording",
            TickedMs(s.show * 1000, recording), tMem - t0, 50);
        Row("  memorise", "delay " + std::to_string(s.delay) + " s", TickedMs(s.delay * 1000, 0),
            tAns - tMem, 50);
        // From the mark to the next word: feedback sound, pause, please sound.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[j].text.rfind("You have spelt", 0) != 0) {
                continue;
            }
            for (std::size_t k = j + 1; k < shown.size(); ++k) {
                const std::string& next = shown[k].text;
                if (next == "CAT" || next == "DOG" || next == "BIRD") {
                    Row("  pause to the next word",
                        "pause " + std::to_string(s.pause) + " s + sounds",
                        feedback + TickedMs(s.pause * 1000, 0) + please, shown[k].t - shown[j].t,
                        50);
                    break;
                }
            }
            break;
        }
    }
}

void StopRuns() {
    const std::string idle = LoadString(ids::kBeePressStart);
    std::printf("\nStop (show 3 s, delay 1 s, pause 1 s, sounds on)\n");
    Header();
    {
        // Landing in a sound: the word's 300 ms recording, 100 ms after the word appears.
        Rig rig({3, 1, 1, true});
        // The please sound of the first word plays for 200 ms after Start, then the word is
        // shown and its recording plays for 300 ms: the press comes in the middle of it.
        std::thread press = rig.PressStopAt(Now() + 350);
        rig.scheduler.Run([&] { rig.engine->Start(); });
        rig.RunWhile([&] { return rig.engine->passRunning(); }, 10000);
        press.join();
        Ms soundEnd = -1;
        for (const Played& p : rig.wave.played) {
            if (p.start <= rig.pressedAt && rig.pressedAt <= p.end) {
                soundEnd = p.end;
            }
        }
        const Ms reset = rig.When(idle, rig.pressedAt);
        Row("press during a sound",
            soundEnd >= 0 ? "cuts it, effect at once" : "(missed the sound)", 0,
            soundEnd >= 0 ? reset - rig.pressedAt : -1, 100);
    }
    {
        // Landing in a wait: Repeat's 1,000 ms wait after the get-ready line.
        Rig rig({1, 1, 1, false});
        rig.RunBee();
        rig.scheduler.Run([&] {
            std::thread press = rig.PressStopAt(Now() + 400);
            press.detach();
            rig.engine->Repeat();
        });
        rig.RunWhile([&] { return rig.When(idle, rig.pressedAt) < 0 || rig.pressedAt < 0; }, 5000);
        Row("press during a 1,000 ms wait", "wait ends at the press", 0,
            rig.When(idle, rig.pressedAt) - rig.pressedAt, 100);
    }
    {
        // Landing in a timed phase: the show timer.
        Rig rig({3, 1, 1, false});
        rig.scheduler.Run([&] { rig.engine->Start(); });
        std::thread press = rig.PressStopAt(Now() + 1200);
        rig.RunWhile([&] { return rig.engine->passRunning(); }, 10000);
        press.join();
        Row("press while the word is shown", "no wait or sound", 0,
            rig.When(idle, rig.pressedAt) - rig.pressedAt, 100);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("Bee phase timing through the engine and the Qt scheduler, in real time (ms)\n");
    PhaseRun({1, 1, 1, true});
    PhaseRun({2, 2, 1, false});
    StopRuns();
    std::printf("\n%s\n", g_failures == 0 ? "all within their margins"
                                          : "some durations are outside their margins");
    return g_failures == 0 ? 0 : 1;
}
