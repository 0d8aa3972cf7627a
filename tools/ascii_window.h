#pragma once
// The ASCII and key-code window (TASCIIDlg): one code at a time in four bases
// and as a character (ASCII mode, drawn in the DOS character set) or as a
// Windows virtual key (virtual-key mode, with the key's description and
// constant name); logic in ascii_codes.h.

#include "core/calculator_frame.h"
#include "tools/ascii_codes.h"

class QKeyEvent;

namespace velmar::tools {

class TASCIIDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TASCIIDlg(QWidget *owner = nullptr);

    AsciiMode mode() const { return asciiModeOf(sheet()); }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void focusKeyboardField();
    void showMode(const Sheet &s);
    bool keyboardKeyPress(QKeyEvent *key);
};

} // namespace velmar::tools
