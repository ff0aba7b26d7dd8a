#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/LearnerInstallation.h"

// What the rigs of the engine tests share: wave files to play, and the engine's transcript kept
// as lines to look up.
namespace tavimo::test {

// A wave file of `ms` milliseconds (8 kHz, 8 bits, mono: 8 bytes per ms); its folder is made.
inline void WriteWave(const std::filesystem::path& path, std::uint32_t ms) {
    std::filesystem::create_directories(path.parent_path());
    const std::uint32_t data = ms * 8;
    std::vector<std::uint8_t> b(44 + data, 0x80);
    const auto put = [&](std::size_t at, std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            b[at + i] = static_cast<std::uint8_t>(s[i]);
        }
    };
    put(0, "RIFF");
    SetLe32(b, 4, 36 + data);
    put(8, "WAVEfmt ");
    SetLe32(b, 16, 16);
    SetLe16(b, 20, 1);
    SetLe16(b, 22, 1);
    SetLe32(b, 24, 8000);
    SetLe32(b, 28, 8000);
    SetLe16(b, 32, 1);
    SetLe16(b, 34, 8);
    put(36, "data");
    SetLe32(b, 40, data);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// One transcript line "TIME KIND TEXT".
struct Line {
    std::uint32_t t;
    std::string kind;
    std::string text;
};

// The lines of a transcript, for a rig to derive from: Sink() is the transcript's sink.
struct TranscriptLines {
    std::vector<Line> lines;

    std::function<void(const std::string&)> Sink() {
        return [this](const std::string& l) {
            const auto a = l.find(' ');
            const auto b = l.find(' ', a + 1);
            lines.push_back({static_cast<std::uint32_t>(std::stoul(l.substr(0, a))),
                             l.substr(a + 1, b - a - 1),
                             b == std::string::npos ? "" : l.substr(b + 1)});
        };
    }

    // The time of the first line of `kind` whose text is `text`, from line index `from`.
    std::optional<std::uint32_t> When(std::string_view kind, std::string_view text,
                                      std::size_t from = 0) const {
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].kind == kind && lines[i].text == text) {
                return lines[i].t;
            }
        }
        return std::nullopt;
    }
    // The texts, or the times, of the lines of `kind`, in order.
    std::vector<std::string> Texts(std::string_view kind) const { return Of(kind, &Line::text); }
    std::vector<std::uint32_t> Times(std::string_view kind) const { return Of(kind, &Line::t); }
    // Prints the lines, for a look at a failing test.
    void Dump() const {
        for (const Line& l : lines) {
            std::printf("%u %s %s\n", l.t, l.kind.c_str(), l.text.c_str());
        }
    }

  private:
    template <class T>
    std::vector<T> Of(std::string_view kind, T Line::*field) const {
        std::vector<T> out;
        for (const Line& l : lines) {
            if (l.kind == kind) {
                out.push_back(l.*field);
            }
        }
        return out;
    }
};

}  // namespace tavimo::test
