#include "transfer/ImportTransfer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>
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

// A recording is held in memory whole while it is copied or compared.
constexpr std::size_t kRecordingCap = 0xFFFFFFFFu;

// The sound number of a recording file name "<prefix><4 digits>.wav" (case aside); 0 otherwise.
unsigned NumberOfRecording(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kExtension = ".wav";
    if (name.size() != prefix.size() + 4 + kExtension.size()) {
        return 0;
    }
    const auto same = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::toupper(static_cast<unsigned char>(x)) ==
                   std::toupper(static_cast<unsigned char>(y));
        });
    };
    if (!same(name.substr(0, prefix.size()), prefix) ||
        !same(name.substr(prefix.size() + 4), kExtension)) {
        return 0;
    }
    unsigned number = 0;
    for (const char c : name.substr(prefix.size(), 4)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    return number;
}

std::string StatusText(FileStatus status) {
    switch (status) {
        case FileStatus::NoSpace:
            return "the disk is full";
        case FileStatus::Denied:
            return "permission denied";
        case FileStatus::Link:
            return "a link is in the way";
        default:
            return "the file could not be written";
    }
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
        // A recording that could not be copied ends the import: it is undone whole.
        return !failed();
    }

    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }

    // Removes the recordings this import created; false when one of them could not be removed.
    bool RemoveCreated() {
        bool removed = true;
        for (const fs::path& path : m_created) {
            removed = RemoveFile(path) && removed;
        }
        m_created.clear();
        return removed;
    }

    // Puts back, byte for byte, the recordings this import replaced; false when one of them
    // could not be put back (or could not be read before it was replaced).
    bool RestoreReplaced() {
        bool restored = !m_replacedUnread;
        for (const auto& [path, bytes] : m_replaced) {
            restored = ReplaceFile(path, bytes) == FileStatus::Ok && restored;
        }
        m_replaced.clear();
        return restored;
    }

    ImportCounts counts;

  private:
    // Copies the package's regular file `from` (never through a link) to `to`, replacing what is
    // there, through a ReplacingFile, so a failed copy never leaves part of a file under the final
    // name. False when the package has no readable recording there (the word goes without it) or
    // the copy failed (the import fails).
    bool CopyRecording(const fs::path& from, const fs::path& to) {
        std::vector<std::uint8_t> bytes;
        if (from.empty() || ReadRegularFile(from, kRecordingCap, bytes) != FileStatus::Ok) {
            return false;
        }
        const bool created = !Taken(to);
        // A recording about to be replaced is kept until the import has reached the dictionary,
        // so that a failed import can put it back. The same file is replaced once at most (one
        // word per sound number), and its first bytes are the ones to keep.
        std::vector<std::uint8_t> original;
        const bool keep = !created && std::none_of(m_replaced.begin(), m_replaced.end(),
                                                   [&](const auto& r) { return r.first == to; });
        if (keep && ReadRegularFile(to, kRecordingCap, original) != FileStatus::Ok) {
            m_replacedUnread = true;
        }
        const FileStatus written = ReplaceFile(to, bytes);
        if (written != FileStatus::Ok) {
            m_failure = "Could not copy the recording " + to.parent_path().filename().string() +
                        "/" + to.filename().string() + " (" + StatusText(written) + ").";
            return false;
        }
        if (created) {
            m_created.push_back(to);
        } else if (keep) {
            m_replaced.emplace_back(to, std::move(original));
        }
        return true;
    }

    // The number of a recording in the program's letter folder with the very bytes of the
    // package's recording whose number no word carries: what an import that was ended before its
    // commit left behind. 0 when there is none.
    unsigned FindCopied(const std::string& word, const std::string& prefix,
                        const std::string& folder, const fs::path& packageFile) {
        std::vector<std::uint8_t> wanted;
        if (packageFile.empty() ||
            ReadRegularFile(packageFile, kRecordingCap, wanted) != FileStatus::Ok) {
            return 0;
        }
        const fs::path& programFolder = m_programWaves.For(folder);
        const auto entries = ListFolder(programFolder);
        if (!entries) {
            return 0;
        }
        for (const FolderEntry& entry : *entries) {
            const unsigned n = entry.folder ? 0 : NumberOfRecording(entry.name, prefix);
            if (n == 0) {
                continue;
            }
            std::error_code ec;
            const fs::path path = programFolder / entry.name;
            const auto status = fs::symlink_status(path, ec);
            if (ec || !fs::is_regular_file(status) || fs::file_size(path, ec) != wanted.size() ||
                ec) {
                continue;
            }
            std::vector<std::uint8_t> bytes;
            if (ReadRegularFile(path, kRecordingCap, bytes) == FileStatus::Ok && bytes == wanted &&
                IsSpareNumber(m_program, word, n) == kSoundNumberSpare) {
                return n;
            }
        }
        return 0;
    }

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
            } else if (const unsigned found = FindCopied(word, prefix, folder, packageFile);
                       found != 0) {
                // Already copied by an import that did not finish: linked, not copied again.
                number = found;
                copied = true;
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
        if (failed()) {
            return;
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
    std::vector<fs::path> m_created;  // recordings this import put where no file was
    // The recordings this import replaced, with their bytes before; true when one of them could
    // not be read first.
    std::vector<std::pair<fs::path, std::vector<std::uint8_t>>> m_replaced;
    bool m_replacedUnread = false;
    std::string m_failure;  // why the import failed; empty while it goes on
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
    bool committed = false;
    if (transfer.failed()) {
        program->DiscardBatch();
        counts.failure = transfer.failure();
    } else {
        committed = program->CommitBatch();
        if (!committed) {
            counts.failure = "The dictionary could not be written.";
            prompter.Inform(LoadMessageText(ids::kProblemsClosingDictionary),
                            LoadCaption(ids::kWarning), MessageIcon::None);
        }
    }
    program->Close();
    if (!committed) {
        // The changes did not reach the file: nothing counts as stored, the recordings copied
        // for them go too and those they replaced come back.
        counts.unsuccessful += counts.successful;
        counts.successful = 0;
        const bool removed = transfer.RemoveCreated();
        const bool restored = transfer.RestoreReplaced();
        if (removed && restored) {
            counts.failure += " The import changed nothing.";
        }
        if (!removed) {
            counts.failure += " Some copied recordings could not be removed.";
        }
        if (!restored) {
            counts.failure += " Some replaced recordings could not be put back.";
        }
        prompter.Inform(counts.failure, LoadCaption(ids::kWarning), MessageIcon::Exclamation);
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
