/*
 * Carries out the import wizard's work on a shared ImportWizardState: listing the package folders,
 * deriving a package's paths, choosing the destination category, reading the package's category
 * name and running the transfer. SelectPackage has to come before ReadPackageCategoryName, which
 * opens the packageConfig path it sets, and the name read there is what StartImport gives to a
 * free destination. Both ways of choosing a destination go through SetDestination, so destination
 * and destinationInUse change together; StartImport later relies on that flag for its caption and
 * for the renaming.
 */
#include "transfer/ImportWizard.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "app/Paths.h"
#include "dictionary/Categories.h"
#include "platform/SystemFile.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"
#include "strings/StringTable.h"
#include "strings/TransferStrings.h"
#include "text/CodePage1252.h"
#include "text/FixedText.h"
#include "transfer/ImportTransfer.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

// Slots are 27 bytes wide, so slot 1 starts at 1 * 27 and covers bytes 27 to 53 of the
// configuration.
constexpr std::size_t kCategoryNameOffset = 27;  // categoryName slot 1
constexpr std::size_t kCategoryNameWidth = 27;

// An index out of range becomes 0, not the nearest valid one: 64 gives 0, not 63.
int ClampCategory(int index) {
    return index >= 0 && index < kCategoryCount ? index : 0;
}

// The match is exact, so a name differing only in case or spacing counts as a category in use.
bool IsFreeName(const std::string& name) {
    return name == LoadString(ids::kFreeCategory);
}

void SetDestination(StartupInfo& info, ImportWizardState& wizard, int index) {
    wizard.destination = static_cast<std::uint16_t>(ClampCategory(index));
    // Looks the name up by the index just stored, which is already clamped, so the flag describes
    // the slot that will really be used.
    wizard.destinationInUse = !IsFreeName(info.Text(rec::categoryName, wizard.destination));
}

}  // namespace

fs::path ImportFolder(AppState& state) {
    return DocumentedPath(state.DataFolder(), {LoadString(ids::kImportFolder)});
}

std::vector<std::string> ListImportPackages(AppState& state, Prompter& prompter) {
    const fs::path folder = ImportFolder(state);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        // The folder is tested again instead of trusting the result of create_directories, which
        // is also false when the folder already exists. The error_code overloads keep a file
        // system error from throwing here.
        if (!fs::is_directory(folder, ec)) {
            prompter.Inform(LoadMessageText(ids::kUnableToCreateADirectory),
                            LoadCaption(ids::kInformationNoStop), MessageIcon::Exclamation);
            return {};
        }
    }
    std::vector<std::string> names;
    // A linked import folder is not listed (the refusal names it).
    for (const FolderEntry& entry : ListFolder(folder).value_or(std::vector<FolderEntry>{})) {
        if (entry.folder) {
            // The wizard keeps package names as 8-bit text; SelectPackage converts them back to
            // UTF-8 when it builds the path.
            names.push_back(Utf8ToCp1252(entry.name));
        }
    }
    // Sorts by byte value, so "Zoo" comes before "apple".
    std::sort(names.begin(), names.end());
    return names;
}

void SelectPackage(AppState& state, ImportWizardState& wizard, const std::string& name) {
    wizard.packageName = name;
    // Must be set before the three paths below, which all start from it.
    wizard.packageFolder = ImportFolder(state) / Cp1252ToUtf8(name);
    wizard.packageWaveFolder =
        DocumentedPath(wizard.packageFolder, {LoadString(ids::kPackageWaveFolder)});
    wizard.packageConfig =
        DocumentedPath(wizard.packageFolder, {LoadString(ids::kPackageConfigName)});
    wizard.packageDictionary =
        DocumentedPath(wizard.packageFolder, {LoadString(ids::kPackageDictionaryName)});
}

int StartDestinationPage(AppState& state, ImportWizardState& wizard) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        // Without a startup record the wizard is left as it was.
        return 0;
    }
    const int user = state.GetCurrentUser();
    int current = info->Int(rec::currentCategory, user);
    if (current < 0 || current >= kCategoryCount) {
        current = 0;
        // Corrects the record itself, not just the local value; nothing in this function saves it.
        info->SetInt(rec::currentCategory, user, 0);
    }
    // A destination already in range wins over the user's current category: destination 5 with
    // current category 9 selects 5. The value is unsigned, so only the upper bound needs a test.
    const int selected = wizard.destination < kCategoryCount ? wizard.destination : current;
    SetDestination(*info, wizard, selected);
    return wizard.destination;
}

void SelectDestination(AppState& state, ImportWizardState& wizard, int index) {
    if (StartupInfo* info = state.GetStartupInfo()) {
        SetDestination(*info, wizard, index);
    }
}

PackageConfigRead ReadPackageCategoryName(ImportWizardState& wizard, Prompter& prompter) {
    if (wizard.packageFolder.empty()) {
        // Does not end the function: if packageConfig is empty as well, nothing is read and the
        // message for an unreadable configuration follows.
        prompter.Inform(LoadMessageText(ids::kNoImportDirectorySelected), "", MessageIcon::None);
    }
    std::array<std::uint8_t, kPackageConfigBytes> bytes{};
    bool read = false;
    // Only a regular file is read, and through no link: a link or a pipe in a package (or a
    // linked package folder) is not opened.
    if (!wizard.packageConfig.empty()) {
        SystemFile file = SystemFile::Open(wizard.packageConfig, SystemFile::Mode::Read);
        read = file.isOpen() && file.ReadAt(0, bytes.data(), bytes.size());
    }
    if (!read) {
        prompter.Inform(LoadMessageText(ids::kUnableToOpenPackageConfig),
                        LoadCaption(ids::kWarning), MessageIcon::Exclamation);
        return PackageConfigRead::Unreadable;
    }
    const std::string name = ReadFixedText(
        std::span<const std::uint8_t>(bytes).subspan(kCategoryNameOffset, kCategoryNameWidth));
    // An empty or free name only causes a warning. It is still stored below and the result is
    // still Ok.
    if (name.empty()) {
        prompter.Inform(LoadMessageText(ids::kNoCategoryNameInPackage),
                        LoadCaption(ids::kWarningNoStop), MessageIcon::None);
    } else if (IsFreeName(name)) {
        prompter.Inform(LoadMessageText(ids::kPackageCategoryIsFree),
                        LoadCaption(ids::kWarningNoStop), MessageIcon::None);
    }
    // Reached only after a successful read, so a failure leaves the earlier name in place.
    wizard.packageCategoryName = name;
    return PackageConfigRead::Ok;
}

std::string StartConfirmationCaption(const ImportWizardState& wizard) {
    return LoadCaption(wizard.destinationInUse ? ids::kCombineCategoriesCaption
                                               : ids::kAddingWordsCaption);
}

ImportStartOutcome StartImport(AppState& state, Prompter& prompter, Random& random,
                               ImportWizardState& wizard) {
    ImportStartOutcome outcome;
    if (prompter.Ask(LoadMessageText(ids::kAreYouSureContinue), StartConfirmationCaption(wizard),
                     MessageButtons::YesNo, MessageIcon::Question) != Answer::Yes) {
        // Any answer but Yes returns the default outcome, with nothing transferred and confirmed
        // still false.
        return outcome;
    }
    outcome.confirmed = true;
    wizard.destination = static_cast<std::uint16_t>(ClampCategory(wizard.destination));
    ImportCounts counts;
    outcome.count = RunImportTransfer(state, prompter, random, wizard, &counts);
    outcome.started = counts.started;
    outcome.failure = counts.failure;
    StartupInfo* info = state.GetStartupInfo();
    // Only a slot that was free takes the package's name, and only once at least one word was
    // stored; a count of 0 leaves it free.
    if (outcome.count >= 1 && !wizard.destinationInUse && info != nullptr) {
        // The limit is one less than the 27-byte slot width, so a 27-character name loses its last
        // character.
        const std::string name = wizard.packageCategoryName.substr(0, kImportedCategoryNameMax);
        info->SetText(rec::categoryName, wizard.destination, name);
        outcome.renamed = true;
        // The slot is now in use: a second Start combines into it.
        wizard.destinationInUse = true;
        // A failed save does not undo the renaming: the new name stays in the record in memory,
        // with renamed and saveFailed both true.
        if (!SaveStartupInfo(state)) {
            outcome.saveFailed = true;
            prompter.Inform(LoadMessageText(ids::kErrorWritingUserInformation),
                            LoadCaption(ids::kWarning), MessageIcon::Exclamation);
        }
    }
    return outcome;
}

}  // namespace tavimo
