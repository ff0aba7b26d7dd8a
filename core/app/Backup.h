#pragma once

#include "app/AppState.h"
#include "platform/Prompter.h"

namespace tavimo {

enum class BackupResult { Declined, NoFolder, DictionaryFailed, RecordFailed, Done };

// Copies the dictionary and the record file, as they are on disk, into dataFolder/backup as
// sondback.dis and tvminfbk.cfg, replacing earlier copies. With `ask` the user is asked first;
// the outcome is told through `prompter`.
BackupResult BackupDictionary(AppState& state, Prompter& prompter, bool ask = true);

}  // namespace tavimo
