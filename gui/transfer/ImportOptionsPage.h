/*
 * Declares the page that ends the import wizard, which keeps references to state owned elsewhere
 * and passes it to the transfer when Start is clicked.
 */
#pragma once

#include <QWizardPage>

#include "platform/Random.h"
#include "transfer/ImportWizardState.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace tavimo {

class AppState;
class Prompter;

// The import wizard's last page: the two choices and Start.
class ImportOptionsPage : public QWizardPage {
    Q_OBJECT
  public:
    ImportOptionsPage(AppState& state, Prompter& prompter, ImportWizardState& wizard,
                      QWidget* parent = nullptr);
    void initializePage() override;

  private:
    void readChoices();
    void start();

    AppState& m_state;
    Prompter& m_prompter;
    ImportWizardState& m_wizard;
    // Lives as long as the page, so a second Start continues the same random sequence.
    StdRandom m_random;
    QLabel* m_destination = nullptr;
    QRadioButton* m_moveNo = nullptr;
    QRadioButton* m_moveYes = nullptr;
    QRadioButton* m_overwriteNo = nullptr;
    QRadioButton* m_overwriteYes = nullptr;
    QPushButton* m_start = nullptr;
};

}  // namespace tavimo
