#pragma once

#include <filesystem>
#include <string>

#include "app/AppState.h"
#include "platform/Prompter.h"
#include "platform/Random.h"
#include "transfer/ImportWizardState.h"

namespace tavimo {

// The counts of one import transfer.
struct ImportCounts {
    long successful = 0;     // words inserted
    long alreadyExists = 0;  // words found in the program's dictionary
    long unsuccessful = 0;   // words that could not be stored
    bool started = false;    // both dictionaries were opened
    std::string failure;     // why the started import changed nothing; empty when it was stored
};

// Copies the words of category `packageCategory` of the package's dictionary into the program's
// dictionary (category `destination`), with their recordings, and shows the three counts under
// "Dictionary Count.". The package is outside input: its dictionary is opened read-only and
// walked with the bounded, checked walk (damage ends the walk; the words so far stay), and every
// recording file name comes from the naming rule, below the package's and the program's
// waveform folders. Each copy goes to a temporary name renamed into place. The program's
// dictionary changes are collected in one write-back batch. The import is whole or absent: a
// recording that cannot be copied ends it, and when it ends so or its commit fails the
// dictionary is left as it was and the recordings it created are removed (counts->failure says
// why). A recording an unfinished import left behind (same bytes, a number no word carries) is
// linked again in place of a second copy.
//
// With overwriteSounds, an existing word's recording is replaced under its own file name and
// sound number, but never before the dictionary holds the change: the package's recording is
// first staged beside it ("<name>.imp~<token>", synced), and a pending file beside the record
// (progdata/import.pending: the dictionary's digest before the commit and the staged files)
// lets FinishImport complete or undo a replacement that a kill or a power loss cut short. A
// failed import removes its staged files; the replaced recordings were never touched.
//
// Returns successful + alreadyExists when moveExisting is set, successful alone otherwise; 0
// when the transfer could not start. `random` draws new sound numbers for recordings whose
// number is taken by a file in the program.
long RunImportTransfer(AppState& state, Prompter& prompter, Random& random,
                       const ImportWizardState& wizard, ImportCounts* counts = nullptr);

// Completes or undoes an overwriting import cut short below the installation `folder`, before
// anything else uses it: when the pending file is there and the dictionary (after its opening
// has rolled back an unfinished change) differs from its digest before the commit, or a staged
// file is gone (renamed, so the commit was in), every staged file left is renamed over its
// recording; otherwise the staged files are removed. The pending file then goes. A pending file
// that is not whole, or names a file outside the recording folders, is removed alone. Nothing
// is decided while the dictionary cannot be read. True when recordings were put in place.
bool FinishImport(const std::filesystem::path& folder);

// "Successful   = S   Already Exists  =  E \r\n Unsuccessful  =  U" as the transfer shows it.
std::string ImportCountText(const ImportCounts& counts);

}  // namespace tavimo
