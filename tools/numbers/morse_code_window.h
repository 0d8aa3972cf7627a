#pragma once
// The Morse code window (TMorseDlg): text to Morse code and back as the user
// types, the code played as tones and written to a wave file; logic in
// morse_code.h and morse_sound.h, sound output in morse_player.h.

#include "core/calculator_frame.h"

namespace velmar::numbers {

struct MorseSound;

class TMorseDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMorseDlg(QWidget *owner = nullptr);
    ~TMorseDlg() override;

    // The track positions as the last handler saw them.
    MorseSound sound() const;
    bool isPlaying() const { return m_playing; }

private:
    void play(const Sheet &s);
    void saveWave(const Sheet &s);
    void setBusy(bool busy, bool playing);

    bool m_playing = false;
};

} // namespace velmar::numbers
