#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/AppState.h"
#include "app/FileSystemSafety.h"
#include "app/Recovery.h"
#include "platform/InstanceLock.h"
#include "platform/Prompter.h"

namespace tavimo {

struct StartupEnvironment {
    // The current directory, or nothing when it could not be read.
    std::optional<std::filesystem::path> currentDirectory;
    // The folder of the program file. The settings file lives in the installation folder; one
    // beside the program is taken over when the installation has none.
    std::filesystem::path programFolder;
    // When set, gives the dictionary check made ahead of the start-up (CheckDictionaryAhead on
    // the current directory), waiting for it to end; its verdict is taken only while the file
    // is unchanged.
    std::function<DictionaryVerdict()> dictionaryAhead = {};
    // When set, makes the installation's default dictionary, which a damaged dictionary's
    // recovery then offers beside the backup copy and the rebuild.
    DefaultDictionaryMaker defaultDictionary = {};
    // The file system under the current directory, when it was looked at: one that keeps no
    // locks for other machines is offered read-only or ended.
    std::optional<FileSystemVerdict> fileSystem = {};
};

struct StartupOutcome {
    bool ok = false;
    // When not ok: the message to show before the program ends without a main window.
    std::string fatalText;
    std::string fatalCaption;
    // This run made a new record: the welcome dialog follows.
    bool recordCreated = false;
};

// Creates `path` when it does not exist; tells the user when that fails. True when the folder
// is there afterwards.
bool EnsureFolder(const std::filesystem::path& path, Prompter& prompter);

// The settings file Tvmix.ini: the one in the installation folder (programFolder), or, when
// the installation has none, the one beside the program file (programFileFolder) if there is
// one there. An installation laid out with its programs inside has both in one folder.
std::filesystem::path SettingsFilePath(const AppState& state);

// When the installation has no settings file and one lies beside the program file, copies it
// into the installation, so that what is written next keeps its content. False when the copy
// was needed and failed (the one beside the program is then still read).
bool AdoptSettingsFile(const AppState& state);

// The start-up sequence: finds or makes the record below the current directory, reads it,
// makes the start-up user current, checks the dictionary and makes the work folders. It first
// takes `lock` on the installation folder, so a second copy of the program on the same folder
// ends before touching any file. On a file system that keeps no locks for other machines it
// asks first whether to open the installation read-only (Yes: the run changes nothing of it;
// No: it ends, not ok, with no fatal text). Non-fatal notices go through `prompter`; a fatal one is
// returned for the window side to show.
StartupOutcome RunStartup(AppState& state, const StartupEnvironment& env, Prompter& prompter,
                          InstanceLock& lock);

// What the program does at exit after a successful start: stores the current user as the
// start-up user (when the record asks for that) and saves the record, telling the user when
// the save fails. Returns whether the record was saved.
bool RunExit(AppState& state, Prompter& prompter);

}  // namespace tavimo
