/*
 * Runs the program's whole start-up, and where needed its exit, against throw-away installation
 * folders, then checks three things: the files left on disk, the AppState, and what the prompter
 * was shown. A test first lays out files, often damaged ones, and scripts the answers. It then
 * calls RunStartup, directly or through the fixture's Start, and compares bytes, flags and
 * messages. Tests about what survives a run chain a start, RunExit and a second start on the same
 * folder with a new AppState, so values can pass between them through the files alone. Steps
 * within a test are order-dependent, because each start can change the folder the next one reads.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <thread>

#include "app/Recovery.h"
#include "app/SettingsFile.h"
#include "app/StartupSequence.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "settings/StartupInfoFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

using test::TempFolder;

// Hands back a result fixed at construction and ignores the path, so a test can play a granted,
// unavailable or already held lock without a second process. The call counter lets a test prove
// that a start ended before it reached the lock.
class FakeLock final : public InstanceLock {
  public:
    explicit FakeLock(LockResult result = LockResult::Acquired) : m_result(result) {}
    LockResult Acquire(const std::filesystem::path&) override {
        ++acquired;
        return m_result;
    }
    void Release() override {}
    int acquired = 0;

  private:
    LockResult m_result;
};

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override { test::MakeInstallationFolders(dir.path(), true); }

    // The lock is taken by value, so Acquire counts on this copy and not on the caller's object. A
    // test that reads the counter has to call RunStartup with its own lock. The fixture's prompter
    // is shared by successive calls, so messages from several starts end up in one list unless the
    // test replaces it.
    StartupOutcome Start(AppState& state, FakeLock lock = FakeLock()) {
        return RunStartup(state, {dir.path(), program.path()}, prompter, lock);
    }
    std::filesystem::path RecordFile() const { return dir / "progdata/tvminf32.cfg"; }

    // The installation and the program get separate folders, so a file written to the wrong one of
    // the two shows up. Tests that need both in one place pass the same path twice.
    TempFolder dir;
    TempFolder program;
    test::ScriptedPrompter prompter;
};

TEST_F(StartupTest, FirstStartMakesTheRecordAndTheWorkFolders) {
    AppState state;
    const StartupOutcome out = Start(state);
    ASSERT_TRUE(out.ok) << out.fatalText;
    EXPECT_TRUE(out.recordCreated);
    // Pins the exact length of a new record on disk. Other tests cut the record down and expect it
    // to be reported as short.
    EXPECT_EQ(std::filesystem::file_size(RecordFile()), 6664u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "mydata/oldwave"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "mydata/newwave"));
    // The last argument comes back when the key is absent, so "?" tells a missing entry apart from
    // a stored "No". The takeover test below relies on the same marker.
    EXPECT_EQ(SettingsFile(dir / "Tvmix.ini").GetString("Startup", "First time", "?"), "No");
    EXPECT_FALSE(std::filesystem::exists(program / "Tvmix.ini"));
    EXPECT_TRUE(prompter.shown.empty());
}

// The settings file lives in the installation folder. One beside the program is read while
// the installation has none, and taken over at the start, so what is written keeps its content;
// with the programs inside the installation both are one file.
TEST_F(StartupTest, SettingsFileIsTheInstallationsAndOneBesideTheProgramIsTakenOver) {
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // next line looks for the file.
    const auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    };
    AppState state;
    state.setProgramFolder(dir.path());
    state.setProgramFileFolder(program.path());
    // SettingsFilePath looks at the disk on each call: with the same state the answer goes from
    // the installation, to the program folder, and back to the installation as the files appear.
    EXPECT_EQ(SettingsFilePath(state), dir / "Tvmix.ini");  // neither: the installation's
    write(program / "Tvmix.ini", "[Download settings]\nHost=beside.example\n");
    EXPECT_EQ(SettingsFilePath(state), program / "Tvmix.ini");
    write(dir / "Tvmix.ini", "[Download settings]\nHost=own.example\n");
    EXPECT_EQ(SettingsFilePath(state), dir / "Tvmix.ini");
    // The start below must find just the file beside the program, otherwise it would have nothing
    // to take over and the Host check would read "own.example".
    std::filesystem::remove(dir / "Tvmix.ini");

    AppState started;
    ASSERT_TRUE(Start(started).ok);
    EXPECT_EQ(SettingsFilePath(started), dir / "Tvmix.ini");
    const SettingsFile own(dir / "Tvmix.ini");
    // Both values must be in the one file: Host came over from the program's copy, and "First
    // time" was added by the start. A start that made a new file instead of taking over the old
    // one would lose Host.
    EXPECT_EQ(own.GetString("Download settings", "Host", "?"), "beside.example");
    EXPECT_EQ(own.GetString("Startup", "First time", "?"), "No");
    // The file beside the program is read but not written to, so the new entry is absent there.
    EXPECT_EQ(SettingsFile(program / "Tvmix.ini").GetString("Startup", "First time", "?"), "?");

    // Programs inside the installation (the layout scripts/run makes): the one file.
    std::filesystem::remove(dir / "Tvmix.ini");
    AppState inside;
    FakeLock lock;
    ASSERT_TRUE(RunStartup(inside, {dir.path(), dir.path()}, prompter, lock).ok);
    EXPECT_EQ(SettingsFilePath(inside), dir / "Tvmix.ini");
    EXPECT_EQ(SettingsFile(dir / "Tvmix.ini").GetString("Startup", "First time", "?"), "No");
    // With both folders the same, source and target of the takeover are one file. No file under
    // the ".new" name may be left behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "Tvmix.ini.new"));
}

// A dictionary the start-up check finds damaged is told about and only read in this run; a
// walk that meets damage later in a run does the same.
TEST_F(StartupTest, DamagedDictionaryIsOpenedReadOnly) {
    // The image is built in memory, and the edited bytes are copied out before the inner scope
    // ends, since the DictionaryFile that holds them goes away with it.
    std::vector<std::uint8_t> bytes = EmptyDictionaryImage();
    {
        DictionaryFile file = *DictionaryFile::FromBytes(bytes);
        CurrentWord w;
        w.setLanguage(3);
        ASSERT_EQ(InsertWord(file, w, "CAT"), DictResult::Ok);
        bytes.assign(file.bytes().begin(), file.bytes().end());
    }
    // Byte 20 + 4 * 52 = 228 holds the file offset of the first CA entry. Writing that offset into
    // the entry's own first four bytes makes the entry its own successor, so a walk that did not
    // guard against loops would not end.
    const std::uint32_t cat = bytes::GetU32(bytes.data() + 20 + 4 * 52);
    bytes::PutU32(bytes.data() + cat, cat);  // the chain of CA loops
    test::WriteBytes(dir / "progdata/sonddict.dis", bytes);
    prompter = test::ScriptedPrompter({}, Answer::No);  // go on read-only
    // The first pass lets the start-up check find the loop. The second clears the flag after the
    // start, so the flag checked below must have been set again by the later walk.
    for (const bool atStartup : {true, false}) {
        SCOPED_TRACE(atStartup);
        AppState state;
        ASSERT_TRUE(Start(state).ok);
        if (!atStartup) {
            state.setDictionaryDamaged(false);
            auto file = DictionaryFile::Open(state);
            CurrentWord found;
            // CAX shares its first two letters with CAT but is not stored, so the search has to
            // follow the looping chain past CAT. It must come back with FileError, not run on and
            // not report the word as missing.
            EXPECT_EQ(FindWord(*file, found, "CAX"), DictResult::FileError);
        }
        EXPECT_TRUE(state.dictionaryDamaged());
        // The file is opened anew because the damage flag is now set, and it is this opening that
        // has to come out read-only.
        auto file = DictionaryFile::Open(state);
        ASSERT_TRUE(file);
        EXPECT_TRUE(file->readOnly());
        EXPECT_EQ(InsertWord(*file, CurrentWord{}, "DOG"), DictResult::FileError);
        // Compares with the damaged image, so neither the start nor the refused insert may have
        // changed a byte.
        EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis"), bytes);
    }
    // The list covers both passes, as both starts used the one prompter. The first entry is the
    // question and the second the notice that follows the answer No.
    ASSERT_GE(prompter.shown.size(), 2u);
    EXPECT_TRUE(prompter.shown[0].question);
    EXPECT_NE(prompter.shown[1].text.find("dictionary is damaged"), std::string::npos);
    // Going on read-only replaces nothing, so no damaged copy is set aside. That happens when a
    // recovery puts another file in place.
    EXPECT_FALSE(std::filesystem::exists(dir / "progdata/sonddict.dis.damaged-1"));
}

// Builds a dictionary image in memory and returns a copy of its bytes, as the file object ends
// with the function. A failed insert is checked with EXPECT because the ASSERT macros return
// without a value and cannot be used in a function that returns one.
std::vector<std::uint8_t> DictionaryWith(std::initializer_list<const char*> words) {
    DictionaryFile file = *DictionaryFile::FromBytes(EmptyDictionaryImage());
    for (const char* word : words) {
        CurrentWord w;
        w.setLanguage(3);
        EXPECT_EQ(InsertWord(file, w, word), DictResult::Ok);
    }
    return {file.bytes().begin(), file.bytes().end()};
}

// Opens the dictionary afresh through the state, so it sees what the start left on disk. False
// means either that the file could not be opened or that the word was not found.
bool Finds(AppState& state, const char* word) {
    auto file = DictionaryFile::Open(state);
    CurrentWord found;
    return file && FindWord(*file, found, word) == DictResult::Ok;
}

// A damaged dictionary offers the backup copy (only when that is sound), a rebuild from every
// word still reachable, or read-only; a recovery leaves a sound, writable file and keeps the
// damaged one beside it.
TEST_F(StartupTest, DamagedDictionaryOffersRestoreRebuildOrReadOnly) {
    // BACKUP occurs in none of the damaged images, so finding it afterwards shows that the copy
    // was put back and the damaged file was not merely rebuilt.
    const auto backup = DictionaryWith({"BACKUP", "CAT"});
    const auto twoWords = DictionaryWith({"APPLE", "ZEBRA"});
    std::vector<std::uint8_t> looping = DictionaryWith({"CAT", "DOG"});
    const std::uint32_t cat = bytes::GetU32(looping.data() + 20 + 4 * 52);
    bytes::PutU32(looping.data() + cat, cat);  // the chain of CA loops
    std::vector<std::uint8_t> random(3000);
    // The bytes follow a fixed formula, beginning 0, 138, 25, so the damage is the same in each
    // run and a failure can be repeated.
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    }
    const std::vector<std::uint8_t> half(twoWords.begin(),
                                         twoWords.begin() + static_cast<long>(twoWords.size() / 2));
    enum class Backup { None, Sound, Damaged };
    enum class Ends { Restored, Rebuilt, ReadOnly };
    // One scripted answer per case. What it leads to depends on the backup, so the answer and the
    // expected end have to be read together.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> damaged;
        Backup backup;
        Answer answer;
        Ends ends;
        const char* kept;  // a word the result still holds
    };
    // With a sound backup, Yes restores, No rebuilds and Cancel goes on read-only. With a missing
    // or damaged one the restore drops out and the answers shift: Yes rebuilds and No is
    // read-only. So No leads to Rebuilt in the second case but to ReadOnly in the last.
    const Case cases[] = {
        {"random bytes, restore", random, Backup::Sound, Answer::Yes, Ends::Restored, "BACKUP"},
        {"empty file, rebuild", {}, Backup::Sound, Answer::No, Ends::Rebuilt, nullptr},
        {"looping chain, rebuild", looping, Backup::None, Answer::Yes, Ends::Rebuilt, "CAT"},
        {"half file, rebuild", half, Backup::Damaged, Answer::Yes, Ends::Rebuilt, nullptr},
        {"random bytes, read-only", random, Backup::Sound, Answer::Cancel, Ends::ReadOnly, nullptr},
        {"damaged backup, read-only", half, Backup::Damaged, Answer::No, Ends::ReadOnly, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own installation, so a damaged copy or backup left by one case cannot
        // satisfy the checks of the next.
        test::TempFolder install;
        test::MakeInstallationFolders(install.path(), false);
        std::filesystem::create_directories(install / "backup");
        const auto dictionary = install / "progdata/sonddict.dis";
        test::WriteBytes(dictionary, c.damaged);
        if (c.backup != Backup::None) {
            test::WriteBytes(install / "backup/sondback.dis",
                             c.backup == Backup::Sound ? backup : half);
        }
        test::ScriptedPrompter script({c.answer});
        AppState state;
        FakeLock lock;
        ASSERT_TRUE(RunStartup(state, {install.path(), program.path()}, script, lock).ok);
        ASSERT_FALSE(script.shown.empty());
        ASSERT_TRUE(script.shown[0].question);
        // The restore is offered only with a sound backup copy.
        EXPECT_EQ(script.shown[0].text.find("put back the backup copy") != std::string::npos,
                  c.backup == Backup::Sound)
            << script.shown[0].text;
        // Whichever the question, it speaks of the dictionary's backup copy, not of recordings.
        EXPECT_NE(script.shown[0].text.find("backup copy of the dictionary"), std::string::npos)
            << script.shown[0].text;
        const auto keptCopy = install / "progdata/sonddict.dis.damaged-1";
        // Read-only is the one end that leaves the damage in place: the flag stays set, the file
        // keeps its bytes and no copy is made. The checks after this branch hold for both kinds of
        // recovery.
        if (c.ends == Ends::ReadOnly) {
            EXPECT_TRUE(state.dictionaryDamaged());
            EXPECT_EQ(test::ReadBytes(dictionary), c.damaged);
            EXPECT_FALSE(std::filesystem::exists(keptCopy));
            continue;
        }
        EXPECT_FALSE(state.dictionaryDamaged());
        EXPECT_TRUE(DictionarySound(install.path()));
        ASSERT_TRUE(std::filesystem::exists(keptCopy));
        // The copy set aside must equal the damaged input byte for byte, including the case where
        // that input is an empty file.
        EXPECT_EQ(test::ReadBytes(keptCopy), c.damaged);
        if (c.ends == Ends::Restored) {
            EXPECT_EQ(test::ReadBytes(dictionary), backup);
        }
        if (c.kept != nullptr) {
            EXPECT_TRUE(Finds(state, c.kept));
        }
        // A new word proves that the recovered file is writable as well as sound. This comes last
        // because a successful insert changes the dictionary that the checks above compare.
        auto file = DictionaryFile::Open(state);
        ASSERT_TRUE(file);
        EXPECT_EQ(InsertWord(*file, CurrentWord{}, "NEWWORD"), DictResult::Ok);
    }
}

// Where the installation's default dictionary can be made, a damaged or cut-short dictionary
// offers it too (after the backup copy, beside the rebuild), keeping the damaged file; a default
// that cannot be made, or is not sound, changes nothing.
TEST_F(StartupTest, DamagedDictionaryOffersTheDefaultDictionaryToo) {
    const auto backup = DictionaryWith({"BACKUP", "CAT"});
    const auto defaults = DictionaryWith({"DEFAULT", "WORDS"});
    const auto twoWords = DictionaryWith({"APPLE", "ZEBRA"});
    // The first 100 bytes of an otherwise good image stand for a file cut short. The same cut
    // applied to the default image gives a maker that reports success but delivers something
    // unsound.
    const std::vector<std::uint8_t> cutShort(twoWords.begin(), twoWords.begin() + 100);
    const std::vector<std::uint8_t> damagedDefault(defaults.begin(), defaults.begin() + 100);
    // Failed means that the user chose the default dictionary but it could not be used. The file
    // on disk then ends up as with ReadOnly, and a message says that the repair failed.
    enum class Ends { Restored, Rebuilt, Default, ReadOnly, Failed };
    struct Case {
        const char* name;
        bool backupCopy;
        std::deque<Answer> answers;
        const std::vector<std::uint8_t>* made;  // what the default maker gives; null: fails
        Ends ends;
        std::size_t questions;
    };
    // A sound backup brings a first question of its own: Yes restores, No leads to a second
    // question. There Yes rebuilds, No takes the default and Cancel goes on read-only. Without a
    // backup the second question is asked at once, so No alone already selects the default. In the
    // test above no default maker is set, and there No to the backup rebuilds without asking
    // again.
    const Case cases[] = {
        {"backup copy put back", true, {Answer::Yes}, &defaults, Ends::Restored, 1},
        {"backup, then rebuild", true, {Answer::No, Answer::Yes}, &defaults, Ends::Rebuilt, 2},
        {"backup, then default", true, {Answer::No, Answer::No}, &defaults, Ends::Default, 2},
        {"backup, then read-only",
         true,
         {Answer::No, Answer::Cancel},
         &defaults,
         Ends::ReadOnly,
         2},
        {"no backup, default", false, {Answer::No}, &defaults, Ends::Default, 1},
        {"no backup, rebuild", false, {Answer::Yes}, &defaults, Ends::Rebuilt, 1},
        {"default cannot be made", false, {Answer::No}, nullptr, Ends::Failed, 1},
        {"default not sound", false, {Answer::No}, &damagedDefault, Ends::Failed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder install;
        test::MakeInstallationFolders(install.path(), false);
        std::filesystem::create_directories(install / "backup");
        const auto dictionary = install / "progdata/sonddict.dis";
        test::WriteBytes(dictionary, cutShort);
        if (c.backupCopy) {
            test::WriteBytes(install / "backup/sondback.dis", backup);
        }
        test::ScriptedPrompter script(c.answers);
        StartupEnvironment env{install.path(), program.path()};
        // Plays the maker of the default image. It returns false without touching the image when
        // the case has none, and otherwise copies the case's bytes and reports success, even for
        // the unsound ones, so the start has to check the result itself.
        env.defaultDictionary = [&c](std::vector<std::uint8_t>& image) {
            if (c.made == nullptr) {
                return false;
            }
            image = *c.made;
            return true;
        };
        AppState state;
        FakeLock lock;
        ASSERT_TRUE(RunStartup(state, env, script, lock).ok);
        // The prompter records plain messages along with questions, so the entries are counted by
        // kind and the size of the list is not used.
        std::size_t questions = 0;
        for (const auto& shown : script.shown) {
            questions += shown.question ? 1 : 0;
        }
        EXPECT_EQ(questions, c.questions);
        bool toldFailed = false;
        for (const auto& shown : script.shown) {
            toldFailed =
                toldFailed || shown.text.find("could not be repaired") != std::string::npos;
        }
        EXPECT_EQ(toldFailed, c.ends == Ends::Failed);
        const auto keptCopy = install / "progdata/sonddict.dis.damaged-1";
        // A default that fails must leave the folder just as a refusal does. In particular the
        // damaged file may not have been moved aside before the new image was known to be usable.
        if (c.ends == Ends::ReadOnly || c.ends == Ends::Failed) {
            EXPECT_TRUE(state.dictionaryDamaged());
            EXPECT_EQ(test::ReadBytes(dictionary), cutShort);
            EXPECT_FALSE(std::filesystem::exists(keptCopy));
            continue;
        }
        EXPECT_FALSE(state.dictionaryDamaged());
        EXPECT_EQ(test::ReadBytes(keptCopy), cutShort);
        if (c.ends == Ends::Default) {
            EXPECT_EQ(test::ReadBytes(dictionary), defaults);
            EXPECT_NE(script.shown.back().text.find("The default dictionary has been laid out"),
                      std::string::npos)
                << script.shown.back().text;
        } else if (c.ends == Ends::Restored) {
            EXPECT_EQ(test::ReadBytes(dictionary), backup);
        } else {
            // A rebuild has no prepared image to compare with, so soundness is checked here
            // instead of exact bytes.
            EXPECT_TRUE(DictionarySound(install.path()));
        }
    }
}

// A link at the journal's name is told of and passed by: no damage dialog, the dictionary
// writable.
TEST_F(StartupTest, ALinkedJournalIsToldOfAndPassedBy) {
    test::TempFolder install;
    test::MakeInstallationFolders(install.path(), false);
    const auto dictionary = install / "progdata/sonddict.dis";
    test::WriteBytes(dictionary, DictionaryWith({"CAT"}));
    // The target "elsewhere" is not created, so the link dangles. A plain existence test follows
    // links and would report nothing there, so the start has to look at the link itself to notice
    // it.
    std::filesystem::create_symlink(install / "elsewhere",
                                    install / "progdata/sonddict.dis-journal");
    test::ScriptedPrompter script;
    AppState state;
    FakeLock lock;
    ASSERT_TRUE(RunStartup(state, {install.path(), program.path()}, script, lock).ok);
    // Exactly one entry, and not a question: the damage dialog would have added another.
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_FALSE(script.shown[0].question);
    EXPECT_NE(script.shown[0].text.find("sonddict.dis-journal is not an ordinary file"),
              std::string::npos)
        << script.shown[0].text;
    EXPECT_FALSE(state.dictionaryDamaged());
    EXPECT_TRUE(Finds(state, "CAT"));
}

// The dictionary check made ahead of the start-up (while the window system starts) stands only
// for the very file it read, unchanged: a file changed just before it is checked again when the
// start-up takes the verdict, and so is one changed after it, so damage done meanwhile is still
// noticed.
TEST_F(StartupTest, ACheckMadeAheadStandsOnlyForTheFileItReadUnchanged) {
    const auto dictionary = dir / "progdata/sonddict.dis";
    const std::vector<std::uint8_t> sound = DictionaryWith({"CAT", "DOG"});
    const std::vector<std::uint8_t> half(sound.begin(), sound.begin() + sound.size() / 2);
    // Made once the file has gone unchanged for longer than a step of its time stamps.
    const auto settledVerdict = [&] {
        // The verdict carries no identity while the file's time stamp is too recent to rule out a
        // further change within the same step. The loop asks again up to 100 times, 50 ms apart,
        // so it waits about 5 seconds at most. It may still return without an identity, so the
        // callers assert that there is one.
        DictionaryVerdict v = CheckDictionaryAhead(dir.path());
        for (int i = 0; i < 100 && !v.identity; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            v = CheckDictionaryAhead(dir.path());
        }
        return v;
    };
    const auto start = [&](const DictionaryVerdict& ahead, test::ScriptedPrompter& script) {
        AppState state;
        FakeLock lock;
        // The third member is a function that the start calls to collect the verdict made ahead.
        // It refers to the caller's object, which outlives the call to RunStartup.
        StartupEnvironment env{dir.path(), program.path(), [&ahead] { return ahead; }};
        EXPECT_TRUE(RunStartup(state, env, script, lock).ok);
        return state.dictionaryDamaged();
    };

    test::WriteBytes(dictionary, sound);
    // Has to follow the write directly: after a pause the same call would return an identity.
    EXPECT_FALSE(CheckDictionaryAhead(dir.path()).identity) << "a file changed just now";
    const DictionaryVerdict soundVerdict = settledVerdict();
    ASSERT_TRUE(soundVerdict.identity);
    EXPECT_TRUE(soundVerdict.sound);
    {
        test::ScriptedPrompter script;
        EXPECT_FALSE(start(soundVerdict, script));
        EXPECT_TRUE(script.shown.empty());
    }
    // The verdict is taken as it stands for the same file, and only for it.
    const DictionaryVerdict wrong{dir.path(), IdentityOf(dictionary), false};
    // The verdict calls a sound file damaged, but its folder and identity match. The answer false
    // shows that a matching verdict is used without reading the file again.
    EXPECT_FALSE(DictionarySound(dir.path(), wrong));
    // The same identity under another folder does not count. The dictionary is read afresh and the
    // false verdict is overruled.
    EXPECT_TRUE(DictionarySound(dir.path(), {program.path(), wrong.identity, false}));

    // Damaged after the sound verdict: noticed all the same (and left read-only here).
    test::WriteBytes(dictionary, half);
    {
        test::ScriptedPrompter script({}, Answer::No);
        // The verdict still says sound, but the file was rewritten since and its identity no
        // longer matches. The start therefore reads the file and finds the damage.
        EXPECT_TRUE(start(soundVerdict, script));
        ASSERT_FALSE(script.shown.empty());
        EXPECT_TRUE(script.shown[0].question);
    }
    const DictionaryVerdict damagedVerdict = settledVerdict();
    ASSERT_TRUE(damagedVerdict.identity);
    EXPECT_FALSE(damagedVerdict.sound);
    // This time the verdict was made for the damaged file and that file is unchanged, so the start
    // must act on it just as if it had found the damage itself.
    test::ScriptedPrompter script({}, Answer::No);
    EXPECT_TRUE(start(damagedVerdict, script));
    // For a folder that does not exist the check returns a verdict without an identity, which can
    // match no file.
    EXPECT_FALSE(CheckDictionaryAhead(dir / "nothing-here").identity);
}

// A missing, short or unreadable record with a sound backup copy is offered back before a
// default record is made; the file it replaces is kept. A damaged backup copy is not offered.
TEST_F(StartupTest, LostRecordOffersTheBackupCopy) {
    std::vector<std::uint8_t> good;
    {
        AppState first;
        ASSERT_TRUE(Start(first).ok);
        // The value 23 makes this record differ from a default one, so the checks below can tell a
        // restored record from one newly made. RunExit has to follow, as it writes the change to
        // disk.
        first.GetStartupInfo()->SetInt(rec::currentCategory, 0, 23);
        ASSERT_TRUE(RunExit(first, prompter));
        good = test::ReadBytes(RecordFile());
    }
    std::filesystem::create_directories(dir / "backup");
    const std::vector<std::uint8_t> shortRecord(good.begin(), good.begin() + 100);
    enum class Spoil { Missing, Short };
    struct Case {
        const char* name;
        Spoil spoil;
        bool soundBackup;
        Answer answer;
        bool restored;
    };
    const Case cases[] = {
        {"missing, restore", Spoil::Missing, true, Answer::Yes, true},
        {"short, restore", Spoil::Short, true, Answer::Yes, true},
        {"missing, declined", Spoil::Missing, true, Answer::No, false},
        {"short, damaged backup", Spoil::Short, false, Answer::Yes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so copies set aside earlier are cleared first. Otherwise the
        // copy from the "short, restore" case would still be there when a later case checks that
        // none was made.
        for (const auto& entry : std::filesystem::directory_iterator(dir / "progdata")) {
            if (entry.path().filename().string().starts_with("tvminf32.cfg.damaged")) {
                std::filesystem::remove(entry.path());
            }
        }
        std::filesystem::remove(RecordFile());
        if (c.spoil == Spoil::Short) {
            test::WriteBytes(RecordFile(), shortRecord);
        }
        // The damaged backup is the same 100 bytes as the short record, so it must be recognised
        // as unsound before any question is asked.
        test::WriteBytes(dir / "backup/tvminfbk.cfg", c.soundBackup ? good : shortRecord);
        prompter = test::ScriptedPrompter({c.answer});
        AppState state;
        const StartupOutcome out = Start(state);
        ASSERT_TRUE(out.ok) << out.fatalText;
        const bool asked = !prompter.shown.empty() && prompter.shown[0].question;
        EXPECT_EQ(asked, c.soundBackup);
        const auto kept = dir / "progdata/tvminf32.cfg.damaged-1";
        if (c.restored) {
            EXPECT_FALSE(out.recordCreated);
            EXPECT_EQ(test::ReadBytes(RecordFile()), good);
            EXPECT_EQ(state.recordShortBy(), 0u);
            EXPECT_EQ(state.GetStartupInfo()->Int(rec::currentCategory, 0), 23);
            // A missing record leaves nothing to set aside, so the copy exists just when a short
            // file was replaced.
            EXPECT_EQ(std::filesystem::exists(kept), c.spoil == Spoil::Short);
            if (c.spoil == Spoil::Short) {
                EXPECT_EQ(test::ReadBytes(kept), shortRecord);
            }
        } else if (c.spoil == Spoil::Missing) {
            EXPECT_TRUE(out.recordCreated);
            EXPECT_NE(test::ReadBytes(RecordFile()), good);
        } else {
            // A short record does not stop the start. It goes on with the shortfall noted in the
            // state, and the file on disk is neither filled up nor replaced. An empty record, by
            // contrast, ends the start, as the fatal cases further down show.
            EXPECT_NE(state.recordShortBy(), 0u);
            EXPECT_EQ(test::ReadBytes(RecordFile()), shortRecord);
            EXPECT_FALSE(std::filesystem::exists(kept));
        }
    }
}

// The lock fails closed, and a folder the record cannot hold exactly is refused: in both cases
// the program ends before writing anything, with a message naming the folder.
TEST_F(StartupTest, RefusesToStartWithoutTheLockOrInAFolderTheRecordCannotHold) {
    {
        AppState state;
        const StartupOutcome out = Start(state, FakeLock(LockResult::Unavailable));
        EXPECT_FALSE(out.ok);
        EXPECT_NE(out.fatalText.find("cannot be locked"), std::string::npos);
        EXPECT_NE(out.fatalText.find((dir / "progdata").string()), std::string::npos);
    }
    {
        // A folder that is no installation cannot be locked either; it is told as a wrong
        // folder, not as a lock that failed.
        test::TempFolder elsewhere;
        AppState state;
        FakeLock lock(LockResult::Unavailable);
        const StartupOutcome out =
            RunStartup(state, {elsewhere.path(), program.path()}, prompter, lock);
        EXPECT_FALSE(out.ok);
        // The lock is unavailable here too, yet the message is about the path, so the missing
        // folders take precedence over the lock's failure.
        EXPECT_EQ(out.fatalText, "The Path was not found.  \r\n Please check your Directory.");
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    }
    // The name has characters outside ASCII. The folder is otherwise a complete installation and
    // the lock is granted, so the name is the one reason left for refusing it.
    const auto cyrillic = dir / "\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0";
    test::MakeInstallationFolders(cyrillic, true);
    AppState state;
    FakeLock lock;
    const StartupOutcome out = RunStartup(state, {cyrillic, program.path()}, prompter, lock);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.fatalText.find("cannot be used"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
    EXPECT_FALSE(std::filesystem::exists(cyrillic / "progdata/tvminf32.cfg"));
    EXPECT_FALSE(std::filesystem::exists(cyrillic / "Tvmix.ini"));
}

// On a file system that keeps no locks for other machines the start asks first: No ends it
// with nothing touched; Yes opens the installation read-only, where the dictionary, the
// record and every other file below it stay as they are for the whole run.
TEST_F(StartupTest, AFolderWhereLocksStayOnThisMachineIsOfferedReadOnlyOrEnded) {
    {
        // An ordinary start first makes the record, settings file and work folders, so the
        // snapshot below covers a complete installation and the later starts have nothing left to
        // create.
        AppState made;
        ASSERT_TRUE(Start(made).ok);
    }
    const FileSystemVerdict sshfs{false, "sshfs (FUSE)"};
    const auto before = test::TreeContents(dir.path());
    {
        test::ScriptedPrompter no({Answer::No});
        AppState state;
        FakeLock lock;
        StartupEnvironment env{dir.path(), program.path()};
        env.fileSystem = sshfs;
        const StartupOutcome out = RunStartup(state, env, no, lock);
        EXPECT_FALSE(out.ok);
        // The start ends without a fatal text, unlike the other refusals: the question was already
        // shown and answered.
        EXPECT_TRUE(out.fatalText.empty());
        // Zero shows that the question comes before any attempt to lock. The check works because
        // RunStartup is given this very object and not a copy.
        EXPECT_EQ(lock.acquired, 0);
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_NE(no.shown[0].text.find(dir.path().string()), std::string::npos);
        EXPECT_NE(no.shown[0].text.find("sshfs (FUSE)"), std::string::npos);
        EXPECT_NE(no.shown[0].text.find("only one machine changes this installation at a time"),
                  std::string::npos);
        EXPECT_NE(no.shown[0].text.find("read-only"), std::string::npos);
        EXPECT_EQ(test::TreeContents(dir.path()), before);
    }
    test::ScriptedPrompter yes({Answer::Yes});
    AppState state;
    FakeLock lock;
    StartupEnvironment env{dir.path(), program.path()};
    env.fileSystem = sshfs;
    const StartupOutcome out = RunStartup(state, env, yes, lock);
    ASSERT_TRUE(out.ok) << out.fatalText;
    EXPECT_TRUE(state.installationReadOnly());
    auto file = DictionaryFile::Open(state);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->readOnly());
    CurrentWord word;
    word.setCategory(0);
    EXPECT_EQ(InsertWord(*file, word, "ZORBLAT"), DictResult::FileError);
    file.reset();
    // Nothing below the installation can be made, replaced or removed meanwhile.
    EXPECT_NE(ReplaceFile(dir / "progdata/new.txt", std::vector<std::uint8_t>{1}), FileStatus::Ok);
    // RemoveFile gets a path and no state, so the read-only rule it obeys is kept outside
    // AppState, for the whole process.
    EXPECT_FALSE(RemoveFile(dir / "progdata/tvminf32.cfg"));
    EXPECT_TRUE(RunExit(state, yes));
    // Lifts that process-wide rule again, since it would otherwise outlast this test's state and
    // block writes in tests that run later.
    SetInstallationsReadOnly(false);
    EXPECT_EQ(test::TreeContents(dir.path()), before);
}

TEST_F(StartupTest, SecondStartKeepsTheRecordAndTheStartupUser) {
    {
        AppState first;
        ASSERT_TRUE(Start(first).ok);
        // The category is stored in slot 4, that of the user being set, while other tests use slot
        // 0. The second start has to pick user 4 first and then read that user's slot to arrive at
        // 23.
        first.SetCurrentUser(4);
        first.GetStartupInfo()->SetInt(rec::currentCategory, 4, 23);
        ASSERT_TRUE(RunExit(first, prompter));
    }
    AppState second;
    const StartupOutcome out = Start(second);
    ASSERT_TRUE(out.ok);
    EXPECT_FALSE(out.recordCreated);
    EXPECT_EQ(second.GetCurrentUser(), 4);
    EXPECT_EQ(second.currentWord().category(), 23);
}

TEST_F(StartupTest, ExitKeepsTheStartupUserWhenTheRecordSaysSo) {
    AppState state;
    ASSERT_TRUE(Start(state).ok);
    // With this entry at 0, the exit must not store user 6 as the next startup user. The test
    // above leaves the entry at its default, and there the exit does store the last user.
    state.GetStartupInfo()->SetInt(rec::lastUserStarts, 0, 0);
    state.SetCurrentUser(6);
    ASSERT_TRUE(RunExit(state, prompter));
    AppState again;
    // Reads the record directly, without a start, to see the stored value before start-up can act
    // on it.
    ASSERT_EQ(ReadStartupInfo(again, dir.path()), 1);
    EXPECT_EQ(again.GetStartupInfo()->Int(rec::startupUser), 0);
}

TEST_F(StartupTest, ExitTellsWhenTheRecordCannotBeSaved) {
    AppState state;
    ASSERT_TRUE(Start(state).ok);
    // Removing the folder after a good start leaves the exit nowhere to write the record. It must
    // return false and give one warning.
    std::filesystem::remove_all(dir / "progdata");
    EXPECT_FALSE(RunExit(state, prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Error in writing user Information.");
    EXPECT_EQ(prompter.shown[0].caption, "Warning!");
}

// The preparation step is a plain function pointer, so the lambdas in the table cannot capture
// anything and get the folder as an argument.
struct FatalCase {
    const char* name;
    void (*prepare)(const std::filesystem::path& install);
    const char* message;
};

TEST_F(StartupTest, FatalStartsStopWithTheirMessage) {
    const FatalCase cases[] = {
        {"no progdata",
         [](const std::filesystem::path& d) { std::filesystem::remove_all(d / "progdata"); },
         "The Path was not found.  \r\n Please check your Directory."},
        {"startup user 12",
         [](const std::filesystem::path& d) {
             // Writes a record that is default in all but its startup user. The start must refuse
             // it for that value, since its length gives no reason to.
             AppState s;
             s.setCurrentDirectory(d);
             MakeDefaultStartupInfo(s);
             s.GetStartupInfo()->SetInt(rec::startupUser, 0, 12);
             WriteStartupInfo(s, true);
         },
         "Error in reading your start up files - must exit."},
        {"empty record",
         [](const std::filesystem::path& d) { test::WriteBytes(d / "progdata/tvminf32.cfg", {}); },
         "Error in reading your start up files - must exit."},
        {"no dictionary",
         [](const std::filesystem::path& d) {
             std::filesystem::remove(d / "progdata/sonddict.dis");
         },
         "An important file was not found \r\n Please check your files."},
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lays out the folder once per test, not per case, so it is emptied and built
        // again here. The folder itself goes too and has to be recreated before the layout.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        test::MakeInstallationFolders(dir.path(), true);
        c.prepare(dir.path());
        const auto recordBefore = test::ReadBytes(RecordFile());
        AppState state;
        const StartupOutcome out = Start(state);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.fatalText, c.message);
        EXPECT_EQ(out.fatalCaption, "Warning!");
        // The work folders must not be there yet, so these checks have to come before the start
        // creates anything of its own.
        EXPECT_FALSE(std::filesystem::exists(dir / "mydata"));
        // Skipped where there were no record bytes to begin with, as in the empty-record case.
        // Where there was a record, the failed start may not have rewritten it.
        if (!recordBefore.empty()) {
            EXPECT_EQ(test::ReadBytes(RecordFile()), recordBefore);
        }
    }
}

TEST_F(StartupTest, UnreadableCurrentDirectoryStops) {
    AppState state;
    FakeLock lock;
    // An empty optional stands for a current directory that could not be read. It has its own
    // message, different from the one for a folder that is not an installation.
    const StartupOutcome out = RunStartup(state, {std::nullopt, program.path()}, prompter, lock);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.fatalText, "Your Current Directory is not the correct one.");
}

TEST_F(StartupTest, SecondCopyOnTheSameFolderEndsWithoutTouchingFiles) {
    AppState state;
    // A lock held elsewhere has its own text, separate from that of a lock that is unavailable,
    // and the start ends before the record or the settings file is made.
    const StartupOutcome out = Start(state, FakeLock(LockResult::HeldElsewhere));
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.fatalText.find("already running"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
    EXPECT_FALSE(std::filesystem::exists(dir / "Tvmix.ini"));
}

TEST_F(StartupTest, MovedInstallationFollowsTheNewFolderButKeepsTheWaveFolder) {
    {
        AppState state;
        ASSERT_TRUE(Start(state).ok);
        ASSERT_TRUE(RunExit(state, prompter));
    }
    TempFolder moved;
    // The copied record still names the old folder, so the second start has to notice that it runs
    // somewhere else.
    std::filesystem::copy(dir.path(), moved.path(), std::filesystem::copy_options::recursive);
    AppState state;
    FakeLock lock;
    ASSERT_TRUE(RunStartup(state, {moved.path(), program.path()}, prompter, lock).ok);
    const StartupInfo& info = *state.GetStartupInfo();
    EXPECT_EQ(info.Text(rec::installFolder), moved.path().string());
    EXPECT_EQ(info.Text(rec::dataFolder), moved.path().string());
    // The wave folder still points into the first installation and keeps its closing slash,
    // whereas the two folders above were rewritten to the new place and are stored without one.
    EXPECT_EQ(info.Text(rec::waveFolder), (dir.path() / "waveform").string() + "/");
}

TEST_F(StartupTest, CategoryOutsideTheTableIsNotCopiedToTheCurrentWord) {
    AppState maker;
    maker.setCurrentDirectory(dir.path());
    MakeDefaultStartupInfo(maker);
    // A category of 64 lies outside the table. Unlike a bad startup user it does not stop the
    // start: the value is just not copied, and the current word stays at 0.
    maker.GetStartupInfo()->SetInt(rec::currentCategory, 0, 64);
    WriteStartupInfo(maker, true);
    AppState state;
    ASSERT_TRUE(Start(state).ok);
    EXPECT_EQ(state.currentWord().category(), 0);
}

TEST_F(StartupTest, WorkFolderThatCannotBeMadeIsToldAndStartUpGoesOn) {
    // A plain file of that name blocks the folder, so neither of the two work folders below it can
    // be made. The start reports this and still succeeds.
    test::WriteText(dir / "mydata", "a file where the folder should be");
    AppState state;
    const StartupOutcome out = Start(state);
    EXPECT_TRUE(out.ok);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text, "Unable to create a Directory");
    EXPECT_EQ(prompter.shown[0].caption, "Information.");
}

}  // namespace
}  // namespace tavimo
