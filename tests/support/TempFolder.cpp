/*
 * Gives tests a private folder on disk and the means to fill, read and compare files in it.
 * TempFolder owns its directory from constructor to destructor; the free functions work on the
 * path they are given and keep no state. Files are opened in binary mode, so bytes and line ends
 * pass unchanged.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>

#include "dictionary/DictionaryFile.h"

namespace tavimo::test {

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate =
            base / ("tavimo-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        // False means the name already exists: that folder belongs to someone else, so the loop
        // tries a new name. Other failures throw.
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            break;
        }
    }
}

TempFolder::~TempFolder() {
    // The error_code overloads keep a failed clean-up from throwing out of the destructor. Owner
    // rights are added first so that a folder a test made read-only can be emptied; this changes
    // the top folder alone.
    std::error_code ec;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

// A file that cannot be opened gives an empty result, the same as an empty file.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::map<std::string, std::vector<std::uint8_t>> TreeContents(const std::filesystem::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        // The link test comes first because is_directory follows links. The suffixes give a file
        // x, a folder x/ and a link "x ->" different keys, so replacing one kind with another
        // shows up in a comparison.
        if (entry.is_symlink()) {
            const std::string target = std::filesystem::read_symlink(entry.path()).string();
            tree[name + " ->"] = {target.begin(), target.end()};
        } else if (entry.is_directory()) {
            tree[name + "/"] = {};
        } else {
            tree[name] = ReadBytes(entry.path());
        }
    }
    return tree;
}

void MakeInstallationFolders(const std::filesystem::path& root, bool withDictionaryFile) {
    std::filesystem::create_directories(root / "progdata");
    if (withDictionaryFile) {
        // An empty but sound dictionary: the start-up check offers to repair anything else.
        WriteBytes(root / "progdata" / "sonddict.dis", EmptyDictionaryImage());
    }
}

}  // namespace tavimo::test
