#include "PlaybackStream.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace tavimo::sound {
namespace {

// The sink's buffer: how far ahead of the listener the stream is fed. Short, so a sound starts
// soon after it is asked for; long enough that the window thread's ordinary pauses do not let
// it run dry.
constexpr int kBufferMs = 60;
// A sink that has played nothing for this long while a sound waits has stopped taking sound.
constexpr qint64 kStallMs = 3000;
// A failed stream is replaced at most this often, so a server that is down costs nothing.
constexpr qint64 kRetryMs = 1000;

// After the last stream closes, the sound library still exchanges a few messages with the server.
constexpr int kSettleMs = 150;

struct SharedStreams {
    // Never freed: a sink may only go when the sound server can no longer call it back, which
    // is never certain while the process runs. Closed and failed ones stay here, stopped.
    std::vector<PlaybackStream*> streams;
    // The application object whose end closes the streams (see CloseAll).
    QCoreApplication* closedWith = nullptr;
    QElapsedTimer sinceClose;
};

SharedStreams& Streams() {
    static auto* shared = new SharedStreams;
    return *shared;
}

// The sound system's connection is torn down when the process ends, by a thread that does not
// hold the sound library's lock: while a stream is open, or its last messages are still on their
// way, the library's own thread is busy and the two can collide (the library asserts and aborts).
// So the streams are closed when the application object goes, at the latest, and the end of the
// process waits until their last messages are through; a later application object starts new
// streams.
void CloseAll() {
    for (PlaybackStream* stream : Streams().streams) {
        stream->Close();
    }
    Streams().closedWith = nullptr;
    const QElapsedTimer& since = Streams().sinceClose;
    if (since.isValid() && since.elapsed() < kSettleMs) {
        QThread::msleep(static_cast<unsigned long>(kSettleMs - since.elapsed()));
    }
}

}  // namespace

SoundFeed::SoundFeed(int bytesPerFrame, QObject* parent)
    : QIODevice(parent), m_frame(std::max(bytesPerFrame, 1)) {}

void SoundFeed::Queue(QByteArray pcm) {
    m_sound = std::move(pcm);
    m_sound.truncate(m_sound.size() - m_sound.size() % m_frame);
    m_at = 0;
    m_started = false;
    if (m_sound.isEmpty()) {
        m_soundEnd = m_read;
    } else {
        m_soundEnd = -1;
    }
}

void SoundFeed::Cut() {
    if (m_soundEnd < 0) {
        m_sound.clear();
        m_at = 0;
        m_soundEnd = m_read;
    }
}

qint64 SoundFeed::bytesAvailable() const {
    return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
}

qint64 SoundFeed::readData(char* data, qint64 maxSize) {
    const qint64 room = maxSize - maxSize % m_frame;
    qint64 n = 0;
    if (m_soundEnd < 0) {
        if (!m_started) {
            m_started = true;
            if (m_firstRead) {
                m_firstRead();
            }
        }
        const qint64 take = std::min<qint64>(room, m_sound.size() - m_at);
        std::memcpy(data, m_sound.constData() + m_at, static_cast<std::size_t>(take));
        m_at += take;
        n = take;
        if (m_at >= m_sound.size()) {
            m_sound.clear();
            m_at = 0;
            m_soundEnd = m_read + n;
        }
    }
    std::memset(data + n, 0, static_cast<std::size_t>(room - n));
    m_read += room;
    return room;
}

qint64 SoundFeed::writeData(const char*, qint64) {
    return -1;
}

PlaybackStream* PlaybackStream::Shared(const QAudioDevice& device) {
    if (device.isNull()) {
        return nullptr;
    }
    PlaybackStream* last = nullptr;
    for (PlaybackStream* stream : Streams().streams) {
        if (stream->m_device.id() == device.id()) {
            last = stream;
        }
    }
    if (last != nullptr && !last->m_closed &&
        (last->usable() || last->m_sinceProgress.elapsed() < kRetryMs)) {
        return last;
    }
    if (Streams().closedWith != QCoreApplication::instance()) {
        Streams().closedWith = QCoreApplication::instance();
        qAddPostRoutine(CloseAll);
    }
    auto* stream = new PlaybackStream(device);
    Streams().streams.push_back(stream);
    return stream;
}

PlaybackStream::PlaybackStream(const QAudioDevice& device) : m_device(device) {
    m_sinceProgress.start();
    Open();
}

void PlaybackStream::Open() {
    m_format = m_device.preferredFormat();
    m_format.setSampleFormat(QAudioFormat::Int16);
    if (!m_device.isFormatSupported(m_format)) {
        m_format.setSampleRate(44100);
        m_format.setChannelCount(2);
    }
    m_sink = new QAudioSink(m_device, m_format);
    m_sink->setBufferSize(m_format.bytesForDuration(kBufferMs * 1000));
    m_feed = new SoundFeed(m_format.bytesPerFrame(), m_sink);
    m_feed->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_sink->start(m_feed);
    const QAudio::Error error = m_sink->error();
    if (error != QAudio::NoError && error != QAudio::UnderrunError) {
        m_openError = error;
        Fail();
    }
}

void PlaybackStream::Fail() {
    if (!m_failed) {
        m_failed = true;
        m_sinceProgress.restart();
        m_sink->stop();
    }
}

void PlaybackStream::Close() {
    if (!m_closed) {
        m_closed = true;
        if (!m_failed) {
            Streams().sinceClose.start();
        }
        Fail();
    }
}

qint64 PlaybackStream::PlayedUs() {
    return m_sink->processedUSecs();
}

void PlaybackStream::Wake() {
    // A pull-mode sink that found its source empty waits for it to say it has data.
    emit m_feed->readyRead();
}

void PlaybackStream::Play(QByteArray pcm) {
    if (m_failed) {
        return;
    }
    m_feed->Queue(std::move(pcm));
    m_heard = false;
    m_lastPlayedUs = -1;
    m_sinceProgress.restart();
    Wake();
}

PlaybackStream::Progress PlaybackStream::Poll() {
    if (m_failed) {
        return Progress::Failed;
    }
    const QAudio::Error error = m_sink->error();
    if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError ||
        m_sink->state() == QAudio::StoppedState) {
        Fail();
        return Progress::Failed;
    }
    if (m_heard) {
        return Progress::Heard;
    }
    const qint64 played = PlayedUs();
    if (played != m_lastPlayedUs) {
        m_lastPlayedUs = played;
        m_sinceProgress.restart();
    }
    const qint64 end = m_feed->soundEnd();
    const qint64 endUs =
        end < 0 ? -1
                : end / m_format.bytesPerFrame() * 1000000 / std::max(m_format.sampleRate(), 1);
    if (end >= 0 && played >= endUs) {
        m_heard = true;
        return Progress::Heard;
    }
    if (m_sinceProgress.elapsed() > kStallMs) {
        Fail();
        return Progress::Failed;
    }
    return Progress::Playing;
}

void PlaybackStream::Cut() {
    m_feed->Cut();
    m_heard = true;
}

void PlaybackStream::Hold() {
    ++m_users;
}

void PlaybackStream::Release() {
    // A stream lives as long as its users (a dialog, a command): none keeps playing silence or
    // stays connected after them. The next user gets a new one.
    if (m_users > 0 && --m_users == 0) {
        Close();
    }
}

void PlaybackStream::setFirstSampleObserver(std::function<void()> observer) {
    m_feed->setFirstRead(std::move(observer));
}

}  // namespace tavimo::sound
