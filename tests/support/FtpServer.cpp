/*
 * Runs a Python FTP server script as a child process, polls for the file in which the child
 * reports its port, and kills and reaps the child on Stop or destruction.
 */
#include "support/FtpServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace tavimo::test {

FtpServer::FtpServer(const std::filesystem::path& root, std::vector<std::string> options) {
    const std::filesystem::path portFile = m_run / "port";
    std::vector<std::string> args = {"/usr/bin/python3", TAVIMO_FTP_SERVER_SCRIPT,
                                     "--root",           root.string(),
                                     "--port-file",      portFile.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers borrow the strings' buffers, so args must stay unchanged until posix_spawn
    // returns.
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        m_pid = -1;
        return;
    }
    // Gives up after about 10 seconds (200 times 50 ms), leaving m_port at 0.
    for (int i = 0; i < 200 && m_port == 0; ++i) {
        std::error_code ec;
        if (std::filesystem::exists(portFile, ec)) {
            m_port = std::stoi(ReadText(portFile));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

FtpServer::~FtpServer() {
    Stop();
}

void FtpServer::Stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Makes a second Stop, such as the destructor's, do nothing.
        m_pid = -1;
    }
}

}  // namespace tavimo::test
