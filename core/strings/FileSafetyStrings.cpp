/*
 * Collects the messages shown when a folder cannot be locked or used, a file is refused or
 * damaged, or the installation is opened read-only. Each is a constant entry keyed by id, and the
 * accessor at the end returns them all as one span. Several texts state an outcome, such as
 * "nothing was written", so they fit only where the operation was given up before it touched the
 * file.
 */
#include "strings/FileSafetyStrings.h"

namespace tavimo {
namespace {

// Long texts are split into adjacent literals, which the compiler joins without adding anything,
// so each piece must carry the blank at its join. Slots are filled in order: kAlreadyRunningOn
// takes the place and then the time, kRecordTooShort the file and then the byte count, as in
// "(1200 of 6664 bytes)". The 6664 there and the 255 characters in kFolderNotStorable are fixed
// wording and must follow the limits the code applies.
constexpr StringEntry kEntries[] = {
    {ids::kLockHeldFolder, TAVIMO_TR_NOOP("FileSafety", "Folder in use: %s")},
    {ids::kLockUnavailable, TAVIMO_TR_NOOP("FileSafety",
                                           "The folder %s cannot be locked, so Tavimo cannot make "
                                           "sure that no other copy changes its "
                                           "files at the same time. \r\n Please check that the "
                                           "folder exists and that you may write to "
                                           "it.")},
    {ids::kFolderNotStorable,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "The folder %s cannot be used: its name must have at most 255 characters, all of them "
         "letters, digits or signs of Western European text. \r\n Please move the installation to "
         "another folder.")},
    {ids::kNotARegularFile,
     TAVIMO_TR_NOOP("FileSafety",
                    "%s is not an ordinary file. Nothing was read from it or written to it.")},
    {ids::kLinkRefused,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "%s is a link to another file. Tavimo does not write through links inside its folder; "
         "nothing was written.")},
    {ids::kFileTooLarge, TAVIMO_TR_NOOP("FileSafety", "%s is too large to be read.")},
    {ids::kRecordTooShort,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "The start-up information file %s is damaged (%d of 6664 bytes). It was not used, and it "
         "will not be saved over. \r\n Please restore it from the backup copy.")},
    {ids::kRecordNotSaved,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "The start-up information file was damaged when Tavimo started, so it has not been saved "
         "over.")},
    {ids::kDictionaryDamagedReadOnly,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "The dictionary is damaged. It can be read but not changed until it is restored from the "
         "backup copy or rebuilt.")},
    {ids::kHistoryDamaged, TAVIMO_TR_NOOP("FileSafety", "The history file %s is damaged.")},
    {ids::kFolderLinkRefused,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "%s is a link to another folder. Tavimo does not follow links inside its folder; nothing "
         "was read or written through it.")},
    {ids::kJournalNotAFile,
     TAVIMO_TR_NOOP("FileSafety",
                    "%s is not an ordinary file, so it is not the dictionary's journal of changes. "
                    "It was left "
                    "alone and the dictionary was opened as it is. \r\n Please remove it.")},
    {ids::kAlreadyRunningOn,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "Tavimo is already running from this folder on %s since %s. \r\n Please use the window "
         "that is open there, or close it and try again.")},
    {ids::kFileSystemKeepsNoLocks, TAVIMO_TR_NOOP("FileSafety",
                                                  "The folder %s is on a file system of type %s, "
                                                  "where Tavimo cannot make sure that only one "
                                                  "machine changes this installation at a time.")},
    {ids::kOfferReadOnly,
     TAVIMO_TR_NOOP(
         "FileSafety",
         "Do you want to open it read-only? Reports, browsing and printing work; nothing is saved. "
         "\r\n Choose No to end Tavimo.")},
    {ids::kReadOnlyInstallation, TAVIMO_TR_NOOP("FileSafety", "%s (read-only)")},
};

}  // namespace

// The returned span refers to constant data that exists before any file is opened, so these
// messages can be had even when the installation's own files cannot be read.
std::span<const StringEntry> FileSafetyStrings() {
    return kEntries;
}

}  // namespace tavimo
