#pragma once
// Morse code as sound: the timing of the elements, the tone samples (8-bit
// mono at 11025 samples per second) and the wave file. Plain C++; the window
// hands the samples to the sound output.
//
// Timing is the standard one, in units of one dot: a dash lasts 3 units, the gap
// between the elements of a letter 1 unit, between letters 3 and between words 7.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::numbers {

inline constexpr int MorseSampleRate = 11025;
inline constexpr std::uint8_t MorseSilence = 127;

// The sound settings: track positions 1 to 11.
struct MorseSound {
    int frequencyTrack = 6;   // tone = 150 Hz x position
    int speedTrack = 6;       // dot = 195 - 15 x position milliseconds
    int volumeTrack = 6;      // amplitude = 10 x position
};
int morseToneHertz(const MorseSound &s);
int morseAmplitude(const MorseSound &s);
int morseDotMilliseconds(const MorseSound &s);
int morseDashMilliseconds(const MorseSound &s);   // 3 dots
// Samples in a time: milliseconds x 11025 div 1000.
int morseSamples(int milliseconds);

// The message for a tone the sample rate cannot carry (above 0.6 x 11025 Hz);
// none for a tone it can.
std::optional<std::string> morseToneTooHigh(int hertz);

// One stretch of the sound: a tone or a silence of so many samples.
struct MorseSegment {
    bool tone = false;
    int samples = 0;
};
// The stretches of a code text ("." and "-", letters ended by a blank, words by
// two): dots and dashes with the standard gaps; other characters add nothing.
std::vector<MorseSegment> morseSegments(std::string_view code, int unitSamples);

// A tone of n samples: sin(2 pi f k / 11025) x amplitude, truncated toward zero,
// plus 127.
void appendTone(std::vector<std::uint8_t> &samples, int hertz, int count, int amplitude);
// The samples of a code text.
std::vector<std::uint8_t> morseCodeSamples(std::string_view code, const MorseSound &sound);

// A wave file image: the 44-byte header (PCM, mono, 11025 Hz, 8 bits) and the
// samples.
std::vector<std::uint8_t> waveImage(const std::vector<std::uint8_t> &samples);
// Writes the image to `path` through a temporary file beside it and a rename, so
// a failed write leaves no half-written file. False (and `error`) on failure.
bool writeWaveFile(const std::string &path, const std::vector<std::uint8_t> &samples, std::string &error);

} // namespace velmar::numbers
