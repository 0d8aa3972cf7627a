#pragma once
// The sound output of the Morse code window: plays 8-bit mono samples at 11025
// samples per second through the desktop's sound server (see sound_output.h).
// Window tests install a double, so no test needs a sound device.

#include "tools/numbers/sound_output.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmar::numbers {

class MorsePlayer {
public:
    virtual ~MorsePlayer() = default;
    // True when there is a sound output to play on; otherwise false and `why`
    // tells the user.
    virtual bool available(QString &why) = 0;
    // Starts playing; returns at once. `finished` runs once, when the samples have
    // sounded, playback was stopped or failed (then with the reason).
    virtual void play(const std::vector<std::uint8_t> &samples, std::function<void(const QString &error)> finished) = 0;
    // Stops what is playing (its `finished` runs); nothing when nothing plays.
    virtual void stop() = 0;
};

inline const QString NoSoundOutputMessage =
    QStringLiteral("No sound output device was found, so the Morse code cannot be played.");

// A player on `output`, which must outlive it. The real one plays on
// serverSoundOutput().
std::unique_ptr<MorsePlayer> makeStreamMorsePlayer(SoundOutput &output);

// The player in use: the real one unless a test installed another.
MorsePlayer &morsePlayer();
void setMorsePlayer(MorsePlayer *player);   // null restores the real one

} // namespace velmar::numbers
