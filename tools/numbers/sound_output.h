#pragma once
// Plays 8-bit mono samples through the desktop's sound server (PulseAudio, or
// PipeWire speaking its protocol). The server's client library is loaded the
// first time a sound is played, so a start of the program that plays nothing
// never loads it, nor any of the audio libraries behind it.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velmar::numbers {

// One open playback stream. Calls may block (the server takes the samples at
// its own pace), so they are made from a worker thread.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Queues the bytes; false when the server refused them.
    virtual bool write(const std::uint8_t *data, std::size_t size) = 0;
    // Microseconds of queued sound not yet heard; negative when unknown.
    virtual long long latencyMicroseconds() = 0;
    // Waits until everything queued was played; false on failure.
    virtual bool drain() = 0;
    // Drops what is queued and not yet played.
    virtual void flush() = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // A stream of 8-bit unsigned mono samples at `sampleRate` per second, or null
    // with the reason in `why`.
    virtual std::unique_ptr<SoundStream> open(int sampleRate, QString &why) = 0;
};

// The sound server's output. Its library is looked up once; when it cannot be
// loaded, every open fails with a message saying so.
SoundOutput &serverSoundOutput();

} // namespace velmar::numbers
