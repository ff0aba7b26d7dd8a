#pragma once

#include <QWizard>
#include <QWizardPage>

#include "platform/Random.h"
#include "transfer/ImportWizardState.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tavimo {

class AppState;
class Prompter;

// Page 1: the packages of the import folder.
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

// Page 2: the package's category name and the destination category.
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

// Page 3: the two choices and Start.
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
    StdRandom m_random;
    QLabel* m_destination = nullptr;
    QRadioButton* m_moveNo = nullptr;
    QRadioButton* m_moveYes = nullptr;
    QRadioButton* m_overwriteNo = nullptr;
    QRadioButton* m_overwriteYes = nullptr;
    QPushButton* m_start = nullptr;
};

// "Import spelling dictionary wizard": holds the wizard's state, reset when it is made.
// Finish accepts (the caller refills its category list), Cancel rejects; a transfer already
// run stays done either way.
class ImportDictionaryWizard : public QWizard {
    Q_OBJECT
  public:
    ImportDictionaryWizard(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    const ImportWizardState& state() const { return m_wizardState; }

  private:
    ImportWizardState m_wizardState;
};

}  // namespace tavimo
