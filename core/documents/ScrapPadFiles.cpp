/*
 * Reads, replaces and extends the two page files of a learner's scrap pad, and handles the
 * opening, storing and closing of the pad over them. ScrapPadPath turns slot and page into a file
 * name, and its empty path stops a caller before any file is touched. The result of OpenScrapPad
 * has to be kept while the pad is open, because StoreScrapPad uses the load status in it to decide
 * whether a page's file may be replaced. Appending to a closed pad needs no such result: it
 * rewrites page 1's file with one more line.
 */
#include "documents/ScrapPadFiles.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "app/AtomicFile.h"
#include "platform/SystemFile.h"
#include "records/LearnerPaths.h"
#include "strings/AppStrings.h"
#include "strings/DocumentStrings.h"

namespace tavimo {
namespace {

std::string Load(int id, std::string_view fallback) {
    return std::string(FindString(id).value_or(fallback));
}

enum class RawRead { Ok, Missing, TooLarge };

// The whole file, refusing one above the size limit; the read is bounded by the limit even
// when the file grows while it is read.
RawRead ReadRaw(const std::filesystem::path& path, std::string& bytes) {
    // Only a regular file, never through a link or from a FIFO.
    switch (ReadRegularFile(path, kMaxPadFileBytes, bytes)) {
        case FileStatus::Ok:
            return RawRead::Ok;
        case FileStatus::TooLarge:
            return RawRead::TooLarge;
        // Every other status becomes Missing, so callers treat an unreadable file like an absent
        // one.
        default:
            return RawRead::Missing;
    }
}

void CutAtZero(std::string& text) {
    const auto zero = text.find('\0');
    if (zero != std::string::npos) {
        text.resize(zero);
    }
}

void ShowNoScrapPad(Prompter& prompter) {
    prompter.Inform(LoadMessageText(ids::kNoScrapPad), LoadCaption(ids::kWarning),
                    MessageIcon::Exclamation);
}

}  // namespace

std::filesystem::path ScrapPadPath(AppState& state, int slot, int page) {
    // The slot limit keeps '0' + slot a single digit: slot 3 gives '3', while 10 would give a
    // character that is not a digit.
    if (slot < 0 || slot > 9 || (page != pad_page::kPage1 && page != pad_page::kPage2)) {
        return {};
    }
    const std::string stem = page == pad_page::kPage1
                                 ? Load(ids::kPadPage1Stem, "\\progdata\\spaduse")
                                 : Load(ids::kPadPage2Stem, "\\progdata\\spadusp");
    return LearnerFilePath(state, stem, static_cast<char>('0' + slot),
                           Load(ids::kPadExtension, ".pad"));
}

PadPage LoadScrapPadPage(AppState& state, int slot, int page) {
    PadPage result;
    const auto path = ScrapPadPath(state, slot, page);
    if (path.empty()) {
        return result;
    }
    std::string bytes;
    const RawRead read = ReadRaw(path, bytes);
    // TooLarge is reported apart from the other failures because storing must spare such a file,
    // whereas a page with status NoPage may be written.
    if (read == RawRead::TooLarge) {
        result.status = PadLoad::TooLarge;
        return result;
    }
    if (read != RawRead::Ok) {
        return result;
    }
    CutAtZero(bytes);
    if (bytes.empty()) {
        return result;
    }
    result.status = PadLoad::Loaded;
    result.text = std::move(bytes);
    return result;
}

bool StoreScrapPadPage(AppState& state, int slot, int page, std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto path = ScrapPadPath(state, slot, page);
    if (path.empty()) {
        return false;
    }
    return WriteFileAtomically(path, text);
}

std::string ScrapPadFileLine(std::string_view word) {
    std::string line = " ";
    line.append(word);
    line.append("\r\n");
    return line;
}

bool AppendToScrapPadFile(AppState& state, int slot, std::string_view word) {
    const auto path = ScrapPadPath(state, slot, pad_page::kPage1);
    if (path.empty()) {
        return false;
    }
    std::string bytes;
    // ReadRaw is used here instead of LoadScrapPadPage, which reports NoPage for a file that
    // begins with a zero byte; such a file can still take a line.
    if (ReadRaw(path, bytes) != RawRead::Ok) {
        return false;
    }
    CutAtZero(bytes);
    bytes += ScrapPadFileLine(word);
    // The size is tested again because the new line can carry a file past the limit, and it would
    // then no longer load. The word "cat" adds 6 bytes: a blank, three letters and the line end.
    if (bytes.size() > kMaxPadFileBytes) {
        return false;
    }
    return WriteFileAtomically(path, bytes);
}

ScrapPadPages OpenScrapPad(AppState& state, int slot, Prompter& prompter) {
    ScrapPadPages pages;
    // Page 2 is read even when page 1 does not load: left unshown, its file would be replaced
    // by whatever is typed on the empty page 2.
    pages.page1 = LoadScrapPadPage(state, slot, pad_page::kPage1);
    pages.page2 = LoadScrapPadPage(state, slot, pad_page::kPage2);
    pages.complete = pages.page1.status == PadLoad::Loaded && pages.page2.status == PadLoad::Loaded;
    if (pages.complete) {
        const StartupInfo* info = state.GetStartupInfo();
        // Without startup info the name is empty and the title is the suffix alone.
        const std::string name = info != nullptr ? info->Text(rec::userName, slot) : "";
        pages.title = name + Load(ids::kPadTitleSuffix, "'s   Scrap Pad ");
    } else {
        ShowNoScrapPad(prompter);
    }
    return pages;
}

bool StoreScrapPad(AppState& state, int slot, const ScrapPadPages& opened, std::string_view page1,
                   std::string_view page2, Prompter& prompter) {
    bool allStored = true;
    const auto store = [&](int page, const PadPage& was, std::string_view text) {
        // Neither case counts as a failure, so allStored stays true. A page that was NoPage at
        // opening passes this test, and storing its text creates the file.
        if (text.empty() || was.status == PadLoad::TooLarge) {
            return;
        }
        if (!StoreScrapPadPage(state, slot, page, text)) {
            allStored = false;
            ShowNoScrapPad(prompter);
        }
    };
    // A failure on page 1 does not stop page 2 from being stored; if both fail, the warning
    // appears twice.
    store(pad_page::kPage1, opened.page1, page1);
    store(pad_page::kPage2, opened.page2, page2);
    return allStored;
}

bool CloseScrapPad(AppState& state, int slot, const ScrapPadPages& opened, std::string_view page1,
                   std::string_view page2, Prompter& prompter) {
    // The result is held across ScrapPadWindowClosed, so the caller still learns of a page that
    // was not stored after the pad counts as closed.
    const bool allStored = StoreScrapPad(state, slot, opened, page1, page2, prompter);
    state.ScrapPadWindowClosed();
    return allStored;
}

}  // namespace tavimo
