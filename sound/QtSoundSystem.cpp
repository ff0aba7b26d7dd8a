/*
 * Answers questions about sound devices from two lists that the constructor fills, one for outputs
 * and one for inputs. The lists are not refreshed, so an index means the same device for the
 * object's whole life. The capability queries look their device up through OutputDevice and
 * InputDevice, turn a null device into BadDeviceId before touching `caps`, and otherwise probe the
 * device anew on each call.
 */
#include "QtSoundSystem.h"

#include <QAudioFormat>
#include <QMediaDevices>

#include "text/CodePage1252.h"

namespace tavimo::sound {
namespace {

// Starts at 1 because a default device at index 0 is already in place. The move keeps the order of
// the others: A, B, C with C the default becomes C, A, B.
QList<QAudioDevice> DefaultFirst(QList<QAudioDevice> devices) {
    for (qsizetype i = 1; i < devices.size(); ++i) {
        if (devices[i].isDefault()) {
            devices.move(i, 0);
            break;
        }
    }
    return devices;
}

// The standard-format bits the device supports.
std::uint32_t FormatBits(const QAudioDevice& device) {
    std::uint32_t bits = 0;
    for (const std::uint32_t rate : {11025u, 22050u, 44100u}) {
        for (const int size : {8, 16}) {
            for (const int channels : {1, 2}) {
                QAudioFormat format;
                format.setSampleRate(static_cast<int>(rate));
                format.setChannelCount(channels);
                // Wave data of 8 bits is unsigned and of 16 bits signed, hence UInt8 beside Int16.
                format.setSampleFormat(size == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
                if (device.isFormatSupported(format)) {
                    bits |= wave_format::Bit(rate, size, channels);
                }
            }
        }
    }
    return bits;
}

std::string Name(const QAudioDevice& device) {
    return Utf8ToCp1252(device.description().toUtf8().toStdString());
}

}  // namespace

QtSoundSystem::QtSoundSystem()
    : m_outputs(DefaultFirst(QMediaDevices::audioOutputs())),
      m_inputs(DefaultFirst(QMediaDevices::audioInputs())) {}

int QtSoundSystem::OutputDeviceCount() {
    return static_cast<int>(m_outputs.size());
}

DeviceQuery QtSoundSystem::GetOutputCaps(int index, OutputDeviceCaps& caps) {
    const QAudioDevice device = OutputDevice(index);
    if (device.isNull()) {
        return DeviceQuery::BadDeviceId;
    }
    caps.productName = Name(device);
    caps.formats = FormatBits(device);
    caps.channels = static_cast<std::uint16_t>(device.maximumChannelCount());
    // Every Qt sink has a volume control and plays without blocking its caller.
    caps.support = wave_caps::kVolume;
    return DeviceQuery::Ok;
}

int QtSoundSystem::InputDeviceCount() {
    return static_cast<int>(m_inputs.size());
}

DeviceQuery QtSoundSystem::GetInputCaps(int index, InputDeviceCaps& caps) {
    const QAudioDevice device = InputDevice(index);
    if (device.isNull()) {
        return DeviceQuery::BadDeviceId;
    }
    caps.productName = Name(device);
    caps.formats = FormatBits(device);
    caps.channels = static_cast<std::uint16_t>(device.maximumChannelCount());
    return DeviceQuery::Ok;
}

// Callers cast unsigned device numbers to int, so a negative index can arrive here and must give
// the null device as well.
QAudioDevice QtSoundSystem::OutputDevice(int index) const {
    return index >= 0 && index < m_outputs.size() ? m_outputs[index] : QAudioDevice();
}

QAudioDevice QtSoundSystem::InputDevice(int index) const {
    return index >= 0 && index < m_inputs.size() ? m_inputs[index] : QAudioDevice();
}

}  // namespace tavimo::sound
