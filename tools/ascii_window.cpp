#include "tools/ascii_window.h"

#include "tools/tool_fields.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace velmar::tools {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "ASCII Conversion", {8, 6, 489, 36}),
    panel("Panel1", {8, 48, 489, 257}),
};

constexpr Note Notes[] = {
    {.name = "Label7",
     .text = "First select a conversion type.\nEnter a character from the keyboard in 'Keyboard Input' to convert to "
             "other values.  Enter a numerical value in hex, decimal, octal or binary to convert to other values.  "
             "Maximum values are displayed to right of edit areas. Virtual key code is read only.",
     .rect = {8, 8, 176, 240}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::TopLeft, .bold = true},
    {.name = "Label1", .text = "Keyboard Input:", .rect = {188, 30, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label2", .text = "Hexadecimal:", .rect = {188, 62, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label3", .text = "Decimal:", .rect = {188, 92, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label4", .text = "Octal:", .rect = {188, 122, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label5", .text = "Binary:", .rect = {188, 152, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label6", .text = "Virtual Key Code:", .rect = {188, 182, 116, 24}, .parent = "Panel1",
     .align = Align::Right},
    {.name = "Label12", .text = "Maximum Values", .rect = {380, 6, 106, 20}, .parent = "Panel1", .align = Align::Centre,
     .oneLine = true},
    // The maximum of each number field, by CodeField (set with the conversion type).
    {.name = "Label9", .text = "", .rect = {402, 62, 80, 24}, .parent = "Panel1", .oneLine = true},
    {.name = "Label8", .text = "", .rect = {402, 92, 80, 24}, .parent = "Panel1", .oneLine = true},
    {.name = "Label10", .text = "", .rect = {402, 122, 80, 24}, .parent = "Panel1", .oneLine = true},
    {.name = "Label11", .text = "", .rect = {402, 152, 80, 24}, .parent = "Panel1", .oneLine = true},
};

constexpr Item ConversionTypes[] = {
    {.name = "ASCIIRadio", .caption = "ASCII", .rect = {12, 20, 130, 20}},
    {.name = "VirtualRadio", .caption = "Virtual", .rect = {152, 20, 130, 20}},
};

// The keyboard field comes twice in one place: ASCIIEnter for virtual key codes,
// ASCIIEnterTer (in a fixed-pitch face) for ASCII characters; one is shown.
// The window writes them from the keys pressed in them. The number fields take
// the digits of their base only, and tell of any other key with a message
// when they are left.
constexpr Control Controls[] = {
    {.kind = ControlKind::Line, .name = "ASCIIEnter", .parent = "Panel1", .rect = {308, 30, 174, 24},
     .hint = "Enter a character with the keyboard", .windowRewrites = true},
    {.kind = ControlKind::Line, .name = "ASCIIEnterTer", .parent = "Panel1", .rect = {308, 30, 174, 24},
     .windowRewrites = true, .face = Face::Terminal, .pixels = 15},
    {.kind = ControlKind::Line, .name = "HexEnter", .parent = "Panel1", .rect = {308, 62, 86, 24}, .max = 3,
     .accepts = "0123456789ABCDEFabcdef",
     .refusal = "Hexadecimal takes the digits 0 to 9 and A to F only.", .what = "Hexadecimal"},
    {.kind = ControlKind::Line, .name = "DecEnter", .parent = "Panel1", .rect = {308, 92, 86, 24}, .max = 4,
     .accepts = "0123456789", .refusal = "Decimal takes the digits 0 to 9 only.", .what = "Decimal"},
    {.kind = ControlKind::Line, .name = "OctEnter", .parent = "Panel1", .rect = {308, 122, 86, 24}, .max = 4,
     .accepts = "01234567", .refusal = "Octal takes the digits 0 to 7 only.", .what = "Octal"},
    {.kind = ControlKind::Line, .name = "BinEnter", .parent = "Panel1", .rect = {308, 152, 86, 24}, .max = 9,
     .accepts = "01", .refusal = "Binary takes the digits 0 and 1 only.", .what = "Binary"},
    {.kind = ControlKind::Line, .name = "VirEnter", .parent = "Panel1", .rect = {308, 182, 174, 24},
     .readOnly = true, .colour = Colour::Blue, .focus = Focus::None},
    {.kind = ControlKind::Radios, .name = "ASCIIGroup", .parent = "Panel1", .rect = {188, 206, 294, 46},
     .buttons = ConversionTypes, .start = 1, .caption = " Input Conversion Type "},
};

const FrameOptions AsciiFrame{
    .className = "TASCIIDlg",
    .caption = QStringLiteral("ASCII Converter"),
    .helpButton = QStringLiteral("ASCIIHelpBtn"),
    .cancelButton = QStringLiteral("ASCIICloseBtn"),
    .copyButton = QStringLiteral("ASCIICopyBtn"),
    .printButton = QStringLiteral("ASCIIPrint"),
    .clearButton = QStringLiteral("ASCIIClearBtn"),
    .popupMenu = QStringLiteral("ASCIIPop"),
    .design = {.boxes = Boxes, .notes = Notes, .controls = Controls},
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

const design::Design &asciiDesign()
{
    return AsciiFrame.design;
}

TASCIIDlg::TASCIIDlg(QWidget *owner)
    : CalculatorFrame(owner, AsciiFrame)
{
    onReport(asciiReport);
    // F1 in a keyboard field is a key to report; elsewhere the frame's F1 opens help.
    setProperty("handlesHelpKey", true);

    // The window sees the keys and clicks of its lines (eventFilter); a right
    // click is reported, so the lines have no menu of their own.
    for (const char *name : TypedLines)
        control(name)->setContextMenuPolicy(Qt::PreventContextMenu);
    for (CodeField f : CodeFields)
        onKeyUp(CodeFieldNames[int(f)], [this, f](Sheet &s, const KeyUp &up) {
            if (!keyEditsText(up.key))
                return;
            if (const QString message = asciiNumberTyped(s, f); !message.isEmpty())
                showPlainMessage(this, message);
        });
    onChange("ASCIIGroup", asciiModeChosen);
    onClear(asciiCleared);
    onShown([this](const Sheet &s) { showMode(s); });
    // A mode chosen (the one chosen already too) or Clear: the keyboard field
    // of the mode takes the focus.
    const SheetHandler focusKeyboard = [this](Sheet &s) {
        focusControl(asciiModeOf(s) == AsciiMode::Ascii ? "ASCIIEnterTer" : "ASCIIEnter");
    };
    for (const char *name : {"ASCIIRadio", "VirtualRadio"})
        onClick(name, focusKeyboard);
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
    case QEvent::MouseButtonRelease:
        if (edit && name != QLatin1String("ASCIIEnterTer")) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            run([button](Sheet &s) { asciiMouseReleased(s, button); });
            if (name != QLatin1String("VirEnter") && button == Qt::LeftButton)
                selectText(line.constData());
        } else if (edit) {
            selectText(line.constData());
        }
        break;
    case QEvent::FocusIn:
        // Entering a number field or the ASCII keyboard field selects its text.
        if (edit && name != QLatin1String("ASCIIEnter") && name != QLatin1String("VirEnter"))
            QTimer::singleShot(0, this, [this, line] { selectText(line.constData()); });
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
