// sound devices, sound play, sound record, sound say: the sound system as the program's dialogs use
// it, through the sound module.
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
    void Show(std::string_view text, int) override { m_out << ForTerminal(text) << '\n'; }

  private:
    std::ostream& m_out;
};

std::string Hex(std::uint32_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "0x";
    for (int shift = 8; shift >= 0; shift -= 4) {
        out.push_back(digits[(value >> shift) & 0xF]);
    }
    return out;
}

int Devices(Context& ctx) {
    const std::unique_ptr<SoundBackend> backend = LoadSoundBackend(ctx);
    if (!backend) {
        return 1;
    }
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

int Play(Context& ctx) {
    if (ctx.args.size() != 1) {
        return ctx.Fail("usage: tavimo-admin sound play FILE");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const std::filesystem::path file = std::filesystem::absolute(ctx.args[0]);
    const std::unique_ptr<SoundBackend> backend = LoadSoundBackend(ctx);
    if (!backend) {
        return 1;
    }
    const std::unique_ptr<SoundSystem> devices = backend->NewSoundSystem();
    SoundSystem& system = *devices;
    const std::unique_ptr<WaveOutput> wave = backend->NewWaveOutput(system, SpeechSettings{});
    WaveOutput& output = *wave;
    ConsolePrompter prompter(ctx.out, Answer::Ok);
    ConsoleNotice notice(ctx.out);
    SoundPlayer player(PlayerKind::Bee, output, prompter);
    const bool soundOn = UserSoundOn(ctx.state);
    player.setSoundEnabled(soundOn);
    player.ChooseSoundDevice(system, notice, ctx.state);
    if (!soundOn) {
        ctx.out << "sound is switched off for the current user: nothing played\n";
        return 0;
    }
    if (player.noDevice()) {
        return 1;
    }
    if (!player.PlayWaveform(file)) {
        return 1;
    }
    OutputDeviceCaps caps;
    system.GetOutputCaps(static_cast<int>(player.chosenDevice()), caps);
    ctx.out << "played " << file.string() << " on device " << player.chosenDevice() << " ("
            << ForTerminal(caps.productName) << ")\n";
    return 0;
}

int Record(Context& ctx) {
    bool bad = false;
    if (ctx.args.size() != 1) {
        return ctx.Fail("usage: tavimo-admin sound record SECONDS");
    }
    ctx.args.insert(ctx.args.begin(), "--seconds");
    const auto seconds = ctx.TakeIntOption("--seconds", 1, 600, bad);
    if (bad || !seconds) {
        return 1;
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConsolePrompter prompter(ctx.out, Answer::Ok);
    const std::filesystem::path target = RecordedWavePath(ctx.state.DataFolder());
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
    const RecordingSettings settings = recorder.settings();
    // The recording ends by itself after the asked length, so the file holds exactly that.
    input.setFrameLimit(static_cast<std::int64_t>(*seconds) * settings.sampleRate);

    bool ended = false;
    recorder.setEndedHandler([&ended] { ended = true; });
    recorder.RecordButton();
    if (!recorder.recording()) {
        return 1;
    }
    // A device that stops delivering data must not keep the command waiting for ever.
    backend->RunEvents([&ended] { return ended; }, (*seconds + 10) * 1000);
    if (recorder.recording()) {
        recorder.RecordButton();
    }
    if (!recorder.savedPath()) {
        return 1;
    }
    ctx.out << "recorded " << recorder.savedPath()->string() << ": " << settings.sampleRate
            << " Hz, " << settings.bitsPerSample << " bits, " << settings.channels
            << (settings.channels == 1 ? " channel, " : " channels, ") << input.framesRecorded()
            << " frames\n";
    return 0;
}

// Speaks a word through the player's device, or writes its speech as a wave file in the
// recording format, ready to be linked to the word as its recording.
int Say(Context& ctx) {
    const bool uk = ctx.TakeFlag("--uk");
    const bool us = ctx.TakeFlag("--us");
    const auto wav = ctx.TakeOption("--wav");
    if (ctx.args.size() != 1 || ctx.args[0].empty() || (uk && us) || (wav && wav->empty())) {
        return ctx.Fail(LoadString(ids::kSayUsage));
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const std::string word = Utf8ToCp1252(ctx.args[0]);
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
    const std::unique_ptr<SoundSystem> devices = backend->NewSoundSystem();
    SoundSystem& system = *devices;
    const std::unique_ptr<WaveOutput> wave = backend->NewWaveOutput(system, speech);
    WaveOutput& output = *wave;
    ConsolePrompter prompter(ctx.out, Answer::Ok);
    ConsoleNotice notice(ctx.out);
    SoundPlayer player(PlayerKind::Bee, output, prompter);
    const bool soundOn = UserSoundOn(ctx.state);
    player.setSoundEnabled(soundOn);
    player.ChooseSoundDevice(system, notice, ctx.state);
    if (!soundOn) {
        ctx.out << "sound is switched off for the current user: nothing played\n";
        return 0;
    }
    if (player.noDevice()) {
        return 1;
    }
    if (!player.SpeakWord(word, englishUK)) {
        return ctx.Fail(LoadString(ids::kSayFailed));
    }
    ctx.out << "said " << ForTerminal(word) << " ("
            << LoadString(englishUK ? ids::kVoiceUK : ids::kVoiceUS) << ") on device "
            << player.chosenDevice() << '\n';
    return 0;
}

const Registrar kRegistrar{
    {"sound", "devices",
     "sound devices          list the output and input devices with their quality test", false,
     &Devices},
    {"sound", "play",
     "sound play FILE        play a wave file through the device the player chooses", false, &Play},
    {"sound", "record",
     "sound record SECONDS   record into mydata/newwave/recorded.wav as Tvmix.ini sets", true,
     &Record},
    {"sound", "say",
     "sound say WORD [--uk|--us] [--wav OUT]   speak a word (the current user's English unless "
     "told), or write its speech to OUT in Tvmix.ini's recording format",
     false, &Say},
};

}  // namespace
}  // namespace tavimo::admin
