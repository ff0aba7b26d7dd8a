#include "transfer/ImportTransfer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>

#include "platform/SystemFile.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"
#include "transfer/ImportWizardState.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

// Always draws the same number, so a test decides which sound number is picked.
class FixedDraw final : public Random {
  public:
    explicit FixedDraw(std::int32_t value) : m_value(value) {}
    // Reseeding does nothing, so the number stays the same however often the transfer asks for
    // another one.
    void Reseed() override {}
    std::int32_t Next() override { return m_value; }

  private:
    std::int32_t m_value;
};

// A program installation and a package built beside it.
struct ImportFixture {
    ImportFixture() {
        fs::create_directories(packageFolder());
        EXPECT_EQ(CreateDictionaryFile(packageFolder() / "sonddict.dis"), CreateResult::Created);
        // Reset comes before the assignments so that it cannot undo them. Rows rely on it leaving
        // moveExisting and overwriteSounds on, and only switch them off.
        wizard.Reset();
        wizard.packageFolder = packageFolder();
        wizard.packageWaveFolder = packageFolder() / "waveform";
        wizard.packageDictionary = packageFolder() / "sonddict.dis";
        wizard.packageConfig = packageFolder() / "tvminf32.cfg";
        // Imported words land in category 7, which differs from the package's own categories 1 and
        // 2, so a category copied unchanged would show.
        wizard.destination = 7;
    }
    fs::path packageFolder() const { return packages.path() / "Pack"; }

    // A package word; with a sound number its recording file is written unless `file` is false.
    void Package(std::string_view word, unsigned category = 1, std::uint16_t sound = 0,
                 unsigned language = 1, bool soundOn = true, bool file = true) {
        // Opened anew for each word and closed on return, so the transfer later opens a finished
        // file.
        auto dict = DictionaryFile::OpenPath(packageFolder() / "sonddict.dis");
        ASSERT_TRUE(dict);
        CurrentWord w;
        w.setCategory(category);
        w.setLanguage(language);
        w.setKindCode(2);
        // Left unmarked on purpose: a row below expects the mark to be 1 after the import, which
        // shows that it does not come from the package.
        w.setUserMark(0);
        w.setSoundOn(soundOn ? 1 : 0);
        ASSERT_EQ(InsertWord(*dict, w, word), DictResult::Ok);
        // The word goes in without a number and gets it by an amendment. With sound 0 the switch
        // may still be on, which is the state one of the rows needs.
        if (sound != 0) {
            w.setSoundNumber(sound);
            ASSERT_EQ(AmendWord(*dict, w, word, true), DictResult::Ok);
            if (file) {
                // The text names its origin and word, so a check can tell a package recording from
                // one the program already had.
                test::WriteText(PackageWave(word, sound), "package " + std::string(word));
            }
        }
    }
    // Builds the file name from the first four letters and the number: SEVEN with 17 gives
    // SEVE0017.wav. A three-letter word is filled up with X, so ZZZ with 3 gives ZZZX0003.wav.
    // Words that share four letters therefore share their numbers too.
    static std::string WaveName(std::string_view word, unsigned n) {
        std::string prefix(word.substr(0, 4));
        if (prefix.size() == 3) {
            prefix += 'X';
        }
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04u", n);
        return prefix + digits + ".wav";
    }
    fs::path PackageWave(std::string_view word, unsigned n) const {
        const fs::path folder =
            packageFolder() / "waveform" / (std::string(1, word[0]) + "wavefrm");
        // Asking for the path also creates the letter folder, so callers can write the file at
        // once.
        fs::create_directories(folder);
        return folder / WaveName(word, n);
    }
    fs::path ProgramWave(std::string_view word, unsigned n) const {
        const fs::path folder =
            program.folder.path() / "waveform" / (std::string(1, word[0]) + "wavefrm");
        // The folder is made here even when a check only asks for the path, so a check may list
        // the folder although the import copied nothing into it.
        fs::create_directories(folder);
        return folder / WaveName(word, n);
    }

    long Run(Random& random) {
        return RunImportTransfer(program.state, prompter, random, wizard, &counts);
    }
    // For tests in which no new number has to be drawn; the fixed seed keeps them repeatable.
    long Run() {
        StdRandom random(11);
        return Run(random);
    }

    test::DictionaryInstallation program;
    test::TempFolder packages;
    ImportWizardState wizard;
    test::ScriptedPrompter prompter;
    ImportCounts counts;
};

// Rows list the numbers in this order, so {0, 1, 0} means one word that the program already had.
struct Expected {
    long successful, alreadyExists, unsuccessful;
};

// Each row builds a package and a program dictionary, runs the transfer and checks the words.
struct TransferCase {
    const char* name;
    std::function<void(ImportFixture&)> setup;
    Expected counts;
    std::function<void(ImportFixture&)> check;
};

// GoogleTest finds this function by the argument's namespace and prints the row's name in a
// failure instead of its raw bytes.
void PrintTo(const TransferCase& c, std::ostream* os) {
    *os << c.name;
}

// The arguments of program.Add after the word are category, sound number and language, and
// category 0 is the main dictionary. Each row gets a fixture of its own, so rows cannot affect
// each other.
const TransferCase kCases[] = {
    {"OnlyThePackageCategoryIsImported",
     [](ImportFixture& f) {
         f.Package("APPLE", 1);
         f.Package("BANANA", 2);
     },
     {1, 0, 0},
     [](ImportFixture& f) {
         EXPECT_EQ(f.program.Fields("APPLE").category(), 7u);
         CurrentWord w;
         EXPECT_EQ(f.program.Find("BANANA", w), DictResult::NotFound);
     }},
    {"SoundSwitchWithoutNumberIsCleared",
     [](ImportFixture& f) { f.Package("PEAR", 1, 0, 2, true); },
     {1, 0, 0},
     [](ImportFixture& f) {
         // The package word has its switch on but no number. The import clears the switch, while
         // language and kind come over unchanged.
         const CurrentWord w = f.program.Fields("PEAR");
         EXPECT_EQ(w.soundOn(), 0u);
         EXPECT_EQ(w.language(), 2u);
         EXPECT_EQ(w.kindCode(), 2u);
     }},
    {"FreeFileNameIsCopiedUnderTheSameNumber",
     [](ImportFixture& f) { f.Package("SEVEN", 1, 17); },
     {1, 0, 0},
     [](ImportFixture& f) {
         const CurrentWord w = f.program.Fields("SEVEN");
         EXPECT_EQ(w.soundNumber(), 17u);
         EXPECT_EQ(w.soundOn(), 1u);
         EXPECT_EQ(test::ReadText(f.ProgramWave("SEVEN", 17)), "package SEVEN");
         // Nothing but the copy in its letter folder: no temporary file left.
         EXPECT_EQ(std::distance(fs::directory_iterator(f.ProgramWave("SEVEN", 17).parent_path()),
                                 fs::directory_iterator{}),
                   1);
     }},
    {"TakenFileNameGetsANewNumber",
     [](ImportFixture& f) {
         f.Package("SEVEN", 1, 17);
         // SEVE0017.wav exists in the program although no word there uses 17. The file alone must
         // be enough to make the import choose another number.
         test::WriteText(f.ProgramWave("SEVEN", 17), "someone else's");
     },
     {1, 0, 0},
     [](ImportFixture& f) {
         const CurrentWord w = f.program.Fields("SEVEN");
         EXPECT_EQ(w.soundNumber(), 4242u);  // the number FixedDraw gives
         EXPECT_EQ(w.soundOn(), 1u);
         EXPECT_EQ(test::ReadText(f.ProgramWave("SEVEN", 4242)), "package SEVEN");
         // The file that held the name first keeps its content.
         EXPECT_EQ(test::ReadText(f.ProgramWave("SEVEN", 17)), "someone else's");
     }},
    {"NoSpareNumberStoresTheWordWithoutRecording",
     [](ImportFixture& f) {
         f.Package("SEVEN", 1, 17);
         test::WriteText(f.ProgramWave("SEVEN", 17), "orphan");
         f.program.Add("SEVENTY", 0, 4242);  // every draw is in use for the prefix SEVE
     },
     {1, 0, 0},
     [](ImportFixture& f) {
         const CurrentWord w = f.program.Fields("SEVEN");
         EXPECT_EQ(w.soundNumber(), 0u);
         EXPECT_EQ(w.soundOn(), 0u);
         // The message about the numbers comes first and the count last. The word still counts as
         // successful, although it lost its recording.
         ASSERT_EQ(f.prompter.shown.size(), 2u);
         EXPECT_EQ(f.prompter.shown[0].text, "No spare index numbers!");
         EXPECT_EQ(f.prompter.shown[0].caption, "Information.");
     }},
    {"MissingPackageRecordingLeavesTheWordUnlinked",
     [](ImportFixture& f) { f.Package("SEVEN", 1, 17, 1, true, false); },
     {1, 0, 0},
     [](ImportFixture& f) {
         EXPECT_EQ(f.program.Fields("SEVEN").soundNumber(), 0u);
         EXPECT_EQ(f.program.Fields("SEVEN").soundOn(), 0u);
         // The path call creates the folder if needed, so this tests for leftovers and does not
         // fail on a missing folder.
         EXPECT_TRUE(fs::is_empty(f.ProgramWave("SEVEN", 17).parent_path()));
     }},
    {"ExistingWordUntouchedWhenNeitherMovedNorOverwritten",
     [](ImportFixture& f) {
         f.wizard.moveExisting = false;
         f.wizard.overwriteSounds = false;
         f.Package("SEVEN", 1, 17);
         // Category, number and language all differ from the package's 1, 17 and 1, so a change to
         // any one of them shows.
         f.program.Add("SEVEN", 3, 12, 3);
         test::WriteText(f.ProgramWave("SEVEN", 12), "mine");
     },
     {0, 1, 0},
     [](ImportFixture& f) {
         const CurrentWord w = f.program.Fields("SEVEN");
         EXPECT_EQ(w.category(), 3u);
         EXPECT_EQ(w.soundNumber(), 12u);
         EXPECT_EQ(w.language(), 3u);
         EXPECT_EQ(test::ReadText(f.ProgramWave("SEVEN", 12)), "mine");
         EXPECT_FALSE(fs::exists(f.ProgramWave("SEVEN", 17)));
     }},
    {"OverwriteWithoutMoveReplacesTheRecordingAndKeepsTheCategory",
     [](ImportFixture& f) {
         f.wizard.moveExisting = false;
         f.Package("SEVEN", 1, 17, 1);
         f.program.Add("SEVEN", 3, 12, 3);
         test::WriteText(f.ProgramWave("SEVEN", 12), "mine");
     },
     {0, 1, 0},
     [](ImportFixture& f) {
         const CurrentWord w = f.program.Fields("SEVEN");
         EXPECT_EQ(w.category(), 3u);
         // The new recording goes in under the program's number 12, not the package's 17, so the
         // existing link stays valid. Language and kind follow the package, while the category
         // stays 3 because moving is off.
         EXPECT_EQ(w.soundNumber(), 12u);
         EXPECT_EQ(w.language(), 1u);
         EXPECT_EQ(w.kindCode(), 2u);
         EXPECT_EQ(w.userMark(), 1u);  // the record template always marks
         EXPECT_EQ(test::ReadText(f.ProgramWave("SEVEN", 12)), "package SEVEN");
     }},
    {"MoveFromTheMainDictionaryKeepsTheRecordingLink",
     [](ImportFixture& f) {
         f.wizard.overwriteSounds = false;
         f.Package("SEVEN", 1, 17);
         f.program.Add("SEVEN", 0, 12);
         test::WriteText(f.ProgramWave("SEVEN", 12), "mine");
     },
     {0, 1, 0},
     [](ImportFixture& f) {
         const CurrentWord w = f.program.Fields("SEVEN");
         EXPECT_EQ(w.category(), 7u);
         // Only the category changes from 0 to 7; with overwriting off, the word keeps its number
         // and the old file its content.
         EXPECT_EQ(w.soundNumber(), 12u);
         EXPECT_EQ(test::ReadText(f.ProgramWave("SEVEN", 12)), "mine");
     }},
    {"ExistingWordWithoutSoundTakesThePackageRecording",
     [](ImportFixture& f) {
         f.Package("SEVEN", 1, 17);
         // Added without a sound number, so there is no recording to replace and the package's
         // number 17 is taken over.
         f.program.Add("SEVEN", 3);
     },
     {0, 1, 0},
     [](ImportFixture& f) {
         const CurrentWord w = f.program.Fields("SEVEN");
         EXPECT_EQ(w.category(), 7u);
         EXPECT_EQ(w.soundNumber(), 17u);
         EXPECT_EQ(w.soundOn(), 1u);
     }},
    {"WordWithoutRecordingAlreadyThereIsMoved",
     [](ImportFixture& f) {
         f.Package("PEAR", 1);
         f.program.Add("PEAR", 0);
     },
     {0, 1, 0},
     [](ImportFixture& f) { EXPECT_EQ(f.program.Fields("PEAR").category(), 7u); }},
    {"BucketZzIsImported",
     [](ImportFixture& f) { f.Package("ZZZ", 1, 3); },
     {1, 0, 0},
     [](ImportFixture& f) {
         EXPECT_EQ(f.program.Fields("ZZZ").soundNumber(), 3u);
         EXPECT_TRUE(fs::exists(f.ProgramWave("ZZZ", 3)));
     }},
    {"NumberAboveFourDigitsIsNotCopied",
     [](ImportFixture& f) { f.Package("SEVEN", 1, 12345, 1, true, false); },
     {1, 0, 0},
     [](ImportFixture& f) {
         EXPECT_EQ(f.program.Fields("SEVEN").soundNumber(), 0u);
         EXPECT_EQ(f.program.Fields("SEVEN").soundOn(), 0u);
     }},
};

class ImportTransferCases : public ::testing::TestWithParam<TransferCase> {};

TEST_P(ImportTransferCases, StoresWordsAndRecordings) {
    const TransferCase& c = GetParam();
    ImportFixture f;
    // Must come before the run, as it fills both dictionaries and may change the wizard's choices.
    c.setup(f);
    FixedDraw draw(4242);
    f.Run(draw);
    EXPECT_TRUE(f.counts.started);
    EXPECT_EQ(f.counts.successful, c.counts.successful);
    EXPECT_EQ(f.counts.alreadyExists, c.counts.alreadyExists);
    EXPECT_EQ(f.counts.unsuccessful, c.counts.unsuccessful);
    // Calling back() on an empty list is undefined, so the test stops here if nothing was shown.
    ASSERT_FALSE(f.prompter.shown.empty());
    // Other messages may come earlier, but the count is the last one in every row.
    EXPECT_EQ(f.prompter.shown.back().caption, "Dictionary Count.");
    c.check(f);
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, ImportTransferCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportTransfer, CountTextAndReturnValueFollowTheMoveChoice) {
    for (const bool move : {true, false}) {
        ImportFixture f;
        f.wizard.moveExisting = move;
        f.Package("APPLE");
        f.Package("PEAR");
        f.Package("SEVEN", 1, 17);
        f.program.Add("PEAR", 0);
        // APPLE and SEVEN are new and PEAR exists already. With moving on, the result includes the
        // moved word, 2 + 1 = 3; with it off, only the 2 new ones. The message reads the same both
        // times.
        EXPECT_EQ(f.Run(), move ? 3 : 2) << move;
        ASSERT_EQ(f.prompter.shown.size(), 1u);
        EXPECT_EQ(f.prompter.shown[0].text,
                  "Successful   = 2   Already Exists  =  1 \r\n Unsuccessful  =  0");
    }
}

TEST(ImportTransfer, RunningTwiceFindsEveryWord) {
    ImportFixture f;
    f.Package("APPLE");
    f.Package("SEVEN", 1, 17);
    EXPECT_EQ(f.Run(), 2);
    f.prompter.shown.clear();
    f.Run();
    EXPECT_EQ(f.counts.successful, 0);
    EXPECT_EQ(f.counts.alreadyExists, 2);
    // The second run finds the recording from the first, and must not give the word another number
    // because the file name is now taken.
    EXPECT_EQ(f.program.Fields("SEVEN").soundNumber(), 17u);
}

TEST(ImportTransfer, UnopenableDictionaryTransfersNothing) {
    ImportFixture f;
    f.wizard.packageDictionary = f.packageFolder() / "missing.dis";
    EXPECT_EQ(f.Run(), 0);
    EXPECT_FALSE(f.counts.started);
    // The warning is the only message, so no count follows a transfer that never started.
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text, "Unable to open dictionary files.");
    EXPECT_EQ(f.prompter.shown[0].caption, "Warning!");
}

// Damage in the package ends the walk: the words before it stay transferred and are counted.
TEST(ImportTransfer, DamagedPackageChainEndsTheWalk) {
    for (const bool loop : {true, false}) {
        ImportFixture f;
        f.Package("APPLE");
        f.Package("MANGO");
        std::uint32_t apple = 0;
        {
            // The inner block closes the dictionary before its bytes are read and rewritten below.
            auto dict = DictionaryFile::OpenPath(f.wizard.packageDictionary);
            ASSERT_TRUE(dict);
            CurrentWord w;
            ASSERT_EQ(FindWord(*dict, w, "APPLE", &apple), DictResult::FoundInCategory);
        }
        auto bytes = test::ReadBytes(f.wizard.packageDictionary);
        // Overwrites the link in the first four bytes of APPLE's record. It now leads back to the
        // record itself, which would walk forever if unchecked, or to an offset far beyond the end
        // of the file.
        test::SetLe32(bytes, apple, loop ? apple : 0x7fffff00u);
        test::WriteBytes(f.wizard.packageDictionary, bytes);
        f.Run();
        EXPECT_EQ(f.counts.successful, 1) << loop;
        EXPECT_EQ(f.counts.alreadyExists, 0) << loop;
        CurrentWord w;
        EXPECT_EQ(f.program.Find("MANGO", w), DictResult::NotFound);
        EXPECT_EQ(f.prompter.shown.back().caption, "Dictionary Count.");
    }
}

// Every file of the program's installation with a digest of its bytes, read after a fresh opening
// of the dictionary has rolled back what a failed commit left in its journal.
std::map<std::string, std::size_t> Installation(ImportFixture& f) {
    CurrentWord w;
    f.program.Find("APPLE", w);
    std::map<std::string, std::size_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(f.program.folder.path())) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), f.program.folder.path()).string()] =
                std::hash<std::string>{}(test::ReadText(entry.path()));
        }
    }
    return files;
}

std::size_t Recordings(const std::map<std::string, std::size_t>& files) {
    return static_cast<std::size_t>(std::count_if(
        files.begin(), files.end(), [](const auto& e) { return e.first.ends_with(".wav"); }));
}

// The words the overwriting rows add: in the program with a recording of their own, which the
// package's recording replaces.
constexpr const char* kOverwritten[] = {"ELEVEN", "TWELVE"};

// Stored whole: every word, and one copy of each recording (the overwritten ones in place of
// the program's).
void ExpectWhole(ImportFixture& f, const std::map<std::string, std::size_t>& before,
                 bool overwrite) {
    EXPECT_TRUE(f.counts.failure.empty()) << f.counts.failure;
    EXPECT_EQ(f.counts.successful, 3);
    EXPECT_EQ(f.counts.alreadyExists, overwrite ? 3 : 1);
    EXPECT_EQ(Recordings(Installation(f)), Recordings(before) + 3);
    EXPECT_EQ(f.program.Fields("EIGHT").category(), 7u);
    EXPECT_EQ(test::ReadText(f.ProgramWave("EIGHT", f.program.Fields("EIGHT").soundNumber())),
              "package EIGHT");
    EXPECT_EQ(f.program.Fields("NINE").soundNumber(), 4242u);
    for (const char* word : kOverwritten) {
        if (overwrite) {
            EXPECT_EQ(f.program.Fields(word).soundNumber(), 12u) << word;
            EXPECT_EQ(test::ReadText(f.ProgramWave(word, 12)), "package " + std::string(word));
        }
    }
}

struct FailedImportCase {
    const char* name;
    bool overwrite;     // existing words' recordings are replaced by the package's
    bool staysFailing;  // every write after the failed one fails too (a disk that stays full)
};

// A full disk or an I/O error at each write, sync and rename of the import in turn (each
// recording's copy or staging, each step of the commit; a write the commit retries may pass):
// the import is stored whole or the installation is left exactly as it was (the recordings it
// was to replace untouched) with the failure told, and a second run then stores it whole. A
// replacing recording whose rename fails after the commit is put in place by the next start.
TEST(ImportTransfer, AFailedWriteLeavesTheInstallationAsItWas) {
    const FailedImportCase cases[] = {
        {"OneWriteFails", false, false},
        {"EveryWriteFromThereOnFails", false, true},
        {"OneWriteFailsWhileOverwriting", true, false},
    };
    for (const FailedImportCase& c : cases) {
        for (const int error : {ENOSPC, EIO}) {
            int copyFailures = 0;
            int commitFailures = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(std::string(c.name) + ": error " + std::to_string(error) +
                             " at write " + std::to_string(n));
                ImportFixture f;
                f.Package("APPLE");
                f.Package("SEVEN", 1, 17);
                f.Package("EIGHT", 1, 18);
                f.Package("NINE", 1, 19);
                f.program.Add("EIGHT", 3, 0);  // moved, and given the copied recording
                test::WriteText(f.ProgramWave("NINE", 19), "someone else's");  // NINE takes 4242
                if (c.overwrite) {
                    for (const char* word : kOverwritten) {
                        f.Package(word, 1, 20);
                        f.program.Add(word, 3, 12);
                        test::WriteText(f.ProgramWave(word, 12), "mine " + std::string(word));
                    }
                }
                const auto before = Installation(f);
                int seen = 0;
                SetWriteHookForTesting([&](WriteEvent event) {
                    if (event == WriteEvent::Remove) {
                        return 0;
                    }
                    ++seen;
                    return seen == n || (seen > n && c.staysFailing) ? error : 0;
                });
                FixedDraw draw(4242);
                f.Run(draw);
                SetWriteHookForTesting(nullptr);
                FinishImport(f.program.folder.path());  // the next start
                EXPECT_FALSE(fs::exists(f.program.progdata("import.pending")));
                if (f.counts.failure.empty()) {
                    ExpectWhole(f, before, c.overwrite);
                    if (seen < n) {
                        break;  // no write was left to fail
                    }
                    continue;
                }
                EXPECT_NE(f.counts.failure.find("The import changed nothing."), std::string::npos)
                    << f.counts.failure;
                (f.counts.failure.starts_with("Could not copy") ? copyFailures : commitFailures) +=
                    1;
                EXPECT_EQ(f.counts.successful, 0);
                EXPECT_EQ(Installation(f), before);
                EXPECT_EQ(f.prompter.shown.back().caption, "Dictionary Count.");

                f.Run(draw);
                ExpectWhole(f, before, c.overwrite);
            }
            EXPECT_GE(copyFailures, c.overwrite ? 5 : 3) << c.name << " " << error;
            EXPECT_GE(commitFailures, 1) << c.name << " " << error;
        }
    }
}

// What an import ended before its commit left behind (its copies, under the package's number or
// a drawn one) is linked by a second run, not copied again; a file of the same bytes whose
// number a word carries is someone else's and is left alone.
TEST(ImportTransfer, ARerunLinksRecordingsALostImportCopied) {
    ImportFixture f;
    f.Package("SEVEN", 1, 17);
    f.Package("EIGHT", 1, 18);
    f.Package("NINE", 1, 19);
    test::WriteText(f.ProgramWave("SEVEN", 17), "package SEVEN");
    test::WriteText(f.ProgramWave("EIGHT", 18), "someone else's");
    test::WriteText(f.ProgramWave("EIGHT", 5000), "package EIGHT");
    test::WriteText(f.ProgramWave("NINE", 19), "someone else's");
    test::WriteText(f.ProgramWave("NINE", 300), "package NINE");
    f.program.Add("NINETY", 0, 300);
    const auto before = Installation(f);
    FixedDraw draw(4242);
    f.Run(draw);
    EXPECT_TRUE(f.counts.failure.empty()) << f.counts.failure;
    EXPECT_EQ(f.counts.successful, 3);
    EXPECT_EQ(f.program.Fields("SEVEN").soundNumber(), 17u);
    EXPECT_EQ(f.program.Fields("EIGHT").soundNumber(), 5000u);
    EXPECT_EQ(f.program.Fields("NINE").soundNumber(), 4242u);
    EXPECT_EQ(Recordings(Installation(f)), Recordings(before) + 1);  // NINE's copy alone
}

// ---- An overwriting import cut short ----

// The installation's files as Installation gives them, without the temporary files a killed
// replacing writer leaves (the next writer into that folder removes them).
std::map<std::string, std::size_t> Settled(ImportFixture& f) {
    auto files = Installation(f);
    std::erase_if(files, [](const auto& e) { return e.first.find(".new~") != std::string::npos; });
    return files;
}

// A program whose words ELEVEN and TWELVE have recordings of their own (number 12), and a
// package that brings them again with its recordings, and a new word without one.
void OverwritingImport(ImportFixture& f) {
    f.Package("APPLE");
    for (const char* word : kOverwritten) {
        f.Package(word, 1, 20);
        f.program.Add(word, 3, 12);
        test::WriteText(f.ProgramWave(word, 12), "mine " + std::string(word));
    }
    f.wizard.overwriteSounds = true;
}

// Runs the import in a child process killed at its nth write, sync, removal or rename; false
// when the import ended first.
bool ImportKilledAt(ImportFixture& f, int n) {
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        int seen = 0;
        SetWriteHookForTesting([&](WriteEvent) {
            if (++seen == n) {
                ::kill(::getpid(), SIGKILL);
            }
            return 0;
        });
        f.Run();
        ::_exit(3);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// A kill at every step of an overwriting import (the staging, the pending file, the commit, each
// rename and folder sync, the pending file's removal), then the next start: the installation is
// byte for byte as before or as after a complete import, never the program's words with the
// package's recordings.
TEST(ImportTransfer, AKilledOverwriteLeavesTheInstallationBeforeOrAfter) {
    ImportFixture reference;
    OverwritingImport(reference);
    const auto before = Settled(reference);
    int events = 0;
    SetWriteHookForTesting([&](WriteEvent) { return ++events, 0; });
    reference.Run();
    SetWriteHookForTesting(nullptr);
    ASSERT_TRUE(reference.counts.failure.empty()) << reference.counts.failure;
    const auto after = Settled(reference);
    ASSERT_NE(after, before);
    ASSERT_EQ(test::ReadText(reference.ProgramWave("TWELVE", 12)), "package TWELVE");

    int asBefore = 0;
    int asAfter = 0;
    int completed = 0;  // kills after the commit whose recordings the next start put in place
    for (int n = 1; n <= events; ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n) + " of " + std::to_string(events));
        ImportFixture f;
        OverwritingImport(f);
        ASSERT_TRUE(ImportKilledAt(f, n));
        completed += FinishImport(f.program.folder.path()) ? 1 : 0;
        EXPECT_FALSE(fs::exists(f.program.progdata("import.pending")));
        const auto now = Settled(f);
        EXPECT_TRUE(now == before || now == after);
        asBefore += now == before ? 1 : 0;
        asAfter += now == after ? 1 : 0;
    }
    EXPECT_GT(asBefore, 0);
    EXPECT_GT(asAfter, 0);
    EXPECT_GT(completed, 0);
}

// The size and 64-bit FNV-1a digest of a file, as a pending import file states the dictionary.
std::string DigestText(const fs::path& path) {
    const std::string bytes = test::ReadText(path);
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 0x100000001b3ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::to_string(bytes.size()) + " " + text;
}

struct RecoveryCase {
    const char* name;
    // Writes the pending file and staged files of ELEVEN and TWELVE into the program prepared by
    // OverwritingImport; `pending` is the text before its entries and "end".
    std::function<void(ImportFixture&, std::string& pending, std::vector<std::string>& entries)>
        setup;
    bool replaced;       // the package's recordings are in place afterwards
    bool stagedRemoved;  // no staged file is left
    bool returns;        // FinishImport's answer
};

constexpr const char* kToken = "00000000cafe0001";

fs::path StagedFile(ImportFixture& f, const char* word) {
    fs::path path = f.ProgramWave(word, 12);
    path += std::string(".imp~") + kToken;
    return path;
}

std::string Head(ImportFixture& f, const std::string& before, bool staged) {
    return "tavimo import\nbefore " +
           (before.empty() ? DigestText(f.program.dictionaryPath()) : before) + "\ntoken " +
           kToken + "\nstate " + (staged ? "staged" : "staging") + "\n";
}

// The pending file of a cut-short overwriting import, decided at the next start: the commit
// was in exactly when the dictionary differs from the digest before it or a staged file was
// renamed already; a pending file not written whole by the program, or naming anything but
// a recording, is removed and nothing else is touched.
TEST(ImportTransfer, TheNextStartCompletesOrUndoesAPendingOverwrite) {
    const std::vector<std::string> both = {"Ewavefrm/ELEV0012.wav", "Twavefrm/TWEL0012.wav"};
    const RecoveryCase cases[] = {
        {"DictionaryAsBeforeTheCommit",
         [&](ImportFixture& f, std::string& p, auto& e) { p = Head(f, "", true), e = both; }, false,
         true, false},
        {"DictionaryChangedByTheCommit",
         [&](ImportFixture& f, std::string& p, auto& e) {
             p = Head(f, "9 0000000000000000", true), e = both;
         },
         true, true, true},
        {"OneStagedFileAlreadyRenamed",
         [&](ImportFixture& f, std::string& p, auto& e) {
             p = Head(f, "", true), e = both;
             fs::rename(StagedFile(f, "ELEVEN"), f.ProgramWave("ELEVEN", 12));
         },
         true, true, true},
        // Staging comes before the commit: whatever the digest says, the commit is not in.
        {"StagingCutShort",
         [&](ImportFixture& f, std::string& p, auto& e) {
             p = Head(f, "9 0000000000000000", false), e = both;
         },
         false, true, false},
        {"CutShortPendingFile",
         [&](ImportFixture& f, std::string& p, auto&) {
             p = Head(f, "9 0000000000000000", true) + both[0];  // no line end, no "end"
         },
         false, false, false},
        {"NamesAFileOutsideTheRecordingFolders",
         [&](ImportFixture& f, std::string& p, auto& e) {
             p = Head(f, "9 0000000000000000", true);
             e = {both[0], "Twavefrm/../../progdata/sonddict.dis"};
             test::WriteText(f.program.progdata("sonddict.dis") += std::string(".imp~") + kToken,
                             "not mine");
         },
         false, false, false},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImportFixture f;
        OverwritingImport(f);
        for (const char* word : kOverwritten) {
            test::WriteText(StagedFile(f, word), "package " + std::string(word));
        }
        const auto dictionary = test::ReadText(f.program.dictionaryPath());
        std::string pending;
        std::vector<std::string> entries;
        c.setup(f, pending, entries);
        for (const std::string& entry : entries) {
            pending += entry + "\n";
        }
        if (!entries.empty() || pending.ends_with("\n")) {
            pending += "end\n";
        }
        test::WriteText(f.program.progdata("import.pending"), pending);

        EXPECT_EQ(FinishImport(f.program.folder.path()), c.returns);
        EXPECT_FALSE(fs::exists(f.program.progdata("import.pending")));
        EXPECT_EQ(test::ReadText(f.program.dictionaryPath()), dictionary);
        for (const char* word : kOverwritten) {
            EXPECT_EQ(test::ReadText(f.ProgramWave(word, 12)),
                      (c.replaced ? "package " : "mine ") + std::string(word))
                << word;
            EXPECT_EQ(!fs::exists(StagedFile(f, word)), c.stagedRemoved) << word;
        }
    }
}

// A staged file that is a link, or a letter folder that is one, is never renamed or removed
// through: what the link points at stays as it was.
TEST(ImportTransfer, TheNextStartFollowsNoLinkNamedByAPendingOverwrite) {
    for (const bool linkedFolder : {false, true}) {
        SCOPED_TRACE(linkedFolder ? "linked letter folder" : "linked staged file");
        ImportFixture f;
        OverwritingImport(f);
        AddInstallationFolder(f.program.folder.path());
        const fs::path outside = f.packages.path() / "outside";
        fs::create_directories(outside);
        test::WriteText(outside / "ELEV0012.wav", "outside");
        fs::path staged = StagedFile(f, "ELEVEN");
        if (linkedFolder) {
            test::WriteText(outside / staged.filename(), "outside staged");
            fs::remove_all(staged.parent_path());
            fs::create_directory_symlink(outside, staged.parent_path());
        } else {
            fs::create_symlink(outside / "ELEV0012.wav", staged);
        }
        test::WriteText(f.program.progdata("import.pending"),
                        Head(f, "9 0000000000000000", true) + "Ewavefrm/ELEV0012.wav\nend\n");
        FinishImport(f.program.folder.path());
        EXPECT_EQ(test::ReadText(outside / "ELEV0012.wav"), "outside");
        if (linkedFolder) {
            EXPECT_EQ(test::ReadText(outside / staged.filename()), "outside staged");
        } else {
            EXPECT_TRUE(fs::is_symlink(staged));
            EXPECT_EQ(test::ReadText(f.ProgramWave("ELEVEN", 12)), "mine ELEVEN");
        }
    }
}

}  // namespace
}  // namespace tavimo
