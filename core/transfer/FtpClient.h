#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The FTP session the download of bee files works through. The download's rules (which names
// are fetched, where they land, what is counted and said) are core's; a client only speaks to
// the server. net/ implements it with libcurl; tests may give a scripted one.
namespace tavimo {

// Where and how to log in: Tvmix.ini, section "Download settings".
struct DownloadSettings {
    std::string host;
    int port = 21;
    std::string remoteFolder;
    std::string fileMask;
    std::string userName;
    std::string password;
};

struct DownloadOptions {
    bool newOnly = true;  // keep existing local files
    bool passive = true;  // passive FTP mode; otherwise active (the server connects back)
    bool direct = false;  // ignore the system's configured proxy
    // The longest one file may take, and the whole session from Connect on: a server that
    // trickles its bytes slowly enough never trips a stall check, so the time is bounded too.
    std::chrono::milliseconds fileTimeLimit{std::chrono::minutes(2)};
    std::chrono::milliseconds runTimeLimit{std::chrono::minutes(15)};
};

struct FtpEntry {
    std::string name;  // the server's raw name: outside input
    bool folder = false;
};

enum class FtpStatus {
    Ok,
    NotFound,         // nothing matches, or the file is not there
    ConnectionError,  // no connection, refused login, or the connection was lost
    TransferError,    // this one command or file failed; the connection is still usable
    Cancelled,
    FileTimedOut,  // the file took longer than its time limit; later files may still come
    RunTimedOut,   // the session's time limit is over: nothing more is asked of the server
};

struct FtpResult {
    FtpStatus status = FtpStatus::Ok;
    int code = 0;         // the client's error number
    std::string message;  // the client's error text (code page 1252), possibly empty

    bool ok() const { return status == FtpStatus::Ok; }
};

class FtpClient {
  public:
    virtual ~FtpClient() = default;
    // Connects and logs in. `cancel` stays valid until Close and ends any command that is
    // under way when it becomes true.
    virtual FtpResult Connect(const DownloadSettings& settings, const DownloadOptions& options,
                              const std::atomic<bool>& cancel) = 0;
    // Changes to `folder` (as the settings spell it, "/textfile/").
    virtual FtpResult ChangeFolder(std::string_view folder) = 0;
    // The entries of the current folder matching `mask`, asked of the server afresh.
    virtual FtpResult List(std::string_view mask, std::vector<FtpEntry>& entries) = 0;
    // Fetches `name` of the current folder as an image (untranslated) transfer, handing the
    // bytes to `sink`; a false from `sink` ends the transfer as a TransferError.
    virtual FtpResult Fetch(std::string_view name,
                            const std::function<bool(const char*, std::size_t)>& sink) = 0;
    // Closes the connection; safe to call when none is open.
    virtual void Close() = 0;
};

}  // namespace tavimo
