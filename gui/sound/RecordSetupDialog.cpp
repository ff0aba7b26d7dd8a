/*
 * Edits the recording format with three groups of radio buttons. The constructor creates the
 * widgets, connects them and then checks the buttons that match the settings file. settings()
 * turns the buttons back into a RecordingSettings, and accept() writes that to the file before
 * closing. The path is taken from the application state at each load and save.
 */
#include "sound/RecordSetupDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "strings/ShellStrings.h"
#include "strings/SoundDeviceStrings.h"

namespace tavimo {

RecordSetupDialog::RecordSetupDialog(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state) {
    setObjectName(ctl::Name(ctl::record_setup::kDialog));
    setWindowTitle(UiText(ids::kRecordSetupTitle));
    setProperty("helpTopic", QStringLiteral("recordsetup"));
    // The order matters: the other two calls use the pointers set here.
    createWidgets();
    connectWidgets();
    loadFromRecord();
}

void RecordSetupDialog::createWidgets() {
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    // Makes one titled column of buttons. The members are passed by address so that the lambda can
    // fill them in. `names` is paired with `radios` by position and must have at least as many
    // entries.
    const auto group = [&](int titleId,
                           std::initializer_list<std::pair<QRadioButton**, int>> radios,
                           std::initializer_list<int> names) {
        auto* box = new QGroupBox(UiText(titleId), this);
        auto* column = new QVBoxLayout(box);
        auto name = names.begin();
        // Radio buttons with the same parent exclude each other, so giving each group its own box
        // keeps rate, channels and size independent.
        for (const auto& [radio, textId] : radios) {
            *radio = new QRadioButton(UiText(textId), box);
            (*radio)->setObjectName(ctl::Name(*name++));
            column->addWidget(*radio);
        }
        column->addStretch();
        groups->addWidget(box);
    };
    group(ids::kGroupSamplingRate,
          {{&m_rate11025, ids::kRadio11025},
           {&m_rate22050, ids::kRadio22050},
           {&m_rate44100, ids::kRadio44100}},
          {ctl::record_setup::kRate11025, ctl::record_setup::kRate22050,
           ctl::record_setup::kRate44100});
    group(ids::kGroupChannels, {{&m_mono, ids::kRadioMono}, {&m_stereo, ids::kRadioStereo}},
          {ctl::record_setup::kMono, ctl::record_setup::kStereo});
    group(ids::kGroupSamplingSize, {{&m_bits8, ids::kRadio8Bits}, {&m_bits16, ids::kRadio16Bits}},
          {ctl::record_setup::kBits8, ctl::record_setup::kBits16});
    layout->addLayout(groups);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_help = m_buttons->addButton(UiText(ids::kHelpButton), QDialogButtonBox::HelpRole);
    m_help->setObjectName(ctl::Name(ctl::kHelpButton));
    layout->addWidget(m_buttons);
}

void RecordSetupDialog::connectWidgets() {
    connect(m_buttons, &QDialogButtonBox::accepted, this, &RecordSetupDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
}

void RecordSetupDialog::loadFromRecord() {
    // Values without a button fall to the last choice: a stored rate of 8000 checks 44100, a size
    // other than 8 checks 16 bits, and a channel count other than 1 checks stereo. Pressing OK
    // then writes the value shown, not the one that was read.
    const RecordingSettings s =
        LoadRecordingSettingsWritingDefaults(SettingsFile(SettingsFilePath(m_state)));
    (s.sampleRate == 11025   ? m_rate11025
     : s.sampleRate == 22050 ? m_rate22050
                             : m_rate44100)
        ->setChecked(true);
    (s.bitsPerSample == 8 ? m_bits8 : m_bits16)->setChecked(true);
    (s.channels == 1 ? m_mono : m_stereo)->setChecked(true);
}

RecordingSettings RecordSetupDialog::settings() const {
    RecordingSettings s;
    // Uses the same fallbacks as loadFromRecord, so 44100, 16 bits and stereo are what remains
    // when the other buttons are unchecked.
    s.sampleRate = m_rate11025->isChecked() ? 11025 : m_rate22050->isChecked() ? 22050 : 44100;
    s.bitsPerSample = m_bits8->isChecked() ? 8 : 16;
    s.channels = m_mono->isChecked() ? 1 : 2;
    return s;
}

void RecordSetupDialog::saveToRecord() {
    WriteRecordingSettings(SettingsFile(SettingsFilePath(m_state)), settings());
}

void RecordSetupDialog::accept() {
    // Saving comes first, so the file is written before exec() returns to a caller that may read
    // it.
    saveToRecord();
    QDialog::accept();
}

}  // namespace tavimo
