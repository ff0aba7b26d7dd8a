/*
 * Keeps at most one sound in memory and plays it on a stream shared per device. Open and
 * OpenSpeech fill m_open and hand out an id; Route, PlayToEnd, Stop and Close answer NotOpen for
 * any other id. PlayToEnd finds the stream, brings the samples into its format, queues them and
 * waits until they have been heard, cut short or are overdue. The stream stays held between
 * sounds, so closing a sound frees its samples but not m_stream.
 */
#include "QtWaveOutput.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "SpeechSynthesizer.h"

namespace tavimo::sound {
namespace {

// A sound system that takes no sound at all must not keep the caller waiting for ever.
constexpr qint64 kDeadlineSlackMs = 10000;

// The output's own wait: the calling thread's events, until the sound has been heard.
void WaitHere(const std::function<bool()>& heard) {
    // A sound that is already over returns here without entering the event loop.
    if (heard()) {
        return;
    }
    QEventLoop loop;
    QTimer poll;
    // Each tick, about 5 ms apart, asks again; heard() also stores the progress that PlayToEnd
    // reads after the wait.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (heard()) {
            loop.quit();
        }
    });
    poll.start(5);
    loop.exec();
}

}  // namespace

// Gives back the one hold that StreamFor took on the current stream.
QtWaveOutput::~QtWaveOutput() {
    if (m_stream != nullptr) {
        m_stream->Release();
    }
}

SoundError QtWaveOutput::Open(const std::filesystem::path& path, std::uint32_t& id) {
    // Refused before anything is read, so the sound already held and the caller's id stay as they
    // are.
    if (m_open) {
        return SoundError::DevicesInUse;
    }
    WaveSamples sound;
    const SoundError read = ReadWaveFile(path, sound);
    if (read != SoundError::None) {
        return read;
    }
    return Hold(std::move(sound), id);
}

SoundError QtWaveOutput::OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) {
    if (m_open) {
        return SoundError::DevicesInUse;
    }
    WaveSamples sound;
    const SoundError made = SynthesizeSpeech(word, englishUK, m_speech, sound);
    if (made != SoundError::None) {
        return made;
    }
    return Hold(std::move(sound), id);
}

// Makes the samples the open sound, with a null device until Route chooses one. The callers have
// already checked that nothing is open.
SoundError QtWaveOutput::Hold(WaveSamples sound, std::uint32_t& id) {
    OpenFile file;
    file.sound = std::move(sound);
    file.id = m_nextId++;
    // After id 4294967295 the counter wraps to 0, which is skipped, so 0 is never handed out.
    if (m_nextId == 0) {
        m_nextId = 1;
    }
    id = file.id;
    m_open = std::move(file);
    return SoundError::None;
}

SoundError QtWaveOutput::Route(std::uint32_t id, std::uint32_t device) {
    if (!m_open || m_open->id != id) {
        return SoundError::NotOpen;
    }
    const QAudioDevice chosen = m_system.OutputDevice(static_cast<int>(device));
    // A device that cannot be found leaves the earlier route in place.
    if (chosen.isNull()) {
        return SoundError::NoSuchDevice;
    }
    m_open->device = chosen;
    return SoundError::None;
}

// Moves this output's hold only when the device's stream differs from the current one, so holds
// and releases stay paired. A null stream leaves nothing held.
PlaybackStream* QtWaveOutput::StreamFor(const QAudioDevice& device) {
    PlaybackStream* stream = PlaybackStream::Shared(device);
    if (stream != m_stream) {
        if (m_stream != nullptr) {
            m_stream->Release();
        }
        m_stream = stream;
        if (m_stream != nullptr) {
            m_stream->Hold();
        }
    }
    return m_stream;
}

// Opens the stream ahead of the first sound. A failure is not reported here; PlayToEnd asks for
// the stream again and returns the error.
void QtWaveOutput::Prepare(std::uint32_t device) {
    StreamFor(m_system.OutputDevice(static_cast<int>(device)));
}

SoundError QtWaveOutput::PlayToEnd(std::uint32_t id) {
    if (!m_open || m_open->id != id) {
        return SoundError::NotOpen;
    }
    QAudioDevice device = m_open->device;
    // A sound that was never routed goes to index 0, the system's default device. The choice is
    // not stored, so the next playing looks it up again.
    if (device.isNull()) {
        device = m_system.OutputDevice(0);
        if (device.isNull()) {
            return SoundError::NoSuchDevice;
        }
    }
    PlaybackStream* stream = StreamFor(device);
    if (stream == nullptr) {
        return SoundError::NoSuchDevice;
    }
    if (!stream->usable()) {
        return stream->openError() == QAudio::OpenError ? SoundError::DevicesInUse
                                                        : SoundError::DeviceFailed;
    }
    const QAudioFormat& format = stream->format();
    const WaveSamples& sound = m_open->sound;
    QByteArray pcm;
    // Matching formats need only a copy of the bytes. The byte array owns its data either way, so
    // the stream does not depend on m_open while events run.
    if (sound.sampleRate == format.sampleRate() && sound.channels == format.channelCount()) {
        pcm = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                         static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
    } else {
        const WaveSamples converted =
            ConvertWave(sound, format.sampleRate(), format.channelCount());
        pcm = QByteArray(reinterpret_cast<const char*>(converted.samples.data()),
                         static_cast<qsizetype>(converted.samples.size() * sizeof(std::int16_t)));
    }
    // Taken from the sound before conversion: 44100 frames at 22050 Hz last 2000 ms, which gives a
    // deadline of 2 * 2000 + 10000 = 14000 ms.
    const qint64 durationMs = sound.sampleRate > 0 ? sound.frames() * 1000 / sound.sampleRate : 0;
    const qint64 deadlineMs = 2 * durationMs + kDeadlineSlackMs;

    stream->setFirstSampleObserver(m_firstSample);
    stream->Play(std::move(pcm));
    QElapsedTimer clock;
    clock.start();
    PlaybackStream::Progress progress = PlaybackStream::Progress::Playing;
    // Past the deadline a sound still playing counts as failed, which ends either kind of wait.
    const auto heard = [&] {
        progress = stream->Poll();
        if (progress == PlaybackStream::Progress::Playing && clock.elapsed() > deadlineMs) {
            progress = PlaybackStream::Progress::Failed;
        }
        return progress != PlaybackStream::Progress::Playing;
    };
    bool cut = false;
    if (m_wait != nullptr) {
        cut = m_wait->WaitForSound(heard);
    } else {
        WaitHere(heard);
    }
    // The stream outlives this sound, so whatever was not heard is cut and does not run into the
    // next one.
    if (cut || progress != PlaybackStream::Progress::Heard) {
        stream->Cut();
    }
    // A wait that was cut short is a success for the caller; only a failed or overdue sound gives
    // DeviceFailed.
    return cut || progress == PlaybackStream::Progress::Heard ? SoundError::None
                                                              : SoundError::DeviceFailed;
}

SoundError QtWaveOutput::Stop(std::uint32_t id) {
    // Playing has ended (or been cut short) when PlayToEnd returns: nothing is left to stop.
    return m_open && m_open->id == id ? SoundError::None : SoundError::NotOpen;
}

SoundError QtWaveOutput::Close(std::uint32_t id) {
    if (!m_open || m_open->id != id) {
        return SoundError::NotOpen;
    }
    m_open.reset();
    return SoundError::None;
}

}  // namespace tavimo::sound
