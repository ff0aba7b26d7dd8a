#pragma once

// What the fuzz targets share: a failed expectation ends the run as a crash, so that libFuzzer
// keeps the input, and a scratch folder of the target's own for the files it writes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavimo::fuzz {

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A fresh folder below the temporary folder, made at the first call and removed when the run
// ends normally (a crash leaves it for a look).
inline const std::filesystem::path& Folder() {
    struct Scratch {
        Scratch() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "tavimo-fuzz-XXXXXX").string();
            Require(mkdtemp(pattern.data()) != nullptr);
            path = pattern;
        }
        ~Scratch() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        std::filesystem::path path;
    };
    static const Scratch scratch;
    return scratch.path;
}

// Makes `path` hold exactly the `size` bytes at `data`.
inline void WriteFile(const std::filesystem::path& path, const std::uint8_t* data,
                      std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    Require(f != nullptr);
    Require(size == 0 || std::fwrite(data, 1, size, f) == size);
    Require(std::fclose(f) == 0);
}

}  // namespace tavimo::fuzz
