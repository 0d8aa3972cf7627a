#include "tools/numbers/morse_player.h"
#include "tools/numbers/morse_sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

using namespace velmar::numbers;

namespace {

// A sound server in memory: records what a stream was given, can refuse a
// write, can hold writes until released (a full buffer), and reports as queued
// whatever was written and not yet "heard" (all of it is heard at drain).
struct FakeServer {
    std::mutex lock;
    std::condition_variable changed;
    bool present = true;
    bool holdWrites = false;
    int failWriteAt = -1;            // the index of the write to refuse
    std::vector<std::uint8_t> written;
    std::vector<std::size_t> writeSizes;
    int opened = 0, closed = 0, flushed = 0, drained = 0;
    int sampleRate = 0;
};

class FakeStream : public SoundStream {
public:
    explicit FakeStream(FakeServer &server) : m_server(server) {}
    ~FakeStream() override
    {
        std::lock_guard g(m_server.lock);
        ++m_server.closed;
    }
    bool write(const std::uint8_t *data, std::size_t size) override
    {
        std::unique_lock g(m_server.lock);
        m_server.changed.wait(g, [&] { return !m_server.holdWrites; });
        if (int(m_server.writeSizes.size()) == m_server.failWriteAt)
            return false;
        m_server.writeSizes.push_back(size);
        m_server.written.insert(m_server.written.end(), data, data + size);
        return true;
    }
    long long latencyMicroseconds() override { return 0; }
    bool drain() override
    {
        std::lock_guard g(m_server.lock);
        ++m_server.drained;
        return true;
    }
    void flush() override
    {
        std::lock_guard g(m_server.lock);
        ++m_server.flushed;
    }

private:
    FakeServer &m_server;
};

class FakeOutput : public SoundOutput {
public:
    explicit FakeOutput(FakeServer &server) : m_server(server) {}
    std::unique_ptr<SoundStream> open(int sampleRate, QString &why) override
    {
        std::lock_guard g(m_server.lock);
        if (!m_server.present) {
            why = NoSoundOutputMessage;
            return nullptr;
        }
        ++m_server.opened;
        m_server.sampleRate = sampleRate;
        return std::make_unique<FakeStream>(m_server);
    }

private:
    FakeServer &m_server;
};

struct Finishes {
    std::vector<QString> errors;
    std::function<void(const QString &)> callback()
    {
        return [this](const QString &e) { errors.push_back(e); };
    }
    // Runs the event loop until a finish arrived (at most five seconds).
    bool waitForOne()
    {
        QElapsedTimer t;
        t.start();
        while (errors.empty() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !errors.empty();
    }
};

std::vector<std::uint8_t> someSamples(std::size_t n)
{
    std::vector<std::uint8_t> s(n);
    for (std::size_t i = 0; i < n; ++i)
        s[i] = std::uint8_t(i * 7 + 3);
    return s;
}

class MorsePlayerTest : public ::testing::Test {
protected:
    FakeServer server;
    FakeOutput output{server};
    std::unique_ptr<MorsePlayer> player = makeStreamMorsePlayer(output);
    Finishes finishes;
};

TEST_F(MorsePlayerTest, PlaysEverySampleInOrderInShortPiecesThenFinishesOnce)
{
    const std::vector<std::uint8_t> samples = someSamples(3000);
    QString why;
    EXPECT_TRUE(player->available(why));
    player->play(samples, finishes.callback());
    ASSERT_TRUE(finishes.waitForOne());
    QTest::qWait(50);   // a second finish would have arrived by now
    ASSERT_EQ(finishes.errors.size(), 1u);
    EXPECT_TRUE(finishes.errors[0].isEmpty());
    EXPECT_EQ(server.written, samples);
    EXPECT_EQ(server.sampleRate, MorseSampleRate);
    for (std::size_t size : server.writeSizes)
        EXPECT_LE(size, std::size_t(MorseSampleRate / 20));
    EXPECT_EQ(server.drained, 1);
    EXPECT_EQ(server.flushed, 0);
    EXPECT_EQ(server.closed, server.opened);
}

TEST_F(MorsePlayerTest, NoServerIsReportedBeforeAndWhilePlaying)
{
    server.present = false;
    QString why;
    EXPECT_FALSE(player->available(why));
    EXPECT_EQ(why, NoSoundOutputMessage);
    // The server may also go away between the check and the play.
    player->play(someSamples(100), finishes.callback());
    ASSERT_TRUE(finishes.waitForOne());
    EXPECT_EQ(finishes.errors, std::vector<QString>{NoSoundOutputMessage});
}

TEST_F(MorsePlayerTest, ARefusedWriteEndsWithTheFailureMessage)
{
    server.failWriteAt = 1;
    player->play(someSamples(5000), finishes.callback());
    ASSERT_TRUE(finishes.waitForOne());
    ASSERT_EQ(finishes.errors.size(), 1u);
    EXPECT_EQ(finishes.errors[0], QStringLiteral("The sound output failed, so the Morse code could not be played."));
    EXPECT_EQ(server.written.size(), std::size_t(MorseSampleRate / 20));
    EXPECT_EQ(server.drained, 0);
    EXPECT_EQ(server.closed, 1);
}

TEST_F(MorsePlayerTest, StopWhileTheServerIsFullReturnsAtOnceAndFinishesOnce)
{
    {
        std::lock_guard g(server.lock);
        server.holdWrites = true;
    }
    player->play(someSamples(20000), finishes.callback());
    QTest::qWait(30);   // the worker now waits in its first write
    QElapsedTimer t;
    t.start();
    player->stop();
    // stop() does not wait for the held write, and reports the finish itself.
    EXPECT_LT(t.elapsed(), 500);
    ASSERT_EQ(finishes.errors.size(), 1u);
    EXPECT_TRUE(finishes.errors[0].isEmpty());
    // A stop with nothing playing reports nothing.
    player->stop();
    EXPECT_EQ(finishes.errors.size(), 1u);

    // When the server takes the write, the stopped worker drops the rest.
    {
        std::lock_guard g(server.lock);
        server.holdWrites = false;
        server.changed.notify_all();
    }
    QTRY_VERIFY_WITH_TIMEOUT([&] { std::lock_guard g(server.lock); return server.closed == 1; }(), 5000);
    EXPECT_EQ(server.flushed, 1);
    EXPECT_EQ(server.drained, 0);
    EXPECT_LT(server.written.size(), 20000u);
    // Its own report is dropped.
    QTest::qWait(50);
    EXPECT_EQ(finishes.errors.size(), 1u);

    // The next sound plays whole.
    {
        std::lock_guard g(server.lock);
        server.written.clear();
    }
    Finishes second;
    player->play(someSamples(700), second.callback());
    ASSERT_TRUE(second.waitForOne());
    EXPECT_EQ(second.errors, std::vector<QString>{QString()});
    EXPECT_EQ(server.written, someSamples(700));
    EXPECT_EQ(finishes.errors.size(), 1u);
}

TEST_F(MorsePlayerTest, ANewSoundWhileAStoppedOneIsStillHeldPlaysOnItsOwnStream)
{
    {
        std::lock_guard g(server.lock);
        server.holdWrites = true;
    }
    player->play(someSamples(20000), finishes.callback());
    QTest::qWait(30);
    Finishes second;
    player->play(someSamples(300), second.callback());   // stops the first
    ASSERT_EQ(finishes.errors, std::vector<QString>{QString()});
    {
        std::lock_guard g(server.lock);
        server.holdWrites = false;
        server.changed.notify_all();
    }
    ASSERT_TRUE(second.waitForOne());
    EXPECT_EQ(second.errors, std::vector<QString>{QString()});
    QTRY_VERIFY_WITH_TIMEOUT([&] { std::lock_guard g(server.lock); return server.closed == 2; }(), 5000);
    EXPECT_EQ(server.opened, 2);
    EXPECT_EQ(server.flushed, 1);
    EXPECT_EQ(finishes.errors.size(), 1u);
}

TEST_F(MorsePlayerTest, APlayerGoneWhilePlayingStopsTheSoundAndCallsNoOne)
{
    player->play(someSamples(200000), finishes.callback());
    player.reset();
    QTest::qWait(50);
    EXPECT_TRUE(finishes.errors.empty());
    EXPECT_EQ(server.closed, server.opened);
}

TEST(ServerSoundOutput, OpensAStreamOrSaysWhyNot)
{
    // Machines differ (no server, no library); whichever it is, the answer is
    // a stream or one of the two messages, never a crash or an empty reason.
    QString why;
    const std::unique_ptr<SoundStream> stream = serverSoundOutput().open(MorseSampleRate, why);
    if (stream) {
        EXPECT_TRUE(why.isEmpty());
        const std::vector<std::uint8_t> silence(MorseSampleRate / 100, MorseSilence);
        EXPECT_TRUE(stream->write(silence.data(), silence.size()));
        stream->flush();
    } else {
        EXPECT_TRUE(why == NoSoundOutputMessage || why.contains(QStringLiteral("libpulse-simple"))) << why.toStdString();
    }
}

} // namespace
