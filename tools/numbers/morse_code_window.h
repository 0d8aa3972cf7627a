#pragma once
// The Morse code window (TMorseDlg): text to Morse code and back as the user
// types, the code played as tones and written to a wave file; logic in
// morse_code.h and morse_sound.h, sound output in morse_player.h.

#include "core/calculator_frame.h"

class QPlainTextEdit;
class QSlider;

namespace velmar::numbers {

struct MorseSound;

class TMorseDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TMorseDlg(QWidget *owner = nullptr);
    ~TMorseDlg() override;

    // The track positions as they stand.
    MorseSound sound() const;
    bool isPlaying() const { return m_playing; }

protected:
    bool event(QEvent *event) override;

private:
    void MorseFromKeyUp();
    void MorseToKeyUp();
    void MorsePlayBtnClick();
    void MorseStopBtnClick();
    void SaveWavClick();
    void setBusy(bool busy, bool playing);

    QPlainTextEdit *MorseFrom;
    QPlainTextEdit *MorseTo;
    QSlider *MorseSpeedTrack;
    QSlider *MorseDurationTrack;
    QSlider *MorseVolumeTrack;
    bool m_playing = false;
};

} // namespace velmar::numbers
