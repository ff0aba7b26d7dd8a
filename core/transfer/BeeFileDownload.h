#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/SettingsFile.h"
#include "platform/Prompter.h"
#include "transfer/FtpClient.h"

// The download of bee files: every remote file matching the mask is fetched into the
// program's mydata/beefiles folder, either only those not there yet or all of them.
namespace tavimo {

// The settings of section "Download settings" of Tvmix.ini; a missing key (or a port of 0 or
// not a number) takes its default.
DownloadSettings ReadDownloadSettings(const SettingsFile& file);

// A remote name that may become a file of the bee-files folder: not empty, not "." or "..", and
// without '/', '\', '%' or a control character.
bool IsSafeRemoteName(std::string_view name);

// programFolder/mydata/beefiles.
std::filesystem::path BeeFilesFolder(const std::filesystem::path& programFolder);

struct DownloadCounts {
    long downloaded = 0;
    long notOverwritten = 0;  // kept, refused, skipped or failed
    // Of those, the files that were asked for and did not come: a failed, too large or too
    // slow transfer, or a file that could not be written.
    long notDownloaded = 0;
    // The download did not run to the end of the listing: no connection, no remote folder, a
    // failed listing, a lost connection or a cancel.
    bool failed = false;
};

// What the download shows while it runs. Called on the thread that runs the download.
class DownloadView {
  public:
    virtual ~DownloadView() = default;
    virtual void ShowStatus(std::string_view text) = 0;  // code page 1252
    virtual void ShowCounts(const DownloadCounts& counts) = 0;
};

// DownloadBeeFiles: connects, enters the remote folder, fetches the matching files and always
// closes the connection, reporting each step through `view` (the connection failure through
// `prompter`). Each file is written to a temporary name in the bee-files folder and renamed
// after it arrived whole; names that could leave the folder are skipped and counted as not
// downloaded. Setting `cancel` ends the download at the next moment the client can stop.
DownloadCounts DownloadBeeFiles(const std::filesystem::path& programFolder,
                                const DownloadSettings& settings, const DownloadOptions& options,
                                FtpClient& client, DownloadView& view, Prompter& prompter,
                                const std::atomic<bool>& cancel);

}  // namespace tavimo
