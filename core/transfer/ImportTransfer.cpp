#include "transfer/ImportTransfer.h"

#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "app/Paths.h"
#include "dictionary/BucketWalk.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "platform/SystemFile.h"
#include "sound/SoundNaming.h"
#include "sound/SpareNumbers.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"
#include "strings/StringTable.h"
#include "strings/TransferStrings.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

constexpr int kPickAttempts = 10000;

// A file or link of that name is there (a dangling link counts: nothing is written through it).
bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Copies the regular file `from` (never through a link) to `to`, replacing what is there,
// through a ReplacingFile, so a failed copy never leaves part of a file under the final name.
bool CopyRecording(const fs::path& from, const fs::path& to) {
    return ReplaceFileWithCopy(from, to) == FileStatus::Ok;
}

// The package's recording: the exact name when it is there, else the name matched without
// regard to case.
fs::path PackageRecording(const fs::path& folder, const std::string& name) {
    fs::path exact = folder / name;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return exact;
    }
    return ResolveCaseInsensitive(folder, name);
}

// The letter folders of one waveform folder, resolved once per letter without regard to case.
class LetterFolders {
  public:
    LetterFolders(fs::path root, bool create) : m_root(std::move(root)), m_create(create) {}
    const fs::path& For(const std::string& folderName) {
        const auto index = static_cast<std::size_t>(folderName[0] - 'A');
        if (!m_resolved[index]) {
            fs::path folder = ResolveCaseInsensitive(m_root, folderName);
            if (m_create) {
                // Made without following a link inside the installation.
                MakeFolders(folder);
            }
            m_folders[index] = std::move(folder);
            m_resolved[index] = true;
        }
        return m_folders[index];
    }

  private:
    fs::path m_root;
    bool m_create;
    std::array<fs::path, 26> m_folders;
    std::array<bool, 26> m_resolved{};
};

class Transfer {
  public:
    Transfer(AppState& state, Prompter& prompter, Random& random, const ImportWizardState& wizard,
             DictionaryFile& program)
        : m_current(state.currentWord()),
          m_prompter(prompter),
          m_random(random),
          m_wizard(wizard),
          m_program(program),
          m_programWaves(DocumentedPath(state.DataFolder(), {LoadString(ids::kWaveformFolder)}),
                         true),
          m_packageWaves(wizard.packageWaveFolder, false) {}

    // One record of the package's category table; false ends the walk.
    bool Record(const WalkedRecord& r) {
        // A record met a second time means a chain loops back: the walk ends there.
        if (!m_seen.insert(r.offset).second) {
            return false;
        }
        WordHead head = r.head;
        if (head.soundNumber == 0) {
            head.SetSoundOn(0);
        }
        if (head.Category() != m_wizard.packageCategory) {
            return true;
        }
        const auto letters = dict::LettersOfBucket(r.bucketOffset);
        if (!letters || r.tail.empty()) {
            return false;
        }
        std::string word = std::string(letters->data(), 2) + std::string(r.tail);
        // A word the dictionary cannot hold is not stored, and nothing is copied for it.
        if (!ValidateWord(word)) {
            ++counts.unsuccessful;
            return true;
        }
        Import(word, head);
        return true;
    }

    ImportCounts counts;

  private:
    void Import(const std::string& word, WordHead& head) {
        unsigned number = head.soundNumber;
        bool exists = false;
        bool copied = false;
        unsigned existingCategory = 0;
        if (number != 0) {
            const std::string prefix = *SoundPrefix(word);
            const std::string folder = *BuildSoundFolderName(word);
            const auto name = BuildSoundFileName(prefix, number);
            if (!name) {
                head.SetSoundOn(0);
            }
            const fs::path packageFile =
                name ? PackageRecording(m_packageWaves.For(folder), *name) : fs::path();
            const DictResult found = FindWord(m_program, m_current, word);
            exists = found == DictResult::Ok || found == DictResult::FoundInCategory;
            if (exists && !m_wizard.moveExisting && !m_wizard.overwriteSounds) {
                ++counts.alreadyExists;
                return;
            }
            existingCategory = exists ? m_current.category() : 0;
            const unsigned existingNumber = exists ? m_current.soundNumber() : 0;
            if (existingNumber != 0) {
                const auto target = BuildSoundFileName(prefix, existingNumber);
                if (!target) {
                    head.SetSoundOn(0);
                }
                if (m_wizard.overwriteSounds) {
                    if (name && target &&
                        CopyRecording(packageFile, m_programWaves.For(folder) / *target)) {
                        copied = true;
                    } else {
                        head.SetSoundOn(0);
                    }
                }
                number = existingNumber;
            } else if (!name) {
                number = 0;
            } else if (!Taken(m_programWaves.For(folder) / *name)) {
                if (CopyRecording(packageFile, m_programWaves.For(folder) / *name)) {
                    copied = true;
                } else {
                    number = 0;
                    head.SetSoundOn(0);
                }
            } else if (const unsigned k = PickNumber(word, prefix, folder); k != 0) {
                number = k;
                if (CopyRecording(packageFile,
                                  m_programWaves.For(folder) / *BuildSoundFileName(prefix, k))) {
                    copied = true;
                } else {
                    head.SetSoundOn(0);
                    if (!exists) {
                        number = 0;
                    }
                }
            } else {
                head.SetSoundOn(0);
                if (!exists) {
                    number = 0;
                }
            }
        }
        Store(word, head, number, exists, copied, existingCategory);
    }

    // A sound number whose file name in the program's letter folder is free; 0 when none.
    unsigned PickNumber(const std::string& word, const std::string& prefix,
                        const std::string& folder) {
        for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
            const unsigned n = ChooseSpareNumber(m_program, word, m_random);
            if (n == 0) {
                m_prompter.Inform(LoadMessageText(ids::kNoSpareIndexNumbers),
                                  LoadCaption(ids::kInformationCaption), MessageIcon::Information);
                return 0;
            }
            const auto name = BuildSoundFileName(prefix, n);
            if (!name) {
                return 0;
            }
            if (!Taken(m_programWaves.For(folder) / *name)) {
                return n;
            }
        }
        return 0;
    }

    void Store(const std::string& word, const WordHead& head, unsigned number, bool exists,
               bool copied, unsigned existingCategory) {
        const bool move = m_wizard.moveExisting;
        m_current.setKindCode(head.KindCode());
        m_current.setLanguage(head.Language());
        m_current.setUserMark(head.UserMark());
        m_current.setSoundOn(head.SoundOn());
        m_current.setCategory(move || !exists ? m_wizard.destination : existingCategory);
        m_current.setSoundNumber(static_cast<std::uint16_t>(number));

        if (number != 0 && exists) {
            if (move) {
                const DictResult moved = AmendWord(m_program, m_current, word, false);
                if (moved != DictResult::Ok) {
                    ++counts.unsuccessful;
                    return;
                }
                ++counts.alreadyExists;
                // A move between the main and the category table drops the sound number kept
                // in place, and a recording copied for a word without one must be linked: both
                // take the number now.
                const bool crossed = (existingCategory == 0) != (m_wizard.destination == 0);
                if (copied || crossed) {
                    AmendWord(m_program, m_current, word, true);
                }
                return;
            }
            if (copied) {
                AmendWord(m_program, m_current, word, true);
            }
            ++counts.alreadyExists;
            return;
        }
        switch (InsertWord(m_program, m_current, word)) {
            case DictResult::Ok:
                if (number != 0 && IsSpareNumber(m_program, word, number) == kSoundNumberSpare) {
                    AmendWord(m_program, m_current, word, true);
                }
                ++counts.successful;
                return;
            case DictResult::AlreadyPresent:
                if (move) {
                    if (AmendWord(m_program, m_current, word, false) == DictResult::Ok) {
                        ++counts.alreadyExists;
                    } else {
                        ++counts.unsuccessful;
                    }
                    return;
                }
                if (copied) {
                    AmendWord(m_program, m_current, word, true);
                }
                ++counts.alreadyExists;
                return;
            default:
                ++counts.unsuccessful;
                return;
        }
    }

    CurrentWord& m_current;
    Prompter& m_prompter;
    Random& m_random;
    const ImportWizardState& m_wizard;
    DictionaryFile& m_program;
    LetterFolders m_programWaves;
    LetterFolders m_packageWaves;
    std::unordered_set<std::uint32_t> m_seen;
};

void Warn(Prompter& prompter, int textId) {
    prompter.Inform(LoadMessageText(textId), LoadCaption(ids::kWarning), MessageIcon::Exclamation);
}

}  // namespace

std::string ImportCountText(const ImportCounts& c) {
    const std::vector<std::string> args = {
        LoadString(ids::kSuccessfulLabel),    std::to_string(c.successful),
        LoadString(ids::kAlreadyExistsLabel), std::to_string(c.alreadyExists),
        LoadString(ids::kUnsuccessfulLabel),  std::to_string(c.unsuccessful)};
    return FormatText(LoadMessageText(ids::kImportCountFormat), args);
}

long RunImportTransfer(AppState& state, Prompter& prompter, Random& random,
                       const ImportWizardState& wizard, ImportCounts* countsOut) {
    if (countsOut != nullptr) {
        *countsOut = ImportCounts{};
    }
    auto package = DictionaryFile::OpenPath(wizard.packageDictionary, true);
    const auto packageTables = package ? package->Tables() : std::nullopt;
    auto program = DictionaryFile::Open(state);
    const auto programTables = program ? program->Tables() : std::nullopt;
    if (!packageTables || !programTables) {
        Warn(prompter, ids::kUnableToOpenDictionaryFiles);
        return 0;
    }
    const std::uint32_t table =
        wizard.packageCategory == 0 ? packageTables->first : packageTables->second;

    Transfer transfer(state, prompter, random, wizard, *program);
    program->BeginBatch();
    // Every word of the table, bucket ZZ included; damage ends the walk and keeps the words so far.
    WalkEveryWord(*package, table, [&](const WalkedRecord& r) { return transfer.Record(r); });
    ImportCounts counts = transfer.counts;
    counts.started = true;
    package->Close();
    const bool committed = program->CommitBatch();
    program->Close();
    if (!committed) {
        // The changes did not reach the file: nothing counts as stored.
        counts.unsuccessful += counts.successful;
        counts.successful = 0;
        prompter.Inform(LoadMessageText(ids::kProblemsClosingDictionary),
                        LoadCaption(ids::kWarning), MessageIcon::None);
    }
    prompter.Inform(ImportCountText(counts), LoadCaption(ids::kDictionaryCountCaption),
                    MessageIcon::None);
    if (countsOut != nullptr) {
        *countsOut = counts;
    }
    if (!committed) {
        return 0;
    }
    return wizard.moveExisting ? counts.successful + counts.alreadyExists : counts.successful;
}

}  // namespace tavimo
