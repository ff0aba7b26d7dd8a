// sound devices, sound play, sound record, sound say: the sound system as the program's dialogs use
// it, through the sound module.
#include <CLI/CLI.hpp>

#include <ostream>

#include "AdminCommand.h"
#include "TerminalSession.h"
#include "app/StartupSequence.h"
#include "sound/DeviceQuality.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundRecorder.h"
#include "sound/SpeechSettings.h"
#include "strings/SpeechStrings.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// The poor-quality notice, printed instead of shown for three seconds.
class ConsoleNotice final : public TimedNotice {
  public:
    explicit ConsoleNotice(std::ostream& out) : m_out(out) {}
    // The duration is ignored: the line is written and control returns at once, so a notice does
    // not hold up the command.
    void Show(std::string_view text, int) override { m_out << ForTerminal(text) << '\n'; }

  private:
    std::ostream& m_out;
};

// Writes the low 12 bits as three hex digits, leading zeros kept, from the shifts 8, 4 and 0. So
// 0x5 gives "0x005" and 0x12345 gives "0x345": higher bits are dropped.
std::string Hex(std::uint32_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "0x";
    for (int shift = 8; shift >= 0; shift -= 4) {
        out.push_back(digits[(value >> shift) & 0xF]);
    }
    return out;
}

// Asks the sound system for its device counts and then for the capabilities of one device after
// another. A device that cannot be queried gets its error on its own line and the listing goes on,
// so the exit code is 1 just when the sound backend cannot be loaded.
int Devices(Context& ctx) {
    const std::unique_ptr<SoundBackend> backend = LoadSoundBackend(ctx);
    if (!backend) {
        return 1;
    }
    // Declared after the backend that makes it, so it is destroyed before the backend.
    const std::unique_ptr<SoundSystem> devices = backend->NewSoundSystem();
    SoundSystem& system = *devices;
    const int outputs = system.OutputDeviceCount();
    const int inputs = system.InputDeviceCount();
    ctx.out << "output devices: " << outputs << '\n';
    for (int i = 0; i < outputs; ++i) {
        OutputDeviceCaps caps;
        const DeviceQuery query = system.GetOutputCaps(i, caps);
        if (query != DeviceQuery::Ok) {
            ctx.out << "  " << i << ": " << ForTerminal(DeviceQueryErrorText(query)) << '\n';
            // The capabilities were not obtained, so neither they nor the quality test are
            // printed. The index still appears, which keeps the numbers in the list equal to the
            // system's device numbers.
            continue;
        }
        ctx.out << "  " << i << ": " << ForTerminal(caps.productName) << " | formats "
                << Hex(caps.formats) << ", " << caps.channels << " channels | quality test "
                << (PassesQualityTest(caps) ? "passed" : "failed") << '\n';
    }
    ctx.out << "input devices: " << inputs << '\n';
    for (int i = 0; i < inputs; ++i) {
        InputDeviceCaps caps;
        const DeviceQuery query = system.GetInputCaps(i, caps);
        if (query != DeviceQuery::Ok) {
            ctx.out << "  " << i << ": " << ForTerminal(DeviceQueryErrorText(query)) << '\n';
            continue;
        }
        ctx.out << "  " << i << ": " << ForTerminal(caps.productName) << " | formats "
                << Hex(caps.formats) << ", " << caps.channels << " channels | "
                << (AcceptsInputDevice(caps) ? "accepted" : "not accepted") << " for recording\n";
    }
    return 0;
}

// A relative FILE that is not in the current directory is looked for in the installation, so
// that "sound play progdata/aplease.wav" plays the installation's sound from anywhere.
std::filesystem::path SoundFile(const Context& ctx, const std::string& given) {
    const std::filesystem::path path(given);
    std::error_code ec;
    // The current directory wins over the installation when both hold the file. The error code
    // overload makes a failed lookup count as "not there" instead of throwing.
    if (path.is_relative() && !std::filesystem::exists(path, ec) &&
        std::filesystem::exists(ctx.install / path, ec)) {
        return ctx.install / path;
    }
    // Also reached when the name exists in neither place: the result is then the path under the
    // current directory, and the attempt to play it is what fails.
    return std::filesystem::absolute(path, ec);
}

constexpr std::string_view kSoundOff = "sound is switched off for the current user: nothing played";

// The bee's sound player on the device it chooses for the current learner, as a bee sets it
// up, with its notices and messages printed.
struct LearnerPlayer {
    // The learner's sound setting is read from the context's state, so callers load the record
    // before they build this. The constructor does the whole set-up: it passes the setting to the
    // player and lets it choose a device, and Refusal afterwards reports how that went.
    LearnerPlayer(Context& ctx, SoundBackend& backend, const SpeechSettings& speech)
        : system(backend.NewSoundSystem()),
          output(backend.NewWaveOutput(*system, speech)),
          prompter(ctx.out, Answer::Ok),
          notice(ctx.out),
          player(PlayerKind::Bee, *output, prompter),
          soundOn(UserSoundOn(ctx.state)) {
        player.setSoundEnabled(soundOn);
        player.ChooseSoundDevice(*system, notice, ctx.state);
    }

    // 0 when the player can sound; else the command's exit code, with its message given: the
    // learner's sound is off, or no device will do.
    int Refusal(Context& ctx) const {
        // Tested before the device, so a learner with the sound off gets that message even when no
        // device will do. The second case adds no text here, as the notice and the prompter
        // already had their chance to print during the choice.
        if (!soundOn) {
            return ctx.Fail(kSoundOff);
        }
        return player.noDevice() ? 1 : 0;
    }

    // The order of these members matters. They are built from top to bottom, and the output needs
    // the system, while the player needs the output and the prompter. Destruction runs the other
    // way, so the player goes before the objects it was given.
    std::unique_ptr<SoundSystem> system;
    std::unique_ptr<WaveOutput> output;
    ConsolePrompter prompter;
    ConsoleNotice notice;
    SoundPlayer player;
    bool soundOn;
};

struct PlayArguments {
    std::string file;
    // The parser writes straight into the members, so the object has to stay where it is from this
    // call until the command line has been parsed.
    void Declare(CLI::App& app) {
        app.add_option("FILE", file,
                       "the wave file (a relative name not found here is looked for in the "
                       "installation)")
            ->required();
    }
};

// Loads the record first, as the learner's sound setting and device choice depend on it, then
// resolves the file, then builds the player. A refusal or a failed play returns before the
// "played" line, so that line appears just for a sound that was played.
int Play(Context& ctx, const PlayArguments& args) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const std::filesystem::path file = SoundFile(ctx, args.file);
    const std::unique_ptr<SoundBackend> backend = LoadSoundBackend(ctx);
    if (!backend) {
        return 1;
    }
    // Nothing is spoken here, so default speech settings are enough for the output.
    LearnerPlayer sound(ctx, *backend, SpeechSettings{});
    if (const int refused = sound.Refusal(ctx)) {
        return refused;
    }
    SoundPlayer& player = sound.player;
    if (!player.PlayWaveform(file)) {
        return 1;
    }
    OutputDeviceCaps caps;
    sound.system->GetOutputCaps(static_cast<int>(player.chosenDevice()), caps);
    ctx.out << "played " << file.string() << " on device " << player.chosenDevice() << " ("
            << ForTerminal(caps.productName) << ")\n";
    return 0;
}

struct RecordArguments {
    // The range checked in Declare also bounds the arithmetic in Record: the longest wait is (600
    // + 10) * 1000 = 610000 ms, which fits an int.
    int seconds = 0;
    void Declare(CLI::App& app) {
        app.add_option("SECONDS", seconds, "the length of the recording, 1 to 600")
            ->required()
            ->check(NumberIn(1, 600));
    }
};

// Drives the recorder as its dialog would: one press of the button starts the recording, the frame
// limit ends it, and the saved path tells whether a file came of it.
int Record(Context& ctx, const RecordArguments& args) {
    const int seconds = args.seconds;
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConsolePrompter prompter(ctx.out, Answer::Ok);
    const std::filesystem::path target = RecordedWavePath(ctx.state.DataFolder());
    // Settled before the sound module is loaded, so a folder problem ends the command before
    // anything is recorded.
    if (!EnsureFolder(target.parent_path(), prompter)) {
        return 1;
    }
    const std::unique_ptr<SoundBackend> backend = LoadSoundBackend(ctx);
    if (!backend) {
        return 1;
    }
    const std::unique_ptr<SoundSystem> devices = backend->NewSoundSystem();
    SoundSystem& system = *devices;
    const std::unique_ptr<LimitedWaveInput> wave = backend->NewWaveInput(system);
    LimitedWaveInput& input = *wave;
    SoundRecorder recorder(input, prompter, target);
    recorder.ChooseInputDevice(system, SettingsFile(SettingsFilePath(ctx.state)));
    // Read from the recorder because the frame limit below has to count at the recorder's own
    // rate: 10 seconds at 22050 Hz are 220500 frames.
    const RecordingSettings settings = recorder.settings();
    // The recording ends by itself after the asked length, so the file holds exactly that.
    input.setFrameLimit(static_cast<std::int64_t>(seconds) * settings.sampleRate);

    bool ended = false;
    // Set before the button is pressed, so that the end of the recording cannot pass unnoticed;
    // RunEvents below waits on this flag.
    recorder.setEndedHandler([&ended] { ended = true; });
    recorder.RecordButton();
    // Not recording right after the press means that the start failed, and waiting for an end
    // would be pointless.
    if (!recorder.recording()) {
        return 1;
    }
    // A device that stops delivering data must not keep the command waiting for ever.
    backend->RunEvents([&ended] { return ended; }, (seconds + 10) * 1000);
    // Still recording here means the wait ran out before the frame limit was reached, for 5
    // seconds after 15000 ms. The button is a toggle, so a second press stops the recording.
    if (recorder.recording()) {
        recorder.RecordButton();
    }
    if (!recorder.savedPath()) {
        return 1;
    }
    // The frame count comes from the input, not from the asked length, so it shows when a stalled
    // device delivered less.
    ctx.out << "recorded " << recorder.savedPath()->string() << ": " << settings.sampleRate
            << " Hz, " << settings.bitsPerSample << " bits, " << settings.channels
            << (settings.channels == 1 ? " channel, " : " channels, ") << input.framesRecorded()
            << " frames\n";
    return 0;
}

// Speaks a word through the player's device, or writes its speech as a wave file in the
// recording format, ready to be linked to the word as its recording.
struct SayOptions {
    std::string word;
    bool uk = false;
    // Its one effect is to keep Say from asking for the learner's setting; the language then stays
    // at US.
    bool us = false;
    // Optional, so that a missing --wav (play the word) differs from one given with an empty name
    // (a usage error).
    std::optional<std::string> wav;
    void Declare(CLI::App& app) {
        app.add_option("WORD", word, "the word")->required();
        CLI::Option* ukFlag = app.add_flag("--uk", uk, "in UK English");
        // The parser refuses both flags together, so Say has no such case to settle.
        app.add_flag("--us", us, "in US English")->excludes(ukFlag);
        app.add_option("--wav", wav, "write the speech to this wave file instead of playing it")
            ->type_name("OUT");
    }
};

// Both ways of speaking share the checks, the language choice and the backend, and part at --wav.
int Say(Context& ctx, const SayOptions& options) {
    const bool uk = options.uk;
    const bool us = options.us;
    const auto& wav = options.wav;
    // A required argument may still be an empty string, so that is refused here, before the record
    // is loaded.
    if (options.word.empty() || (wav && wav->empty())) {
        return ctx.UsageError(LoadString(ids::kSayUsage));
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const std::string word = Utf8ToCp1252(options.word);
    // With --uk this stays true and with --us false. With neither, the current user's flag
    // decides, and without startup information the result is US English.
    bool englishUK = uk;
    if (!uk && !us) {
        const StartupInfo* info = ctx.state.GetStartupInfo();
        englishUK = info != nullptr && info->Flag(rec::englishUK, ctx.state.GetCurrentUser());
    }
    const SettingsFile settings(SettingsFilePath(ctx.state));
    const SpeechSettings speech = LoadSpeechSettings(settings);
    const std::unique_ptr<SoundBackend> backend = LoadSoundBackend(ctx);
    if (!backend) {
        return 1;
    }
    if (wav) {
        const std::filesystem::path out = std::filesystem::absolute(*wav);
        const RecordingSettings format = LoadRecordingSettings(settings);
        const SoundError written = backend->WriteSpeechFile(word, englishUK, speech, format, out);
        // Kept apart from the other errors so that the user learns whether the output file or the
        // speech itself was the trouble.
        if (written == SoundError::CannotWrite) {
            return ctx.Fail(LoadString(ids::kSayWavFailed));
        }
        if (written != SoundError::None) {
            return ctx.Fail(LoadString(ids::kSayFailed));
        }
        ctx.out << LoadString(ids::kSayWritten) << out.string() << ": " << format.sampleRate
                << " Hz, " << format.bitsPerSample << " bits, " << format.channels
                << (format.channels == 1 ? " channel\n" : " channels\n");
        return 0;
    }
    // Built after the --wav branch has returned, so writing a file works even with the learner's
    // sound off or without a usable device.
    LearnerPlayer sound(ctx, *backend, speech);
    if (const int refused = sound.Refusal(ctx)) {
        return refused;
    }
    SoundPlayer& player = sound.player;
    if (!player.SpeakWord(word, englishUK)) {
        return ctx.Fail(LoadString(ids::kSayFailed));
    }
    ctx.out << "said " << ForTerminal(word) << " ("
            << LoadString(englishUK ? ids::kVoiceUK : ids::kVoiceUS) << ") on device "
            << player.chosenDevice() << '\n';
    return 0;
}

// Of these four, record alone is declared as changing the installation, since its target lies in
// the data folder.
const Registrar kRegistrar{
    Define("sound", "devices", "list the output and input devices with their quality test",
           Access::Reads, &Devices),
    Define<PlayArguments>("sound", "play", "play a wave file through the device the player chooses",
                          Access::Reads, &Play),
    Define<RecordArguments>("sound", "record",
                            "record into mydata/newwave/recorded.wav as Tvmix.ini sets",
                            Access::Changes, &Record),
    Define<SayOptions>("sound", "say",
                       "speak a word (in the learner's English unless told), or write its speech "
                       "in Tvmix.ini's recording format",
                       Access::Reads, &Say),
};

}  // namespace
}  // namespace tavimo::admin
