#pragma once
// The ASCII and key-code window (TASCIIDlg): one code at a time in four bases
// and as a character (ASCII mode, drawn in the DOS character set) or as a
// Windows virtual key (virtual-key mode, with the key's description and
// constant name); logic in ascii_codes.h.

#include "core/calculator_frame.h"
#include "tools/ascii_codes.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace velmar::tools {

class TASCIIDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TASCIIDlg(QWidget *owner = nullptr);

    AsciiMode mode() const { return m_mode; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *codeField(CodeField f) const;
    void setMode(AsciiMode mode);
    void clearFields();
    void focusKeyboardField();
    void rangeGuard(CodeField field);
    void recomputeFrom(CodeField source);
    void writeFromDecimal();
    void setCode(int code);
    void SetVirEnter(int code);
    bool virtualKeyPress(QKeyEvent *key);
    bool asciiKeyPress(QKeyEvent *key);
    void virtualKeyRelease(int code);
    void mouseReport(Qt::MouseButton button);

    AsciiMode m_mode = AsciiMode::Virtual;
    QLineEdit *ASCIIEnter;
    QLineEdit *ASCIIEnterTer;
    QLineEdit *HexEnter;
    QLineEdit *DecEnter;
    QLineEdit *OctEnter;
    QLineEdit *BinEnter;
    QLineEdit *VirEnter;
    QLabel *m_maxLabels[4] = {};   // by CodeField: Label9, Label8, Label10, Label11
    QRadioButton *m_asciiRadio;
    QRadioButton *m_virtualRadio;
};

} // namespace velmar::tools
