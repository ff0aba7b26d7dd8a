/*
 * Runs espeak-ng as child processes, started directly with an argument list. Start returns the
 * child's pid, which the caller must wait for; Synthesize keeps its running children in a map from
 * pid to job index, topping it up to the limit and then blocking until one ends.
 */
#include "SpeechSynthesizer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <system_error>

extern char** environ;

namespace tavimo::installation {
namespace {

pid_t Start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // posix_spawnp wants writable char pointers, so argv points into this copy, which must stay
    // unchanged until the spawn call is done.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output and error are discarded, which keeps espeak-ng's messages out of
    // this program's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

bool Succeeded(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool SynthesizerAvailable() {
    const pid_t pid = Start({"espeak-ng", "--version"});
    if (pid < 0) {
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return Succeeded(status);
}

std::vector<SpeechJob> Synthesize(const std::vector<SpeechJob>& jobs, int parallel) {
    std::vector<SpeechJob> failed;
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    auto reapOne = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        const auto it = running.find(pid);
        if (it == running.end()) {
            return;
        }
        std::error_code ec;
        // A job counts as written only on exit code 0, and a file found to be under 44 bytes fails
        // it even then.
        if (!Succeeded(status) || std::filesystem::file_size(jobs[it->second].output, ec) < 44) {
            failed.push_back(jobs[it->second]);
        }
        running.erase(it);
    };
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            const SpeechJob& job = jobs[next];
            // The "--" ends the options, so a text that begins with a dash is still spoken.
            const pid_t pid = Start({"espeak-ng", "-v", job.voice, "-s", "150", "-w",
                                     job.output.string(), "--", job.text});
            if (pid < 0) {
                failed.push_back(job);
            } else {
                running.emplace(pid, next);
            }
            // A job that could not start is passed over too, so each job is tried once.
            ++next;
        }
        if (!running.empty()) {
            reapOne();
        }
    }
    return failed;
}

}  // namespace tavimo::installation
