#pragma once

class QWidget;

namespace tavimo {

class AppState;
class Prompter;

// File > Import dictionary Wizard: true when it ended with Finish (the caller refills its
// category list, as the transfer may have named a category).
bool RunImportWizard(AppState& state, Prompter& prompter, QWidget* parent);

// File > Download: the download dialog.
void RunDownloadDialog(AppState& state, QWidget* parent);

}  // namespace tavimo
