#include "ScratchCopy.h"

#include <stdlib.h>

#include <system_error>

#include "app/FileSafety.h"
#include "app/Paths.h"
#include "strings/AppStrings.h"

namespace tavimo::admin {
namespace fs = std::filesystem;

namespace {

// Copies `from` (a file, or a folder with everything below it) to `to`. Regular files are
// copied, links are copied as links (the program never follows them inside an installation),
// anything else (a FIFO, a device) is left out, as no command reads it.
bool CopyTree(const fs::path& from, const fs::path& to, std::error_code& ec) {
    const fs::file_status status = fs::symlink_status(from, ec);
    if (ec) {
        return false;
    }
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, ec);
        return !ec;
    }
    if (fs::is_regular_file(status)) {
        return fs::copy_file(from, to, ec);
    }
    if (!fs::is_directory(status)) {
        return true;
    }
    if (!fs::create_directory(to, ec) && ec) {
        return false;
    }
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        if (!CopyTree(it->path(), to / it->path().filename(), ec)) {
            return false;
        }
    }
    return !ec;
}

}  // namespace

std::optional<ScratchCopy> ScratchCopy::Make(const fs::path& install, std::string& error) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "tavimo-dry-run-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a scratch folder in the temporary folder";
        return std::nullopt;
    }
    ScratchCopy scratch{fs::path(pattern)};
    if (!FolderFitsRecord(scratch.folder())) {
        error = "the scratch folder " + pattern + " cannot be stored in the record";
        return std::nullopt;
    }
    const fs::path parts[] = {
        DocumentedPath(install, {LoadString(ids::kProgdataFolder)}),
        DocumentedPath(install, {LoadString(ids::kWaveformFolder)}),
        DocumentedPath(install, {LoadString(ids::kSettingsFileName)}),
    };
    for (fs::path part : parts) {
        if (!part.has_filename()) {
            part = part.parent_path();
        }
        if (!fs::exists(fs::symlink_status(part, ec))) {
            continue;
        }
        if (!CopyTree(part, scratch.folder() / part.filename(), ec)) {
            error = "cannot copy " + part.string() + " into " + pattern + ": " + ec.message();
            return std::nullopt;
        }
    }
    return scratch;
}

ScratchCopy::~ScratchCopy() {
    if (!m_folder.empty()) {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
}

}  // namespace tavimo::admin
