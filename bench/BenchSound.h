#pragma once

// What the benchmarks that play real sound share: a prompter that prints what it is told and
// answers Yes, and a private sound server around the measured run.
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Prompter.h"

namespace tavimo::bench {

class PrintingPrompter final : public Prompter {
  public:
    void Inform(std::string_view text, std::string_view, MessageIcon) override {
        std::printf("  message: %.*s\n", static_cast<int>(text.size()), text.data());
    }
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Yes;
    }
};

// Runs `run` with a folder of its own while a private sound server (started by `script`) is the
// sound system's server, so the figures do not depend on the machine's own sound; the sound
// system must be first used inside `run`. Returns `run`'s status, or 1 when the server did not
// start.
inline int WithPrivateSoundServer(const char* script, const std::string& name,
                                  const std::function<int(const std::filesystem::path&)>& run) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (name + "-" + std::to_string(QCoreApplication::applicationPid()));
    const QString scriptText = QString::fromUtf8(script);
    const QString folderText = QString::fromStdString(folder.string());
    if (QProcess::execute(scriptText, {QStringLiteral("start"), folderText}) != 0) {
        std::fprintf(stderr, "the sound server did not start\n");
        return 1;
    }
    setenv("PULSE_SERVER", ("unix:" + (folder / "native").string()).c_str(), 1);
    const int status = run(folder);
    QProcess::execute(scriptText, {QStringLiteral("stop"), folderText});
    return status;
}

}  // namespace tavimo::bench
