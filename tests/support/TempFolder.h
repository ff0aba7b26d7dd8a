#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavimo::test {

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view relative) const { return m_path / relative; }

  private:
    std::filesystem::path m_path;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, std::string_view text);

// Every file and folder below `root` by its relative path, with a file's bytes (a folder's are
// empty, a link's are its target): two calls compare equal when nothing below changed.
std::map<std::string, std::vector<std::uint8_t>> TreeContents(const std::filesystem::path& root);

// An installation folder with progdata (and an empty, sound dictionary file when asked).
void MakeInstallationFolders(const std::filesystem::path& root, bool withDictionaryFile);

}  // namespace tavimo::test
