/*
 * Records one wave file at a time, identified by a nonzero id that Open hands out. Record starts
 * the source, whose readyRead signal brings each piece of audio through Drain to the writer and so
 * into a temporary file; Save moves that file to its final path, and Close discards whatever was
 * not saved. A frame limit, a failed write or a device error ends in NotifyEnded, which calls the
 * caller's function later from the event loop. Device and format are chosen between Open and
 * Record.
 */
#include "QtWaveInput.h"

#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QTimer>

#include <system_error>

#include "platform/SystemFile.h"

namespace tavimo::sound {
namespace {

QAudioFormat FormatOf(const RecordingSettings& settings) {
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(settings.sampleRate));
    format.setChannelCount(settings.channels);
    format.setSampleFormat(settings.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// Moves the recording `from` to `to`: a rename, or across file systems a ReplacingFile copy
// (so `to` is never half written) and the removal of `from`.
bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec) {
        return true;
    }
    // Any failed rename leads here, not only one across file systems.
    if (ReplaceFileWithCopy(from, to) != FileStatus::Ok) {
        return false;
    }
    // The recording is already at `to`, so an error in removing the source does not turn the save
    // into a failure.
    std::filesystem::remove(from, ec);
    return true;
}

}  // namespace

QtWaveInput::QtWaveInput(QtSoundSystem& system)
    : m_system(system), m_context(std::make_unique<QObject>()) {}

QtWaveInput::~QtWaveInput() {
    Reset();
}

SoundError QtWaveInput::Open(std::uint32_t& id) {
    if (m_id != 0) {
        return SoundError::DevicesInUse;
    }
    // Id 0 means closed, so the counter skips it: after handing out 4294967295 it wraps to 0 and
    // is set to 1.
    m_id = m_nextId++;
    if (m_nextId == 0) {
        m_nextId = 1;
    }
    // Input 0 is the default device. It is null when there are no inputs; Open still succeeds
    // then, and SetFormat refuses.
    m_device = m_system.InputDevice(0);
    m_settings = RecordingSettings{};
    id = m_id;
    return SoundError::None;
}

SoundError QtWaveInput::CanRecord(std::uint32_t id, bool& canRecord) {
    if (!IsOpen(id)) {
        return SoundError::NotOpen;
    }
    canRecord = m_system.InputDeviceCount() > 0;
    return SoundError::None;
}

SoundError QtWaveInput::SetInputDevice(std::uint32_t id, std::uint32_t device) {
    if (!IsOpen(id)) {
        return SoundError::NotOpen;
    }
    // A number above the int range, such as 4294967295, turns into -1 and finds no device. The
    // earlier choice stays in force after a failure.
    const QAudioDevice chosen = m_system.InputDevice(static_cast<int>(device));
    if (chosen.isNull()) {
        return SoundError::NoSuchDevice;
    }
    m_device = chosen;
    return SoundError::None;
}

SoundError QtWaveInput::SetFormat(std::uint32_t id, const RecordingSettings& settings) {
    if (!IsOpen(id)) {
        return SoundError::NotOpen;
    }
    // The format is tested against the device chosen so far, so SetInputDevice belongs before
    // SetFormat.
    if (m_device.isNull() || !m_device.isFormatSupported(FormatOf(settings))) {
        return SoundError::FormatNotSupported;
    }
    m_settings = settings;
    return SoundError::None;
}

SoundError QtWaveInput::Record(std::uint32_t id, std::function<void()> ended) {
    if (!IsOpen(id)) {
        return SoundError::NotOpen;
    }
    if (m_source) {
        return SoundError::DevicesInUse;
    }
    // Process id and recording id in the name keep two running programs, or two successive Opens,
    // from sharing a temporary file.
    m_tempFile = std::filesystem::temp_directory_path() /
                 ("tavimo-recording-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                  std::to_string(id) + ".wav");
    m_writer.setFrameLimit(m_frameLimit);
    if (!m_writer.Open(m_tempFile, m_settings)) {
        return SoundError::CannotWrite;
    }
    m_ended = std::move(ended);
    m_endPosted = false;
    m_source = std::make_unique<QAudioSource>(m_device, FormatOf(m_settings));
    QObject::connect(
        m_source.get(), &QAudioSource::stateChanged, m_context.get(), [this](QAudio::State state) {
            // A stop without an error is no reason to notify; only a device that fails by itself
            // ends the recording here.
            if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError) {
                NotifyEnded();
            }
        });
    m_io = m_source->start();
    if (m_io == nullptr || m_source->error() == QAudio::OpenError) {
        m_source.reset();
        m_io = nullptr;
        m_writer.Close();
        return SoundError::DeviceFailed;
    }
    QObject::connect(m_io, &QIODevice::readyRead, m_context.get(), [this] { Drain(); });
    return SoundError::None;
}

void QtWaveInput::Drain() {
    if (m_io == nullptr) {
        return;
    }
    // Takes everything that has arrived, so Save can also call this directly to fetch bytes not
    // yet signalled.
    const QByteArray bytes = m_io->readAll();
    // The source is not stopped here, inside its own signal: the posted end notice stops it.
    if (!bytes.isEmpty() &&
        !m_writer.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
        NotifyEnded();
        return;
    }
    if (m_writer.limitReached()) {
        NotifyEnded();
    }
}

// Ends the capture but leaves the writer open and the temporary file in place, so a Save can still
// follow a Stop. The connections are cut before stop(), so that the stopping itself does not call
// back into this object. `m_io` came from the source and is dropped along with it.
void QtWaveInput::StopCapture() {
    if (m_source) {
        m_source->disconnect(m_context.get());
        if (m_io != nullptr) {
            m_io->disconnect(m_context.get());
        }
        m_source->stop();
        m_source.reset();
        m_io = nullptr;
    }
}

// Posts the end notice at most once per recording. The zero timer runs it from the event loop,
// after the source's signal has returned, so the callback may save or close and thereby destroy
// the source. The captured id makes a late notice harmless: if recording 3 was closed and 4 opened
// meanwhile, the ids differ and nothing is called.
void QtWaveInput::NotifyEnded() {
    if (m_endPosted || !m_ended) {
        return;
    }
    m_endPosted = true;
    const std::uint32_t id = m_id;
    QTimer::singleShot(0, m_context.get(), [this, id] {
        if (m_id == id && m_ended) {
            // The callback may call Close, which clears `m_ended`; the copy keeps the running
            // function alive.
            const auto ended = m_ended;
            ended();
        }
    });
}

SoundError QtWaveInput::Save(std::uint32_t id, const std::filesystem::path& path) {
    if (!IsOpen(id) || (!m_writer.isOpen() && m_tempFile.empty())) {
        return SoundError::NotOpen;
    }
    if (m_source) {
        // Drain must come first: StopCapture clears `m_io`, and audio still waiting in it would be
        // lost.
        Drain();
        StopCapture();
    }
    if (m_writer.isOpen() && !m_writer.Close()) {
        return SoundError::CannotWrite;
    }
    // `m_tempFile` stays set when the move fails, so Save can be tried again with another path.
    // After a success it is cleared, which keeps Reset from looking for the file and makes a
    // second Save return NotOpen.
    if (!MoveReplacing(m_tempFile, path)) {
        return SoundError::CannotWrite;
    }
    m_tempFile.clear();
    return SoundError::None;
}

SoundError QtWaveInput::Stop(std::uint32_t id) {
    if (!IsOpen(id)) {
        return SoundError::NotOpen;
    }
    StopCapture();
    return SoundError::None;
}

SoundError QtWaveInput::Close(std::uint32_t id) {
    if (!IsOpen(id)) {
        return SoundError::NotOpen;
    }
    Reset();
    return SoundError::None;
}

// Shared by Close and the destructor. Capture stops before the writer closes, and the writer
// closes before the file is removed. Setting the id to 0 also disarms an end notice still waiting
// in the event loop.
void QtWaveInput::Reset() {
    StopCapture();
    m_writer.Close();
    if (!m_tempFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_tempFile, ec);
        m_tempFile.clear();
    }
    m_ended = nullptr;
    m_id = 0;
}

}  // namespace tavimo::sound
