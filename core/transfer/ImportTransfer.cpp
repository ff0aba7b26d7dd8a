#include "transfer/ImportTransfer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <random>
#include <set>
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
#include "settings/StartupInfoFile.h"
#include "sound/SoundNaming.h"
#include "sound/SpareNumbers.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"
#include "strings/SoundStrings.h"
#include "strings/StringTable.h"
#include "strings/TransferStrings.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

// Bounds the search in PickNumber, where a number spare in the dictionary may still have a file on
// disk.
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
    // When names differ only in case on a case-sensitive file system, the exact one wins.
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
    const fs::path& root() const { return m_root; }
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

// ---- Replacing recordings after the commit ----
//
// An overwriting import stages each package recording beside the recording it replaces and
// writes progdata/import.pending, a text file:
//   tavimo import
//   before <size> <digest>     the dictionary file's bytes before the commit
//   token <hex>                staged files are "<recording name>.imp~<token>"
//   state staging|staged       staged: every staged file is complete and synced
//   <letter folder>/<name>     one line per replaced recording, below the waveform folder
//   end
// The ".imp~" mark is not the ".new~" of replacing writers, so their clean-up of abandoned
// temporary files never removes a staged file that recovery still has to decide about.

constexpr char kPendingImportName[] = "import.pending";
constexpr char kStagedMark[] = ".imp~";
constexpr std::size_t kPendingCap = std::size_t{16} << 20;
constexpr std::size_t kDictionaryCap = std::size_t{256} << 20;

fs::path PendingImportPath(const fs::path& installFolder) {
    return StartupInfoPath(installFolder).parent_path() / kPendingImportName;
}

fs::path WaveRootOf(const fs::path& dataFolder) {
    return DocumentedPath(dataFolder, {LoadString(ids::kWaveformFolder)});
}

// The size and a 64-bit FNV-1a digest of the dictionary file's bytes; nothing when it cannot be
// read.
std::optional<std::string> DigestOf(const fs::path& dictionary) {
    std::vector<std::uint8_t> bytes;
    if (ReadRegularFile(dictionary, kDictionaryCap, bytes) != FileStatus::Ok) {
        return std::nullopt;
    }
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::uint8_t b : bytes) {
        hash = (hash ^ b) * 0x100000001b3ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::to_string(bytes.size()) + " " + text;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// A recording's place below the waveform folder, "<letter folder>/<file name>", as the program
// names them: a letter and the sound folder suffix, then letters and digits ending in ".wav".
// Nothing else may be named by a pending file.
bool IsRecordingEntry(std::string_view entry) {
    const std::size_t slash = entry.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const std::string_view folder = entry.substr(0, slash);
    const std::string_view name = entry.substr(slash + 1);
    const std::string suffix = LoadString(ids::kSoundFolderSuffix);
    if (folder.size() != 1 + suffix.size() ||
        !std::isalpha(static_cast<unsigned char>(folder[0])) ||
        !SameLetters(folder.substr(1), suffix)) {
        return false;
    }
    constexpr std::string_view kExtension = ".wav";
    if (name.size() <= kExtension.size() || name.size() > 64 ||
        !SameLetters(name.substr(name.size() - kExtension.size()), kExtension)) {
        return false;
    }
    return std::all_of(name.begin(), name.end() - kExtension.size(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

struct PendingImport {
    std::string before;  // DigestOf the dictionary before the commit
    std::string token;
    bool staged = false;
    std::vector<std::string> entries;

    std::string Text() const {
        std::string text = "tavimo import\nbefore " + before + "\ntoken " + token + "\nstate " +
                           (staged ? "staged" : "staging") + "\n";
        for (const std::string& entry : entries) {
            text += entry + "\n";
        }
        return text + "end\n";
    }

    // Nothing unless `text` is a whole pending file naming recordings only.
    static std::optional<PendingImport> Parse(std::string_view text) {
        std::vector<std::string_view> lines;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            if (end == std::string_view::npos) {
                return std::nullopt;  // cut short
            }
            lines.push_back(text.substr(0, end));
            text.remove_prefix(end + 1);
        }
        if (lines.size() < 5 || lines[0] != "tavimo import" || !lines[1].starts_with("before ") ||
            !lines[2].starts_with("token ") || lines.back() != "end") {
            return std::nullopt;
        }
        PendingImport p;
        p.before = std::string(lines[1].substr(7));
        p.token = std::string(lines[2].substr(6));
        if (lines[3] == "state staged") {
            p.staged = true;
        } else if (lines[3] != "state staging") {
            return std::nullopt;
        }
        if (p.before.empty() || p.token.empty() || p.token.size() > 16 ||
            p.token.find_first_not_of("0123456789abcdef") != std::string::npos) {
            return std::nullopt;
        }
        for (std::size_t i = 4; i + 1 < lines.size(); ++i) {
            if (!IsRecordingEntry(lines[i])) {
                return std::nullopt;
            }
            p.entries.emplace_back(lines[i]);
        }
        return p;
    }

    fs::path Target(const fs::path& waveRoot, std::size_t i) const {
        const std::string& e = entries[i];
        const std::size_t slash = e.find('/');
        return waveRoot / e.substr(0, slash) / e.substr(slash + 1);
    }
    fs::path Staged(const fs::path& waveRoot, std::size_t i) const {
        fs::path path = Target(waveRoot, i);
        path += kStagedMark + token;
        return path;
    }
};

bool WritePendingImport(const fs::path& path, const PendingImport& pending) {
    const std::string text = pending.Text();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    return ReplaceFile(path, bytes) == FileStatus::Ok;
}

// Removes the staged files; false when one of them is still there. A path with a link on its
// way is left alone.
bool RemoveStaged(const PendingImport& pending, const fs::path& waveRoot) {
    bool removed = true;
    for (std::size_t i = 0; i < pending.entries.size(); ++i) {
        const fs::path staged = pending.Staged(waveRoot, i);
        if (LinkOnPath(staged)) {
            removed = false;
            continue;
        }
        removed = RemoveFile(staged) && removed;
    }
    return removed;
}

// Renames every staged file still there over its recording; false when one could not be.
bool RenameStaged(const PendingImport& pending, const fs::path& waveRoot) {
    bool renamed = true;
    for (std::size_t i = 0; i < pending.entries.size(); ++i) {
        const FileStatus status =
            RenameFile(pending.Staged(waveRoot, i), pending.Target(waveRoot, i));
        renamed = (status == FileStatus::Ok || status == FileStatus::NotFound) && renamed;
    }
    return renamed;
}

std::string NewToken() {
    std::random_device device;
    const std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

class Transfer {
  public:
    Transfer(AppState& state, Prompter& prompter, Random& random, const ImportWizardState& wizard,
             DictionaryFile& program)
        : m_current(state.currentWord()),
          m_prompter(prompter),
          m_random(random),
          m_wizard(wizard),
          m_program(program),
          m_programWaves(WaveRootOf(state.DataFolder()), true),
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
    void Fail(std::string why) { m_failure = std::move(why); }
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

    bool replaces() const { return !m_replacements.empty(); }

    // Before the commit: stages every package recording that replaces one of the program's
    // beside it, with the pending file that names them (see FinishImport). `dictionary` is the
    // program's dictionary file, still as it was before this import. False (failure() says why,
    // and nothing is left behind) when a step fails.
    bool Stage(const fs::path& pendingPath, const fs::path& dictionary) {
        m_pendingPath = pendingPath;
        const std::optional<std::string> before = DigestOf(dictionary);
        if (!before) {
            m_failure = "The dictionary could not be read.";
            return false;
        }
        m_pending.before = *before;
        m_pending.token = NewToken();
        for (const Replacement& r : m_replacements) {
            m_pending.entries.push_back(r.entry);
        }
        if (!WritePendingImport(m_pendingPath, m_pending)) {
            m_failure = "Could not write " + m_pendingPath.filename().string() + ".";
            m_pendingPath.clear();
            return false;
        }
        std::set<fs::path> folders;
        for (std::size_t i = 0; i < m_replacements.size() && !failed(); ++i) {
            const fs::path target = m_pending.Target(m_programWaves.root(), i);
            const FileStatus written = WriteStaged(m_pending.Staged(m_programWaves.root(), i),
                                                   target, m_replacements[i].bytes);
            if (written != FileStatus::Ok) {
                m_failure = "Could not copy the recording " + m_replacements[i].entry + " (" +
                            StatusText(written) + ").";
            }
            m_replacements[i].bytes = {};
            folders.insert(target.parent_path());
        }
        for (const fs::path& folder : folders) {
            if (!failed() && !SyncFolder(folder)) {
                m_failure = "Could not copy the recordings into " + folder.filename().string() +
                            " (" + StatusText(FileStatus::Failed) + ").";
            }
        }
        m_pending.staged = true;
        if (!failed() && !WritePendingImport(m_pendingPath, m_pending)) {
            m_failure = "Could not write " + m_pendingPath.filename().string() + ".";
        }
        if (failed()) {
            DropStaged();
            return false;
        }
        return true;
    }

    // After the commit: the staged recordings replace the program's; the pending file goes once
    // all are in place (else the next start puts the rest in place).
    void PutInPlace() {
        if (m_pendingPath.empty()) {
            return;
        }
        if (RenameStaged(m_pending, m_programWaves.root())) {
            RemoveFile(m_pendingPath);
        }
        m_pendingPath.clear();
    }

    // When the import failed: the staged recordings go and the program's stay as they were.
    // The pending file goes first, so that a kill meanwhile can leave a staged file behind but
    // never a pending file whose missing staged file reads as a commit. False when something
    // could not be removed.
    bool DropStaged() {
        if (m_pendingPath.empty()) {
            return true;
        }
        const bool removed = RemoveFile(m_pendingPath);
        const bool staged = RemoveStaged(m_pending, m_programWaves.root());
        m_pendingPath.clear();
        return removed && staged;
    }

    ImportCounts counts;

  private:
    // Writes `bytes` to the new file `staged` (created exclusively, never through a link) with
    // the mode of the recording `target` it is to replace, and syncs it.
    static FileStatus WriteStaged(const fs::path& staged, const fs::path& target,
                                  const std::vector<std::uint8_t>& bytes) {
        std::optional<unsigned> permissions;
        if (StatusOf(target) == FileStatus::Ok) {
            SystemFile old = SystemFile::Open(target, SystemFile::Mode::Read);
            if (old.isOpen()) {
                permissions = old.Permissions();
            }
        }
        FileStatus status = FileStatus::Failed;
        SystemFile file = SystemFile::Open(staged, SystemFile::Mode::CreateNew, &status,
                                           permissions ? 0600 : 0644);
        if (!file.isOpen()) {
            return status == FileStatus::Ok ? FileStatus::Failed : status;
        }
        if ((permissions && !file.SetPermissions(*permissions)) || !file.WriteAt(0, bytes) ||
            !file.Sync()) {
            status = file.lastStatus() == FileStatus::Ok ? FileStatus::Failed : file.lastStatus();
            file.Close();
            RemoveFile(staged);
            return status;
        }
        return FileStatus::Ok;
    }

    // Overwriting: the package's recording `from` is to replace the program's recording `to`
    // once the dictionary holds the change. False when the package has no readable recording
    // there (the word goes without it).
    bool PlanReplacement(const fs::path& from, const fs::path& to) {
        std::vector<std::uint8_t> bytes;
        if (from.empty() || ReadRegularFile(from, kRecordingCap, bytes) != FileStatus::Ok) {
            return false;
        }
        const std::string entry =
            to.parent_path().filename().string() + "/" + to.filename().string();
        // One word per sound number: a second replacement of the same file wins, as a second
        // copy would.
        const auto same = std::find_if(m_replacements.begin(), m_replacements.end(),
                                       [&](const Replacement& r) { return r.entry == entry; });
        if (same != m_replacements.end()) {
            same->bytes = std::move(bytes);
        } else {
            m_replacements.push_back({entry, std::move(bytes)});
        }
        return true;
    }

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
        const FileStatus written = ReplaceFile(to, bytes);
        if (written != FileStatus::Ok) {
            m_failure = "Could not copy the recording " + to.parent_path().filename().string() +
                        "/" + to.filename().string() + " (" + StatusText(written) + ").";
            return false;
        }
        if (created) {
            m_created.push_back(to);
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
                        PlanReplacement(packageFile, m_programWaves.For(folder) / *target)) {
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
        // A number must be spare in the dictionary and its file name free on disk.
        // ChooseSpareNumber answers only for the dictionary, so a clash on disk leads to another
        // try.
        for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
            const unsigned n = ChooseSpareNumber(m_program, word, m_random);
            // The dictionary has no number left. The user is told, and Import turns the sound off
            // for this word.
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
        // Every attempt met a name already on disk; Import treats this like having no spare
        // number.
        return 0;
    }

    // Fills the current word, then amends or inserts the entry; each path adds to exactly one
    // counter. AmendWord with true as its last argument is the call that links the sound number.
    void Store(const std::string& word, const WordHead& head, unsigned number, bool exists,
               bool copied, unsigned existingCategory) {
        const bool move = m_wizard.moveExisting;
        m_current.setKindCode(head.KindCode());
        m_current.setLanguage(head.Language());
        m_current.setUserMark(head.UserMark());
        m_current.setSoundOn(head.SoundOn());
        // A word already present changes category only on a move. When Import skipped the lookup,
        // existingCategory is a mere 0, but exists is then false and the destination is used.
        m_current.setCategory(move || !exists ? m_wizard.destination : existingCategory);
        m_current.setSoundNumber(static_cast<std::uint16_t>(number));

        // A present word whose number ended as 0 does not come in here; it goes on to InsertWord
        // and is handled as AlreadyPresent.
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
                // Going from category 0 to 3 crosses between the tables; going from 2 to 3 does
                // not, so there the number is written again only for a newly copied recording.
                if (copied || crossed) {
                    AmendWord(m_program, m_current, word, true);
                }
                return;
            }
            // Without a move the category stays, so the entry needs changing only to link a
            // recording that was just copied.
            if (copied) {
                AmendWord(m_program, m_current, word, true);
            }
            ++counts.alreadyExists;
            return;
        }
        switch (InsertWord(m_program, m_current, word)) {
            case DictResult::Ok:
                // A free file name does not prove that the number is unused in the dictionary, so
                // it is linked in a second step and only while the dictionary reports it as spare.
                if (number != 0 && IsSpareNumber(m_program, word, number) == kSoundNumberSpare) {
                    AmendWord(m_program, m_current, word, true);
                }
                ++counts.successful;
                return;
            case DictResult::AlreadyPresent:
                // Words without a sound number were not looked up by Import, so their duplicates
                // surface here and are moved or just counted, as above.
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
    // The recordings an overwriting import replaces after its commit: "<folder>/<name>" below
    // the waveform folder, and the package's bytes until they are staged.
    struct Replacement {
        std::string entry;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Replacement> m_replacements;
    PendingImport m_pending;
    fs::path m_pendingPath;  // while a pending file of this import is there
    std::string m_failure;  // why the import failed; empty while it goes on
};

void Warn(Prompter& prompter, int textId) {
    prompter.Inform(LoadMessageText(textId), LoadCaption(ids::kWarning), MessageIcon::Exclamation);
}

}  // namespace

bool FinishImport(const fs::path& folder) {
    const fs::path path = PendingImportPath(folder);
    if (StatusOf(path) != FileStatus::Ok) {
        return false;
    }
    std::string text;
    const FileStatus read = ReadRegularFile(path, kPendingCap, text);
    const std::optional<PendingImport> pending =
        read == FileStatus::Ok ? PendingImport::Parse(text) : std::nullopt;
    if (!pending) {
        // This program writes the file whole (a temporary file renamed into place) and names
        // only recordings in it: anything else was not written by it, and no file it names can
        // be trusted to be a staged recording, so nothing but the pending file is touched.
        RemoveFile(path);
        return false;
    }
    const fs::path waveRoot = WaveRootOf(folder);
    if (!pending->staged) {
        // Staging was cut short: the commit comes after it, so the dictionary is as before.
        if (RemoveStaged(*pending, waveRoot)) {
            RemoveFile(path);
        }
        return false;
    }
    const fs::path dictionary = DictionaryPath(folder);
    {
        // Opening rolls back a dictionary change a crash left half-done.
        auto file = DictionaryFile::OpenPath(dictionary);
        if (!file || !file->Tables()) {
            return false;  // decided at a later start, when the dictionary can be read
        }
        file->Close();
    }
    const std::optional<std::string> now = DigestOf(dictionary);
    if (!now) {
        return false;
    }
    // Staged files are renamed only after the commit: one that is gone says the commit was in,
    // even when it left the dictionary's bytes as they were.
    bool committed = *now != pending->before;
    for (std::size_t i = 0; i < pending->entries.size() && !committed; ++i) {
        committed = StatusOf(pending->Staged(waveRoot, i)) == FileStatus::NotFound;
    }
    if (!committed) {
        // The pending file goes first: a kill among the removals then leaves a staged file
        // behind, never a pending file whose missing staged file would read as a commit.
        if (RemoveFile(path)) {
            RemoveStaged(*pending, waveRoot);
        }
        return false;
    }
    if (RenameStaged(*pending, waveRoot)) {
        RemoveFile(path);
    }
    return true;
}

std::string ImportCountText(const ImportCounts& c) {
    // Labels and numbers alternate, and their order must match the places in the format text.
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
    if (!transfer.failed() && transfer.replaces()) {
        // The replacing recordings wait beside the program's until the commit is in.
        const auto dictionary = DictionaryFile::PathFor(state);
        const StartupInfo* info = state.GetStartupInfo();
        const fs::path install =
            info != nullptr ? PathFromRecordText(info->Text(rec::installFolder)) : fs::path();
        if (!dictionary || install.empty()) {
            transfer.Fail("The dictionary could not be read.");
        } else {
            transfer.Stage(PendingImportPath(install), *dictionary);
        }
    }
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
    if (committed) {
        transfer.PutInPlace();
    } else {
        // The changes did not reach the file: nothing counts as stored, the recordings copied
        // for them go too and those staged to replace recordings are dropped (the program's
        // recordings were never touched).
        counts.unsuccessful += counts.successful;
        counts.successful = 0;
        const bool removed = transfer.RemoveCreated() && transfer.DropStaged();
        if (removed) {
            counts.failure += " The import changed nothing.";
        } else {
            counts.failure += " Some copied recordings could not be removed.";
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
