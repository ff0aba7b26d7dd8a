/*
 * Checks the 6664-byte startup record from its raw bytes up to the code that creates, reads, saves
 * and vets it on disk. The record lives in AppState, and the file functions move it to and from
 * progdata/tvminf32.cfg under an installation folder. Raw-offset helpers check the disk layout
 * independently of the accessors, so a field that moves is caught even if reading and writing
 * still agree. Later tests need no folder and work on a fresh in-memory record: the current user
 * slot, block copies and the choice of English spelling.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/AppState.h"
#include "app/StartupSequence.h"
#include "platform/SystemFile.h"
#include "settings/LanguageVariant.h"
#include "settings/StartupInfoFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Text at an absolute offset of a raw record image, read independently of the accessors.
std::string TextAt(const std::vector<std::uint8_t>& b, std::size_t offset) {
    // Reads up to the first zero byte, so the field at the offset must be terminated inside the
    // image; the vector itself adds no terminator.
    return std::string(reinterpret_cast<const char*>(b.data() + offset));
}
// Low byte first; the cast restores the sign, so bytes FF FF give -1 and 01 00 give 1. The offset
// must leave two bytes in the image.
int I16At(const std::vector<std::uint8_t>& b, std::size_t o) {
    return static_cast<std::int16_t>(b[o] | (b[o + 1] << 8));
}
// Four bytes, lowest first: 01 00 00 00 gives 1.
int I32At(const std::vector<std::uint8_t>& b, std::size_t o) {
    return static_cast<std::int32_t>(b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (b[o + 3] << 24));
}

// GoogleTest builds a new fixture object for each test, so no record, folder or scripted answer
// carries over from one test to the next.
class RecordFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With true the folder later passes CheckDictionaryFile; the folder made with false
        // further down gets code 2 from it.
        test::MakeInstallationFolders(dir.path(), true);
        state.setCurrentDirectory(dir.path());
    }
    TempFolder dir;
    AppState state;
    test::ScriptedPrompter prompter;
};

// Pins the layout with literal offsets. These numbers are the file format: changing one here to
// suit a moved field would mean that records already saved are read wrongly.
TEST_F(RecordFileTest, NewRecordHoldsTheDefaultsAtTheirOffsets) {
    ASSERT_TRUE(CreateStartupInfoFile(state, prompter));
    const auto b = ReadBytes(dir / "progdata/tvminf32.cfg");
    ASSERT_EQ(b.size(), 6664u);

    EXPECT_EQ(TextAt(b, 0), "Main Dictionary");
    // Names stand 27 bytes apart, so entry 23 starts at 621 and entry 63 at 1701, ending at 1728,
    // just before the 16-bit fields.
    EXPECT_EQ(TextAt(b, 23 * 27), "7 year old - with sound");
    EXPECT_EQ(TextAt(b, 13 * 27), "Free");
    EXPECT_EQ(TextAt(b, 63 * 27), "Free");
    EXPECT_EQ(I16At(b, 1730), 0);  // startupUser
    EXPECT_EQ(I16At(b, 1732), 1);  // dictionaryOpened
    EXPECT_EQ(TextAt(b, 1777), "C:");
    EXPECT_EQ(TextAt(b, 2291), dir.path().string());
    EXPECT_EQ(TextAt(b, 2548), dir.path().string());
    // Unlike the two folders above, the wave folder is stored with a trailing slash.
    EXPECT_EQ(TextAt(b, 2034), (dir.path() / "waveform").string() + "/");
    EXPECT_EQ(I32At(b, 3892), 1);  // lastUserStarts
    // Up to 3936 each field is its own array of ten, stepped by the field's width; from there on
    // settings are grouped in blocks per slot. The blocks abut: 3936 + 10 * 68 = 4616, where the
    // passwords start, and 4616 + 10 * 11 = 4726, where the list blocks start.
    for (int s = 0; s < 10; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(I16At(b, 2806 + 2 * s), 1);  // userSoundOn
        EXPECT_EQ(TextAt(b, 2844 + 15 * s), "90");
        EXPECT_EQ(TextAt(b, 2994 + 15 * s), "20");
        EXPECT_EQ(TextAt(b, 3144 + 31 * s), "Free  slot");
        EXPECT_EQ(TextAt(b, 3525 + 31 * s), "AARDVARK");
        EXPECT_EQ(I32At(b, 3852 + 4 * s), 1);  // promotionSounds
        EXPECT_EQ(I16At(b, 3896 + 2 * s), 1);  // beeLanguage
        EXPECT_EQ(I16At(b, 3916 + 2 * s), 0);  // currentCategory
        const std::size_t d = 3936 + 68 * s;
        EXPECT_EQ(TextAt(b, d), "3");
        EXPECT_EQ(TextAt(b, d + 15), "2");
        EXPECT_EQ(TextAt(b, d + 30), "60");
        EXPECT_EQ(TextAt(b, d + 45), "1");
        EXPECT_EQ(I16At(b, d + 60), 1);
        EXPECT_EQ(I16At(b, d + 62), 0);
        EXPECT_EQ(I32At(b, d + 64), 0);
        const std::size_t l = 4726 + 80 * s;
        EXPECT_EQ(TextAt(b, l), "4");
        EXPECT_EQ(TextAt(b, l + 15), "6");
        EXPECT_EQ(TextAt(b, l + 30), "6");
        EXPECT_EQ(TextAt(b, l + 45), "A");
        EXPECT_EQ(TextAt(b, l + 60), "C?M");
        EXPECT_EQ(I16At(b, l + 72), 0);
        EXPECT_EQ(I16At(b, l + 78), 1);  // randomWords
        const std::size_t o = 5526 + 22 * s;
        // Eleven 16-bit flags in disk order fill the 22-byte block, so the order of this table
        // matters as much as its values.
        const int options[11] = {0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 1};
        for (int k = 0; k < 11; ++k) {
            EXPECT_EQ(I16At(b, o + 2 * k), options[k]) << "option flag " << k;
        }
        const std::size_t n = 5746 + 82 * s;
        EXPECT_EQ(I16At(b, n), 0);
        EXPECT_EQ(I16At(b, n + 2), 1);  // rippleMode
        EXPECT_EQ(I16At(b, n + 4), 0);
        EXPECT_EQ(TextAt(b, n + 6), "1");
        EXPECT_EQ(TextAt(b, n + 21), "360");
        EXPECT_EQ(TextAt(b, n + 36), "2");
        EXPECT_EQ(TextAt(b, n + 51), "360");
        EXPECT_EQ(TextAt(b, n + 66), "1");
        EXPECT_EQ(TextAt(b, 4616 + 11 * s), "");  // password
    }
    // The last slot block ends at 5746 + 10 * 82 = 6566; the remaining 98 bytes must be zero in a
    // new record.
    for (std::size_t r = 6566; r < 6664; ++r) {
        EXPECT_EQ(b[r], 0) << r;
    }
}

TEST_F(RecordFileTest, WithoutACurrentDirectoryTheFoldersFallBack) {
    // An empty path stands for no current directory. Both fields then get the same fixed folder,
    // with no waveform part added.
    state.setCurrentDirectory({});
    ASSERT_TRUE(MakeDefaultStartupInfo(state));
    const StartupInfo& info = *state.GetStartupInfo();
    EXPECT_EQ(info.Text(rec::installFolder), "C:\\TVMFILES");
    EXPECT_EQ(info.Text(rec::waveFolder), "C:\\TVMFILES");
}

TEST_F(RecordFileTest, ReservedBytesSurviveReadAndSave) {
    std::vector<std::uint8_t> image(6664);
    for (std::size_t i = 0; i < image.size(); ++i) {
        // Since 7 and 256 share no factor, any 256 neighbouring bytes all differ, so a byte that
        // is shifted, cleared or swapped with a near neighbour shows up in the comparison.
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    // A readable install folder, so the save goes back to the same file.
    const std::string folder = dir.path().string();
    // The whole 257-byte field is cleared before the copy so that the path ends in a zero;
    // otherwise pattern bytes would run on after it.
    std::memset(image.data() + 2291, 0, 257);
    std::memcpy(image.data() + 2291, folder.data(), folder.size());
    test::WriteBytes(dir / "progdata/tvminf32.cfg", image);

    ASSERT_EQ(ReadStartupInfo(state, dir.path()), 1);
    ASSERT_TRUE(SaveStartupInfo(state));
    EXPECT_EQ(ReadBytes(dir / "progdata/tvminf32.cfg"), image);
}

// A short record is reported, not taken as whole, and never saved over: that would write the
// missing part as zeros over every learner's names and settings.
TEST_F(RecordFileTest, ShortFileIsReportedAndNeverSavedOver) {
    // This name lies beyond the first 3000 bytes, so it shows whether the short read leaves the
    // rest of the record in memory alone.
    StartupInfo* info = state.GetStartupInfo();
    info->SetText(rec::userName, 9, "Zoe");
    const std::vector<std::uint8_t> cut(3000, 'x');
    test::WriteBytes(dir / "progdata/tvminf32.cfg", cut);
    ASSERT_EQ(ReadStartupInfo(state, dir.path()), kRecordShort);
    // 6664 - 3000 = 3664 bytes are missing.
    EXPECT_EQ(state.recordShortBy(), 3664u);
    EXPECT_EQ(info->bytes()[2999], 'x');
    EXPECT_EQ(info->Text(rec::userName, 9), "Zoe");
    EXPECT_NE(ShortRecordText(state, dir.path()).find("3000 of 6664 bytes"), std::string::npos);
    // The short read filled this field with x, as offset 2291 is below 3000. Restoring a usable
    // folder ensures that the refusal to save comes from the short read and not from a bad path.
    info->SetText(rec::installFolder, 0, dir.path().string());
    EXPECT_FALSE(SaveStartupInfo(state));
    EXPECT_EQ(ReadBytes(dir / "progdata/tvminf32.cfg"), cut);
    test::ScriptedPrompter told;
    // Exit takes the same refusal: it returns false, shows one message and leaves the cut file as
    // it was.
    EXPECT_FALSE(RunExit(state, told));
    ASSERT_EQ(told.shown.size(), 1u);
    EXPECT_NE(told.shown[0].text.find("has not been saved"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "progdata/tvminf32.cfg"), cut);
}

TEST_F(RecordFileTest, ReadFailures) {
    EXPECT_EQ(ReadStartupInfo(state, dir.path()), 4);  // missing
    test::WriteBytes(dir / "progdata/tvminf32.cfg", {});
    EXPECT_EQ(ReadStartupInfo(state, dir.path()), 4);  // empty
    AppState noMemory;
    // From here GetStartupInfo returns null, so callers must test the pointer; the file functions
    // report failure through their own return values.
    noMemory.FailRecordAllocation();
    EXPECT_EQ(noMemory.GetStartupInfo(), nullptr);
    EXPECT_EQ(ReadStartupInfo(noMemory, dir.path()), 8);
    EXPECT_FALSE(MakeDefaultStartupInfo(noMemory));
    EXPECT_EQ(WriteStartupInfo(noMemory, true), 0);
}

TEST_F(RecordFileTest, FailedSaveLeavesTheOldRecordWhole) {
    ASSERT_TRUE(CreateStartupInfoFile(state, prompter));
    const auto before = ReadBytes(dir / "progdata/tvminf32.cfg");
    state.GetStartupInfo()->SetText(rec::userName, 0, "Changed");
    // Counts directory entries, so a leftover temporary file is noticed whatever its name.
    const auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(dir / "progdata"),
                             std::filesystem::directory_iterator{});
    };
    const auto files = entries();
    // A full disk at the temporary file's write, then at its sync.
    for (int n = 1; n <= 2; ++n) {
        int seen = 0;
        // The hook returns an errno value, or 0 to let the step go on. With n = 2 the first event
        // passes and the second fails with ENOSPC.
        SetWriteHookForTesting([&](WriteEvent) { return ++seen == n ? ENOSPC : 0; });
        EXPECT_FALSE(SaveStartupInfo(state));
        // The hook refers to seen and n, so it must be removed before this round of the loop ends.
        SetWriteHookForTesting(nullptr);
        EXPECT_EQ(ReadBytes(dir / "progdata/tvminf32.cfg"), before);
        EXPECT_EQ(entries(), files);  // no temporary file left
    }
    // The same state saves normally once the hook is gone, so a failed save does not block later
    // ones as a short read does.
    EXPECT_TRUE(SaveStartupInfo(state));
    EXPECT_EQ(ReadBytes(dir / "progdata/tvminf32.cfg").size(), 6664u);
}

TEST_F(RecordFileTest, SaveFailsWhenTheInstallFolderIsGone) {
    ASSERT_TRUE(MakeDefaultStartupInfo(state));
    // Saving follows the folder held in the record, not the current directory, which still exists
    // here.
    state.GetStartupInfo()->SetText(rec::installFolder, 0, (dir / "elsewhere").string());
    EXPECT_FALSE(SaveStartupInfo(state));
}

TEST_F(RecordFileTest, BrowseWordIsCutToThirtyCharacters) {
    StartupInfo& info = *state.GetStartupInfo();
    // The neighbour is filled first: 31 letters plus a terminator would need 32 bytes in a 31-byte
    // slot and would wipe the first letter of slot 4.
    info.SetText(rec::browseWord, 4, "AARDVARK");
    info.SetText(rec::browseWord, 3, std::string(31, 'W'));
    EXPECT_EQ(info.Text(rec::browseWord, 3), std::string(30, 'W'));
    EXPECT_EQ(info.Text(rec::browseWord, 4), "AARDVARK");
}

TEST_F(RecordFileTest, CheckRecordFileCodes) {
    EXPECT_EQ(CheckStartupInfoFile(dir.path()), 2);
    EXPECT_EQ(CheckStartupInfoFile(dir / "nowhere"), 3);
    // A file of zeros gets code 0, so the check does not judge the contents.
    test::WriteBytes(dir / "progdata/tvminf32.cfg", std::vector<std::uint8_t>(6664));
    EXPECT_EQ(CheckStartupInfoFile(dir.path()), 0);
    // The file must go first, because a directory cannot be created under a name already in use.
    std::filesystem::remove(dir / "progdata/tvminf32.cfg");
    std::filesystem::create_directory(dir / "progdata/tvminf32.cfg");
    EXPECT_EQ(CheckStartupInfoFile(dir.path()), 5);
}

TEST_F(RecordFileTest, CheckDictionaryCopiesTheFolderIntoTheRecord) {
    ASSERT_TRUE(MakeDefaultStartupInfo(state));
    StartupInfo& info = *state.GetStartupInfo();
    info.SetText(rec::installFolder, 0, "old");
    // An empty folder gives 10, the same code as a state without a record below.
    EXPECT_EQ(CheckDictionaryFile(state, {}), 10);
    EXPECT_EQ(CheckDictionaryFile(state, dir.path()), 0);
    EXPECT_EQ(info.Text(rec::installFolder), dir.path().string());
    EXPECT_EQ(info.Text(rec::dataFolder), dir.path().string());

    TempFolder other;
    test::MakeInstallationFolders(other.path(), false);
    EXPECT_EQ(CheckDictionaryFile(state, other.path()), 2);
    // A failed check leaves the folders from the last successful one in place.
    EXPECT_EQ(info.Text(rec::dataFolder), dir.path().string());

    AppState noRecord;
    noRecord.FailRecordAllocation();
    EXPECT_EQ(CheckDictionaryFile(noRecord, dir.path()), 10);
}

TEST(CurrentUser, OnlySlotsZeroToNineAreAccepted) {
    AppState state;
    EXPECT_TRUE(state.SetCurrentUser(9));
    EXPECT_FALSE(state.SetCurrentUser(10));
    EXPECT_FALSE(state.SetCurrentUser(-1));
    // Refused values leave the earlier choice of 9 untouched.
    EXPECT_EQ(state.GetCurrentUser(), 9);
}

TEST(StartupInfoBlocks, CopyOutAndBackTouchesOnlyThatSlot) {
    AppState state;
    StartupInfo& info = *state.GetStartupInfo();
    ListSetup setup = info.GetListSetup(2);
    // The block holds one slot's settings, so its fields are addressed with index 0; nothing
    // reaches slot 2 until SetListSetup.
    setup.SetText(rec::listSize, 0, "12");
    setup.SetInt(rec::oneLetter, 0, 1);
    info.SetListSetup(2, setup);
    EXPECT_EQ(info.Number(rec::listSize, 2), 12);
    EXPECT_EQ(info.Int(rec::oneLetter, 2), 1);
    EXPECT_EQ(info.Number(rec::listSize, 1), 0);
    EXPECT_EQ(info.Number(rec::listSize, 3), 0);
    // Slot 2 starts at 4726 + 160 = 4886 and the list size 30 bytes in, at 4916, where the first
    // character of "12" is stored.
    EXPECT_EQ(info.bytes()[4726 + 80 * 2 + 30], '1');
}

TEST(LanguageVariant, FirstChoiceFollowsSlotZeroAndAppliesToAllSlots) {
    AppState state;
    StartupInfo& info = *state.GetStartupInfo();
    EXPECT_FALSE(InitialVariantIsUK(info));
    info.SetInt(rec::englishUK, 0, 1);
    EXPECT_TRUE(InitialVariantIsUK(info));
    ApplyLanguageVariant(info, true);
    // The two flags must end up opposite in all ten slots, though only slot 0 was set beforehand.
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(info.Int(rec::englishUK, s), 1);
        EXPECT_EQ(info.Int(rec::englishUS, s), 0);
    }
}

// The language must be en and the region exactly GB, IE, AU, NZ or ZA among these cases, after an
// underscore or hyphen; a suffix from a dot or @ is ignored. So en_NZ@euro counts, while en_GBX
// and de_GB do not.
TEST(LanguageVariant, ANewRecordFollowsTheLocalesSpelling) {
    AppState state;
    const StartupInfo& info = *state.GetStartupInfo();
    const struct {
        const char* locale;
        bool uk;
    } cases[] = {
        {"en_GB", true},      {"en_GB.UTF-8", true}, {"en_IE", true},  {"en-AU", true},
        {"en_NZ@euro", true}, {"en_ZA.UTF-8", true}, {"en_US", false}, {"en_US.UTF-8", false},
        {"en_CA", false},     {"en", false},         {"C", false},     {"", false},
        {"de_GB", false},     {"en_GBX", false},     {"fr_FR", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InitialVariantIsUK(info, c.locale), c.uk) << c.locale;
    }
}

}  // namespace
}  // namespace tavimo
