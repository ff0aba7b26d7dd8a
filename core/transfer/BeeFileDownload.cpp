/*
 * Downloads the matching files of a remote folder through an FtpClient into one local folder,
 * counting and reporting as it goes. DownloadBeeFiles drives the session in a fixed order of
 * connect, change folder, list and fetch, each step needing the one before it to succeed, and
 * closes the client in either case. Run holds the counters and the loop over the listing, and
 * streams each file into a temporary file that is committed only after a good transfer. Problems
 * travel as FtpResult statuses, which decide whether the loop skips one file or ends the run.
 */
#include "transfer/BeeFileDownload.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "app/FileSafety.h"
#include "app/Paths.h"
#include "platform/SystemFile.h"
#include "strings/AppStrings.h"
#include "strings/DocumentStrings.h"
#include "strings/StringTable.h"
#include "strings/TransferStrings.h"
#include "text/CodePage1252.h"
#include "text/FixedText.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

// Both `key` and `fallback` are string table ids, so the default is itself a text from the table.
std::string Setting(const SettingsFile& file, int key, int fallback) {
    return file.GetString(LoadString(ids::kDownloadSection), LoadString(key), LoadString(fallback));
}

std::string Format(int id, std::string_view value) {
    const std::string args[] = {std::string(value)};
    return FormatText(LoadMessageText(id), args);
}

// The link itself is examined, not what it points to, so a dangling link counts as taken. The
// error code overload keeps a failed query from throwing.
bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// One run of the download, with its counters and the view that shows them.
class Run {
  public:
    // Only references are kept: the view, the client and the cancel flag must outlive the run.
    Run(DownloadView& view, FtpClient& client, const std::atomic<bool>& cancel)
        : m_view(view), m_client(client), m_cancel(cancel) {}

    void Status(std::string_view text) { m_view.ShowStatus(text); }

    // Counts every file that is left out, whether it was skipped, refused or failed. For a failed
    // file the caller raises notDownloaded first, so that the view gets both new counts at once.
    void Kept(int statusId, std::string_view name) {
        ++counts.notOverwritten;
        m_view.ShowCounts(counts);
        Status(Format(statusId, name));
    }

    // Fetches every entry; false when the connection was lost or the user cancelled.
    void FetchAll(const fs::path& folder, const std::vector<FtpEntry>& entries, bool newOnly) {
        for (const FtpEntry& entry : entries) {
            // Catches a cancel between two files; one during a transfer comes back from FetchOne
            // as FtpStatus::Cancelled.
            if (m_cancel.load()) {
                counts.failed = true;
                Status(LoadString(ids::kCancelledStatus));
                return;
            }
            if (entry.folder) {
                continue;
            }
            // Must come before the name is joined to the folder: a name such as "../x" would lead
            // out of it.
            if (!IsSafeRemoteName(entry.name)) {
                Kept(ids::kUnsafeNameStatus, Printable(entry.name));
                continue;
            }
            // The name's bytes are taken as code page 1252, so 0xE9 becomes C3 A9 in the local
            // name. The status lines get the unconverted name, because the view expects code page
            // 1252.
            const fs::path target = folder / Cp1252ToUtf8(entry.name);
            // Without newOnly an existing file is fetched again and replaced when the new one is
            // committed.
            if (newOnly && Taken(target)) {
                Kept(ids::kFileExistsStatus, entry.name);
                continue;
            }
            Status(Format(ids::kFetchingStatus, entry.name));
            const FtpResult fetched = FetchOne(entry.name, target);
            if (fetched.ok()) {
                ++counts.downloaded;
                m_view.ShowCounts(counts);
                Status(Format(ids::kFileDownloadedStatus, entry.name));
                continue;
            }
            if (fetched.status == FtpStatus::Cancelled) {
                counts.failed = true;
                Status(LoadString(ids::kCancelledStatus));
                return;
            }
            // The session's time is used up, so no later file could come. The interrupted file is
            // counted here rather than through Kept, whose status line would speak of the file and
            // not of the run.
            if (fetched.status == FtpStatus::RunTimedOut) {
                ++counts.notOverwritten;
                ++counts.notDownloaded;
                m_view.ShowCounts(counts);
                counts.failed = true;
                Status(LoadString(ids::kRunTimedOutStatus));
                return;
            }
            // A file too large or too slow is left out; the others still come.
            ++counts.notDownloaded;
            // m_tooLarge is asked first because FetchOne reports an oversized file as a plain
            // TransferError.
            Kept(m_tooLarge                                  ? ids::kFileTooLargeStatus
                 : fetched.status == FtpStatus::FileTimedOut ? ids::kFileTimedOutStatus
                                                             : ids::kFileFailedStatus,
                 entry.name);
            // Checked after the file has been counted. Other failures reaching this point concern
            // one file only, and the loop goes on.
            if (fetched.status == FtpStatus::ConnectionError) {
                counts.failed = true;
                Status(Format(ids::kConnectionLostStatus, fetched.message));
                return;
            }
        }
    }

    // Public because DownloadBeeFiles sets `failed` for problems outside the loop and returns the
    // counts.
    DownloadCounts counts;

  private:
    // The remote name as the status line may show it: control characters become '?'.
    static std::string Printable(std::string_view name) {
        std::string out(name);
        for (char& c : out) {
            // Without the cast, bytes from 0x80 up could be negative and accented letters would
            // turn into '?'.
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f) {
                c = '?';
            }
        }
        return out;
    }

    // Writes the file through a ReplacingFile beside the target, put in place only when the
    // transfer ended well, so a failed or cancelled transfer never leaves part of a file.
    // A file is at most as large as a text list may be: a server sending without end fills
    // no disk.
    FtpResult FetchOne(std::string_view name, const fs::path& target) {
        // Reset for each file, or one oversized file would make later failures read as too large.
        m_tooLarge = false;
        ReplacingFile out = ReplacingFile::Create(target);
        // Nothing is asked of the server for a file that cannot be created; as a TransferError it
        // costs this file only.
        if (!out.isOpen()) {
            return {FtpStatus::TransferError, 0, {}};
        }
        bool written = true;
        std::size_t received = 0;
        FtpResult result = m_client.Fetch(name, [&](const char* data, std::size_t size) {
            // The size is added before writing, so the block that crosses the limit is never
            // written. A file of exactly kMaxTextListBytes still passes.
            received += size;
            if (received > kMaxTextListBytes) {
                m_tooLarge = true;
                written = false;
                return false;
            }
            written = out.Write({reinterpret_cast<const std::uint8_t*>(data), size});
            return written;
        });
        // The transfer was stopped by the sink, so the client's own result is replaced by one that
        // lets the loop go on. RunTimedOut is kept because it has to end the run.
        if (m_tooLarge && result.status != FtpStatus::RunTimedOut) {
            result = {FtpStatus::TransferError, 0, {}};
        }
        // The order matters: Commit is reached only when the transfer ended well and the last
        // write succeeded. A failed commit counts as a failed file.
        if (result.ok() && (!written || out.Commit() != FileStatus::Ok)) {
            result = {FtpStatus::TransferError, 0, {}};
        }
        return result;  // the temporary file goes with `out` unless committed
    }

    DownloadView& m_view;
    FtpClient& m_client;
    const std::atomic<bool>& m_cancel;
    bool m_tooLarge = false;
};

}  // namespace

DownloadSettings ReadDownloadSettings(const SettingsFile& file) {
    DownloadSettings s;
    s.host = Setting(file, ids::kKeyHost, ids::kDefaultHost);
    const int port = TextToNumber(Setting(file, ids::kKeyPort, ids::kDefaultPort));
    // "70000", "-1" and "abc" (which reads as 0) all fall back to the default port.
    s.port = port > 0 && port <= 65535 ? port : TextToNumber(LoadString(ids::kDefaultPort));
    s.remoteFolder = Setting(file, ids::kKeyRemoteFolder, ids::kDefaultRemoteFolder);
    s.fileMask = Setting(file, ids::kKeyFileMask, ids::kDefaultFileMask);
    s.userName = Setting(file, ids::kKeyUserName, ids::kDefaultUserName);
    s.password = Setting(file, ids::kKeyPassword, ids::kDefaultPassword);
    return s;
}

bool IsSafeRemoteName(std::string_view name) {
    // The dot names need their own test, as they hold no refused character; names like ".a" are
    // allowed.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Both separators are refused on every platform. Bytes from 0x80 up pass, so accented
        // names are accepted.
        if (c == '/' || c == '\\' || c == '%' || u < 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

fs::path BeeFilesFolder(const fs::path& programFolder) {
    return DocumentedPath(programFolder, {LoadString(ids::kBeeFilesFolder)});
}

DownloadCounts DownloadBeeFiles(const fs::path& programFolder, const DownloadSettings& settings,
                                const DownloadOptions& options, FtpClient& client,
                                DownloadView& view, Prompter& prompter,
                                const std::atomic<bool>& cancel) {
    Run run(view, client, cancel);
    // Puts the zero counts on view before the connection attempt, which may take a while.
    view.ShowCounts(run.counts);
    const fs::path folder = BeeFilesFolder(programFolder);
    // The folder has to be there before the first fetch, since temporary files are created beside
    // their targets.
    MakeFolders(folder);

    const FtpResult connected = client.Connect(settings, options, cancel);
    if (!connected.ok()) {
        run.counts.failed = true;
        // A cancel is the user's own doing and gets a status line only; other connection failures
        // open a message, with a stock text when the client gives none.
        if (connected.status == FtpStatus::Cancelled) {
            run.Status(LoadString(ids::kCancelledStatus));
        } else {
            prompter.Inform(connected.message.empty() ? LoadString(ids::kUnableToGetConnection)
                                                      : connected.message,
                            LoadCaption(ids::kPleaseEnsureOnLine), MessageIcon::Exclamation);
        }
    } else {
        run.Status(LoadString(ids::kConnectedStatus));
        const FtpResult entered = client.ChangeFolder(settings.remoteFolder);
        if (!entered.ok()) {
            run.counts.failed = true;
            run.Status(Format(ids::kUnableToSetDirectory, std::to_string(entered.code)));
        } else {
            run.Status(LoadString(ids::kOpenedFolderStatus));
            run.Status(LoadString(ids::kRetrievingStatus));
            std::vector<FtpEntry> entries;
            const FtpResult listed = client.List(settings.fileMask, entries);
            // Folders matching the mask are passed over: a listing of folders only is empty.
            const bool anyFile = std::any_of(entries.begin(), entries.end(),
                                             [](const FtpEntry& e) { return !e.folder; });
            if (listed.ok() && anyFile) {
                run.FetchAll(folder, entries, options.newOnly);
            } else if (listed.ok() || listed.status == FtpStatus::NotFound) {
                // Finding nothing to fetch is a normal end: `failed` stays false.
                run.Status(LoadString(ids::kNoMoreFilesStatus));
            } else if (listed.status == FtpStatus::Cancelled) {
                run.counts.failed = true;
                run.Status(LoadString(ids::kCancelledStatus));
            } else if (listed.status == FtpStatus::RunTimedOut) {
                run.counts.failed = true;
                run.Status(LoadString(ids::kRunTimedOutStatus));
            } else {
                run.counts.failed = true;
            }
            // Comes in addition to the branch above, which has already set `failed`; only this
            // status is also told through the prompter, with the client's error number.
            if (listed.status == FtpStatus::TransferError) {
                prompter.Inform(Format(ids::kFindFirstFileError, std::to_string(listed.code)),
                                LoadCaption(ids::kWarning), MessageIcon::Exclamation);
            }
        }
    }
    // Reached on all the paths above, even after a failed Connect, which Close allows. The closing
    // line is therefore the last status the view gets.
    client.Close();
    run.Status(LoadString(ids::kClosedConnectionStatus));
    return run.counts;
}

}  // namespace tavimo
