#pragma once

#include <memory>
#include <string>

#include "transfer/FtpClient.h"

namespace tavimo {

// The FTP client over libcurl: one easy handle for the session, so the login, the folder
// change, the listing and every file share one control connection. Listing uses libcurl's
// wildcard matching only to learn the names (every file is skipped there); each file is then
// fetched on its own, so one failed file does not end the others.
class CurlFtpClient final : public FtpClient {
  public:
    CurlFtpClient();
    ~CurlFtpClient() override;
    CurlFtpClient(const CurlFtpClient&) = delete;
    CurlFtpClient& operator=(const CurlFtpClient&) = delete;

    FtpResult Connect(const DownloadSettings& settings, const DownloadOptions& options,
                      const std::atomic<bool>& cancel) override;
    FtpResult ChangeFolder(std::string_view folder) override;
    FtpResult List(std::string_view mask, std::vector<FtpEntry>& entries) override;
    FtpResult Fetch(std::string_view name,
                    const std::function<bool(const char*, std::size_t)>& sink) override;
    void Close() override;

  private:
    struct Session;
    std::unique_ptr<Session> m_session;
};

}  // namespace tavimo
