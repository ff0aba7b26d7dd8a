// make-installation: lays out a complete new installation folder.
#include <chrono>
#include <filesystem>
#include <ostream>

#include "AdminCommand.h"
#include "InstallationBuilder.h"

namespace tavimo::admin {
namespace {

// Builds an installation in the --install folder and prints a summary with the word counts and the
// time taken. The folder's state is noted before the build starts, because afterwards it can no
// longer be told which files the build made. On failure that note decides how much is removed
// before the message goes to ctx.Fail.
int MakeInstallation(Context& ctx) {
    installation::BuildOptions options;
    if (ctx.seed) {
        options.seed = *ctx.seed;
    }
    // What was there before: a failed build removes what it made, so that a retry finds the
    // folder as it was (missing, or empty).
    std::error_code ec;
    const bool existed = std::filesystem::exists(ctx.install, ec);
    const bool wasEmpty = existed && std::filesystem::is_directory(ctx.install, ec) &&
                          std::filesystem::directory_iterator(ctx.install, ec) ==
                              std::filesystem::directory_iterator{};
    const auto started = std::chrono::steady_clock::now();
    const auto result = installation::BuildInstallation(ctx.install, options, ctx.out);
    if (!result.ok) {
        // A folder the build created goes entirely, while one that was there and empty loses its
        // contents but stays. A folder that already held something is left alone, since its files
        // may not be the build's.
        if (!existed) {
            std::filesystem::remove_all(ctx.install, ec);
        } else if (wasEmpty) {
            for (const auto& entry : std::filesystem::directory_iterator(ctx.install, ec)) {
                std::filesystem::remove_all(entry.path(), ec);
            }
        }
        return ctx.Fail(result.message);
    }
    // Dividing by 1000.0 keeps the fraction: 1534 ms prints as 1.534 s.
    const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count() /
                         1000.0;
    ctx.out << "Installation ready in " << ctx.install.string() << ": " << result.mainWords
            << " words in the Main Dictionary, " << result.categoryWords << " in categories, "
            << result.recordings << " word recordings (" << seconds << " s)\n";
    return 0;
}

const Registrar kRegistrar{
    Define("", "make-installation",
           "lay out a new installation in the --install folder (missing or empty)", Access::Creates,
           &MakeInstallation),
};

}  // namespace
}  // namespace tavimo::admin
