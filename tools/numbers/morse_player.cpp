#include "tools/numbers/morse_player.h"

#include "tools/numbers/morse_sound.h"

#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace velmar::numbers {

namespace {

const QString OutputFailedMessage =
    QStringLiteral("The sound output failed, so the Morse code could not be played.");

// Plays on a sound output from a worker thread, so the window stays responsive
// while the server takes the samples at its own pace. The finish is reported on
// the thread the player was made on. A stop returns at once: the stopped worker
// drops what is queued as soon as the server lets it, on its own.
class StreamMorsePlayer : public MorsePlayer {
public:
    explicit StreamMorsePlayer(SoundOutput &output) : m_output(output) {}
    ~StreamMorsePlayer() override
    {
        stopWorker();
        joinStoppedWorkers(true);
    }

    bool available(QString &why) override
    {
        return m_worker.thread.joinable() || m_output.open(MorseSampleRate, why) != nullptr;
    }

    void play(const std::vector<std::uint8_t> &samples, std::function<void(const QString &)> finished) override
    {
        stop();
        joinStoppedWorkers(false);
        m_finished = std::move(finished);
        const unsigned generation = ++m_generation;
        m_worker.stop = std::make_shared<std::atomic<bool>>(false);
        m_worker.through = std::make_shared<std::atomic<bool>>(false);
        m_worker.thread = std::thread([this, samples, generation, stop = m_worker.stop, through = m_worker.through] {
            const QString error = run(samples, *stop);
            *through = true;
            QMetaObject::invokeMethod(
                &m_context, [this, generation, error] { done(generation, error); }, Qt::QueuedConnection);
        });
    }

    void stop() override
    {
        if (!m_worker.thread.joinable())
            return;
        stopWorker();
        if (auto finished = std::exchange(m_finished, nullptr))
            finished(QString());
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> stop;      // set by the player
        std::shared_ptr<std::atomic<bool>> through;   // set by the worker at its end
    };

    // Tells the current worker to stop and sets it aside; its report, when it
    // comes, belongs to no sound any more.
    void stopWorker()
    {
        if (!m_worker.thread.joinable())
            return;
        *m_worker.stop = true;
        ++m_generation;
        m_stopped.push_back(std::move(m_worker));
        m_worker = Worker{};
    }

    // Joins the set-aside workers that are through (all of them when `all`).
    void joinStoppedWorkers(bool all)
    {
        for (auto it = m_stopped.begin(); it != m_stopped.end();) {
            if (all || *it->through) {
                it->thread.join();
                it = m_stopped.erase(it);
            } else {
                ++it;
            }
        }
    }

    // On the player's thread, when a worker is through: only the current
    // sound's report is passed on.
    void done(unsigned generation, const QString &error)
    {
        joinStoppedWorkers(false);
        if (generation != m_generation || !m_worker.thread.joinable())
            return;
        m_worker.thread.join();
        m_worker = Worker{};
        if (auto finished = std::exchange(m_finished, nullptr))
            finished(error);
    }

    // On the worker: the whole sound, or until stopped.
    QString run(const std::vector<std::uint8_t> &samples, const std::atomic<bool> &stop)
    {
        QString why;
        const std::unique_ptr<SoundStream> stream = m_output.open(MorseSampleRate, why);
        if (!stream)
            return why;
        // Small pieces: a write waits while the server's buffer is full, and a
        // stop is seen between two of them.
        constexpr std::size_t Piece = MorseSampleRate / 20;
        for (std::size_t at = 0; at < samples.size(); at += Piece) {
            if (stop) {
                stream->flush();
                return {};
            }
            if (!stream->write(samples.data() + at, std::min(Piece, samples.size() - at)))
                return OutputFailedMessage;
        }
        // Then wait, in short steps, for the time the server says the queued
        // sound still takes, and let it finish.
        using namespace std::chrono;
        const long long queued = stream->latencyMicroseconds();
        const auto heard = steady_clock::now() + microseconds(std::clamp(queued, 0LL, 60'000'000LL));
        while (steady_clock::now() < heard) {
            if (stop) {
                stream->flush();
                return {};
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
        return stream->drain() ? QString() : OutputFailedMessage;
    }

    SoundOutput &m_output;
    QObject m_context;
    Worker m_worker;
    std::vector<Worker> m_stopped;
    unsigned m_generation = 0;
    std::function<void(const QString &)> m_finished;
};

MorsePlayer *&installedPlayer()
{
    static MorsePlayer *player = nullptr;
    return player;
}

} // namespace

MorsePlayer &morsePlayer()
{
    if (installedPlayer())
        return *installedPlayer();
    static const std::unique_ptr<MorsePlayer> real = makeStreamMorsePlayer(serverSoundOutput());
    return *real;
}

std::unique_ptr<MorsePlayer> makeStreamMorsePlayer(SoundOutput &output)
{
    return std::make_unique<StreamMorsePlayer>(output);
}

void setMorsePlayer(MorsePlayer *player)
{
    installedPlayer() = player;
}

} // namespace velmar::numbers
