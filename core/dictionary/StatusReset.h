#pragma once

#include "app/AppState.h"
#include "platform/Prompter.h"

// The word status reset: one learner's status of every word in both tables set to one level,
// everything else in the records left as it is.
namespace tavimo {

enum class ResetTableKind { Main, Category };

// The two levels the reset offers.
inline constexpr unsigned kResetDefaultLevel = 1;  // Neutral
inline constexpr unsigned kResetSuccessLevel = 2;  // Successful

// Reset table: sets the two status bits of `user` in every record of one table, bucket ZZ
// included, to `level`, writing each record's head back in place. Returns the number of records
// written, or -1 when the dictionary cannot be opened (message shown), `user` is not 0 to 9,
// `level` is above 3, a write fails or the walk meets a damaged chain.
long ResetTable(AppState& state, Prompter& prompter, int user, ResetTableKind table,
                unsigned level);

// The reset button: asks first, then resets the main and the category table for `user` as one
// change and shows the two totals, or the error message when either table failed (and then
// neither is changed). True when both were reset.
bool ResetUserStatus(AppState& state, Prompter& prompter, int user, unsigned level);

}  // namespace tavimo
