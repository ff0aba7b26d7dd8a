/*
 * Returns the wizard's choices to their defaults, with the category name taken from the string
 * table.
 */
#include "transfer/ImportWizardState.h"

#include "strings/StringTable.h"
#include "strings/TransferStrings.h"

namespace tavimo {

void ImportWizardState::Reset() {
    *this = ImportWizardState{};
    // Has to follow the assignment, which empties the name.
    packageCategoryName = LoadString(ids::kUnknownCategory);
}

}  // namespace tavimo
