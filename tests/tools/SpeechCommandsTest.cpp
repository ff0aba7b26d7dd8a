/*
 * Tests speech from two sides. A simulated bee is fed through standard input, and its log on
 * standard output shows when the word is spoken; the sound say command writes wave files whose
 * header and length are read back. The bee needs its settings, history, dictionary word and prompt
 * sounds on disk before the program starts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::RunAdmin;

// A silent wave file of 100 ms (8 kHz, 8 bits, mono).
void WriteSilence(const std::filesystem::path& path) {
    // A 44-byte header and 800 samples of one byte, which at 8000 a second last 0.1 s. Samples of
    // 8 bits are unsigned in a wave file, so silence is the middle value 0x80 and not 0.
    std::vector<std::uint8_t> b(44 + 800, 0x80);
    const auto put = [&](std::size_t at, std::string_view s) {
        std::copy(s.begin(), s.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // Writes the low n bytes of v, lowest first, as the wave format requires: 8000 is 0x1F40 and
    // becomes 40 1F 00 00.
    const auto le = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    put(0, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 844 - 8 = 836.
    le(4, 36 + 800, 4);
    put(8, "WAVEfmt ");
    le(16, 16, 4);
    // Format 1 is plain PCM, followed by one channel. With one byte per sample the byte rate
    // further down equals the sample rate.
    le(20, 1, 2);
    le(22, 1, 2);
    le(24, 8000, 4);
    le(28, 8000, 4);
    le(32, 1, 2);
    le(34, 8, 2);
    put(36, "data");
    le(40, 800, 4);
    test::WriteBytes(path, b);
}

// "!again" on standard input presses "say it again" while the answer box is open: the word's
// speech is heard a second time, as a sound line, and the next line is the answer.
TEST(AdminSpeech, BeeAgainLineSaysTheWordAgain) {
    test::DictionaryInstallation inst;
    StartupInfo& r = inst.info();
    r.SetText(rec::userName, 0, "Bo");
    r.SetNumber(rec::listSize, 0, 1);
    // Equal limits of 3 letters and a list of one word leave CAT, the only word added, as the word
    // to be asked.
    r.SetNumber(rec::minLetters, 0, 3);
    r.SetNumber(rec::maxLetters, 0, 3);
    r.SetNumber(rec::showTime, 0, 3);
    r.SetNumber(rec::inputDelay, 0, 2);
    r.SetNumber(rec::answerTime, 0, 5);
    r.SetNumber(rec::pauseTime, 0, 1);
    r.SetInt(rec::userSoundOn, 0, 1);
    r.SetInt(rec::englishUK, 0, 1);
    r.SetInt(rec::manualMode, 0, 1);
    r.SetInt(rec::continuousMode, 0, 1);
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    ASSERT_TRUE(CreateHistory(inst.state, 5, 0, false, inst.clock));
    inst.Add("CAT");
    for (const char* n : {"aplease.wav", "aenteran.wav", "asuccess.wav", "bsuccess.wav",
                          "csuccess.wav", "dsuccess.wav", "afailed1.wav", "afailed2.wav",
                          "afailed3.wav", "afailed4.wav", "nowordin.wav", "afollow.wav"}) {
        WriteSilence(inst.progdata(n));
    }
    // The first line asks for the repeat and the second is the answer; "cat" in small letters is
    // accepted for CAT.
    const auto run =
        RunAdmin(inst.folder.path(), {"bee", "--simulate", "--user", "0"}, "!again\ncat\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::size_t at = 0;
    int said = 0;
    while ((at = run.out.find(" sound speech:en-gb:CAT\n", at)) != std::string::npos) {
        ++said;
        // Moves past the start of the match just counted; otherwise find would return the same
        // place for ever.
        ++at;
    }
    EXPECT_EQ(said, 2) << run.out;
    const auto open = run.out.find(" answerbox open ");
    ASSERT_NE(open, std::string::npos);
    // Searching from the place where the answer box opens shows that a repeat came after it, so
    // two sayings before the box would not pass.
    EXPECT_NE(run.out.find(" sound speech:en-gb:CAT\n", open), std::string::npos);
    EXPECT_NE(run.out.find("You have spelt  CAT   correctly"), std::string::npos);
}

TEST(AdminSpeech, SayWritesTheWordInTheRecordingFormatInEitherVoice) {
    test::DictionaryInstallation inst;
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    std::vector<std::uint8_t> files[2];
    for (const bool uk : {true, false}) {
        const auto out = inst.folder / (uk ? "uk.wav" : "us.wav");
        const auto r = RunAdmin(inst.folder.path(), {"sound", "say", "colour", uk ? "--uk" : "--us",
                                                     "--wav", out.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto bytes = test::ReadBytes(out);
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        // The default recording format: 22,050 Hz, 8 bits, mono; between 0.3 and 1.5 s.
        EXPECT_EQ(bytes[22], 1);
        // The low two bytes of the sample rate, lowest first: 0x22 and 0x56 make 0x5622, which is
        // 22050.
        EXPECT_EQ(bytes[24] | bytes[25] << 8, 22050);
        EXPECT_EQ(bytes[34], 8);
        // One byte per sample makes 22050 bytes a second, so 0.3 s is 6615 bytes and 1.5 s is
        // 33075, each on top of the 44 header bytes.
        EXPECT_GT(bytes.size(), 44u + 22050 * 3 / 10);
        EXPECT_LT(bytes.size(), 44u + 22050 * 15 / 10);
        files[uk ? 0 : 1] = bytes;
    }
    // Identical files would mean that the choice of voice had no effect.
    EXPECT_NE(files[0], files[1]);

    // No word, two words, and both voices at once are each answered with the usage text and exit
    // code 2.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"sound", "say"},
          std::vector<std::string>{"sound", "say", "a", "b"},
          std::vector<std::string>{"sound", "say", "colour", "--uk", "--us"}}) {
        const auto r = RunAdmin(inst.folder.path(), bad);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("usage: tavimo-admin sound say "), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tavimo
