#include "tools/ascii_window.h"

#include "tools/tool_fields.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace velmar::tools {

namespace {

const FrameOptions AsciiFrame{
    .className = "TASCIIDlg",
    .caption = QStringLiteral("ASCII Converter"),
    .helpButton = QStringLiteral("ASCIIHelpBtn"),
    .cancelButton = QStringLiteral("ASCIICloseBtn"),
    .copyButton = QStringLiteral("ASCIICopyBtn"),
    .printButton = QStringLiteral("ASCIIPrint"),
    .clearButton = QStringLiteral("ASCIIClearBtn"),
    .popupMenu = QStringLiteral("ASCIIPop"),
    .design = asciiDesign(),
};

// The lines of text (the window's key and click rules are its own).
constexpr const char *TypedLines[] = {"ASCIIEnter", "ASCIIEnterTer", "HexEnter", "DecEnter",
                                      "OctEnter",   "BinEnter",      "VirEnter"};

constexpr CodeField CodeFields[] = {CodeField::Hex, CodeField::Decimal, CodeField::Octal, CodeField::Binary};

// The one character a key press types, or a null character.
QChar typedCharacter(const QKeyEvent *key)
{
    const QString t = key->text();
    return t.size() == 1 ? t.at(0) : QChar();
}

} // namespace

TASCIIDlg::TASCIIDlg(QWidget *owner)
    : CalculatorFrame(owner, AsciiFrame)
{
    onReport(asciiReport);
    // F1 in a keyboard field is a key to report; elsewhere the frame's F1 opens help.
    setProperty("handlesHelpKey", true);

    // The window sees the keys of its lines (eventFilter) and takes the clicks
    // of every mouse button in them: the keyboard field of virtual-key mode
    // and the number fields report the button (a left click then selects a
    // number), the keyboard field of ASCII mode selects its character.
    for (const char *name : TypedLines)
        onMouseClick(
            name,
            [this, name](Qt::MouseButton button) {
                const QLatin1String line(name);
                const bool terminal = line == QLatin1String("ASCIIEnterTer");
                if (!terminal)
                    run([button](Sheet &s) { asciiMouseReleased(s, button); });
                if (terminal || (line != QLatin1String("VirEnter") && button == Qt::LeftButton))
                    this->line(name).selectText();
            },
            Qt::AllButtons);
    for (CodeField f : CodeFields)
        onKeyUp(CodeFieldNames[int(f)], [this, f](Sheet &s, const KeyUp &up) {
            if (!keyEditsText(up.key))
                return;
            if (const QString message = asciiNumberTyped(s, f); !message.isEmpty())
                showPlainMessage(this, message);
        });
    radioGroup("ASCIIGroup").onChange(asciiModeChosen);
    onClear(asciiCleared);
    onShown([this](const Sheet &s) { showMode(s); });
    // A mode chosen (the one chosen already too) or Clear: the keyboard field
    // of the mode takes the focus.
    const SheetHandler focusKeyboard = [this](Sheet &s) {
        focusControl(asciiModeOf(s) == AsciiMode::Ascii ? "ASCIIEnterTer" : "ASCIIEnter");
    };
    for (const char *name : {"ASCIIRadio", "VirtualRadio"})
        buttonControl(name).onClick(focusKeyboard);
    onClear(focusKeyboard);
    run(asciiModeChosen);
}

void TASCIIDlg::focusKeyboardField()
{
    focusControl(mode() == AsciiMode::Ascii ? "ASCIIEnterTer" : "ASCIIEnter");
}

// The keyboard field of the mode is shown, the other hidden. Both stand in one
// place, so both have their place in the Tab order before the hexadecimal
// field; Tab passes over the hidden one.
void TASCIIDlg::showMode(const Sheet &s)
{
    const bool ascii = asciiModeOf(s) == AsciiMode::Ascii;
    showControl(ascii ? "ASCIIEnter" : "ASCIIEnterTer", false);
    showControl(ascii ? "ASCIIEnterTer" : "ASCIIEnter", true);
}

bool TASCIIDlg::keyboardKeyPress(QKeyEvent *key)
{
    const int code = virtualKeyOf(key->key(), key->modifiers());
    if (code == VK_TAB) {
        if (mode() == AsciiMode::Virtual)
            run([](Sheet &s) { asciiKeyPressed(s, VK_TAB, QChar(), true); });
        return false;   // reported in virtual-key mode, and Tab still moves on
    }
    if (code == 0 && mode() == AsciiMode::Virtual)
        return true;   // a key Windows has no code for: nothing to report
    if (mode() == AsciiMode::Ascii
        && (code == VK_SHIFT || code == VK_CONTROL || code == VK_MENU || code == VK_LWIN || code == VK_RWIN))
        return true;   // a modifier types nothing yet: the character comes with the next key
    const QChar typed = typedCharacter(key);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    run([this, code, typed, plain](Sheet &s) {
        if (const QString message = asciiKeyPressed(s, code, typed, plain); !message.isEmpty())
            showPlainMessage(this, message);
    });
    return true;
}

bool TASCIIDlg::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    const QByteArray line = name.toLatin1();
    const bool edit = std::any_of(std::begin(TypedLines), std::end(TypedLines),
                                  [&line](const char *typed) { return line == typed; });
    const bool keyboard = name == QLatin1String("ASCIIEnter") || name == QLatin1String("ASCIIEnterTer");
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // F1 in a keyboard field is reported, not taken by a shortcut.
        if (keyboard && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (keyboard && keyboardKeyPress(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        if (name == QLatin1String("ASCIIEnter")) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat()) {
                const int code = virtualKeyOf(key->key(), key->modifiers());
                run([code](Sheet &s) { asciiKeyReleased(s, code); });
            }
        }
        break;
    case QEvent::FocusIn:
        // Entering a number field or the ASCII keyboard field selects its text.
        if (edit && name != QLatin1String("ASCIIEnter") && name != QLatin1String("VirEnter"))
            QTimer::singleShot(0, this, [this, line] { this->line(line.constData()).selectText(); });
        break;
    default:
        break;
    }
    return CalculatorFrame::eventFilter(watched, event);
}

void TASCIIDlg::keyPressEvent(QKeyEvent *event)
{
    // Esc is a key to report here; it never closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    CalculatorFrame::keyPressEvent(event);
}

bool TASCIIDlg::event(QEvent *event)
{
    const bool handled = CalculatorFrame::event(event);
    // Each activation: the keyboard field of the mode, shown, has the focus.
    if (event->type() == QEvent::WindowActivate)
        focusKeyboardField();
    return handled;
}

} // namespace velmar::tools
