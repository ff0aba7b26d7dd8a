// bee: the spelling bee in a terminal, through the same engine as the bee window.
#include <chrono>
#include <deque>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "AdminCommand.h"
#include "SqliteAnswerStore.h"
#include "SystemClock.h"
#include "bee/BeeEngine.h"
#include "bee/BeeTranscript.h"
#include "bee/SimulatedScheduler.h"
#include "bee/SimulatedWaveOutput.h"
#include "bee/TranscriptPrompter.h"
#include "bee/TranscriptView.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "text/CodePage1252.h"

#if __has_include("QtWaveOutput.h")
#include "ConsoleQtApplication.h"
#include "QtSoundSystem.h"
#include "QtWaveOutput.h"
#define TAVIMO_BEE_REAL_SOUND 1
#endif

namespace tavimo::admin {
namespace {

// Real time: posted requests first, then the earliest timer, sleeping until it is due; the
// waits sleep. Actions are run when nothing else is due (the answer typed from standard input).
class RealTimeScheduler final : public BeeScheduler {
  public:
    explicit RealTimeScheduler(Clock& clock) : m_clock(clock) {}
    void SetEngine(BeeEngine* engine) { m_engine = engine; }

    void Post(const BeeRequest& request) override { m_posts.push_back(request); }
    bool StartTimer(int id, int ms) override {
        m_timers[id] = m_clock.TickCount() + static_cast<std::uint32_t>(ms < 0 ? 0 : ms);
        return true;
    }
    void KillTimer(int id) override { m_timers.erase(id); }
    bool Wait(int ms, const std::function<bool()>& stopped) override {
        if (stopped()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ms < 0 ? 0 : ms));
        return stopped();
    }
    void Later(std::function<void()> action) { m_actions.push_back(std::move(action)); }

    void Run() {
        for (;;) {
            if (!m_posts.empty()) {
                const BeeRequest r = m_posts.front();
                m_posts.pop_front();
                m_engine->Handle(r);
                continue;
            }
            if (!m_actions.empty()) {
                auto action = std::move(m_actions.front());
                m_actions.pop_front();
                action();
                continue;
            }
            if (m_timers.empty()) {
                return;
            }
            auto next = m_timers.begin();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
                if (static_cast<std::int32_t>(it->second - next->second) < 0) {
                    next = it;
                }
            }
            const auto wait = static_cast<std::int32_t>(next->second - m_clock.TickCount());
            if (wait > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            }
            const int id = next->first;
            m_timers.erase(next);
            m_engine->TimerTick(id);
        }
    }

  private:
    Clock& m_clock;
    BeeEngine* m_engine = nullptr;
    std::deque<BeeRequest> m_posts;
    std::map<int, std::uint32_t> m_timers;
    std::deque<std::function<void()>> m_actions;
};

// Tells the transcript of each sound as it starts, then plays it through `inner`.
class TranscriptWaveOutput final : public WaveOutput {
  public:
    TranscriptWaveOutput(WaveOutput& inner, BeeTranscript& transcript)
        : m_inner(inner), m_transcript(transcript) {}
    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override {
        m_path = path;
        return m_inner.Open(path, id);
    }
    SoundError Route(std::uint32_t id, std::uint32_t device) override {
        return m_inner.Route(id, device);
    }
    SoundError PlayToEnd(std::uint32_t id) override {
        m_transcript.Line("sound", m_path.filename().string());
        return m_inner.PlayToEnd(id);
    }
    SoundError Stop(std::uint32_t id) override { return m_inner.Stop(id); }
    SoundError Close(std::uint32_t id) override { return m_inner.Close(id); }

  private:
    WaveOutput& m_inner;
    BeeTranscript& m_transcript;
    std::filesystem::path m_path;
};

// Without a sound system nothing opens; the bee then runs silent.
class SilentWaveOutput final : public WaveOutput {
  public:
    SoundError Open(const std::filesystem::path&, std::uint32_t&) override {
        return SoundError::NoSuchDevice;
    }
    SoundError Route(std::uint32_t, std::uint32_t) override { return SoundError::NotOpen; }
    SoundError PlayToEnd(std::uint32_t) override { return SoundError::NotOpen; }
    SoundError Stop(std::uint32_t) override { return SoundError::NotOpen; }
    SoundError Close(std::uint32_t) override { return SoundError::NotOpen; }
};

class ConsoleNotice final : public TimedNotice {
  public:
    explicit ConsoleNotice(BeeTranscript& transcript) : m_transcript(transcript) {}
    void Show(std::string_view text, int) override { m_transcript.Line("message", text); }

  private:
    BeeTranscript& m_transcript;
};

int Bee(Context& ctx) {
    const bool text = ctx.TakeFlag("--text");
    const bool simulate = ctx.TakeFlag("--simulate");
    const bool repeat = ctx.TakeFlag("--repeat");
    const bool learn = ctx.TakeFlag("--learn");
    bool bad = false;
    const auto user = ctx.TakeIntOption("--user", 0, 9, bad);
    const auto answer = ctx.TakeOption("--answer");
    if (bad || !user || !ctx.args.empty() || (answer && *answer != "yes" && *answer != "no")) {
        return ctx.Fail(
            "usage: tavimo-admin bee [--text] [--simulate] [--repeat] [--learn] [--answer yes|no] "
            "--user N");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ctx.state.SetCurrentUser(*user);

    SimulatedScheduler simulated;
    SystemClock systemClock;
    RealTimeScheduler realTime(systemClock);
    Clock& clock = simulate ? static_cast<Clock&>(simulated) : systemClock;
    if (simulate) {
        simulated.date = systemClock.Now();
    }
    BeeTranscript transcript(
        clock, [&ctx](const std::string& line) { ctx.out << ForTerminal(line) << std::endl; });
    TranscriptPrompter prompter(transcript, {},
                                answer && *answer == "no" ? Answer::No : Answer::Yes);
    TranscriptView view(transcript, clock);

    SimulatedWaveOutput simulatedWave(simulated);
    simulatedWave.onPlay = [&transcript](const std::filesystem::path& p) {
        transcript.Line("sound", p.filename().string());
    };
    SilentWaveOutput silent;
#ifdef TAVIMO_BEE_REAL_SOUND
    std::unique_ptr<ConsoleQtApplication> qt;
    std::unique_ptr<sound::QtSoundSystem> system;
    std::unique_ptr<sound::QtWaveOutput> qtWave;
    if (!simulate) {
        qt = std::make_unique<ConsoleQtApplication>();
        system = std::make_unique<sound::QtSoundSystem>();
        qtWave = std::make_unique<sound::QtWaveOutput>(*system);
    }
    TranscriptWaveOutput realWave(qtWave ? static_cast<WaveOutput&>(*qtWave) : silent, transcript);
#else
    TranscriptWaveOutput realWave(silent, transcript);
#endif
    WaveOutput& wave = simulate ? static_cast<WaveOutput&>(simulatedWave) : realWave;
    SoundPlayer player(PlayerKind::Bee, wave, prompter);
#ifdef TAVIMO_BEE_REAL_SOUND
    if (!simulate) {
        ConsoleNotice notice(transcript);
        player.ChooseSoundDevice(*system, notice, ctx.state);
    }
#endif

    std::unique_ptr<StdRandom> random =
        ctx.seed ? std::make_unique<StdRandom>(*ctx.seed) : std::make_unique<StdRandom>();
    BeeScheduler& scheduler = simulate ? static_cast<BeeScheduler&>(simulated) : realTime;
    BeeEngine engine(ctx.state, text, view, scheduler, clock, *random, prompter, player);
    // Without a log (it cannot be opened) the bee runs as it would without insight.
    const std::unique_ptr<SqliteAnswerStore> answerLog = OpenAnswerLog(ctx.state);
    engine.SetAnswerStore(answerLog.get());
    simulated.SetEngine(&engine);
    realTime.SetEngine(&engine);
    view.SetEngine(&engine);

    // One line of standard input for each answer; the end of input presses Stop.
    const auto typeLine = [&] {
        std::string line;
        if (!std::getline(ctx.in, line)) {
            transcript.Line("label", "end of input: Stop");
            engine.StopClick();
            engine.Stop();
            return;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A time-up report from the first late key already acts as Enter.
        if (!view.Type(Utf8ToCp1252(line))) {
            view.PressEnter();
        }
    };
    view.onAnswerBoxOpen = [&](int) {
        if (simulate) {
            simulated.At(simulated.TickCount(), typeLine);
        } else {
            realTime.Later(typeLine);
        }
    };

    engine.Open();
    const auto run = [&] {
        if (simulate) {
            simulated.Run();
        } else {
            realTime.Run();
        }
    };
    run();
    transcript.Restart();
    if (learn) {
        engine.LearnButton();
    }
    if (repeat) {
        engine.Repeat();
    } else {
        engine.Start();
    }
    run();
    // Closing the window: the category in force at opening comes back and the record is saved,
    // as the main frame does after the bee window.
    engine.Close();
    if (!SaveStartupInfo(ctx.state)) {
        return ctx.Fail(LoadMessageText(ids::kUnableToWriteConfig));
    }
    return 0;
}

const Registrar kRegistrar{
    {"", "bee",
     "bee [--text] [--simulate] [--repeat] [--learn] [--answer yes|no] --user N   a spelling bee, "
     "one "
     "answer per input line",
     true, &Bee},
};

}  // namespace
}  // namespace tavimo::admin
