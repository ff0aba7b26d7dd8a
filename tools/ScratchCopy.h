#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tavimo::admin {

// A dry run's scratch installation: a new folder under the system's temporary folder holding
// copies of the files an installation's commands read and write (progdata, the word
// recordings, Tvmix.ini). A command pointed at it reads and writes only there; the folder and
// everything in it go when the copy does.
class ScratchCopy {
  public:
    // Copies `install`'s files; nothing (with `error` set) when a copy cannot be made.
    static std::optional<ScratchCopy> Make(const std::filesystem::path& install,
                                           std::string& error);

    ScratchCopy(ScratchCopy&& other) noexcept : m_folder(std::move(other.m_folder)) {
        other.m_folder.clear();
    }
    ScratchCopy& operator=(ScratchCopy&&) = delete;
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;
    ~ScratchCopy();

    const std::filesystem::path& folder() const { return m_folder; }

  private:
    explicit ScratchCopy(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    std::filesystem::path m_folder;
};

}  // namespace tavimo::admin
