#include "tools/ascii_window.h"

#include "tools/tool_fields.h"

#include "core/window_fonts.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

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
     .rect = {8, 8, 176, 240}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::TopLeft},
    {.name = "Label1", .text = "Keyboard Input:", .rect = {188, 30, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label2", .text = "Hexadecimal:", .rect = {188, 62, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label3", .text = "Decimal:", .rect = {188, 92, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label4", .text = "Octal:", .rect = {188, 122, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label5", .text = "Binary:", .rect = {188, 152, 116, 24}, .parent = "Panel1", .align = Align::Right},
    {.name = "Label6", .text = "Virtual Key Code:", .rect = {188, 182, 116, 24}, .parent = "Panel1",
     .align = Align::Right},
    {.name = "Label12", .text = "Maximum Values", .rect = {380, 6, 106, 20}, .parent = "Panel1", .align = Align::Centre},
    // The maximum of each number field, by CodeField (set with the conversion type).
    {.name = "Label9", .text = "", .rect = {402, 62, 80, 24}, .parent = "Panel1"},
    {.name = "Label8", .text = "", .rect = {402, 92, 80, 24}, .parent = "Panel1"},
    {.name = "Label10", .text = "", .rect = {402, 122, 80, 24}, .parent = "Panel1"},
    {.name = "Label11", .text = "", .rect = {402, 152, 80, 24}, .parent = "Panel1"},
};

constexpr Item ConversionTypes[] = {
    {.name = "ASCIIRadio", .caption = "ASCII", .rect = {12, 20, 130, 20}},
    {.name = "VirtualRadio", .caption = "Virtual", .rect = {152, 20, 130, 20}},
};

// The keyboard field comes twice in one place: ASCIIEnter for virtual key codes,
// ASCIIEnterTer (in a fixed-pitch face) for ASCII characters; one is shown.
constexpr Control Controls[] = {
    {.kind = ControlKind::Line, .name = "ASCIIEnter", .parent = "Panel1", .rect = {308, 30, 174, 24},
     .hint = "Enter a character with the keyboard"},
    {.kind = ControlKind::Line, .name = "ASCIIEnterTer", .parent = "Panel1", .rect = {308, 30, 174, 24}},
    {.kind = ControlKind::Line, .name = "HexEnter", .parent = "Panel1", .rect = {308, 62, 86, 24}, .max = 3},
    {.kind = ControlKind::Line, .name = "DecEnter", .parent = "Panel1", .rect = {308, 92, 86, 24}, .max = 4},
    {.kind = ControlKind::Line, .name = "OctEnter", .parent = "Panel1", .rect = {308, 122, 86, 24}, .max = 4},
    {.kind = ControlKind::Line, .name = "BinEnter", .parent = "Panel1", .rect = {308, 152, 86, 24}, .max = 9},
    {.kind = ControlKind::Line, .name = "VirEnter", .parent = "Panel1", .rect = {308, 182, 174, 24}},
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
    .report = asciiReport,
};

constexpr CodeField CodeFields[] = {CodeField::Hex, CodeField::Decimal, CodeField::Octal, CodeField::Binary};

bool isKeypadReleaseKey(int code)
{
    return code == VK_TAB || code == VK_SNAPSHOT || (code >= VK_NUMPAD0 && code <= VK_ADD)
           || (code >= VK_SUBTRACT && code <= VK_DIVIDE);
}

// The characters a number field takes by key (Backspace and the base's digits).
bool acceptsCharacter(CodeField field, QChar c)
{
    if (c == QLatin1Char('\b'))
        return true;
    const char16_t u = c.toUpper().unicode();
    switch (field) {
    case CodeField::Hex: return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F');
    case CodeField::Decimal: return u >= '0' && u <= '9';
    case CodeField::Octal: return u >= '0' && u <= '7';
    case CodeField::Binary: return u == '0' || u == '1';
    }
    return false;
}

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
    // F1 in a keyboard field is a key to report; elsewhere the frame's F1 opens help.
    setProperty("handlesHelpKey", true);
    ASCIIEnter = control<QLineEdit>("ASCIIEnter");
    ASCIIEnterTer = control<QLineEdit>("ASCIIEnterTer");
    HexEnter = control<QLineEdit>("HexEnter");
    DecEnter = control<QLineEdit>("DecEnter");
    OctEnter = control<QLineEdit>("OctEnter");
    BinEnter = control<QLineEdit>("BinEnter");
    VirEnter = control<QLineEdit>("VirEnter");
    QFont terminal(QStringLiteral("DejaVu Sans Mono"));
    terminal.setStyleHint(QFont::TypeWriter);
    terminal.setPixelSize(15);
    ASCIIEnterTer->setFont(terminal);
    ASCIIEnterTer->hide();
    VirEnter->setReadOnly(true);
    VirEnter->setFocusPolicy(Qt::NoFocus);
    QPalette blue = VirEnter->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    VirEnter->setPalette(blue);

    control<QLabel>("Label12")->setWordWrap(false);
    QFont bold = control("Label7")->font();
    bold.setBold(true);
    control("Label7")->setFont(bold);
    const char *maxNames[] = {"Label9", "Label8", "Label10", "Label11"};
    for (int i = 0; i < 4; ++i) {
        m_maxLabels[i] = control<QLabel>(maxNames[i]);
        m_maxLabels[i]->setWordWrap(false);
    }

    m_asciiRadio = control<QRadioButton>("ASCIIRadio");
    m_virtualRadio = control<QRadioButton>("VirtualRadio");
    auto *buttons = new QButtonGroup(this);
    buttons->addButton(m_asciiRadio, int(AsciiMode::Ascii));
    buttons->addButton(m_virtualRadio, int(AsciiMode::Virtual));
    connect(buttons, &QButtonGroup::idClicked, this, [this](int id) { setMode(AsciiMode(id)); });

    for (QLineEdit *edit : {ASCIIEnter, ASCIIEnterTer, HexEnter, DecEnter, OctEnter, BinEnter, VirEnter}) {
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::PreventContextMenu);   // a right click is reported
    }
    for (CodeField f : CodeFields) {
        QLineEdit *edit = codeField(f);
        connect(edit, &QLineEdit::textChanged, this, [this, f] { rangeGuard(f); });
        onKeyUp(edit->objectName().toLatin1().constData(), [this, f] { recomputeFrom(f); });
    }
    onClear([this] { clearFields(); });
    setMode(AsciiMode::Virtual);
}

QLineEdit *TASCIIDlg::codeField(CodeField f) const
{
    switch (f) {
    case CodeField::Hex: return HexEnter;
    case CodeField::Decimal: return DecEnter;
    case CodeField::Octal: return OctEnter;
    case CodeField::Binary: return BinEnter;
    }
    return DecEnter;
}

void TASCIIDlg::setMode(AsciiMode mode)
{
    m_mode = mode;
    (mode == AsciiMode::Ascii ? m_asciiRadio : m_virtualRadio)->setChecked(true);
    clearFields();
    const bool ascii = mode == AsciiMode::Ascii;
    QLineEdit *shown = ascii ? ASCIIEnterTer : ASCIIEnter;
    QLineEdit *hidden = ascii ? ASCIIEnter : ASCIIEnterTer;
    hidden->hide();
    hidden->setFocusPolicy(Qt::NoFocus);
    shown->setFocusPolicy(Qt::StrongFocus);
    shown->show();
    setTabOrder(shown, HexEnter);
    for (int i = 0; i < 4; ++i)
        m_maxLabels[i]->setText(maximumLabel(mode, CodeField(i)));
    focusKeyboardField();
}

void TASCIIDlg::clearFields()
{
    for (QLineEdit *edit : {ASCIIEnter, ASCIIEnterTer, HexEnter, DecEnter, OctEnter, BinEnter, VirEnter})
        edit->clear();
    focusKeyboardField();
}

void TASCIIDlg::focusKeyboardField()
{
    QLineEdit *keyboard = m_mode == AsciiMode::Ascii ? ASCIIEnterTer : ASCIIEnter;
    keyboard->show();
    keyboard->setFocus();
}

void TASCIIDlg::rangeGuard(CodeField field)
{
    QLineEdit *edit = codeField(field);
    if (edit->text().isEmpty())
        return;
    const std::optional<long long> value = codeFieldValue(field, edit->text());
    if (!value)
        return;   // not a whole number: the recompute names it
    if (const std::optional<RangeRefusal> refusal = tools::rangeGuard(m_mode, field, *value)) {
        showPlainMessage(this, refusal->message);
        edit->setText(refusal->text);
    }
}

void TASCIIDlg::recomputeFrom(CodeField source)
{
    QLineEdit *edit = codeField(source);
    if (edit->text().isEmpty()) {
        for (QLineEdit *other : {ASCIIEnter, ASCIIEnterTer, HexEnter, DecEnter, OctEnter, BinEnter, VirEnter})
            if (other != edit)
                other->clear();
        return;
    }
    const std::optional<long long> value = codeFieldValue(source, edit->text());
    if (!value) {
        showApplicationError(this, QStringLiteral("'%1' is not a valid integer value").arg(edit->text()));
        return;
    }
    if (source != CodeField::Decimal)
        DecEnter->setText(QString::number(*value));
    const std::optional<long long> v = DecimalToCode(DecEnter->text());
    if (!v)
        return;
    for (CodeField f : CodeFields)
        if (f != source && f != CodeField::Decimal)
            codeField(f)->setText(f == CodeField::Hex ? CodeToHex(*v) : f == CodeField::Octal ? CodeToOctal(*v) : CodeToBinary(*v));
    ASCIIEnter->setText(CodeToChars(*v));
    ASCIIEnterTer->setText(DecEnter->text() == QLatin1String("0") ? QStringLiteral("NULL") : oemGlyph(*v));
    if (m_mode == AsciiMode::Ascii)
        VirEnter->setText(source == CodeField::Decimal ? UndefinedForAscii : UndefinedInAscii);
    else
        SetVirEnter(int(*v));
}

// Hexadecimal, binary and octal from the decimal field.
void TASCIIDlg::writeFromDecimal()
{
    const std::optional<long long> v = DecimalToCode(DecEnter->text());
    if (!v)
        return;
    HexEnter->setText(CodeToHex(*v));
    BinEnter->setText(CodeToBinary(*v));
    OctEnter->setText(CodeToOctal(*v));
}

void TASCIIDlg::setCode(int code)
{
    DecEnter->setText(QString::number(code));
    writeFromDecimal();
}

void TASCIIDlg::SetVirEnter(int code)
{
    VirEnter->clear();
    if (m_mode == AsciiMode::Ascii) {
        VirEnter->setText(UndefinedInAscii);
        return;
    }
    if (const KeyName *row = keyTableRow(code)) {
        ASCIIEnter->setText(QString::fromLatin1(row->description));
        VirEnter->setText(QString::fromLatin1(row->name));
    }
}

bool TASCIIDlg::virtualKeyPress(QKeyEvent *key)
{
    const int code = virtualKeyOf(key->key(), key->modifiers());
    if (code == 0)
        return true;   // a key Windows has no code for: nothing to report
    ASCIIEnter->clear();
    setCode(code);
    SetVirEnter(code);
    if (code == VK_TAB)
        return false;   // reported, and Tab still moves on
    if (!keyTableRow(code)) {
        // Any other key shows the character it types (nothing for a key that types none).
        const QChar c = typedCharacter(key);
        if (!c.isNull() && c.isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            ASCIIEnter->setText(QString(c));
    }
    return true;
}

bool TASCIIDlg::asciiKeyPress(QKeyEvent *key)
{
    const int code = virtualKeyOf(key->key(), key->modifiers());
    if (code == VK_TAB)
        return false;   // Tab moves on
    if (code == VK_SHIFT || code == VK_CONTROL || code == VK_MENU || code == VK_LWIN || code == VK_RWIN)
        return true;   // a modifier types nothing yet: the character comes with the next key
    // The character code of what the key types; the code fields and the shown
    // character always agree, so a key that types no character (or one the
    // Windows character set lacks) leaves every field empty.
    const QChar c = typedCharacter(key);
    const int charCode = c.isNull() ? -1 : windowsCodeOf(c);
    for (QLineEdit *edit : {ASCIIEnter, ASCIIEnterTer, HexEnter, DecEnter, OctEnter, BinEnter})
        edit->clear();
    VirEnter->setText(UndefinedInAscii);
    if (charCode < 0)
        return true;
    setCode(charCode);   // the range guard may replace 255 by 254
    VirEnter->setText(UndefinedForAscii);
    if (const std::optional<long long> v = DecimalToCode(DecEnter->text()))
        ASCIIEnterTer->setText(*v == 0 ? QStringLiteral("NULL") : oemGlyph(*v));
    return true;
}

void TASCIIDlg::virtualKeyRelease(int code)
{
    if (!isKeypadReleaseKey(code))
        return;
    VirEnter->clear();
    if (const KeyName *row = keyTableRow(code)) {
        ASCIIEnter->setText(QString::fromLatin1(row->description));
        VirEnter->setText(QString::fromLatin1(row->name));
    }
    if (code == VK_TAB || code == VK_SNAPSHOT)
        setCode(code);
}

void TASCIIDlg::mouseReport(Qt::MouseButton button)
{
    const KeyName *row = mouseRow(button);
    if (!row || m_mode != AsciiMode::Virtual)
        return;
    ASCIIEnter->setText(QString::fromLatin1(row->description));
    ASCIIEnterTer->setText(QString::fromLatin1(row->description));
    setCode(row->code);
    VirEnter->setText(QString::fromLatin1(row->name));
}

bool TASCIIDlg::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const bool keyboard = edit == ASCIIEnter || edit == ASCIIEnterTer;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // F1 in a keyboard field is reported, not taken by a shortcut.
        if (keyboard && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (edit == ASCIIEnter)
            return virtualKeyPress(key) || CalculatorFrame::eventFilter(watched, event);
        if (edit == ASCIIEnterTer)
            return asciiKeyPress(key) || CalculatorFrame::eventFilter(watched, event);
        for (CodeField f : CodeFields) {
            const QChar c = typedCharacter(key);
            if (edit == codeField(f) && !c.isNull() && (c.isPrint() || c == QLatin1Char('\b'))
                && !acceptsCharacter(f, c))
                return true;   // a character the field does not take
        }
        break;
    }
    case QEvent::KeyRelease:
        if (edit == ASCIIEnter && m_mode == AsciiMode::Virtual) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                virtualKeyRelease(virtualKeyOf(key->key(), key->modifiers()));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (edit && edit != ASCIIEnterTer) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            mouseReport(button);
            if (edit != VirEnter && button == Qt::LeftButton)
                edit->selectAll();
        } else if (edit == ASCIIEnterTer) {
            edit->selectAll();
        }
        break;
    case QEvent::FocusIn:
        if (edit && edit != ASCIIEnter && edit != VirEnter)
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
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
    if (event->type() == QEvent::WindowActivate)
        focusKeyboardField();
    return handled;
}

} // namespace velmar::tools
