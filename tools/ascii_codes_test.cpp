#include "tools/ascii_codes.h"

#include "tools/ascii_tables.h"

#include <gtest/gtest.h>

namespace velmar::tools {
namespace {

std::string asciiStd(const QString &q)
{
    return q.toStdString();
}

TEST(AsciiCodes, CodesInFourBasesAgreeWithPrintfAndBc)
{
    // printf '%X %o' and bc obase=2.
    struct Case {
        long long code;
        const char *hex, *octal, *binary;
    };
    const Case cases[] = {
        {0, "0", "0", "0"},         {1, "1", "1", "1"},         {9, "9", "11", "1001"},
        {27, "1B", "33", "11011"},  {32, "20", "40", "100000"}, {44, "2C", "54", "101100"},
        {65, "41", "101", "1000001"}, {112, "70", "160", "1110000"}, {254, "FE", "376", "11111110"},
        {255, "FF", "377", "11111111"}, {256, "100", "400", "100000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(asciiStd(CodeToHex(c.code)), c.hex);
        EXPECT_EQ(asciiStd(CodeToOctal(c.code)), c.octal);
        EXPECT_EQ(asciiStd(CodeToBinary(c.code)), c.binary);
        EXPECT_EQ(HexToCode(QString::fromLatin1(c.hex)), c.code);
        EXPECT_EQ(HexToCode(QString::fromLatin1(c.hex).toLower()), c.code);
        EXPECT_EQ(OctalToCode(QString::fromLatin1(c.octal)), c.code);
        EXPECT_EQ(BinaryToCode(QString::fromLatin1(c.binary)), c.code);
        EXPECT_EQ(DecimalToCode(QString::number(c.code)), c.code);
    }
    EXPECT_EQ(asciiStd(CodeToHex(-26)), "-1A");
    // A character that is no digit counts 0 but keeps its place.
    EXPECT_EQ(HexToCode(QStringLiteral("1G")), 16);
    EXPECT_EQ(OctalToCode(QStringLiteral("19")), 8);
    EXPECT_EQ(BinaryToCode(QStringLiteral("1x1")), 5);
    EXPECT_FALSE(DecimalToCode(QStringLiteral("12a")));
    EXPECT_FALSE(DecimalToCode(QString()));
    EXPECT_FALSE(DecimalToCode(QStringLiteral("-1")));
}

TEST(AsciiCodes, DosCharacterSetAgreesWithTheUnicodeMapping)
{
    // iconv -f CP437 -t UTF-32BE (the Unicode Consortium's CP437 mapping).
    struct Case {
        int code;
        char16_t unicode;
    };
    const Case fromIconv[] = {
        {0x41, 0x0041}, {0x80, 0x00C7}, {0x9B, 0x00A2}, {0x9E, 0x20A7}, {0xA9, 0x2310}, {0xB0, 0x2591},
        {0xC5, 0x253C}, {0xE1, 0x00DF}, {0xE3, 0x03C0}, {0xEC, 0x221E}, {0xF9, 0x2219}, {0xFB, 0x221A},
        {0xFE, 0x25A0}, {0xFF, 0x00A0},
    };
    for (const Case &c : fromIconv) {
        EXPECT_EQ(oemGlyph(c.code), QString(QChar(c.unicode))) << std::hex << c.code;
        EXPECT_EQ(oemCodeOf(QChar(c.unicode)), c.code) << std::hex << c.code;
    }
    // The IBM PC's graphic symbols in place of the control codes.
    const Case graphics[] = {{0x01, 0x263A}, {0x03, 0x2665}, {0x0D, 0x266A}, {0x1B, 0x2190}, {0x1F, 0x25BC},
                             {0x7F, 0x2302}};
    for (const Case &c : graphics)
        EXPECT_EQ(oemGlyph(c.code), QString(QChar(c.unicode))) << std::hex << c.code;
    EXPECT_EQ(oemGlyph(0), QString());
    EXPECT_EQ(oemGlyph(256), QString());
    // Every glyph is one code only, so the code of a shown glyph is unique.
    for (int code = 1; code < 256; ++code)
        EXPECT_EQ(oemCodeOf(oemGlyph(code).at(0)), code) << code;

    EXPECT_EQ(CodeToChars(65), QStringLiteral("A"));
    EXPECT_EQ(CodeToChars(0x80), QString(QChar(0x20AC)));   // the euro sign of Windows-1252
    EXPECT_EQ(CodeToChars(0), QString());
    EXPECT_EQ(windowsCodeOf(QChar(0x00E9)), 0xE9);
    EXPECT_EQ(windowsCodeOf(QChar(0x20AC)), 0x80);
    EXPECT_EQ(windowsCodeOf(QChar(0x03C0)), -1);
}

TEST(AsciiCodes, KeyTableAndMouseButtons)
{
    EXPECT_EQ(keyTable().size(), 73u);   // 26 named keys, 15 keypad keys, 24 function keys, 2 locks, 6 sided keys
    struct Case {
        int code;
        const char *description, *name;
    };
    const Case cases[] = {
        {3, "Ctrl - Break", "VK_CANCEL"},  {13, "Enter (return)", "VK_RETURN"}, {32, "Space", "VK_SPACE"},
        {44, "Print Screen", "VK_SNAPSHOT"}, {46, " Delete", "VK_DELETE"},     {96, "Numeric Keypad 0", "VK_NUMPAD0"},
        {105, "Numeric Keypad 9", "VK_NUMPAD9"}, {110, "Numeric Keypad Decimal", "VK_DECIMAL"},
        {112, "F1", "VK_F1"},               {135, "F24", "VK_F24"},           {165, "Right Alt", "VK_RMENU"},
    };
    for (const Case &c : cases) {
        const KeyName *row = keyTableRow(c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_STREQ(row->description, c.description);
        EXPECT_STREQ(row->name, c.name);
    }
    for (int none : {0, 1, 65, 108, 136, 166, 255})
        EXPECT_EQ(keyTableRow(none), nullptr) << none;
    EXPECT_STREQ(mouseRow(Qt::LeftButton)->name, "VK_LBUTTON");
    EXPECT_EQ(mouseRow(Qt::MiddleButton)->code, 4);
    EXPECT_STREQ(mouseRow(Qt::RightButton)->description, "Right Mouse");
}

TEST(AsciiCodes, QtKeysGiveTheDocumentedVirtualKeyCodes)
{
    // Values of the virtual-key code list Microsoft documents for Windows.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    const Case cases[] = {
        {Qt::Key_A, none, 0x41},          {Qt::Key_Z, none, 0x5A},          {Qt::Key_0, none, 0x30},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0x31}, {Qt::Key_ParenRight, Qt::ShiftModifier, 0x30},
        {Qt::Key_0, keypad, 0x60},        {Qt::Key_9, keypad, 0x69},        {Qt::Key_Asterisk, keypad, 0x6A},
        {Qt::Key_Plus, keypad, 0x6B},     {Qt::Key_Minus, keypad, 0x6D},    {Qt::Key_Period, keypad, 0x6E},
        {Qt::Key_Slash, keypad, 0x6F},    {Qt::Key_Enter, keypad, 0x0D},    {Qt::Key_F1, none, 0x70},
        {Qt::Key_F12, none, 0x7B},        {Qt::Key_F24, none, 0x87},        {Qt::Key_Backspace, none, 0x08},
        {Qt::Key_Tab, none, 0x09},        {Qt::Key_Return, none, 0x0D},     {Qt::Key_Shift, none, 0x10},
        {Qt::Key_Control, none, 0x11},    {Qt::Key_Alt, none, 0x12},        {Qt::Key_Pause, none, 0x13},
        {Qt::Key_CapsLock, none, 0x14},   {Qt::Key_Escape, none, 0x1B},     {Qt::Key_Space, none, 0x20},
        {Qt::Key_PageUp, none, 0x21},     {Qt::Key_PageDown, none, 0x22},   {Qt::Key_End, none, 0x23},
        {Qt::Key_Home, none, 0x24},       {Qt::Key_Left, none, 0x25},       {Qt::Key_Up, none, 0x26},
        {Qt::Key_Right, none, 0x27},      {Qt::Key_Down, none, 0x28},       {Qt::Key_Print, none, 0x2C},
        {Qt::Key_Insert, none, 0x2D},     {Qt::Key_Delete, none, 0x2E},     {Qt::Key_Super_L, none, 0x5B},
        {Qt::Key_Super_R, none, 0x5C},    {Qt::Key_Menu, none, 0x5D},       {Qt::Key_NumLock, none, 0x90},
        {Qt::Key_ScrollLock, none, 0x91}, {Qt::Key_Semicolon, none, 0xBA},  {Qt::Key_Equal, none, 0xBB},
        {Qt::Key_Comma, none, 0xBC},      {Qt::Key_Minus, none, 0xBD},      {Qt::Key_Period, none, 0xBE},
        {Qt::Key_Slash, none, 0xBF},      {Qt::Key_QuoteLeft, none, 0xC0},  {Qt::Key_BracketLeft, none, 0xDB},
        {Qt::Key_Backslash, none, 0xDC},  {Qt::Key_BracketRight, none, 0xDD}, {Qt::Key_Apostrophe, none, 0xDE},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, 0xDE}, {Qt::Key_unknown, none, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(virtualKeyOf(c.key, c.modifiers), c.code) << std::hex << c.key;
}

TEST(AsciiCodes, RangeGuardOfEachModeAndField)
{
    using F = CodeField;
    struct Case {
        AsciiMode mode;
        F field;
        long long value;
        const char *message;   // null: accepted
    };
    const Case cases[] = {
        {AsciiMode::Virtual, F::Decimal, 255, nullptr},
        {AsciiMode::Virtual, F::Decimal, 300, "The maximum decimal value for a virtual key code is 255"},
        {AsciiMode::Virtual, F::Hex, 256, "The maximum hexadecimal value for a virtual key code is FF"},
        {AsciiMode::Virtual, F::Octal, 256, "The maximum octal value is 377"},
        {AsciiMode::Virtual, F::Binary, 256, "The maximum binary value is 11111111"},
        {AsciiMode::Ascii, F::Decimal, 254, nullptr},
        {AsciiMode::Ascii, F::Decimal, 255, "The maximum decimal value for ASCII is 254"},
        {AsciiMode::Ascii, F::Hex, 255, "The maximum hexadecimal value for ASCII is FE"},
        {AsciiMode::Ascii, F::Octal, 255, "The maximum octal value is 376"},
        {AsciiMode::Ascii, F::Binary, 255, "The maximum binary value is 11111110"},
    };
    for (const Case &c : cases) {
        const auto refusal = rangeGuard(c.mode, c.field, c.value);
        ASSERT_EQ(refusal.has_value(), c.message != nullptr) << c.value;
        if (refusal) {
            EXPECT_EQ(asciiStd(*refusal), c.message);
        }
    }
}

TEST(AsciiCodes, ReportOfEachMode)
{
    FieldTexts t = {{"ASCIIRadio", "0"}, {"VirtualRadio", "1"}, {"ASCIIEnter", "Space"}, {"ASCIIEnterTer", ""},
                    {"HexEnter", "20"},  {"DecEnter", "32"},    {"OctEnter", "40"},       {"BinEnter", "100000"},
                    {"VirEnter", "VK_SPACE"}};
    const QStringList values = {" Hexadecimal: 20", " Decimal: 32", " Octal: 40", " Binary: 100000"};
    Report r = asciiReport(t);
    EXPECT_EQ(r.clipboardLines(), (QStringList{" -------- VIRTUAL KEY CODE CONVERSION --------", " Keyboard Input: Space"}
                                   + values + QStringList{" VirtuaL Key Code: VK_SPACE"}));
    const QStringList file = QStringList{" --- VIRTUAL KEY CODE CONVERSION ---", " Keyboard Input: Space"} + values
                             + QStringList{" Virtual Key Code: VK_SPACE"};
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{" ", QString(48, QLatin1Char('*')), " "} + file));
    EXPECT_EQ(r.printerLines(), file);

    t.set(QStringLiteral("ASCIIRadio"), QStringLiteral("1"));
    t.set(QStringLiteral("VirtualRadio"), QStringLiteral("0"));
    t.set(QStringLiteral("ASCIIEnterTer"), QStringLiteral(" "));
    t.set(QStringLiteral("VirEnter"), UndefinedForAscii);
    r = asciiReport(t);
    EXPECT_EQ(asciiStd(r.clipboardLines().at(0)), " -------- ASCII CONVERSION --------");
    EXPECT_EQ(asciiStd(r.clipboardLines().at(1)), " Keyboard Input:  ");
    EXPECT_EQ(asciiStd(r.fileLines().at(0)), " --- ASCII CONVERSION ---");
    EXPECT_EQ(asciiStd(r.fileLines().back()), " Virtual Key Code: Undefined for ASCII");
}

// The handlers on the window's own sheet: a number typed in one field writes
// the others, the keyboard fields and the key's name, and never rewrites the
// field typed in; a value above the mode's maximum, or a pasted character that
// is no digit of the base, converts nothing and says why.
TEST(AsciiCodes, HandlersOnTheWindowsSheet)
{
    Sheet s = designSheet(asciiDesign());
    auto text = [&s](const char *name) { return asciiStd(s.text(QString::fromLatin1(name))); };
    auto typed = [&s](const char *name, const char *value) {
        s.typing(QString());
        s.setText(QString::fromLatin1(name), QString::fromLatin1(value));
        s.typing(QString::fromLatin1(name));
    };
    asciiModeChosen(s);   // virtual keys, as the window opens
    EXPECT_EQ(text("Label8"), "255");
    EXPECT_EQ(text("Label11"), "11111111");

    typed("HexEnter", "1b");
    EXPECT_TRUE(asciiNumberTyped(s, CodeField::Hex).isEmpty());
    EXPECT_EQ(text("HexEnter"), "1b");
    EXPECT_EQ(text("DecEnter"), "27");
    EXPECT_EQ(text("OctEnter"), "33");
    EXPECT_EQ(text("BinEnter"), "11011");
    EXPECT_EQ(text("ASCIIEnter"), "Esc");
    EXPECT_EQ(text("VirEnter"), "VK_ESCAPE");

    typed("HexEnter", "100");
    EXPECT_EQ(asciiStd(asciiNumberTyped(s, CodeField::Hex)),
              "The maximum hexadecimal value for a virtual key code is FF: \"100\" is larger.");
    EXPECT_EQ(text("HexEnter"), "100");
    EXPECT_EQ(text("DecEnter"), "");
    EXPECT_EQ(text("VirEnter"), "");
    // However many digits, the value is judged, never a part of the text;
    // leading zeros count nothing.
    typed("DecEnter", std::string(40, '9').c_str());
    EXPECT_EQ(asciiStd(asciiNumberTyped(s, CodeField::Decimal)),
              "The maximum decimal value for a virtual key code is 255: \"" + std::string(40, '9') + "\" is larger.");
    EXPECT_EQ(text("HexEnter"), "");
    typed("BinEnter", "0000011011");
    EXPECT_TRUE(asciiNumberTyped(s, CodeField::Binary).isEmpty());
    EXPECT_EQ(text("DecEnter"), "27");
    typed("BinEnter", "12");
    EXPECT_EQ(asciiStd(asciiNumberTyped(s, CodeField::Binary)), "'12' is not a valid integer value");
    EXPECT_EQ(text("DecEnter"), "");

    // ASCII mode: the character of code 255 is above its maximum, 254 stands.
    s.typing(QString());
    s.setIndex(QStringLiteral("ASCIIGroup"), 0);
    asciiModeChosen(s);
    EXPECT_EQ(text("Label8"), "254");
    EXPECT_EQ(text("BinEnter"), "");
    EXPECT_EQ(asciiStd(asciiKeyPressed(s, 0, QChar(char16_t(0xFF)), true)), "The maximum decimal value for ASCII is 254");
    EXPECT_EQ(text("DecEnter"), "254");
    EXPECT_EQ(text("HexEnter"), "FE");
    EXPECT_EQ(text("VirEnter"), "Undefined for ASCII");
    // Mouse buttons are reported in virtual-key mode only.
    asciiMouseReleased(s, Qt::LeftButton);
    EXPECT_EQ(text("DecEnter"), "254");
}

} // namespace
} // namespace velmar::tools
