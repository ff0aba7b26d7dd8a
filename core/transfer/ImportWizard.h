#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "platform/Prompter.h"
#include "platform/Random.h"
#include "transfer/ImportWizardState.h"

// The rules of the three import wizard pages; the pages only wire widgets to these.
namespace tavimo {

inline constexpr std::size_t kPackageConfigBytes = 1730;
inline constexpr std::size_t kImportedCategoryNameMax = 26;
// The delay before page 2 steps back to page 1 after an unreadable package configuration.
inline constexpr int kStepBackDelayMs = 400;

// dataFolder/importdr.
std::filesystem::path ImportFolder(AppState& state);

// Page 1: the package names (every sub-folder of the import folder, in name order; plain files
// and links are left out). Creates the import folder when missing; when it can neither be found
// nor created, says "Unable to create a Directory" and gives no names.
std::vector<std::string> ListImportPackages(AppState& state, Prompter& prompter);

// Page 1 selection: the package's name and its four paths.
void SelectPackage(AppState& state, ImportWizardState& wizard, const std::string& name);

// Page 2 on becoming active: the destination to select (0 to 63), also stored in the wizard
// with destinationInUse; the current user's category is set to 0 first when out of range.
int StartDestinationPage(AppState& state, ImportWizardState& wizard);
// Page 2 selection: `index` (anything outside 0 to 63 counts as 0) becomes the destination.
void SelectDestination(AppState& state, ImportWizardState& wizard, int index);

enum class PackageConfigRead { Ok, NoFolder, Unreadable };
// Page 2: reads the package's category name (category slot 1 of the first 1,730 bytes of its
// configuration) into packageCategoryName, with the page's messages. Unreadable: the page steps
// back to page 1 after kStepBackDelayMs. NoFolder also ends unreadable.
PackageConfigRead ReadPackageCategoryName(ImportWizardState& wizard, Prompter& prompter);

// Page 3 Start: the confirmation caption for the wizard's destination.
std::string StartConfirmationCaption(const ImportWizardState& wizard);

struct ImportStartOutcome {
    bool confirmed = false;
    bool started = false;  // both dictionaries opened and the counts were shown
    long count = 0;
    bool renamed = false;  // a free destination took the package's category name
    bool saveFailed = false;
    std::string failure;  // why the import changed nothing (the transfer's failure)
};
// Page 3 Start after the radio groups were read into the wizard: asks, runs the transfer and,
// when it stored at least one word into a free slot, names the slot after the package's
// category and saves the record.
ImportStartOutcome StartImport(AppState& state, Prompter& prompter, Random& random,
                               ImportWizardState& wizard);

}  // namespace tavimo
