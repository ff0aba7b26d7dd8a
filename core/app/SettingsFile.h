#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavimo {

// Reader and writer of the sectioned "key=value" settings file (Tvmix.ini) with the semantics of
// the system's private-profile functions: section and key names match without regard to case,
// names with blanks inside are kept as they are, blanks around names and values are ignored,
// quotes around a whole value are removed, and writing one key preserves the rest of the file.
class SettingsFile {
  public:
    explicit SettingsFile(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& path() const { return m_path; }

    // The value of `key` in `section`, or `fallback` when either is missing or the file cannot be
    // read.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const;

    // Sets `key` in `section`, adding the section or key when missing. Returns false when the
    // file could not be written.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;

  private:
    std::filesystem::path m_path;
};

}  // namespace tavimo
