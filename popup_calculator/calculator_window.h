#pragma once
// Tcalculator1: the pop-up calculator "Velnoxa". It carries the display, the
// tape, the keys of the engine (calculator_engine.h), eleven memory registers, a
// keystroke macro, the display-mode, angle, trigonometric/hyperbolic and inverse
// keys, and eleven keys that open the financial and geometry windows. The keyboard
// drives the same keys; a help mode shows a key's text from CALC.ELP instead of
// acting.
//
// Windows opened from the calculator reach it through calculator_link.h (its
// tape, its button help, its currency list), not through this header.

#include "popup_calculator/calculator_engine.h"
#include "popup_calculator/calculator_link.h"
#include "core/calculator_launch.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmar {

class ElasticForm;
class Tcalculator1;
class TapeView;

// The calculator's instance variable: empty until a calculator window exists.
inline QPointer<Tcalculator1> calculator1;

// Room kept free on each side of a key's caption.
constexpr int CaptionMargin = 2;

class Tcalculator1 : public QDialog {
    Q_OBJECT
public:
    explicit Tcalculator1(QWidget *owner = nullptr);
    ~Tcalculator1() override;

    // Shows one topic of CALC.ELP in the help window (modal); ends help mode.
    void ShowButtonHelp(QObject *sender, const QString &topic);

    // The currency list of section "Currency Factors", loaded when shown.
    QStringList CurrencyNames;
    QStringList CurrencyFactors;

    CalculatorEngine &engine() { return *m_engine; }
    QStringList tapeLines() const;
    void appendTapeLines(const QStringList &lines);
    bool rightJustify() const { return m_rightJustify; }
    void setRightJustify(bool on);
    bool helpMode() const { return m_helpMode; }
    bool tapeEditing() const { return m_tapeEditing; }
    // Set by the tray's launch: the window brings itself to the front when shown
    // and on every repaint.
    void setCalcFromTray(bool on) { m_calcFromTray = on; }

    // What the core's launcher touches.
    PopupCalculator *launchView();

    // Controls named as in the design.
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QLineEdit *display = nullptr;
    QPlainTextEdit *Tape = nullptr;
    QPushButton *PlacesBut = nullptr;
    QPushButton *ButtonEnte = nullptr;
    QPushButton *ButDegRad = nullptr;
    QPushButton *ButtonClrTape = nullptr;
    QPushButton *ButtonPrint = nullptr;
    QPushButton *ButtonCopy = nullptr;
    ElasticForm *ElasticFormCalculator1 = nullptr;

public slots:
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void FormClose();

    void ButtonCopyClick();
    void ButtonPrintClick();
    void ButtonClrTapeClick();
    void AboutButtonClick();
    void ClrMemClick();
    void HelpClick();
    void TapeClick();
    void HintClick();
    void EditClick();
    void OffClick();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Design client size: the key column is 182 wide, the tape stands at 182
    // and is 209 wide.
    static constexpr int DesignWidth = 407;
    static constexpr int DesignHeight = 422;
    static constexpr int TapeLeft = 182;
    static constexpr int TapeWidth = 209;

    struct Look {
        QString face;
        QString text;
        bool bold = false;
        bool strike = false;
    };
    struct Key {
        std::function<QString()> topic;   // empty: a key without help
        std::function<void()> action;
    };

    void buildControls();
    void tapeChanged();
    QPushButton *makeKey(QWidget *parent, const QString &name, const QString &caption, const QRect &rect,
                         const QString &hint, std::function<QString()> topic, std::function<void()> action);
    QPushButton *key(const QString &name) const;
    void keyClicked(QPushButton *button);
    bool handleKeyPress(QKeyEvent *event);
    void afterKey();
    void focusEquals();
    void endHelpMode();
    void applyLook(QPushButton *button);
    void refreshLooks();
    // Shrinks the font of every key whose caption does not fit it.
    void fitCaptions();
    void updateTrigCaptions();
    void applyTapeAlignment();
    void setTapeEditing(bool on);
    void openWindow(const QString &className);
    void reportError(const QString &title, const QString &text);
    void writeSettings();
    bool isAncestorOf(const QObject *object) const;

    std::unique_ptr<TapeView> m_tape;
    std::unique_ptr<CalculatorEngine> m_engine;
    std::unique_ptr<PopupCalculator> m_launchView;

    QHash<QPushButton *, Key> m_keys;
    QHash<QPushButton *, Look> m_looks;
    QList<QPushButton *> m_helpKeys;         // keys that take part in help mode
    QList<QPushButton *> m_recordableKeys;   // keys whose text turns red while recording
    QList<QPushButton *> m_trigKeys;         // Sin Cos Tan aSin aCos aTan
    QPushButton *m_helpUpper = nullptr;
    QPushButton *m_helpLower = nullptr;
    QPushButton *m_decimalKey = nullptr;
    QPushButton *m_hintKey = nullptr;
    QPushButton *m_tapeKey = nullptr;
    QPushButton *m_editKey = nullptr;
    QPushButton *m_trigKey = nullptr;
    QPushButton *m_invKey = nullptr;
    QPushButton *m_lnKey = nullptr;
    QPushButton *m_logKey = nullptr;
    QPushButton *m_recordKey = nullptr;
    QList<QGroupBox *> m_groups;

    bool m_helpMode = false;
    bool m_helpOwnText = false;
    bool m_inverse = false;
    bool m_hyperbolic = false;
    bool m_rightJustify = true;
    bool m_tapeEditing = false;
    bool m_tapeTooBig = false;
    bool m_active = false;
    bool m_shownOnce = false;
    bool m_closed = false;
    bool m_calcFromTray = false;
    bool m_recordingShown = false;
    bool m_focusTape = false;
};

} // namespace velmar
