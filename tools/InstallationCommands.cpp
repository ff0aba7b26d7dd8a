// make-installation: lays out a complete new installation folder.
#include <chrono>
#include <ostream>

#include "AdminCommand.h"
#include "InstallationBuilder.h"

namespace tavimo::admin {
namespace {

int MakeInstallation(Context& ctx) {
    if (!ctx.args.empty()) {
        return ctx.Fail("make-installation takes no arguments");
    }
    installation::BuildOptions options;
    if (ctx.seed) {
        options.seed = *ctx.seed;
    }
    const auto started = std::chrono::steady_clock::now();
    const auto result = installation::BuildInstallation(ctx.install, options, ctx.out);
    if (!result.ok) {
        return ctx.Fail(result.message);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count() /
                         1000.0;
    ctx.out << "Installation ready in " << ctx.install.string() << ": " << result.mainWords
            << " words in the Main Dictionary, " << result.categoryWords << " in categories, "
            << result.recordings << " word recordings (" << seconds << " s)\n";
    return 0;
}

// The folder is new, so no running program can hold it; the command takes no lock.
const Registrar kRegistrar{
    {"", "make-installation",
     "make-installation      lay out a new installation in DIR (missing or empty)", false,
     &MakeInstallation},
};

}  // namespace
}  // namespace tavimo::admin
