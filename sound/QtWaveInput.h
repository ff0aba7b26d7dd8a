#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

#include "QtSoundSystem.h"
#include "WaveFileWriter.h"
#include "sound/SoundBackend.h"

class QAudioSource;
class QIODevice;

namespace tavimo::sound {

// Records from an input device of a QtSoundSystem into a wave file, without blocking: the data
// arrives through the event loop of the calling thread, which must run while recording. The
// recording goes to a temporary file until it is saved.
class QtWaveInput final : public LimitedWaveInput {
  public:
    explicit QtWaveInput(QtSoundSystem& system);
    ~QtWaveInput() override;

    SoundError Open(std::uint32_t& id) override;
    SoundError CanRecord(std::uint32_t id, bool& canRecord) override;
    SoundError SetInputDevice(std::uint32_t id, std::uint32_t device) override;
    SoundError SetFormat(std::uint32_t id, const RecordingSettings& settings) override;
    SoundError Record(std::uint32_t id, std::function<void()> ended) override;
    SoundError Save(std::uint32_t id, const std::filesystem::path& path) override;
    SoundError Stop(std::uint32_t id) override;
    SoundError Close(std::uint32_t id) override;

    // Makes the next recordings end by themselves after `frames` frames (0: no limit).
    void setFrameLimit(std::int64_t frames) override { m_frameLimit = frames; }
    std::int64_t framesRecorded() const override { return m_writer.framesWritten(); }

  private:
    bool IsOpen(std::uint32_t id) const { return m_id != 0 && m_id == id; }
    void Drain();
    void StopCapture();
    void NotifyEnded();
    void Reset();

    QtSoundSystem& m_system;
    // Context of the connections and of the posted end notice; gone with this object.
    std::unique_ptr<QObject> m_context;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_io = nullptr;
    WaveFileWriter m_writer;
    std::filesystem::path m_tempFile;
    std::function<void()> m_ended;
    QAudioDevice m_device;
    RecordingSettings m_settings;
    std::int64_t m_frameLimit = 0;
    std::uint32_t m_id = 0;
    std::uint32_t m_nextId = 1;
    bool m_endPosted = false;
};

}  // namespace tavimo::sound
