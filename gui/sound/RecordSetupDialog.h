#pragma once

#include <QDialog>

#include "app/AppState.h"
#include "sound/RecordingSettings.h"

class QDialogButtonBox;
class QPushButton;
class QRadioButton;

namespace tavimo {

// "Set recording data" (dialog 113): the rate, size and channels of new recordings, kept in the
// "Recording data" section of the settings file. Opening writes the defaults into the file when
// it cannot be read; OK writes the choice, Cancel writes nothing.
class RecordSetupDialog : public QDialog {
    Q_OBJECT
  public:
    RecordSetupDialog(AppState& state, QWidget* parent = nullptr);

    // The settings the buttons show.
    RecordingSettings settings() const;

    void accept() override;

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();
    void saveToRecord();

    AppState& m_state;
    QRadioButton* m_rate11025 = nullptr;
    QRadioButton* m_rate22050 = nullptr;
    QRadioButton* m_rate44100 = nullptr;
    QRadioButton* m_mono = nullptr;
    QRadioButton* m_stereo = nullptr;
    QRadioButton* m_bits8 = nullptr;
    QRadioButton* m_bits16 = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_help = nullptr;
};

}  // namespace tavimo
