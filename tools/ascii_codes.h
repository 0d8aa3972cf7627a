#pragma once
// The ASCII and key-code window's logic: a code in four bases, the key table
// (Windows virtual-key codes with the window's descriptions and the constants'
// names), the map from Qt's keys to those codes, the DOS character set (code
// page 437) the window draws characters in, the range guard, the window's
// handlers on its sheet and the report.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

#include <Qt>

#include <optional>

namespace velmar::tools {

// Windows virtual-key codes the logic refers to by name.
enum VirtualKey : int {
    VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04,
    VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D,
    VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
    VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_LWIN = 0x5B, VK_RWIN = 0x5C, VK_APPS = 0x5D,
    VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F24 = 0x87, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91,
    VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE,
    VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE,
};

// ---- Codes in the four bases ---------------------------------------------------
// Digits most significant first, no leading zeros, "0" for 0; a negative value
// gets "-" before the digits of its magnitude.
QString CodeToHex(long long value);
QString CodeToOctal(long long value);
QString CodeToBinary(long long value);
// Each character's digit value from the right with weights 1, base, base^2 ...;
// a character that is no digit of the base counts 0 but keeps its place.
long long HexToCode(const QString &text);
long long OctalToCode(const QString &text);
long long BinaryToCode(const QString &text);
// A decimal text as a whole number: digits only (at most 18); nothing else.
std::optional<long long> DecimalToCode(const QString &text);

// ---- Characters ------------------------------------------------------------------
// The character of a code in the Windows character set (Windows-1252), as the
// virtual-key mode's field shows it; empty for 0 and for codes outside 1..255.
QString CodeToChars(long long code);
// The glyph of a code in the DOS character set (code page 437), as the
// terminal font draws it: 1..31 and 127 are the IBM graphic symbols (smileys,
// card suits, arrows); empty for 0 and for codes outside 1..255.
QString oemGlyph(long long code);
// The DOS code of a glyph oemGlyph gives; -1 when it has none.
int oemCodeOf(QChar glyph);
// The Windows-1252 code of a typed character; -1 when that set has none.
int windowsCodeOf(QChar c);

// ---- Keys --------------------------------------------------------------------------
struct KeyName {
    int code;
    const char *description;
    const char *name;
};
// The key table row of a virtual-key code, or null.
const KeyName *keyTableRow(int code);
// The rows of the mouse buttons (left, right, middle).
const KeyName *mouseRow(Qt::MouseButton button);
// The Windows virtual-key code of a Qt key event (its key and modifiers; a
// keypad key has KeypadModifier), as the key of a U.S. keyboard layout: a
// shifted symbol gives the code of the key that types it ("!" is the 1 key,
// 0x31). 0 for a key Windows has no code for.
int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// ---- The window's rules --------------------------------------------------------------
enum class AsciiMode { Ascii = 0, Virtual = 1 };
enum class CodeField { Hex, Decimal, Octal, Binary };

// The largest code of a mode, 254 for ASCII and 255 for virtual keys.
int maximumCode(AsciiMode mode);
// The maximum labels right of the fields.
QString maximumLabel(AsciiMode mode, CodeField field);

// The range guard: the message when the field's value is above the mode's
// maximum, naming the text typed where there is one ("... is 255: "300" is
// larger.").
std::optional<QString> rangeGuard(AsciiMode mode, CodeField field, long long value,
                                  const QString &typed = QString());

// The value of a field's text in its base; none when a character is no digit
// of it (a pasted letter is never read as a 0). Leading zeros are allowed; a
// number of more than 15 digits reads as the largest long long.
std::optional<long long> codeFieldValue(CodeField field, const QString &text);

inline const QString UndefinedForAscii = QStringLiteral("Undefined for ASCII");
inline const QString UndefinedInAscii = QStringLiteral("Undefined in ASCII");

// ---- The window's sheet ----------------------------------------------------------------
// The number fields by CodeField; the keyboard fields ASCIIEnter (virtual-key
// mode) and ASCIIEnterTer (ASCII mode), the key name VirEnter, the maximum
// labels, and the mode ASCIIGroup (index 0 ASCII, 1 virtual keys).
inline constexpr const char *CodeFieldNames[] = {"HexEnter", "DecEnter", "OctEnter", "BinEnter"};
AsciiMode asciiModeOf(const Sheet &s);
// Every field empty (Clear).
void asciiCleared(Sheet &s);
// A mode chosen: every field empty, the maximum labels of the mode.
void asciiModeChosen(Sheet &s);
// A number field edited (or Enter, or the field left): the other fields follow.
// A text with a character that is no digit of the base, or a value above the
// mode's maximum, leaves the field as typed and the others empty, and returns
// the message to show.
QString asciiNumberTyped(Sheet &s, CodeField source);
// A key pressed in the keyboard field of the mode: its virtual-key code and the
// character it types (null for none; `plain` when no Ctrl or Alt is held).
// Returns the range message of a character above the ASCII maximum.
QString asciiKeyPressed(Sheet &s, int code, QChar typed, bool plain);
// A key released in the virtual-key field (Tab, Print Screen and the keypad
// keys are reported on release).
void asciiKeyReleased(Sheet &s, int code);
// A mouse button released over a field (virtual-key mode only).
void asciiMouseReleased(Sheet &s, Qt::MouseButton button);

// Copy and Print, from the texts of ASCIIEnter, ASCIIEnterTer, HexEnter, DecEnter,
// OctEnter, BinEnter, VirEnter and the mode buttons ASCIIRadio / VirtualRadio.
Report asciiReport(const FieldTexts &t);

// The window's design table.
const design::Design &asciiDesign();

} // namespace velmar::tools
