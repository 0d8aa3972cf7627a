#include "tools/numbers/morse_sound.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::numbers;

namespace {

// A wave file as read back byte by byte, the way any player reads it.
struct WaveFile {
    bool ok = false;
    std::uint32_t riffSize = 0, fmtSize = 0, rate = 0, byteRate = 0, dataSize = 0;
    std::uint16_t format = 0, channels = 0, align = 0, bits = 0;
    std::vector<std::uint8_t> samples;
};

WaveFile readWave(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    WaveFile w;
    if (b.size() < 44)
        return w;
    auto u32 = [&](std::size_t at) { return std::uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24); };
    auto u16 = [&](std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); };
    auto tag = [&](std::size_t at, const char *t) { return std::memcmp(&b[at], t, 4) == 0; };
    if (!tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || !tag(36, "data"))
        return w;
    w.riffSize = u32(4);
    w.fmtSize = u32(16);
    w.format = u16(20);
    w.channels = u16(22);
    w.rate = u32(24);
    w.byteRate = u32(28);
    w.align = u16(32);
    w.bits = u16(34);
    w.dataSize = u32(40);
    w.samples.assign(b.begin() + 44, b.end());
    w.ok = true;
    return w;
}

// The runs of tone and silence of 8-bit samples: a silence is a run of 127s
// longer than a few samples (a tone passes 127 at its zero crossings).
std::vector<std::pair<bool, int>> runs(const std::vector<std::uint8_t> &samples)
{
    std::vector<std::pair<bool, int>> out;
    std::size_t i = 0;
    while (i < samples.size()) {
        std::size_t j = i;
        while (j < samples.size() && samples[j] == 127)
            ++j;
        const bool silence = j - i > 8 || j == samples.size();
        if (silence) {
            out.push_back({false, int(j - i)});
            i = j;
            continue;
        }
        // A tone: up to the next long run of 127s.
        j = i;
        while (j < samples.size()) {
            std::size_t k = j;
            while (k < samples.size() && samples[k] == 127)
                ++k;
            if (k > j && (k - j > 8 || k == samples.size()))
                break;
            j = k > j ? k : j + 1;
        }
        if (!out.empty() && out.back().first)
            out.back().second += int(j - i);
        else
            out.push_back({true, int(j - i)});
        i = j;
    }
    return out;
}

TEST(MorseSound, TrackPositions)
{
    struct Case {
        int position, dot, dash, hertz, amplitude;
    };
    const Case cases[] = {{1, 180, 540, 150, 10}, {6, 105, 315, 900, 60}, {11, 30, 90, 1650, 110}};
    for (const Case &c : cases) {
        const MorseSound s{c.position, c.position, c.position};
        EXPECT_EQ(morseDotMilliseconds(s), c.dot);
        EXPECT_EQ(morseDashMilliseconds(s), c.dash);
        EXPECT_EQ(morseToneHertz(s), c.hertz);
        EXPECT_EQ(morseAmplitude(s), c.amplitude);
    }
    EXPECT_EQ(morseSamples(30), 330);
    EXPECT_EQ(morseSamples(105), 1157);
    EXPECT_FALSE(morseToneTooHigh(1650));
    EXPECT_FALSE(morseToneTooHigh(6615));
    EXPECT_EQ(morseToneTooHigh(6616), std::optional<std::string>("Sample rate of 11025 is too Low to play a tone of 6616Hz"));
}

TEST(MorseSound, ToneSamples)
{
    std::vector<std::uint8_t> s;
    appendTone(s, 900, 40, 60);
    ASSERT_EQ(s.size(), 40u);
    EXPECT_EQ(s[0], 127);
    for (std::size_t k = 0; k < s.size(); ++k) {
        const double expected = std::trunc(60 * std::sin(2 * 3.14159265358979323846 * 900 * double(k) / 11025)) + 127;
        EXPECT_EQ(s[k], expected) << k;
        EXPECT_GE(s[k], 127 - 60);
        EXPECT_LE(s[k], 127 + 60);
    }
}

// The standard timing in units of one dot: dash 3, gap in a letter 1, between
// letters 3, between words 7.
TEST(MorseSound, StandardTiming)
{
    const int u = 10;
    using S = MorseSegment;
    auto same = [](const std::vector<S> &a, const std::vector<S> &b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].tone != b[i].tone || a[i].samples != b[i].samples)
                return false;
        return true;
    };
    EXPECT_TRUE(same(morseSegments("... --- ... ", u),
                     {{true, 10}, {false, 10}, {true, 10}, {false, 10}, {true, 10}, {false, 30},
                      {true, 30}, {false, 10}, {true, 30}, {false, 10}, {true, 30}, {false, 30},
                      {true, 10}, {false, 10}, {true, 10}, {false, 10}, {true, 10}, {false, 30}}));
    EXPECT_TRUE(same(morseSegments(".-  -... ", u),
                     {{true, 10}, {false, 10}, {true, 30}, {false, 70},
                      {true, 30}, {false, 10}, {true, 10}, {false, 10}, {true, 10}, {false, 10}, {true, 10},
                      {false, 30}}));
    EXPECT_TRUE(same(morseSegments(".", u), {{true, 10}}));
    EXPECT_TRUE(morseSegments("  x ", u).empty());
}

TEST(MorseSound, WaveFileReadBack)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("sos.wav")).toStdString();
    const MorseSound sound{6, 11, 6};   // 900 Hz, dot 30 ms = 330 samples
    std::string error;
    ASSERT_TRUE(writeWaveFile(path, morseCodeSamples("... --- ...  .- ", sound), error)) << error;

    const WaveFile w = readWave(path);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 11025u);
    EXPECT_EQ(w.byteRate, 11025u);
    EXPECT_EQ(w.align, 1);
    EXPECT_EQ(w.bits, 8);
    EXPECT_EQ(w.fmtSize, 16u);
    EXPECT_EQ(w.dataSize, w.samples.size());
    EXPECT_EQ(w.riffSize, w.samples.size() + 36);

    // The runs read back in units of 330 samples (a tone starts and may end on a
    // zero crossing, so its edges are allowed two samples).
    const int u = 330;
    const std::vector<std::pair<bool, int>> expected = {
        {true, 1}, {false, 1}, {true, 1}, {false, 1}, {true, 1}, {false, 3},    // S
        {true, 3}, {false, 1}, {true, 3}, {false, 1}, {true, 3}, {false, 3},    // O
        {true, 1}, {false, 1}, {true, 1}, {false, 1}, {true, 1}, {false, 7},    // S, word gap
        {true, 1}, {false, 1}, {true, 3}, {false, 3},                           // A
    };
    const auto got = runs(w.samples);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << i;
        EXPECT_NEAR(got[i].second, expected[i].second * u, 2) << "run " << i;
    }
    // S 5 + 3, O 11 + 3, S 5 + 7, A 5 + 3 units.
    EXPECT_EQ(w.samples.size(), std::size_t(u * 42));
}

TEST(MorseSound, UnwritableFileLeavesNothing)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("no/such/folder/x.wav")).toStdString();
    std::string error;
    EXPECT_FALSE(writeWaveFile(path, {127, 127}, error));
    EXPECT_EQ(error, "Cannot create file " + path);
    EXPECT_FALSE(std::ifstream(path).good());
}

} // namespace
