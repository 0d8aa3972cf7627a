/*
 * Loads the sound server's client library at run time and plays unsigned 8-bit mono samples
 * through it. serverSoundOutput hands out one shared output, whose open takes the resolved
 * functions from simpleApi, describes the samples and the queue, and wraps the connection in a
 * stream that owns it. The function table is filled once and kept, so a failed load is not tried
 * again. Stream calls go straight to the library, with its error results turned into false or -1.
 */
#include "tools/numbers/sound_output.h"

#include "tools/numbers/morse_player.h"

#include <QLibrary>

#include <algorithm>

namespace velmar::numbers {

namespace {

// The few declarations of the server's "simple" playback interface used here,
// with the values its stable interface gives them.
struct pa_simple;
// The library reads this through a pointer, so the order and types of the fields must match its
// pa_sample_spec.
struct PaSampleSpec {
    int format;              // pa_sample_format_t
    std::uint32_t rate;
    std::uint8_t channels;
};
// Laid out as the library's pa_buffer_attr; the sizes are in bytes, not samples or milliseconds.
struct PaBufferAttributes {
    std::uint32_t maxLength, targetLength, preBuffer, minimumRequest, fragmentSize;
};
// All bits set leaves the choice of a buffer field to the server.
constexpr std::uint32_t PaDefault = std::uint32_t(-1);
constexpr int PaStreamPlayback = 1;   // PA_STREAM_PLAYBACK
constexpr int PaSampleU8 = 0;         // PA_SAMPLE_U8

using NewFn = pa_simple *(*)(const char *server, const char *name, int direction, const char *device,
                             const char *streamName, const PaSampleSpec *spec, const void *channelMap,
                             const void *bufferAttributes, int *error);
using WriteFn = int (*)(pa_simple *, const void *data, std::size_t bytes, int *error);
using DrainFn = int (*)(pa_simple *, int *error);
using FlushFn = int (*)(pa_simple *, int *error);
using LatencyFn = std::uint64_t (*)(pa_simple *, int *error);
using FreeFn = void (*)(pa_simple *);

struct SimpleApi {
    NewFn create = nullptr;
    WriteFn write = nullptr;
    DrainFn drain = nullptr;
    FlushFn flush = nullptr;
    LatencyFn latency = nullptr;
    FreeFn release = nullptr;

    bool complete() const { return create && write && drain && flush && latency && release; }
};

const SimpleApi &simpleApi()
{
    // The initialiser of a local static runs once, even when several threads arrive together.
    static const SimpleApi api = [] {
        SimpleApi a;
        // Its fixed name, found by the system's library search.
        static QLibrary library(QStringLiteral("pulse-simple"), 0);
        if (!library.load())
            return a;
        a.create = reinterpret_cast<NewFn>(library.resolve("pa_simple_new"));
        a.write = reinterpret_cast<WriteFn>(library.resolve("pa_simple_write"));
        a.drain = reinterpret_cast<DrainFn>(library.resolve("pa_simple_drain"));
        a.flush = reinterpret_cast<FlushFn>(library.resolve("pa_simple_flush"));
        a.latency = reinterpret_cast<LatencyFn>(library.resolve("pa_simple_get_latency"));
        a.release = reinterpret_cast<FreeFn>(library.resolve("pa_simple_free"));
        // One unresolved function empties the whole table, so callers need no test but complete().
        return a.complete() ? a : SimpleApi{};
    }();
    return api;
}

class ServerStream : public SoundStream {
public:
    ServerStream(const SimpleApi &api, pa_simple *stream) : m_api(api), m_stream(stream) {}
    // Closing does not wait for queued sound; a caller that wants the end heard calls drain first.
    ~ServerStream() override { m_api.release(m_stream); }

    bool write(const std::uint8_t *data, std::size_t size) override
    {
        int error = 0;
        return m_api.write(m_stream, data, size, &error) == 0;
    }
    long long latencyMicroseconds() override
    {
        int error = 0;
        const std::uint64_t us = m_api.latency(m_stream, &error);
        // The library returns all bits set on failure; that and a set error code both become -1.
        return error != 0 || us == std::uint64_t(-1) ? -1 : static_cast<long long>(us);
    }
    bool drain() override
    {
        int error = 0;
        return m_api.drain(m_stream, &error) == 0;
    }
    void flush() override
    {
        // The interface has no result for flush, so the error code is dropped.
        int error = 0;
        m_api.flush(m_stream, &error);
    }

private:
    const SimpleApi &m_api;
    pa_simple *m_stream;
};

class ServerOutput : public SoundOutput {
public:
    std::unique_ptr<SoundStream> open(int sampleRate, QString &why) override
    {
        const SimpleApi &api = simpleApi();
        if (!api.complete()) {
            why = QStringLiteral("The sound library (libpulse-simple) could not be loaded, so the Morse code "
                                 "cannot be played.");
            return nullptr;
        }
        const PaSampleSpec spec{PaSampleU8, std::uint32_t(sampleRate), 1};
        // A short queue (a fifth of a second, asked for in twentieths), so a
        // stop is heard at once and a write never waits long.
        const auto bytes = [&](int ms) { return std::uint32_t(std::max(1, sampleRate * ms / 1000)); };
        // One sample is one byte: at 8000 samples per second the queue is 1600 bytes and a request
        // 400. The lower limit of 1 keeps a tiny rate from asking for zero bytes.
        const PaBufferAttributes buffer{PaDefault, bytes(200), PaDefault, bytes(50), PaDefault};
        int error = 0;
        // The null arguments select the default server, device and channel map.
        pa_simple *stream = api.create(nullptr, "Velmar", PaStreamPlayback, nullptr, "Morse code", &spec, nullptr,
                                       &buffer, &error);
        if (!stream) {
            why = NoSoundOutputMessage;
            return nullptr;
        }
        return std::make_unique<ServerStream>(api, stream);
    }
};

} // namespace

SoundOutput &serverSoundOutput()
{
    static ServerOutput output;
    return output;
}

} // namespace velmar::numbers
