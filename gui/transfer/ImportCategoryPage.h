#pragma once

#include <QWizardPage>

#include "transfer/ImportWizardState.h"

class QComboBox;
class QLabel;

namespace tavimo {

class AppState;
class Prompter;

// The import wizard's second page: the package's category name and the destination category.
class ImportCategoryPage : public QWizardPage {
    Q_OBJECT
  public:
    ImportCategoryPage(AppState& state, Prompter& prompter, ImportWizardState& wizard,
                       QWidget* parent = nullptr);
    void initializePage() override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    ImportWizardState& m_wizard;
    QLabel* m_packageCategory = nullptr;
    QComboBox* m_destination = nullptr;
};

}  // namespace tavimo
