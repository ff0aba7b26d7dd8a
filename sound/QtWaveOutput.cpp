/*
 * Holds one sound in memory as 16-bit samples and plays it while the caller waits. Open reads it
 * from a file and OpenSpeech synthesises it; both end in Hold, which assigns the id that the other
 * calls must present. Route is optional and picks a device; PlayToEnd converts the samples if the
 * device needs it, adds the silent tail and hands the bytes to PlayOnOwnThread. The sound stays
 * held after playing, so it can be played again until Close frees the place for the next one.
 */
#include "QtWaveOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

#include "SpeechSynthesizer.h"

namespace tavimo::sound {
namespace {

// Silence played after the sound, so that the sound itself has been heard when the sink has
// taken everything: the sink reports it is idle while its last buffer is still playing.
constexpr int kTailMs = 150;

// A buffer that tells when the sink first reads from it.
class WatchedBuffer final : public QBuffer {
  public:
    WatchedBuffer(QByteArray* data, const std::function<void()>& firstRead)
        : QBuffer(data), m_firstRead(firstRead) {}

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // The function may be empty when no observer is set. It runs on the thread that reads the
        // buffer.
        if (!m_told && m_firstRead) {
            m_told = true;
            m_firstRead();
        }
        return QBuffer::readData(data, maxSize);
    }

  private:
    // A reference, not a copy: the function must outlive the buffer.
    const std::function<void()>& m_firstRead;
    bool m_told = false;
};

// Runs a sink on a new thread and returns its outcome. The thread's function captures the
// parameters and `result` by reference, which holds only because wait() returns before this
// function does; that wait also makes `result` readable here without a lock.
SoundError PlayOnOwnThread(const QAudioDevice& device, const QAudioFormat& format,
                           const QByteArray& pcm, const std::function<void()>& firstSample) {
    // The length sets the time allowed: one second of sound with its 150 ms tail lasts 1150000
    // microseconds, which gives a deadline of 12300 ms.
    const qint64 durationUs = format.durationForBytes(static_cast<qint32>(pcm.size()));
    // A sink that stops taking data must not hang the program.
    const qint64 deadlineMs = 2 * durationUs / 1000 + 10000;
    SoundError result = SoundError::None;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // Sink, buffer, timer and loop are created inside the thread so that their events are
        // handled there, by `loop`, while the caller's thread is blocked.
        QAudioSink sink(device, format);
        QByteArray data = pcm;
        WatchedBuffer buffer(&data, firstSample);
        buffer.open(QIODevice::ReadOnly);
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(10);
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Checked every 10 ms. An underrun is not counted as a failure; only the errors named
            // here end the playing early.
            const QAudio::Error error = sink.error();
            if (error == QAudio::OpenError || error == QAudio::IOError ||
                error == QAudio::FatalError) {
                result = error == QAudio::OpenError ? SoundError::DevicesInUse
                                                    : SoundError::DeviceFailed;
                loop.quit();
            } else if (sink.state() != QAudio::ActiveState && buffer.atEnd() &&
                       sink.processedUSecs() >= durationUs) {
                // Playing is over only when the sink is no longer active, the buffer is read to
                // its end and the full duration has been processed. Inactivity alone is not
                // enough, since a sink can also fall idle in the middle of a sound.
                loop.quit();
            } else if (clock.elapsed() > deadlineMs) {
                result = SoundError::DeviceFailed;
                loop.quit();
            }
        });
        sink.start(&buffer);
        // A device that cannot be opened is reported at once, without entering the loop.
        if (sink.error() == QAudio::OpenError) {
            result = SoundError::DevicesInUse;
            return;
        }
        poll.start();
        loop.exec();
        sink.stop();
    }));
    thread->start();
    thread->wait();
    return result;
}

}  // namespace

SoundError QtWaveOutput::Open(const std::filesystem::path& path, std::uint32_t& id) {
    if (m_open) {
        return SoundError::DevicesInUse;
    }
    WaveSamples sound;
    // Reads into a local first, so a bad file leaves nothing open.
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

// Callers have checked that nothing is open. The device is left null, so a Route made for an
// earlier sound does not carry over. Id 0 is skipped when the counter wraps.
SoundError QtWaveOutput::Hold(WaveSamples sound, std::uint32_t& id) {
    OpenFile file;
    file.sound = std::move(sound);
    file.id = m_nextId++;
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
    if (chosen.isNull()) {
        return SoundError::NoSuchDevice;
    }
    m_open->device = chosen;
    return SoundError::None;
}

SoundError QtWaveOutput::PlayToEnd(std::uint32_t id) {
    if (!m_open || m_open->id != id) {
        return SoundError::NotOpen;
    }
    QAudioDevice device = m_open->device;
    // Without a Route the default output, index 0, is used. It is looked up for this playing only
    // and not stored.
    if (device.isNull()) {
        device = m_system.OutputDevice(0);
        if (device.isNull()) {
            return SoundError::NoSuchDevice;
        }
    }
    // Works on a copy, so the held sound keeps its original rate and channels and can later be
    // routed to another device without being converted twice.
    WaveSamples sound = m_open->sound;
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        // Only rate and channel count come from the preferred format; the sample type stays Int16,
        // because the samples are stored that way. A 22050 Hz mono sound may thus become 48000 Hz
        // stereo.
        const QAudioFormat preferred = device.preferredFormat();
        format.setSampleRate(preferred.sampleRate());
        format.setChannelCount(preferred.channelCount());
        if (!device.isFormatSupported(format)) {
            return SoundError::FormatNotSupported;
        }
        sound = ConvertWave(sound, format.sampleRate(), format.channelCount());
    }
    // Dividing before multiplying by the channels keeps the tail to whole frames: 11025 Hz stereo
    // gives 1653 frames, so 3306 samples.
    const qsizetype tailSamples =
        static_cast<qsizetype>(format.sampleRate()) * kTailMs / 1000 * format.channelCount();
    QByteArray pcm(reinterpret_cast<const char*>(sound.samples.data()),
                   static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
    // Zero is silence for signed samples, and the count is turned into bytes here.
    pcm.append(QByteArray(tailSamples * static_cast<qsizetype>(sizeof(std::int16_t)), '\0'));
    return PlayOnOwnThread(device, format, pcm, m_firstSample);
}

SoundError QtWaveOutput::Stop(std::uint32_t id) {
    // Playing has ended when PlayToEnd returns, so there is nothing left to stop.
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
