// The sound backend against a real sound server: a private one with a null sink whose monitor
// shows what was played, and a source over that monitor to record from. The NoDevice and
// Phonemes tests run with no server at all.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "support/DictionaryInstallation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

#include "QtSoundSystem.h"
#include "QtWaveInput.h"
#include "QtWaveOutput.h"
#include "SpeechSynthesizer.h"
#include "WaveFileWriter.h"
#include "insight/ErrorPatterns.h"
#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "settings/StartupInfoLayout.h"
#include "sound/DeviceQuality.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundRecorder.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

// Records the text and returns at once, ignoring the number, so that a test neither waits nor
// shows anything.
class NoNotice final : public TimedNotice {
  public:
    void Show(std::string_view text, int) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// A sine tone as a 16-bit wave file.
void WriteTone(const std::filesystem::path& path, int rate, int channels, double seconds,
               double hertz) {
    // The ASSERT macros return from this function only. A caller goes on after a failure here,
    // though the test is marked as failed.
    sound::WaveFileWriter writer;
    ASSERT_TRUE(writer.Open(
        path, {static_cast<std::uint32_t>(rate), 16, static_cast<std::uint16_t>(channels)}));
    const int frames = static_cast<int>(seconds * rate);
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        // The peak of 12000 is four times the level that Analyse calls loud and stays well inside
        // the 16-bit range.
        const double v = 12000 * std::sin(2 * std::numbers::pi * hertz * i / rate);
        for (int c = 0; c < channels; ++c) {
            // Every channel gets the same value, interleaved frame by frame, so the left channel
            // alone is enough to judge the sound later.
            samples.push_back(static_cast<std::int16_t>(std::lround(v)));
        }
    }
    ASSERT_TRUE(writer.Write(reinterpret_cast<const char*>(samples.data()),
                             samples.size() * sizeof(std::int16_t)));
    ASSERT_TRUE(writer.Close());
}

// Captures what reaches the null sink, as 48 kHz 16-bit stereo, into a file: a pipe would fill
// up while the player blocks this thread.
class SinkCapture {
  public:
    explicit SinkCapture(std::filesystem::path file) : m_file(std::move(file)) {
        // Must be set before start. The file is truncated when the process starts, so a capture
        // left by an earlier case under the same name does not count as new data.
        m_parec.setStandardOutputFile(QString::fromStdString(m_file.string()));
        // Raw output has no header, so the samples begin at byte 0, as Finish assumes.
        m_parec.start("parec", {"--raw", "--latency-msec=10", "-d", "nullsink.monitor",
                                "--format=s16le", "--rate=48000", "--channels=2"});
        m_parec.waitForStarted(5000);
        // The capture runs once data arrives (the fixture keeps a silent stream playing).
        QElapsedTimer clock;
        clock.start();
        std::error_code ec;
        // Waits at most 5 seconds for the first bytes. Playing before that could lose the
        // beginning of the sound. The error_code forms do not throw while the file is still
        // missing.
        while (clock.elapsed() < 5000 && (!std::filesystem::exists(m_file, ec) ||
                                          std::filesystem::file_size(m_file, ec) == 0)) {
            QThread::msleep(20);
        }
    }
    // The left channel of everything captured until now.
    std::vector<std::int16_t> Finish() {
        // Gives the end of the sound time to pass through the sink and into the file before the
        // capture is stopped.
        QThread::msleep(300);
        m_parec.terminate();
        // The process must have ended before the file is read, or its last part could be missing.
        m_parec.waitForFinished(5000);
        const auto bytes = test::ReadBytes(m_file);
        std::vector<std::int16_t> left;
        // A stereo frame is 4 bytes, the left sample first. The condition i + 4 <= size drops a
        // frame that was cut off at the end.
        for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            std::int16_t v;
            std::memcpy(&v, bytes.data() + i, 2);
            left.push_back(v);
        }
        return left;
    }

  private:
    std::filesystem::path m_file;
    QProcess m_parec;
};

struct Heard {
    double loudMs = 0;    // from the first to the last loud 10 ms window
    int loudWindows = 0;  // loud windows in between
    double hertz = 0;     // zero crossings / 2 per second inside the loud windows
};

Heard Analyse(const std::vector<std::int16_t>& s) {
    constexpr int kWindow = 480;
    std::vector<std::size_t> loud;
    for (std::size_t i = 0; i + kWindow <= s.size(); i += kWindow) {
        int peak = 0;
        for (std::size_t j = i; j < i + kWindow; ++j) {
            peak = std::max(peak, std::abs(static_cast<int>(s[j])));
        }
        if (peak > 3000) {
            loud.push_back(i);
        }
    }
    Heard h;
    if (loud.empty()) {
        return h;
    }
    const std::size_t from = loud.front();
    const std::size_t to = loud.back() + kWindow;
    h.loudMs = (to - from) / 48.0;
    h.loudWindows = static_cast<int>(loud.size());
    // The pitch is counted inside the loud windows only: a short underrun of a loaded machine
    // (silence in the sink) is not a wrong rate, and the window counts above judge wholeness.
    int crossings = 0;
    for (const std::size_t start : loud) {
        for (std::size_t i = std::max<std::size_t>(start, 1); i < start + kWindow; ++i) {
            crossings += (s[i - 1] < 0) != (s[i] < 0);
        }
    }
    h.hertz = crossings / 2.0 / (static_cast<double>(loud.size()) * kWindow / 48000);
    return h;
}

// The real output and a player of `kind` on it, with the device chosen for a learner whose
// sound is on.
struct RealPlayer {
    RealPlayer(sound::QtSoundSystem& system, PlayerKind kind)
        : output(system), player(kind, output, prompter) {
        player.ChooseSoundDevice(system, notice, true);
    }
    sound::QtWaveOutput output;
    test::ScriptedPrompter prompter;
    NoNotice notice;
    SoundPlayer player;
};

TEST(SoundBackend, ListsTheSinkAndTheMicrophoneWithWhatTheTestsNeed) {
    sound::QtSoundSystem system;
    ASSERT_GE(system.OutputDeviceCount(), 1);
    OutputDeviceCaps out;
    ASSERT_EQ(system.GetOutputCaps(0, out), DeviceQuery::Ok);
    EXPECT_EQ(out.productName, "NullSink");
    EXPECT_TRUE(PassesQualityTest(out));
    // Device numbers run from 0 to count - 1, so the count itself is the first invalid one.
    EXPECT_EQ(system.GetOutputCaps(system.OutputDeviceCount(), out), DeviceQuery::BadDeviceId);

    ASSERT_GE(system.InputDeviceCount(), 1);
    InputDeviceCaps in;
    ASSERT_EQ(system.GetInputCaps(0, in), DeviceQuery::Ok);
    EXPECT_EQ(in.productName, "NullMic");
    EXPECT_TRUE(AcceptsInputDevice(in));
}

TEST(SoundBackend, PlaysAWaveFileWholeBeforeReturning) {
    test::TempFolder dir;
    struct Case {
        int rate;
        int channels;
        double hertz;
    } cases[] = {{22050, 1, 1000}, {44100, 2, 500}};
    for (const Case& c : cases) {
        const auto file = dir / "tone.wav";
        WriteTone(file, c.rate, c.channels, 0.6, c.hertz);
        sound::QtSoundSystem system;
        RealPlayer real(system, PlayerKind::Bee);
        SoundPlayer& player = real.player;
        test::ScriptedPrompter& prompter = real.prompter;
        ASSERT_FALSE(player.noDevice());

        SinkCapture capture(dir / "sink.raw");
        ASSERT_TRUE(player.PlayWaveform(file));
        const Heard heard = Analyse(capture.Finish());
        EXPECT_TRUE(prompter.shown.empty());
        EXPECT_NEAR(heard.loudMs, 600, 40) << c.rate;
        EXPECT_GE(heard.loudWindows, 57) << c.rate;
        EXPECT_NEAR(heard.hertz, c.hertz, c.hertz * 0.05) << c.rate;
    }
}

// A word without a recording is spoken: the synthesised speech, in either voice, reaches the sink
// whole through the player, and its wave file in the recording format holds the same sound.
TEST(SoundBackend, SpeaksAWordThroughTheSinkAndIntoAWaveFile) {
    test::TempFolder dir;
    for (const bool uk : {true, false}) {
        SCOPED_TRACE(uk ? "en-gb" : "en-us");
        sound::WaveSamples speech;
        ASSERT_EQ(sound::SynthesizeSpeech("TOMATO", uk, SpeechSettings{}, speech),
                  SoundError::None);
        ASSERT_EQ(speech.channels, 1);
        const double speechMs = 1000.0 * static_cast<double>(speech.frames()) / speech.sampleRate;
        EXPECT_GT(speechMs, 350);
        EXPECT_LT(speechMs, 1500);

        sound::QtSoundSystem system;
        RealPlayer real(system, PlayerKind::Bee);
        SoundPlayer& player = real.player;
        test::ScriptedPrompter& prompter = real.prompter;
        ASSERT_FALSE(player.noDevice());
        SinkCapture capture(dir / "sink.raw");
        ASSERT_TRUE(player.SpeakWord("TOMATO", uk));
        const Heard heard = Analyse(capture.Finish());
        EXPECT_TRUE(prompter.shown.empty());
        // Speech has quiet stretches (its leading silence, stops between syllables).
        EXPECT_GT(heard.loudMs, speechMs * 0.5);
        EXPECT_LT(heard.loudMs, speechMs + 50);
        EXPECT_GE(heard.loudWindows, static_cast<int>(speechMs * 0.3 / 10));

        const RecordingSettings format;  // 22,050 Hz, 8 bits, mono
        ASSERT_TRUE(sound::WriteWaveSamples(dir / "tomato.wav", speech, format));
        sound::WaveSamples read;
        ASSERT_EQ(sound::ReadWaveFile(dir / "tomato.wav", read), SoundError::None);
        EXPECT_EQ(read.sampleRate, 22050);
        EXPECT_EQ(read.frames(), speech.frames());
        int peak = 0;
        for (const std::int16_t v : read.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        EXPECT_GT(peak, 3000);
    }
}

// The folder of the fixture's sound server, from PULSE_SERVER ("unix:RUN/native").
std::filesystem::path ServerFolder() {
    const std::string server = qEnvironmentVariable("PULSE_SERVER").toStdString();
    return std::filesystem::path(server.substr(server.find(':') + 1)).parent_path();
}

int Server(const char* action) {
    return QProcess::execute(TAVIMO_SOUND_SCRIPT,
                             {action, QString::fromStdString(ServerFolder().string())});
}

// Runs this thread's events for `ms`, as a window between sounds does.
void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The sound server goes away in the middle of a sound: the sound ends at once as failed, the
// bee's player says so once and goes on silent, and once a server is back a new player plays
// through it again, in the same process.
TEST(SoundBackend, AServerThatGoesAwayFailsTheSoundAndANewOneIsUsed) {
    test::TempFolder dir;
    WriteTone(dir / "long.wav", 22050, 1, 8.0, 440);
    WriteTone(dir / "short.wav", 22050, 1, 0.3, 440);
    sound::QtSoundSystem system;
    {
        RealPlayer real(system, PlayerKind::Bee);
        SoundPlayer& player = real.player;
        test::ScriptedPrompter& prompter = real.prompter;
        ASSERT_FALSE(player.noDevice());
        ASSERT_TRUE(player.PlayWaveform(dir / "short.wav"));
        QTimer::singleShot(500, [] { Server("stop"); });
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(player.PlayWaveform(dir / "long.wav"));
        EXPECT_LT(clock.elapsed(), 7000);
        EXPECT_EQ(prompter.Texts(),
                  std::vector<std::string>{SoundErrorText(SoundError::DeviceFailed)});
        EXPECT_FALSE(player.soundEnabled());
        // Silent from now on: nothing waits on the dead device.
        clock.restart();
        EXPECT_TRUE(player.PlayWaveform(dir / "long.wav"));
        EXPECT_LT(clock.elapsed(), 1000);
    }
    ASSERT_EQ(Server("start"), 0);
    // The sound system connects again a few seconds after it lost its server.
    RunEventsFor(4500);
    RealPlayer real(system, PlayerKind::Bee);
    SoundPlayer& player = real.player;
    test::ScriptedPrompter& prompter = real.prompter;
    SinkCapture capture(dir / "sink.raw");
    EXPECT_TRUE(player.PlayWaveform(dir / "short.wav"));
    EXPECT_GE(Analyse(capture.Finish()).loudWindows, 25);
    EXPECT_TRUE(prompter.shown.empty());
}

// A sink that stops taking sound (suspended while a sound plays) ends that sound as failed after
// a few seconds rather than hanging the program.
TEST(SoundBackend, ASinkThatStopsTakingSoundDoesNotHang) {
    test::TempFolder dir;
    WriteTone(dir / "tone.wav", 22050, 1, 2.0, 440);
    sound::QtSoundSystem system;
    RealPlayer real(system, PlayerKind::Browse);
    SoundPlayer& player = real.player;
    ASSERT_FALSE(player.noDevice());
    ASSERT_EQ(QProcess::execute("pactl", {"suspend-sink", "nullsink", "1"}), 0);
    QElapsedTimer clock;
    clock.start();
    const bool played = player.PlayWaveform(dir / "tone.wav");
    const qint64 took = clock.elapsed();
    QProcess::execute("pactl", {"suspend-sink", "nullsink", "0"});
    EXPECT_FALSE(played);
    EXPECT_LT(took, 15000);
    EXPECT_FALSE(player.soundEnabled());
}

TEST(SoundBackend, OpenTellsMissingAndUnreadableFiles) {
    test::TempFolder dir;
    test::WriteText(dir / "notes.wav", "not a sound");
    sound::QtSoundSystem system;
    sound::QtWaveOutput output(system);
    std::uint32_t id = 0;
    EXPECT_EQ(output.Open(dir / "missing.wav", id), SoundError::FileNotFound);
    // The name ends in .wav but the content is text, so the content must decide, and the error
    // differs from that of a missing file.
    EXPECT_EQ(output.Open(dir / "notes.wav", id), SoundError::BadFile);
    // Neither Open succeeded, so there is no open sound to route.
    EXPECT_EQ(output.Route(1, 0), SoundError::NotOpen);
}

// Reads a little-endian number, as RIFF files store it: the bytes 34, 86, 0, 0 give 34 + 86 * 256
// = 22050. There is no range check, so at + 3 must lie inside the buffer.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is made unsigned before the shift, since a value of 128 or more shifted by 24
    // would not fit in an int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(SoundBackend, RecordsFromTheMonitorInTheSettingsOfTheSettingsFile) {
    test::TempFolder dir;
    const auto target = dir / "recorded.wav";
    const RecordingSettings cases[] = {{22050, 8, 1}, {44100, 16, 2}, {11025, 16, 1}};
    for (const RecordingSettings& s : cases) {
        SettingsFile settings(dir / "Tvmix.ini");
        // Must come before ChooseInputDevice, which is given this settings file.
        ASSERT_TRUE(WriteRecordingSettings(settings, s));
        sound::QtSoundSystem system;
        sound::QtWaveInput input(system);
        test::ScriptedPrompter prompter;
        SoundRecorder recorder(input, prompter, target);
        recorder.ChooseInputDevice(system, settings);
        ASSERT_TRUE(recorder.canRecord());
        // Half a second of frames, after which the recording ends by itself. The division drops a
        // remainder: 11025 / 2 is 5512.
        input.setFrameLimit(s.sampleRate / 2);

        QEventLoop loop;
        // Set before the button is pressed, so the end of the recording cannot go unnoticed and
        // leave the loop running.
        recorder.setEndedHandler([&] { loop.quit(); });
        recorder.RecordButton();
        ASSERT_TRUE(recorder.recording()) << testing::PrintToString(prompter.Texts());
        // Stops the loop after 15 seconds if the recording never ends. recording() is then still
        // true, and the check after the loop reports it. With loop as its context, the timer does
        // nothing once the loop is gone.
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_FALSE(recorder.recording()) << "the recording did not end by itself";
        ASSERT_EQ(recorder.savedPath(), target);

        // Each recording replaces the last one: the header is this one's.
        const auto bytes = test::ReadBytes(target);
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
        // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
        EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
        std::size_t at = 12;
        bool sawFormat = false;
        bool sawData = false;
        // Walks the chunks after the 12-byte RIFF header. Each has a 4-byte name, a 4-byte size
        // and its content; unknown chunks are stepped over, so their presence would not fail the
        // test.
        while (at + 8 <= bytes.size()) {
            const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
            const std::uint32_t size = U32(bytes, at + 4);
            if (id == "fmt ") {
                sawFormat = true;
                EXPECT_EQ(U16(bytes, at + 8), 1);  // PCM
                EXPECT_EQ(U16(bytes, at + 10), s.channels);
                EXPECT_EQ(U32(bytes, at + 12), s.sampleRate);
                EXPECT_EQ(U32(bytes, at + 16), s.avgBytesPerSec());
                EXPECT_EQ(U16(bytes, at + 20), s.blockAlign());
                EXPECT_EQ(U16(bytes, at + 22), s.bitsPerSample);
            } else if (id == "data") {
                sawData = true;
                // For the three cases: 11025 * 1 = 11025, 22050 * 4 = 88200 and 5512 * 2 = 11024
                // bytes.
                EXPECT_EQ(size, s.sampleRate / 2 * s.blockAlign());
                // The data must be the last chunk. Chunks are padded to an even length, so the
                // 11025 bytes of the first case are followed by one more byte that the size does
                // not count.
                EXPECT_EQ(at + 8 + size + (size & 1), bytes.size());
            }
            at += 8 + size + (size & 1);
        }
        EXPECT_TRUE(sawFormat && sawData);
        EXPECT_TRUE(prompter.shown.empty());
    }
}

// Needs an environment in which Qt finds no sound device, which the first two checks confirm.
TEST(NoDevice, PlayerTellsOnlyWithTheSoundSwitchOnAndStaysSilent) {
    sound::QtSoundSystem system;
    EXPECT_EQ(system.OutputDeviceCount(), 0);
    EXPECT_EQ(system.InputDeviceCount(), 0);
    test::TempFolder dir;
    WriteTone(dir / "tone.wav", 22050, 1, 0.2, 440);
    for (const bool soundOn : {true, false}) {
        sound::QtWaveOutput output(system);
        test::ScriptedPrompter prompter;
        NoNotice notice;
        SoundPlayer player(PlayerKind::Editor, output, prompter);
        player.ChooseSoundDevice(system, notice, soundOn);
        EXPECT_TRUE(player.noDevice());
        // Without a device the player still reports success, so its callers carry on as if the
        // sound had been played.
        EXPECT_TRUE(player.PlayWaveform(dir / "tone.wav"));
        EXPECT_TRUE(notice.shown.empty());
        if (soundOn) {
            EXPECT_EQ(
                prompter.Texts(),
                std::vector<std::string>{
                    "Sorry, I cannot recognize your sound card. \r\n I must disable the sound"});
        } else {
            EXPECT_TRUE(prompter.shown.empty());
        }
    }
}

struct AdminRun {
    // Stays -1 when the program had to be killed or crashed, so it cannot be mistaken for an exit
    // code of 0 or 1.
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the admin program on the given installation and waits for it to end. It is a separate
// process, so it sees only what the test has written to disk.
AdminRun Admin(const std::filesystem::path& install, const QStringList& args,
               const QByteArray& input = {}) {
    QProcess p;
    p.start(TAVIMO_ADMIN_PATH,
            QStringList{"--install", QString::fromStdString(install.string())} + args);
    p.write(input);
    // Closing comes after the input has been written. The program then reads end of file instead
    // of waiting for more.
    p.closeWriteChannel();
    AdminRun r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        // The killed process must be gone before p is destroyed.
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// Changes the switch directly in the saved record, so the record must exist: the tests run "record
// init" first.
void SetSoundSwitch(const std::filesystem::path& install, bool on) {
    auto record = test::ReadBytes(install / "progdata" / "tvminf32.cfg");
    // The offsets below are valid only for a record of exactly this size.
    ASSERT_EQ(record.size(), rec::kRecordSize);
    record[rec::userSoundOn.offset] = on ? 1 : 0;
    // The field takes two bytes, low byte first, so the high byte is cleared as well.
    record[rec::userSoundOn.offset + 1] = 0;
    test::WriteBytes(install / "progdata" / "tvminf32.cfg", record);
}

// A relative name that the current directory does not have is the installation's file.
TEST(SoundBackend, AdminPlaysARelativeFileOfTheInstallation) {
    test::TempFolder install;
    std::filesystem::create_directories(install / "progdata");
    ASSERT_EQ(Admin(install.path(), {"record", "init"}).code, 0);
    SetSoundSwitch(install.path(), true);
    WriteTone(install / "progdata" / "tone.wav", 22050, 1, 0.2, 440);
    const AdminRun play = Admin(install.path(), {"sound", "play", "progdata/tone.wav"});
    EXPECT_EQ(play.code, 0) << play.err;
    EXPECT_NE(play.out.find("played " + (install / "progdata" / "tone.wav").string() + " on "),
              std::string::npos)
        << play.out;
    // A file found in neither place ends the command with 1.
    EXPECT_EQ(Admin(install.path(), {"sound", "play", "progdata/none.wav"}).code, 1);
}

// A bee in real time: each phase lasts as long as the learner's settings say, measured on the
// clock, and the answer typed when the box opens is marked.
TEST(SoundBackend, AdminBeeRunsInRealTime) {
    test::DictionaryInstallation inst;
    inst.MakeQuickLearner(0, 1, 3);
    // The learner and the history are saved to files because the bee runs in another process,
    // which cannot see inst.state.
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    ASSERT_TRUE(CreateHistory(inst.state, 5, 0, false, inst.clock));
    inst.Add("CAT");
    // The answer is supplied before the bee starts and waits in the input until the box opens. It
    // is in lower case, yet CAT must be marked correct.
    const AdminRun bee = Admin(inst.folder.path(), {"bee", "--user", "0"}, "cat\n");
    ASSERT_EQ(bee.code, 0) << bee.err;
    EXPECT_NE(bee.out.find("You have spelt  CAT   correctly"), std::string::npos) << bee.out;
    // "T_MS KIND TEXT" lines: the word is shown for its three seconds before it is memorised,
    // and the answer box opens two seconds after that.
    const auto at = [&bee](const std::string& kindAndText) -> long {
        const auto end = bee.out.find(" " + kindAndText);
        if (end == std::string::npos) {
            return -1;
        }
        const auto start = bee.out.rfind('\n', end);
        return std::stol(bee.out.substr(start == std::string::npos ? 0 : start + 1));
    };
    // The line end is part of the search, so a longer text that merely begins the same way does
    // not match. The answer box line is searched without it.
    const long shown = at("display CAT\n");
    const long memorise = at("display Now memorise\n");
    const long box = at("answerbox open ");
    ASSERT_GE(shown, 0) << bee.out;
    // A missing later line gives -1 and so a negative difference, which fails the lower limit. The
    // upper limits allow 1.5 seconds for a slow machine.
    EXPECT_GE(memorise - shown, 3000) << bee.out;
    EXPECT_LT(memorise - shown, 4500) << bee.out;
    EXPECT_GE(box - memorise, 2000) << bee.out;
    EXPECT_LT(box - memorise, 3500) << bee.out;
}

TEST(NoDevice, AdminCommandsSayWhyAndEnd) {
    test::TempFolder install;
    std::filesystem::create_directories(install / "progdata");
    ASSERT_EQ(Admin(install.path(), {"record", "init"}).code, 0);
    WriteTone(install / "tone.wav", 22050, 1, 0.2, 440);
    // The player's text has \r\n at this place, while the program's output is expected with \n
    // alone.
    const std::string sorry =
        "Sorry, I cannot recognize your sound card. \n I must disable the sound";

    SetSoundSwitch(install.path(), true);
    AdminRun play = Admin(install.path(), {"sound", "play", "tone.wav"});
    EXPECT_EQ(play.code, 1);
    EXPECT_NE(play.out.find(sorry), std::string::npos) << play.out;

    // Nothing played: not what was asked, so a failure with its reason.
    SetSoundSwitch(install.path(), false);
    play = Admin(install.path(), {"sound", "play", "tone.wav"});
    EXPECT_EQ(play.code, 1);
    // With the switch off, the sound card is not to be mentioned: the reason is the setting, and
    // it goes to the error output.
    EXPECT_EQ(play.out.find("Sorry"), std::string::npos) << play.out;
    EXPECT_NE(play.err.find("sound is switched off for the current user: nothing played"),
              std::string::npos)
        << play.err;

    const AdminRun record = Admin(install.path(), {"sound", "record", "1"});
    EXPECT_EQ(record.code, 1);
    EXPECT_NE(record.out.find("Your default input device cannot record - select another."),
              std::string::npos)
        << record.out;
    // A recording that could not start must not leave a file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(install / "mydata" / "newwave" / "recorded.wav"));
}

// The phonemes of words need no sound device. What the error patterns read from them: whether
// the U after G is sounded (GUESS, DISTINGUISH, ARGUE), the W of ANSWER, an opening H (HOUR,
// HOUSE) and HERB, whose H the U.K. voice says and the U.S. voice does not. The voices
// alternate, so that a voice left over from the call before shows.
TEST(Phonemes, TellWhichLettersTheVoiceSounds) {
    struct Spoken {
        const char* word;
        bool uk;
        const char* has;    // a piece the phonemes hold
        const char* lacks;  // a piece they do not hold, or null
    };
    const Spoken cases[] = {
        {"GUESS", true, "g'E", "gw"},
        {"DISTINGUISH", false, "gw", "gj"},
        {"ARGUE", true, "gju", "gw"},
        {"ANSWER", false, "ns", "w"},
        {"HOUR", true, "aU", "h"},
        {"HOUSE", false, "h'aU", nullptr},
        {"HERB", true, "h'3", nullptr},
        {"HERB", false, "'3", "h"},
        {"HERB", true, "h'3", nullptr},
        {"FIANC\xC9", false, "s'eI", nullptr},  // code page 1252, given to the library as UTF-8
    };
    for (const Spoken& c : cases) {
        const std::string spoken = sound::WordPhonemes(c.word, c.uk);
        SCOPED_TRACE(std::string(c.word) + (c.uk ? " en-gb: " : " en-us: ") + spoken);
        EXPECT_NE(spoken.find(c.has), std::string::npos);
        if (c.lacks != nullptr) {
            EXPECT_EQ(spoken.find(c.lacks), std::string::npos);
        }
    }
    EXPECT_EQ(sound::WordPhonemes("", true), "");
}

// The module's phoneme source as the error patterns use it.
class VoicePhonemes final : public PhonemeSource {
  public:
    explicit VoicePhonemes(bool uk) : m_uk(uk) {}
    std::string Phonemes(std::string_view word) override { return sound::WordPhonemes(word, m_uk); }

  private:
    bool m_uk;
};

TEST(Phonemes, DecideTheSilentLettersOfTheErrorPatterns) {
    struct Case {
        const char* right;
        const char* answer;
        bool uk;
        bool silent;
    };
    const Case cases[] = {
        {"GUESS", "GESS", true, true},
        {"GUITAR", "GITAR", false, true},
        {"DISTINGUISHING", "DISTINGISHING", true, false},
        {"LANGUAGE", "LANGAGE", false, false},
        {"HOUR", "OUR", true, true},
        {"HOUSE", "OUSE", false, false},
        {"HERB", "ERB", true, false},
        {"HERB", "ERB", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.right) + " / " + c.answer + (c.uk ? " en-gb" : " en-us"));
        VoicePhonemes phonemes(c.uk);
        const std::vector<ErrorPattern> found = FindErrorPatterns(c.right, c.answer, &phonemes);
        EXPECT_EQ(found, c.silent ? std::vector<ErrorPattern>{ErrorPattern::SilentLetter}
                                  : std::vector<ErrorPattern>{});
    }
}

// The library is not thread-safe: phonemes and speech asked for from several threads at once
// share the synthesis's lock, and each gets its own word's result.
TEST(Phonemes, ShareTheSpeechLockWithTheSynthesis) {
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 30; ++i) {
                const bool uk = (t + i) % 2 == 0;
                if (t % 2 == 0) {
                    const std::string herb = sound::WordPhonemes("HERB", uk);
                    wrong += (herb.find('h') != std::string::npos) != uk ? 1 : 0;
                } else {
                    sound::WaveSamples speech;
                    wrong += sound::SynthesizeSpeech("TOMATO", uk, SpeechSettings{}, speech) !=
                                     SoundError::None
                                 ? 1
                                 : 0;
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace tavimo

int main(int argc, char** argv) {
    // Must exist before any test runs, because the processes, timers and event loops used here
    // depend on it. No window is opened, so the core application is enough.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
