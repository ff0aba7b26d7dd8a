#pragma once

#include <QWizard>

#include "transfer/ImportWizardState.h"

namespace tavimo {

class AppState;
class Prompter;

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
