// Times how soon a word starts to be heard: from the call that plays it (the player's PlayWaveform
// for the word's recording, SpeakWord for its speech) to the moment the sound system takes its
// first samples, through the real player and wave output on a private PulseAudio server with a
// null sink. The recordings are made with `tavimo-admin sound say --wav`, so each word is heard
// the same way both times. Prints the median of each, their ratio and the target beside it, and
// exits non-zero when the target is missed.
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSound.h"
#include "QtSoundSystem.h"
#include "QtWaveOutput.h"
#include "platform/Prompter.h"
#include "sound/SoundPlayer.h"
#include "sound/TimedNotice.h"

using namespace tavimo;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr double kTargetRatio = 1.3;
constexpr int kRounds = 3;
const char* const kWords[] = {"colour",  "tomato", "elephant", "necessary",
                              "bicycle", "rhythm", "cat",      "beautiful"};

class NoNotice final : public TimedNotice {
  public:
    void Show(std::string_view, int) override {}
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs tavimo-admin on the installation `install`.
bool Admin(const std::filesystem::path& install, QStringList args) {
    QProcess admin;
    args.prepend(QString::fromStdString(install.string()));
    args.prepend(QStringLiteral("--install"));
    admin.start(QStringLiteral(TAVIMO_ADMIN_PATH), args);
    return admin.waitForFinished(120000) && admin.exitStatus() == QProcess::NormalExit &&
           admin.exitCode() == 0;
}

int Run(const std::filesystem::path& install) {
    const std::filesystem::path folder = install / "words";
    if (!Admin(install, {QStringLiteral("make-installation")})) {
        std::fprintf(stderr, "make-installation failed\n");
        return 1;
    }
    std::filesystem::create_directories(folder);
    for (const char* word : kWords) {
        if (!Admin(install,
                   {QStringLiteral("sound"), QStringLiteral("say"), QString::fromLatin1(word),
                    QStringLiteral("--uk"), QStringLiteral("--wav"),
                    QString::fromStdString((folder / (std::string(word) + ".wav")).string())})) {
            std::fprintf(stderr, "sound say --wav failed for %s\n", word);
            return 1;
        }
    }
    sound::QtSoundSystem system;
    sound::QtWaveOutput output(system);
    std::atomic<SteadyClock::rep> firstSample{0};
    output.setFirstSampleObserver(
        [&firstSample] { firstSample = SteadyClock::now().time_since_epoch().count(); });
    bench::PrintingPrompter prompter;
    NoNotice notice;
    SoundPlayer player(PlayerKind::Bee, output, prompter);
    player.ChooseSoundDevice(system, notice, true);
    if (player.noDevice()) {
        std::fprintf(stderr, "no output device\n");
        return 1;
    }
    const auto time = [&](const auto& play) {
        firstSample = 0;
        const SteadyClock::time_point start = SteadyClock::now();
        const bool played = play();
        const SteadyClock::time_point first{SteadyClock::duration(firstSample.load())};
        if (!played || firstSample == 0) {
            return -1.0;
        }
        return std::chrono::duration<double, std::milli>(first - start).count();
    };
    std::vector<double> file;
    std::vector<double> speech;
    for (int round = 0; round < kRounds; ++round) {
        for (const char* word : kWords) {
            const auto path = folder / (std::string(word) + ".wav");
            const double f = time([&] { return player.PlayWaveform(path); });
            const double s = time([&] { return player.SpeakWord(word, true); });
            if (f < 0 || s < 0) {
                std::fprintf(stderr, "playing %s failed\n", word);
                return 1;
            }
            file.push_back(f);
            speech.push_back(s);
        }
    }
    const double fileMs = Median(file);
    const double speechMs = Median(speech);
    const double ratio = speechMs / fileMs;
    std::printf("first sample after the play call, median of %zu plays:\n", file.size());
    std::printf("  recording file (sound say --wav)  %8.2f ms\n", fileMs);
    std::printf("  synthesised speech                %8.2f ms\n", speechMs);
    std::printf("  speech / file                     %8.2f x   (target <= %.1f x)  %s\n", ratio,
                kTargetRatio, ratio <= kTargetRatio ? "met" : "MISSED");
    return ratio <= kTargetRatio ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::WithPrivateSoundServer(
        TAVIMO_SOUND_SCRIPT, "tavimo-speech-bench",
        [](const std::filesystem::path& folder) { return Run(folder / "installation"); });
}
