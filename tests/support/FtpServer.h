#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace tavimo::test {

// A local FTP server (tests/net/ftp_server.py over Debian's pyftpdlib) serving `root` on
// 127.0.0.1 at a port the system picks, started by the constructor and stopped by its process
// id when the object goes. `options` are the script's own (--user NAME, --die-after BYTES,
// --hostile).
class FtpServer {
  public:
    explicit FtpServer(const std::filesystem::path& root, std::vector<std::string> options = {});
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // The port it listens on; 0 when it did not start.
    int port() const { return m_port; }
    // Stops it now (as a server that goes away).
    void Stop();

  private:
    TempFolder m_run;
    pid_t m_pid = -1;
    int m_port = 0;
};

}  // namespace tavimo::test
