// download [--all] [--active]: the download of bee files with the settings of Tvmix.ini,
// printing each status line and the two counts.
#include <CLI/CLI.hpp>
#include <atomic>
#include <ostream>

#include "AdminCommand.h"
#include "ModuleLoader.h"
#include "app/StartupSequence.h"
#include "transfer/BeeFileDownload.h"

namespace tavimo::admin {
namespace {

// Receives the progress of DownloadBeeFiles and prints each status text as one line.
class PrintingView final : public DownloadView {
  public:
    explicit PrintingView(std::ostream& out) : m_out(out) {}
    void ShowStatus(std::string_view text) override {
        std::string line = ForTerminal(text);
        // Strips every trailing newline, since one is added below: "Done\n\n" comes out as a
        // single line with no blank one after it.
        while (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        m_out << line << '\n';
    }
    // Ignored, because Download prints the counts once from the value DownloadBeeFiles returns.
    void ShowCounts(const DownloadCounts&) override {}

  private:
    std::ostream& m_out;
};

// The connection failure: its caption and text on one line.
class MessagePrompter final : public Prompter {
  public:
    explicit MessagePrompter(std::ostream& out) : m_out(out) {}
    void Inform(std::string_view text, std::string_view caption, MessageIcon) override {
        m_out << ForTerminal(caption) << ' ' << ForTerminal(text) << '\n';
        ++messages;
    }
    // Nobody is there to answer, so each question gets No at once and its text is not printed.
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::No;
    }
    int messages = 0;

  private:
    std::ostream& m_out;
};

struct DownloadFlags {
    bool all = false;
    bool active = false;
    void Declare(CLI::App& app) {
        app.add_flag("--all", all, "fetch every file, overwriting the files there");
        app.add_flag("--active", active,
                     "active FTP (the server connects back) instead of passive");
    }
};

int Download(Context& ctx, const DownloadFlags& flags) {
    DownloadOptions options;
    options.newOnly = !flags.all;
    options.passive = !flags.active;
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const DownloadSettings settings =
        ReadDownloadSettings(SettingsFile(SettingsFilePath(ctx.state)));
    ModuleObject<FtpClient> client = NewFtpClient();
    if (!client.object) {
        return ctx.Fail(client.message);
    }
    PrintingView view(ctx.out);
    MessagePrompter prompter(ctx.err);
    const std::atomic<bool> cancel{false};
    const DownloadCounts counts = DownloadBeeFiles(ctx.state.programFolder(), settings, options,
                                                   *client.object, view, prompter, cancel);
    ctx.out << "Successfully downloaded: " << counts.downloaded << '\n'
            << "Files not overwritten: " << counts.notOverwritten << '\n';
    // Files kept because they are there already, and names skipped as unsafe, are the
    // download's rules at work; a file that did not come, or a run cut short, is a failure.
    int code = 0;
    if (counts.notDownloaded > 0) {
        code = ctx.Fail("tavimo-admin: download: " + std::to_string(counts.notDownloaded) +
                        (counts.notDownloaded == 1 ? " file" : " files") +
                        " could not be downloaded into " +
                        BeeFilesFolder(ctx.state.programFolder()).string());
    }
    if (counts.failed && prompter.messages == 0) {
        code = ctx.Fail(
            "tavimo-admin: download: the download stopped before its end (the "
            "status lines above say why)");
    }
    return counts.failed ? 1 : code;
}

// The empty group name makes this a one-word command, `download`.
const Registrar kRegistrar{
    Define<DownloadFlags>("", "download",
                          "fetch the bee files of the download site (Tvmix.ini) into "
                          "mydata/beefiles",
                          Access::Changes, &Download),
};

}  // namespace
}  // namespace tavimo::admin
