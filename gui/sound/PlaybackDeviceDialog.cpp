/*
 * Lets the user pick a playback device from a combo box and shows the chosen device's properties.
 * PlaybackDeviceChoice holds the names and the selected index; the widgets only mirror it. exec()
 * opens the choice, fills the box and then runs the dialog, while each change of the box goes
 * through showDevice, which selects the device and updates the labels.
 */
#include "sound/PlaybackDeviceDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "strings/AccessibilityStrings.h"
#include "strings/SoundDeviceStrings.h"

namespace tavimo {

PlaybackDeviceDialog::PlaybackDeviceDialog(SoundSystem& system, Prompter& prompter,
                                           std::uint32_t index, QWidget* parent)
    : QDialog(parent), m_system(system), m_prompter(prompter), m_choice(index) {
    setObjectName(ctl::Name(ctl::playback_device::kDialog));
    setWindowTitle(UiText(ids::kPlaybackDlgTitle));
    createWidgets();
    connectWidgets();
}

void PlaybackDeviceDialog::createWidgets() {
    auto* layout = new QVBoxLayout(this);
    m_devices = new QComboBox(this);
    m_devices->setObjectName(ctl::Name(ctl::playback_device::kDevices));
    m_devices->setAccessibleName(UiText(ids::kAccPlaybackDevices));
    layout->addWidget(m_devices);

    auto* lines = new QFormLayout;
    // Adds a form row and returns its value label. The label starts with the caption as its text,
    // which showDevice replaces.
    const auto line = [&](int id, int labelId) {
        auto* label = new QLabel(UiText(labelId), this);
        label->setObjectName(ctl::Name(id));
        lines->addRow(UiText(labelId) + QStringLiteral(":"), label);
        return label;
    };
    m_quality = line(ctl::playback_device::kQuality, ids::kQualityLabel);
    m_volume = line(ctl::playback_device::kVolume, ids::kVolumeLabel);
    m_sync = line(ctl::playback_device::kSync, ids::kSyncLabel);
    m_mono = line(ctl::playback_device::kMono, ids::kMonoLabel);
    layout->addLayout(lines);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void PlaybackDeviceDialog::connectWidgets() {
    connect(m_devices, &QComboBox::currentIndexChanged, this,
            [this](int index) { showDevice(index); });
}

int PlaybackDeviceDialog::exec() {
    // The choice must be open before loadFromRecord uses its names and index. On failure the
    // dialog is never run, so the result is set by hand to agree with the return value.
    if (!m_choice.Open(m_system, m_prompter)) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    loadFromRecord();
    return QDialog::exec();
}

void PlaybackDeviceDialog::loadFromRecord() {
    // Adding the first item to an empty box makes it current. Unblocked, that would call
    // showDevice(0) and select device 0 before the wanted index is read below.
    const QSignalBlocker blocker(m_devices);
    m_devices->clear();
    for (const std::string& name : m_choice.names()) {
        m_devices->addItem(FromCore(name));
    }
    const int index = static_cast<int>(m_choice.index());
    m_devices->setCurrentIndex(index);
    // The signals are still blocked here, so the labels are filled by a direct call.
    showDevice(index);
}

void PlaybackDeviceDialog::showDevice(int index) {
    // When Select gives no lines, the labels keep their earlier text.
    if (const auto lines = m_choice.Select(index)) {
        m_quality->setText(FromCore(lines->quality));
        m_volume->setText(FromCore(lines->volume));
        m_sync->setText(FromCore(lines->synchronisation));
        m_mono->setText(FromCore(lines->monoStatus));
    }
}

}  // namespace tavimo
