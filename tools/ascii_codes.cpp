#include "tools/ascii_codes.h"

#include "tools/ascii_tables.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <limits>

namespace velmar::tools {

namespace {

// Digits of |value| in a base of 2^bits, most significant first.
QString codeDigits(long long value, int bits)
{
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    QString digits;
    const unsigned long long mask = (1ull << bits) - 1;
    do {
        digits.prepend(QLatin1Char("0123456789ABCDEF"[v & mask]));
        v >>= bits;
    } while (v != 0);
    return negative ? QLatin1Char('-') + digits : digits;
}

long long weightedDigits(const QString &text, int base)
{
    unsigned long long value = 0;
    unsigned long long weight = 1;
    for (qsizetype i = text.size() - 1; i >= 0 && weight != 0; --i) {
        const char16_t c = text.at(i).toUpper().unicode();
        int d = 0;
        if (c >= '1' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d >= base)
            d = 0;
        value += weight * unsigned(d);
        // Beyond 64 bits the further places count nothing (the fields hold at
        // most 9 characters).
        weight = weight > (~0ull) / unsigned(base) ? 0 : weight * unsigned(base);
    }
    return static_cast<long long>(value & 0x7FFFFFFFFFFFFFFFull);
}

} // namespace

QString CodeToHex(long long value)
{
    return codeDigits(value, 4);
}

QString CodeToOctal(long long value)
{
    return codeDigits(value, 3);
}

QString CodeToBinary(long long value)
{
    return codeDigits(value, 1);
}

long long HexToCode(const QString &text)
{
    return weightedDigits(text, 16);
}

long long OctalToCode(const QString &text)
{
    return weightedDigits(text, 8);
}

long long BinaryToCode(const QString &text)
{
    return weightedDigits(text, 2);
}

std::optional<long long> DecimalToCode(const QString &text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    long long v = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

QString CodeToChars(long long code)
{
    if (code < 1 || code > 255)
        return QString();
    return QString(QChar(windows1252ToUnicode(static_cast<unsigned char>(code))));
}

QString oemGlyph(long long code)
{
    if (code < 1 || code > 255)
        return QString();
    return QString(QChar(cp437Glyphs()[std::size_t(code)]));
}

int oemCodeOf(QChar glyph)
{
    const auto glyphs = cp437Glyphs();
    for (int code = 1; code < 256; ++code)
        if (glyphs[std::size_t(code)] == glyph.unicode())
            return code;
    return -1;
}

int windowsCodeOf(QChar c)
{
    unsigned char byte = 0;
    if (c.unicode() == 0)
        return 0;
    return unicodeToWindows1252(c.unicode(), byte) ? byte : -1;
}

const KeyName *keyTableRow(int code)
{
    for (const KeyName &row : keyTable())
        if (row.code == code)
            return &row;
    return nullptr;
}

const KeyName *mouseRow(Qt::MouseButton button)
{
    const auto rows = mouseTable();
    switch (button) {
    case Qt::LeftButton: return &rows[0];
    case Qt::RightButton: return &rows[1];
    case Qt::MiddleButton: return &rows[2];
    default: return nullptr;
    }
}

int virtualKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return VK_NUMPAD0 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Period:
        case Qt::Key_Comma: return VK_DECIMAL;
        case Qt::Key_Slash: return VK_DIVIDE;
        default: break;   // the keypad's Enter, arrows, Home ... are the main keys' codes
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Cancel: return VK_CANCEL;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print:
    case Qt::Key_SysReq: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Super_R: return VK_RWIN;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    // The punctuation keys of a U.S. layout, plain and shifted.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less: return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater: return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question: return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return VK_OEM_7;
    default: return 0;
    }
}

int maximumCode(AsciiMode mode)
{
    return mode == AsciiMode::Ascii ? 254 : 255;
}

QString maximumLabel(AsciiMode mode, CodeField field)
{
    const int max = maximumCode(mode);
    switch (field) {
    case CodeField::Hex: return CodeToHex(max);
    case CodeField::Decimal: return QString::number(max);
    case CodeField::Octal: return CodeToOctal(max);
    case CodeField::Binary: return CodeToBinary(max);
    }
    return QString();
}

std::optional<QString> rangeGuard(AsciiMode mode, CodeField field, long long value, const QString &typed)
{
    if (value <= maximumCode(mode))
        return std::nullopt;
    const bool ascii = mode == AsciiMode::Ascii;
    QString message;
    switch (field) {
    case CodeField::Hex:
        message = ascii ? QStringLiteral("The maximum hexadecimal value for ASCII is FE")
                        : QStringLiteral("The maximum hexadecimal value for a virtual key code is FF");
        break;
    case CodeField::Decimal:
        message = ascii ? QStringLiteral("The maximum decimal value for ASCII is 254")
                        : QStringLiteral("The maximum decimal value for a virtual key code is 255");
        break;
    case CodeField::Octal:
    case CodeField::Binary:
        message = QStringLiteral("The maximum %1 value is %2")
                      .arg(field == CodeField::Octal ? QStringLiteral("octal") : QStringLiteral("binary"),
                           maximumLabel(mode, field));
        break;
    }
    if (!typed.isEmpty())
        message += QStringLiteral(": \"%1\" is larger.").arg(typed);
    return message;
}

namespace {

int radixOf(CodeField field)
{
    switch (field) {
    case CodeField::Hex: return 16;
    case CodeField::Decimal: return 10;
    case CodeField::Octal: return 8;
    case CodeField::Binary: return 2;
    }
    return 10;
}

bool allDigitsOf(const QString &text, int base)
{
    return std::all_of(text.begin(), text.end(), [base](QChar c) {
        const char16_t u = c.toUpper().unicode();
        const int v = u >= '0' && u <= '9' ? u - '0' : u >= 'A' && u <= 'F' ? u - 'A' + 10 : base;
        return v < base;
    });
}

} // namespace

std::optional<long long> codeFieldValue(CodeField field, const QString &text)
{
    if (text.isEmpty() || !allDigitsOf(text, radixOf(field)))
        return std::nullopt;
    // Leading zeros count nothing; a number of more digits than a code ever
    // has is read as the largest value, beyond every code.
    qsizetype first = 0;
    while (first + 1 < text.size() && text.at(first) == QLatin1Char('0'))
        ++first;
    const QString digits = text.mid(first);
    if (digits.size() > 15)
        return std::numeric_limits<long long>::max();
    switch (field) {
    case CodeField::Hex: return HexToCode(digits);
    case CodeField::Decimal: return DecimalToCode(digits);
    case CodeField::Octal: return OctalToCode(digits);
    case CodeField::Binary: return BinaryToCode(digits);
    }
    return std::nullopt;
}

// ---- The window's sheet -----------------------------------------------------------------------

namespace {

const QString KeyboardField = QStringLiteral("ASCIIEnter");
const QString TerminalField = QStringLiteral("ASCIIEnterTer");
const QString KeyNameField = QStringLiteral("VirEnter");
constexpr const char *MaximumLabels[] = {"Label9", "Label8", "Label10", "Label11"};   // by CodeField

QString fieldOf(CodeField f)
{
    return QString::fromLatin1(CodeFieldNames[int(f)]);
}

// The decimal field holds `code`; hexadecimal, octal and binary follow it.
void setCode(Sheet &s, long long code)
{
    s.setText(fieldOf(CodeField::Decimal), QString::number(code));
    s.setText(fieldOf(CodeField::Hex), CodeToHex(code));
    s.setText(fieldOf(CodeField::Octal), CodeToOctal(code));
    s.setText(fieldOf(CodeField::Binary), CodeToBinary(code));
}

// The key's description and name (virtual-key mode), "Undefined in ASCII" (ASCII mode).
void setKeyName(Sheet &s, long long code)
{
    s.setText(KeyNameField, QString());
    if (asciiModeOf(s) == AsciiMode::Ascii) {
        s.setText(KeyNameField, UndefinedInAscii);
        return;
    }
    if (const KeyName *row = keyTableRow(int(code))) {
        s.setText(KeyboardField, QString::fromLatin1(row->description));
        s.setText(KeyNameField, QString::fromLatin1(row->name));
    }
}

void emptyAllBut(Sheet &s, const QString &kept)
{
    for (const QString &name : {KeyboardField, TerminalField, fieldOf(CodeField::Hex), fieldOf(CodeField::Decimal),
                                fieldOf(CodeField::Octal), fieldOf(CodeField::Binary), KeyNameField})
        if (name != kept)
            s.setText(name, QString());
}

bool isKeypadReleaseKey(int code)
{
    return code == VK_TAB || code == VK_SNAPSHOT || (code >= VK_NUMPAD0 && code <= VK_ADD)
           || (code >= VK_SUBTRACT && code <= VK_DIVIDE);
}

} // namespace

AsciiMode asciiModeOf(const Sheet &s)
{
    return s.index("ASCIIGroup") == 0 ? AsciiMode::Ascii : AsciiMode::Virtual;
}

void asciiCleared(Sheet &s)
{
    emptyAllBut(s, QString());
}

void asciiModeChosen(Sheet &s)
{
    asciiCleared(s);
    for (int i = 0; i < 4; ++i)
        s.setText(QString::fromLatin1(MaximumLabels[i]), maximumLabel(asciiModeOf(s), CodeField(i)));
}

QString asciiNumberTyped(Sheet &s, CodeField source)
{
    const QString typed = s.text(fieldOf(source));
    emptyAllBut(s, fieldOf(source));
    if (typed.isEmpty())
        return {};
    const std::optional<long long> value = codeFieldValue(source, typed);
    if (!value)
        return QStringLiteral("'%1' is not a valid integer value").arg(typed);
    if (const std::optional<QString> refused = rangeGuard(asciiModeOf(s), source, *value, typed))
        return *refused;
    const long long v = *value;
    setCode(s, v);   // the source keeps its text: the sheet drops the write
    s.setText(KeyboardField, CodeToChars(v));
    s.setText(TerminalField, v == 0 ? QStringLiteral("NULL") : oemGlyph(v));
    if (asciiModeOf(s) == AsciiMode::Ascii)
        s.setText(KeyNameField, source == CodeField::Decimal ? UndefinedForAscii : UndefinedInAscii);
    else
        setKeyName(s, v);
    return {};
}

QString asciiKeyPressed(Sheet &s, int code, QChar typed, bool plain)
{
    if (asciiModeOf(s) == AsciiMode::Virtual) {
        s.setText(KeyboardField, QString());
        setCode(s, code);
        setKeyName(s, code);
        // Any key but Tab and those of the key table shows the character it
        // types (nothing for a key that types none).
        if (code != VK_TAB && !keyTableRow(code) && !typed.isNull() && typed.isPrint() && plain)
            s.setText(KeyboardField, QString(typed));
        return {};
    }
    // The character code of what the key types; the code fields and the shown
    // character always agree, so a key that types no character (or one the
    // Windows character set lacks) leaves every field empty.
    emptyAllBut(s, QString());
    s.setText(KeyNameField, UndefinedInAscii);
    int charCode = typed.isNull() ? -1 : windowsCodeOf(typed);
    if (charCode < 0)
        return {};
    const std::optional<QString> refused = rangeGuard(AsciiMode::Ascii, CodeField::Decimal, charCode);
    if (refused)
        charCode = maximumCode(AsciiMode::Ascii);
    setCode(s, charCode);
    s.setText(KeyNameField, UndefinedForAscii);
    s.setText(TerminalField, charCode == 0 ? QStringLiteral("NULL") : oemGlyph(charCode));
    return refused.value_or(QString());
}

void asciiKeyReleased(Sheet &s, int code)
{
    if (asciiModeOf(s) != AsciiMode::Virtual || !isKeypadReleaseKey(code))
        return;
    s.setText(KeyNameField, QString());
    if (const KeyName *row = keyTableRow(code)) {
        s.setText(KeyboardField, QString::fromLatin1(row->description));
        s.setText(KeyNameField, QString::fromLatin1(row->name));
    }
    if (code == VK_TAB || code == VK_SNAPSHOT)
        setCode(s, code);
}

void asciiMouseReleased(Sheet &s, Qt::MouseButton button)
{
    const KeyName *row = mouseRow(button);
    if (!row || asciiModeOf(s) != AsciiMode::Virtual)
        return;
    s.setText(KeyboardField, QString::fromLatin1(row->description));
    s.setText(TerminalField, QString::fromLatin1(row->description));
    setCode(s, row->code);
    s.setText(KeyNameField, QString::fromLatin1(row->name));
}

Report asciiReport(const FieldTexts &t)
{
    const bool ascii = t["ASCIIRadio"] == QLatin1String("1");
    const QString keyboard = ascii ? t["ASCIIEnterTer"] : t["ASCIIEnter"];
    const QStringList values = {
        QStringLiteral(" Hexadecimal: ") + t["HexEnter"], QStringLiteral(" Decimal: ") + t["DecEnter"],
        QStringLiteral(" Octal: ") + t["OctEnter"], QStringLiteral(" Binary: ") + t["BinEnter"]};
    const QString kind = ascii ? QStringLiteral("ASCII CONVERSION") : QStringLiteral("VIRTUAL KEY CODE CONVERSION");
    const QStringList fileLines = QStringList{QStringLiteral(" --- ") + kind + QStringLiteral(" ---"),
                                              QStringLiteral(" Keyboard Input: ") + keyboard}
                                  + values + QStringList{QStringLiteral(" Virtual Key Code: ") + t["VirEnter"]};
    return Report{
        .clipboard = QStringList{QStringLiteral(" -------- ") + kind + QStringLiteral(" --------"),
                                 QStringLiteral(" Keyboard Input: ") + keyboard}
                     + values + QStringList{QStringLiteral(" VirtuaL Key Code: ") + t["VirEnter"]},
        .file = fileLines,
        .printer = fileLines,
        .leadIn = LeadIn::Standard,
    };
}

} // namespace velmar::tools
