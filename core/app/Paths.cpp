/*
 * Turns 8-bit Windows-1252 names into file-system paths and back, going through UTF-8. One
 * splitter cuts a fragment into names and hands them on in order, both to the plain builder, which
 * never looks at the disk, and to the lookup. The lookup walks down from the base one folder at a
 * time, so the spelling found for one name decides where the next is searched.
 */
#include "app/Paths.h"

#include <system_error>

#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// Empty parts are dropped: "\progdata\" yields just "progdata". A part that began with a separator
// would make /= discard the base.
template <class Fn>
void ForEachPart(std::string_view text, Fn fn) {
    std::size_t start = 0;
    // The extra pass at the text's end closes a last name that has no separator after it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\\' || text[i] == '/') {
            if (i > start) {
                fn(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLower1252(static_cast<unsigned char>(a[i])) !=
            ToLower1252(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path DocumentedPath(const std::filesystem::path& base,
                                     std::initializer_list<std::string_view> fragments) {
    std::filesystem::path out = base;
    for (std::string_view fragment : fragments) {
        ForEachPart(fragment, [&](std::string_view part) {
            out /= std::filesystem::path(Cp1252ToUtf8(part));
        });
    }
    return out;
}

std::filesystem::path PathFromRecordText(std::string_view text) {
    return std::filesystem::path(Cp1252ToUtf8(text));
}

std::string RecordTextFromPath(const std::filesystem::path& path) {
    return Utf8ToCp1252(path.string());
}

std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& base,
                                             std::string_view relative) {
    std::filesystem::path out = base;
    ForEachPart(relative, [&](std::string_view part) {
        const std::string name = Cp1252ToUtf8(part);
        std::error_code ec;
        if (std::filesystem::exists(out / name, ec)) {
            out /= name;
            return;
        }
        std::filesystem::path found;
        // A folder that is missing or can't be listed ends the loop with nothing found, so the
        // name is appended as given.
        for (std::filesystem::directory_iterator it(out, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string candidate = Utf8ToCp1252(it->path().filename().string());
            if (EqualNoCase(candidate, part)) {
                found = it->path().filename();
                break;
            }
        }
        out /= found.empty() ? std::filesystem::path(name) : found;
    });
    return out;
}

}  // namespace tavimo
