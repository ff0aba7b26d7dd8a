#pragma once

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QPointer>
#include <cstdint>
#include <functional>

class QAudioSink;

namespace tavimo::sound {

// What a playback stream pulls its sound from: the sound it was given, then silence, never an
// end. A sink whose source ends drains the stream with itself as the sound server's callback
// argument, and destroying it before that callback arrives crashes the program; a source that
// never ends is never drained. Unbuffered, so that the sink receives each byte as it is read
// and the positions counted here are the stream's own.
class SoundFeed final : public QIODevice {
  public:
    explicit SoundFeed(int bytesPerFrame, QObject* parent = nullptr);

    // Replaces whatever has not been read yet with `pcm`.
    void Queue(QByteArray pcm);
    // Drops what is left of the queued sound.
    void Cut();

    // Stream positions in bytes: where the queued sound ends, or -1 until all of it was read.
    qint64 soundEnd() const { return m_soundEnd; }
    // Told when the first bytes of each sound are read.
    void setFirstRead(std::function<void()> told) { m_firstRead = std::move(told); }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    const int m_frame;
    QByteArray m_sound;
    qsizetype m_at = 0;
    bool m_started = false;
    qint64 m_read = 0;
    qint64 m_soundEnd = 0;
    std::function<void()> m_firstRead;
};

// One long-lived output stream to one device: a sink made on the thread that asks for it (the
// program's window thread, where the sound system's own signals are handled), opened when its
// first user (a dialog, a command) prepares the device, fed sound after sound and silence between
// them, and closed when its last user lets it go. It is never destroyed (see Shared), so no
// sound-server callback can outlive it.
class PlaybackStream {
  public:
    enum class Progress { Playing, Heard, Failed };

    // The stream to `device`, made on first use and kept for the life of the process; a stream
    // that failed (its device went away, the server was restarted) is replaced by a new one.
    // Null when the device is null.
    static PlaybackStream* Shared(const QAudioDevice& device);

    // The format every sound must be in.
    const QAudioFormat& format() const { return m_format; }
    // False once the sink could not be opened or stopped with an error.
    bool usable() const { return !m_failed; }
    // The sink's error when it could not be opened at all, else NoError.
    QAudio::Error openError() const { return m_openError; }

    // Starts playing `pcm` (in format()) at once, in place of any sound still playing.
    void Play(QByteArray pcm);
    // Whether the sound given last has been heard to its end; checks the sink, and gives up on a
    // sink that has taken nothing for a while (its device stopped taking sound).
    Progress Poll();
    // Drops the rest of the sound playing now.
    void Cut();
    // Users hold the stream while it may be asked to play: it is fed silence between sounds so
    // it never runs dry. When the last lets go, the stream closes.
    void Hold();
    void Release();
    void setFirstSampleObserver(std::function<void()> observer);
    // Stops the stream for good (the application is ending).
    void Close();

  private:
    explicit PlaybackStream(const QAudioDevice& device);
    PlaybackStream(const PlaybackStream&) = delete;
    PlaybackStream& operator=(const PlaybackStream&) = delete;
    void Open();
    void Fail();
    qint64 PlayedUs();
    void Wake();

    QAudioDevice m_device;
    QAudioFormat m_format;
    QAudioSink* m_sink = nullptr;
    SoundFeed* m_feed = nullptr;
    int m_users = 0;
    bool m_failed = false;
    bool m_closed = false;
    QAudio::Error m_openError = QAudio::NoError;
    bool m_heard = true;
    qint64 m_lastPlayedUs = -1;
    QElapsedTimer m_sinceProgress;
};

}  // namespace tavimo::sound
