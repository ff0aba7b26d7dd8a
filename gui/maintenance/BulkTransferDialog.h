#pragma once

#include <QDialog>

#include "maintenance/BulkTransfer.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace tavimo {

class AppState;

// "Bulk transfer of words into the dictionary" (dialog 138): the three options of the transfer,
// read from the "Bulk Editor settings" of the settings file (repaired to the defaults when a
// value cannot be understood) and written back on OK.
class BulkTransferDialog : public QDialog {
    Q_OBJECT
  public:
    BulkTransferDialog(AppState& state, QWidget* parent = nullptr);

    // The options the buttons show.
    BulkTransferSettings settings() const;
    void accept() override;

  private:
    void createWidgets();
    void loadFromRecord();
    void saveToRecord();

    AppState& m_state;
    QRadioButton* m_onlyNew = nullptr;
    QRadioButton* m_moveExisting = nullptr;
    QCheckBox* m_lock = nullptr;
    QRadioButton* m_uk = nullptr;
    QRadioButton* m_usa = nullptr;
    QRadioButton* m_both = nullptr;
    QLabel* m_category = nullptr;
};

}  // namespace tavimo
