#include "tools/numbers/morse_sound.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace velmar::numbers {

namespace {

void put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t> &out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t> &out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

void addGap(std::vector<MorseSegment> &segments, int samples)
{
    if (samples <= 0)
        return;
    if (!segments.empty() && !segments.back().tone)
        segments.back().samples = std::max(segments.back().samples, samples);
    else
        segments.push_back({false, samples});
}

} // namespace

int morseToneHertz(const MorseSound &s)
{
    return 150 * s.frequencyTrack;
}

int morseAmplitude(const MorseSound &s)
{
    return 10 * s.volumeTrack;
}

int morseDotMilliseconds(const MorseSound &s)
{
    return 195 - 15 * s.speedTrack;
}

int morseDashMilliseconds(const MorseSound &s)
{
    return 3 * morseDotMilliseconds(s);
}

int morseSamples(int milliseconds)
{
    return milliseconds > 0 ? milliseconds * MorseSampleRate / 1000 : 0;
}

std::optional<std::string> morseToneTooHigh(int hertz)
{
    if (hertz * 10 <= 6 * MorseSampleRate)
        return std::nullopt;
    char text[96];
    std::snprintf(text, sizeof text, "Sample rate of %d is too Low to play a tone of %dHz", MorseSampleRate, hertz);
    return std::string(text);
}

std::vector<MorseSegment> morseSegments(std::string_view code, int unitSamples)
{
    std::vector<MorseSegment> segments;
    bool inLetter = false;   // the last thing heard was an element of an unfinished letter
    int blanks = 0;          // blanks since the last element
    bool heardAny = false;
    for (char c : code) {
        if (c == '.' || c == '-') {
            if (heardAny) {
                if (blanks == 0 && inLetter)
                    addGap(segments, unitSamples);
                else if (blanks == 1)
                    addGap(segments, 3 * unitSamples);
                else if (blanks >= 2)
                    addGap(segments, 7 * unitSamples);
            }
            segments.push_back({true, (c == '.' ? 1 : 3) * unitSamples});
            heardAny = true;
            inLetter = true;
            blanks = 0;
        } else if (c == ' ') {
            ++blanks;
            inLetter = false;
        }
    }
    // The sound ends with the gap its last letter or word asks for.
    if (heardAny && blanks > 0)
        addGap(segments, (blanks == 1 ? 3 : 7) * unitSamples);
    return segments;
}

void appendTone(std::vector<std::uint8_t> &samples, int hertz, int count, int amplitude)
{
    for (int k = 0; k < count; ++k) {
        const double s = std::sin(2 * std::numbers::pi * hertz * k / MorseSampleRate) * amplitude;
        samples.push_back(static_cast<std::uint8_t>(static_cast<int>(std::trunc(s)) + 127));
    }
}

std::vector<std::uint8_t> morseCodeSamples(std::string_view code, const MorseSound &sound)
{
    std::vector<std::uint8_t> samples;
    const int unit = morseSamples(morseDotMilliseconds(sound));
    for (const MorseSegment &segment : morseSegments(code, unit)) {
        if (segment.tone)
            appendTone(samples, morseToneHertz(sound), segment.samples, morseAmplitude(sound));
        else
            samples.insert(samples.end(), std::size_t(segment.samples), MorseSilence);
    }
    return samples;
}

std::vector<std::uint8_t> waveImage(const std::vector<std::uint8_t> &samples)
{
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size());
    const auto n = static_cast<std::uint32_t>(samples.size());
    putTag(out, "RIFF");
    put32(out, n + 36);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);                 // PCM
    put16(out, 1);                 // mono
    put32(out, MorseSampleRate);   // samples per second
    put32(out, MorseSampleRate);   // bytes per second
    put16(out, 1);                 // block alignment
    put16(out, 8);                 // bits per sample
    putTag(out, "data");
    put32(out, n);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

bool writeWaveFile(const std::string &path, const std::vector<std::uint8_t> &samples, std::string &error)
{
    namespace fs = std::filesystem;
    const std::vector<std::uint8_t> image = waveImage(samples);
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "Cannot create file " + path;
            return false;
        }
        out.write(reinterpret_cast<const char *>(image.data()), std::streamsize(image.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            error = "Cannot write file " + path;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        error = "Cannot create file " + path;
        return false;
    }
    return true;
}

} // namespace velmar::numbers
