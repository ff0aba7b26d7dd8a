#include "app/SettingsFile.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/AtomicFile.h"
#include "platform/SystemFile.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    return ToLower1252(Trim(a)) == ToLower1252(Trim(b));
}

constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

struct Lines {
    std::vector<std::string> lines;  // without line ends
    std::string eol = "\r\n";
    std::string text;  // the bytes read
};

std::optional<Lines> Load(const std::filesystem::path& path) {
    // Only a regular file, read without following a link or waiting on a FIFO; a settings file
    // larger than any the program writes is taken as damaged and read as empty.
    std::string text;
    if (ReadRegularFile(path, kMaxSettingsFileBytes, text) != FileStatus::Ok) {
        return std::nullopt;
    }
    Lines out;
    out.text = text;
    const auto first = text.find('\n');
    if (first != std::string::npos && (first == 0 || text[first - 1] != '\r')) {
        out.eol.erase(0, 1);  // "\n" (assigning the literal trips GCC 12's -Wrestrict at -O3)
    }
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        out.lines.push_back(std::move(line));
        start = end + 1;
    }
    return out;
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() >= 2 && line.front() == '[') {
        const auto close = line.find(']');
        if (close != std::string_view::npos) {
            return line.substr(1, close - 1);
        }
    }
    return std::nullopt;
}

// The key of a "key=value" line, if the line is one.
std::optional<std::string_view> KeyName(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || Trim(line).starts_with(';')) {
        return std::nullopt;
    }
    return Trim(line.substr(0, eq));
}

}  // namespace

std::string SettingsFile::GetString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
    const auto file = Load(m_path);
    if (!file) {
        return std::string(fallback);
    }
    bool inSection = false;
    for (const std::string& line : file->lines) {
        if (auto name = SectionName(line)) {
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (auto name = KeyName(line); name && SameName(*name, key)) {
            std::string_view value = Trim(std::string_view(line).substr(line.find('=') + 1));
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return std::string(value);
        }
    }
    return std::string(fallback);
}

bool SettingsFile::WriteString(std::string_view section, std::string_view key,
                               std::string_view value) const {
    Lines file = Load(m_path).value_or(Lines{});
    const std::string entry = std::string(Trim(key)) + "=" + std::string(value);

    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> lastEntryLine;
    bool written = false;
    for (std::size_t i = 0; i < file.lines.size() && !written; ++i) {
        if (auto name = SectionName(file.lines[i])) {
            if (sectionLine) {
                break;  // past the end of our section
            }
            if (SameName(*name, section)) {
                sectionLine = i;
                lastEntryLine = i;
            }
            continue;
        }
        if (!sectionLine) {
            continue;
        }
        if (!Trim(file.lines[i]).empty()) {
            lastEntryLine = i;
        }
        if (auto name = KeyName(file.lines[i]); name && SameName(*name, key)) {
            file.lines[i] = entry;
            written = true;
        }
    }
    if (!written) {
        if (sectionLine) {
            file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(*lastEntryLine + 1),
                              entry);
        } else {
            while (!file.lines.empty() && Trim(file.lines.back()).empty()) {
                file.lines.pop_back();
            }
            // Built by appending to the bracket (GCC 12 mistakes "[" + string for an
            // overlapping copy at -O3).
            std::string header(1, '[');
            header.append(Trim(section));
            header.push_back(']');
            file.lines.push_back(std::move(header));
            file.lines.push_back(entry);
        }
    }
    std::string text;
    for (const std::string& line : file.lines) {
        text += line;
        text += file.eol;
    }
    // A value the file already holds leaves it as it is, unwritten: the program writes some
    // keys at every start.
    if (text == file.text) {
        return true;
    }
    return WriteFileAtomically(m_path, text);
}

}  // namespace tavimo
