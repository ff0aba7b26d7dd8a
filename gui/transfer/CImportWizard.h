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
class cimportwiz1 : public QWizardPage {
    Q_OBJECT
  public:
    cimportwiz1(AppState& state, Prompter& prompter, ImportWizardState& wizard,
                QWidget* parent = nullptr);
    void initializePage() override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    ImportWizardState& m_wizard;
    QListWidget* m_list = nullptr;
};

// Page 2: the package's category name and the destination category.
class cimportwiz22 : public QWizardPage {
    Q_OBJECT
  public:
    cimportwiz22(AppState& state, Prompter& prompter, ImportWizardState& wizard,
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
class cimportwiz33 : public QWizardPage {
    Q_OBJECT
  public:
    cimportwiz33(AppState& state, Prompter& prompter, ImportWizardState& wizard,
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
class CImportWizard : public QWizard {
    Q_OBJECT
  public:
    CImportWizard(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    const ImportWizardState& state() const { return m_wizardState; }

  private:
    ImportWizardState m_wizardState;
};

}  // namespace tavimo
