#include "tools/numbers/morse_player.h"

#include "tools/numbers/morse_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <cstring>
#include <memory>

namespace velmar::numbers {

namespace {

// The samples in the output's own format.
QByteArray convertSamples(const std::vector<std::uint8_t> &samples, const QAudioFormat &format)
{
    if (format.sampleFormat() == QAudioFormat::UInt8 && format.sampleRate() == MorseSampleRate
        && format.channelCount() == 1)
        return QByteArray(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size()));
    const std::vector<float> levels = outputLevels(samples, format.sampleRate(), format.channelCount());
    const int bytes = format.bytesPerSample();
    QByteArray out(qsizetype(levels.size()) * bytes, '\0');
    char *p = out.data();
    for (const float v : levels) {
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8: *reinterpret_cast<std::uint8_t *>(p) = std::uint8_t(127 + v * 127); break;
        case QAudioFormat::Int16: { const auto s = std::int16_t(v * 32767); std::memcpy(p, &s, 2); break; }
        case QAudioFormat::Int32: { const auto s = std::int32_t(double(v) * 2147483647.0); std::memcpy(p, &s, 4); break; }
        case QAudioFormat::Float: std::memcpy(p, &v, 4); break;
        default: break;   // an unknown format stays silent
        }
        p += bytes;
    }
    return out;
}

class QtMorsePlayer : public MorsePlayer {
public:
    bool available(QString &why) override
    {
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            why = NoSoundOutputMessage;
            return false;
        }
        return true;
    }

    void play(const std::vector<std::uint8_t> &samples, std::function<void(const QString &)> finished) override
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            finished(NoSoundOutputMessage);
            return;
        }
        QAudioFormat format;
        format.setSampleRate(MorseSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::UInt8);
        if (!device.isFormatSupported(format))
            format = device.preferredFormat();
        m_finished = std::move(finished);
        m_buffer = std::make_unique<QBuffer>();
        m_buffer->setData(convertSamples(samples, format));
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(), [this](QAudio::State state) {
            if (state == QAudio::IdleState)
                end(QString());
            else if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError)
                end(QStringLiteral("The sound output failed, so the Morse code could not be played."));
        });
        m_sink->start(m_buffer.get());
    }

    void stop() override { end(QString()); }

private:
    void end(const QString &error)
    {
        if (!m_sink)
            return;
        // Taken first, so a state change while stopping ends nothing twice.
        std::unique_ptr<QAudioSink> sink = std::move(m_sink);
        std::function<void(const QString &)> finished = std::move(m_finished);
        m_finished = nullptr;
        sink->disconnect();
        sink->stop();
        sink.release()->deleteLater();
        m_buffer.reset();
        if (finished)
            finished(error);
    }

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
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
    static QtMorsePlayer real;
    return real;
}

void setMorsePlayer(MorsePlayer *player)
{
    installedPlayer() = player;
}

} // namespace velmar::numbers
