#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "dictionary/CurrentWord.h"
#include "records/CurrentList.h"
#include "settings/StartupInfo.h"

namespace tavimo {

// The program-wide values of one running program: the start-up information record, the current
// user, the current word and the window flags. Everything that needs them is handed this object;
// tests make as many independent states as they like.
class AppState {
  public:
    AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // The one record of this state: obtained zero-filled on the first call, the same object on
    // every later call; null when it could not be obtained (and from then on).
    StartupInfo* GetStartupInfo();
    // Makes every later GetStartupInfo() fail, as when memory runs out before the first call.
    void FailRecordAllocation() { m_recordFailed = !m_record; }

    int GetCurrentUser() const { return m_currentUser; }
    // Stores `slot` and returns true when it is a user slot (0..9); otherwise changes nothing.
    bool SetCurrentUser(int slot);

    CurrentWord& currentWord() { return m_currentWord; }
    const CurrentWord& currentWord() const { return m_currentWord; }

    // The header values of the last word-use file read or written (dictionary and text list).
    CurrentList& currentList() { return m_currentList; }
    const CurrentList& currentList() const { return m_currentList; }

    // The current directory read at start-up (the installation folder).
    const std::filesystem::path& currentDirectory() const { return m_currentDirectory; }
    void setCurrentDirectory(std::filesystem::path folder) {
        m_currentDirectory = std::move(folder);
    }
    // The folder of what the program keeps beside itself, the settings file and the downloaded
    // bee files: the installation folder, since a program installed under /usr cannot write
    // beside its own file.
    const std::filesystem::path& programFolder() const { return m_programFolder; }
    void setProgramFolder(std::filesystem::path folder) { m_programFolder = std::move(folder); }
    // The folder of the program file itself, or empty when it is not known. A settings file
    // there is read when the installation has none (SettingsFilePath).
    const std::filesystem::path& programFileFolder() const { return m_programFileFolder; }
    void setProgramFileFolder(std::filesystem::path folder) {
        m_programFileFolder = std::move(folder);
    }

    // The folder the record names as `dataFolder`, or the current directory when no record is
    // loaded.
    std::filesystem::path DataFolder();

    // The dictionary was found damaged in this run (by the start-up check or any walk): it is
    // then opened read-only until it is restored or rebuilt, which clears the flag.
    bool dictionaryDamaged() const { return m_dictionaryDamaged; }
    void setDictionaryDamaged(bool damaged) { m_dictionaryDamaged = damaged; }
    bool& dictionaryDamagedFlag() { return m_dictionaryDamaged; }
    // The installation was opened read-only (its file system keeps no locks for other
    // machines): nothing of it is changed in this run, the dictionary and the record included.
    bool installationReadOnly() const { return m_installationReadOnly; }
    void setInstallationReadOnly(bool readOnly) { m_installationReadOnly = readOnly; }
    // How many bytes the record file read in this run lacked (0 when it was whole); a record
    // read from a short file is not saved over it.
    std::size_t recordShortBy() const { return m_recordShortBy; }
    void setRecordShortBy(std::size_t missing) { m_recordShortBy = missing; }
    // How many bytes the record file read in this run had past the record (0 when none); such
    // a file is damaged too, and not saved over.
    std::uint64_t recordLongBy() const { return m_recordLongBy; }
    void setRecordLongBy(std::uint64_t extra) { m_recordLongBy = extra; }
    bool recordWhole() const { return m_recordShortBy == 0 && m_recordLongBy == 0; }

    // Poor-device notices shown so far in this run; passed into and back out of the sound
    // dialogs.
    int poorDeviceNotices = 0;
    // Whether the "cannot recognize your sound card" message has been shown in this run (it is
    // shown once), and whether the last device search found no working output device.
    bool noDeviceNoticeShown = false;
    bool soundDeviceMissing = false;
    // The document windows' flags and count, kept by the window bookkeeping below whichever
    // way a window opens or closes.
    bool ScrapPadOpen = false;
    bool PadListReady = false;
    bool TextListReady = false;
    int OpenTextLists = 0;
    // A text-list window opened: one more is counted.
    void TextListWindowOpened() { ++OpenTextLists; }
    // A text-list window closed (not cancelled): TextListReady false, the count down by one
    // while above 0.
    void TextListWindowClosed() {
        TextListReady = false;
        if (OpenTextLists > 0) {
            --OpenTextLists;
        }
    }
    void ScrapPadWindowOpened() { ScrapPadOpen = true; }
    // The pad closed: ScrapPadOpen and PadListReady false.
    void ScrapPadWindowClosed() {
        ScrapPadOpen = false;
        PadListReady = false;
    }

  private:
    std::unique_ptr<StartupInfo> m_record;
    bool m_recordFailed = false;
    int m_currentUser = 0;
    CurrentWord m_currentWord;
    CurrentList m_currentList;
    std::filesystem::path m_currentDirectory;
    std::filesystem::path m_programFolder;
    std::filesystem::path m_programFileFolder;
    bool m_dictionaryDamaged = false;
    bool m_installationReadOnly = false;
    std::size_t m_recordShortBy = 0;
    std::uint64_t m_recordLongBy = 0;
};

}  // namespace tavimo
