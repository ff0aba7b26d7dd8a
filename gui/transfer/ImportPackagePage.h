#pragma once

#include <QWizardPage>

#include "transfer/ImportWizardState.h"

class QListWidget;

namespace tavimo {

class AppState;
class Prompter;

// The import wizard's first page: the packages of the import folder.
class ImportPackagePage : public QWizardPage {
    Q_OBJECT
  public:
    ImportPackagePage(AppState& state, Prompter& prompter, ImportWizardState& wizard,
                      QWidget* parent = nullptr);
    void initializePage() override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    ImportWizardState& m_wizard;
    QListWidget* m_list = nullptr;
};

}  // namespace tavimo
