#include "tools/numbers/morse_code.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::numbers;

namespace {

// A to Z and 0 to 9 as the International Morse Code (ITU-R M.1677-1) gives them,
// here as printed by the BSD games' morse program (morse -s), an independent
// source.
const char *const Itu =
    ".- -... -.-. -.. . ..-. --. .... .. .--- -.- .-.. -- -. --- .--. --.- .-. ... - ..- ...- .-- -..- -.-- --.. "
    "----- .---- ..--- ...-- ....- ..... -.... --... ---.. ----.";

TEST(MorseCode, TableOfLettersAndDigits)
{
    const QStringList codes = QString::fromLatin1(Itu).split(' ');
    ASSERT_EQ(codes.size(), 36);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(QChar(morseEntry(i + 1).character), alphabet.at(i));
        EXPECT_EQ(QString::fromLatin1(morseEntry(i + 1).code), codes.at(i)) << alphabet.at(i).toLatin1();
        EXPECT_EQ(morsePositionOfCode(codes.at(i)), i + 1) << "every letter and digit code is its own";
    }
    // Punctuation the BSD program also knows.
    struct Case {
        char c;
        const char *code;
    };
    for (const Case &c : {Case{'.', ".-.-.-"}, Case{',', "--..--"}, Case{':', "---..."}, Case{'?', "..--.."},
                          Case{'\'', ".----."}, Case{'-', "-....-"}, Case{'/', "-..-."}, Case{'"', ".-..-."}})
        EXPECT_EQ(QString::fromLatin1(morseEntry(morsePosition(QChar(c.c))).code), QString::fromLatin1(c.code));
}

TEST(MorseCode, RestOfTheTable)
{
    struct Row {
        int position;
        char16_t character;
        const char *code;
    };
    const Row rows[] = {
        {37, u' ', " "},       {38, u'.', ".-.-.-"},  {41, u'?', "..--.."},  {45, u'\\', "-..-."},
        {46, u'[', "-.--.-"},  {47, u']', "-.--.-"},  {49, u'@', ".--.-."},  {50, u'\u00C4', ".-.-"},
        {51, u'\u00C0', ".--.-"}, {52, u'?', "-.-.."}, {53, u'\u00C9', "..-.."}, {57, u'\u00D6', "---."},
        {58, u'?', "...-."},   {59, u'\u00DC', "..--"}, {60, u'!', "..--."},  {61, u'=', "-...-"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(morseEntry(r.position).character, r.character) << r.position;
        EXPECT_EQ(QString::fromLatin1(morseEntry(r.position).code), QString::fromLatin1(r.code)) << r.position;
    }
    EXPECT_EQ(morsePosition(QChar(u'?')), 41) << "the first ? wins";
    EXPECT_EQ(morsePosition(QChar(u'#')), 0);
    EXPECT_EQ(morsePositionOfCode(QStringLiteral("..--.")), 0) << "! does not read back";
    EXPECT_EQ(morsePositionOfCode(QStringLiteral("-...-")), 0) << "= does not read back";
    EXPECT_EQ(morsePositionOfCode(QStringLiteral("-..-.")), 44) << "/ and \\ share a code";
}

TEST(MorseCode, TextToCode)
{
    struct Case {
        const char *typed;
        const char *text;
        const char *code;
    };
    const Case cases[] = {
        {"sos", "SOS", "... --- ... "},
        {"A B", "A B", ".-  -... "},
        {"a=b#", "AB", ".- -... "},
        {"[x]", "[X]", "-.--.- -..- -.--.- "},
        {"1/2?", "1/2?", ".---- -..-. ..--- ..--.. "},
        {"hi!\n", "HI!", ".... .. ..--. "},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        const MorseFromText r = textToMorse(QString::fromUtf8(c.typed), 0);
        EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(r.code, QString::fromUtf8(c.code)) << c.typed;
    }
    const MorseFromText accented = textToMorse(QStringLiteral("\u00e4\u00f6\u00fc\u00e9\u00e0"), 5);
    EXPECT_EQ(accented.text, QStringLiteral("\u00c4\u00d6\u00dc\u00c9\u00c0"));
    EXPECT_EQ(accented.code, QStringLiteral(".-.- ---. ..-- ..-.. .--.- "));
    // The caret stays after what was typed, less the characters taken out.
    EXPECT_EQ(textToMorse(QStringLiteral("a#b="), 4).caret, 2);
    EXPECT_EQ(textToMorse(QStringLiteral("a#b="), 2).caret, 1);
}

TEST(MorseCode, CodeToText)
{
    struct Case {
        const char *code;
        const char *text;
    };
    const Case cases[] = {
        {"... --- ... ", "SOS"},
        {"... ---", "S"},   // the last token waits for its blank
        {".-  -... ", "A B"},
        {"-.--.- -..- -.--.- ", "[X]"},
        {"-.--.- -.--.- -.--.- ", "[]["},
        {"-..-. ", "/"},
        {"-.-.. --.-. ", "??"},
        {" .- ", " A"},
        {"   .- ", "  A"},
        {"", ""},
    };
    for (const Case &c : cases) {
        const TextFromMorse r = morseToText(QString::fromLatin1(c.code));
        ASSERT_TRUE(r.complete) << c.code;
        EXPECT_EQ(r.text, QString::fromLatin1(c.text)) << c.code;
    }
    // Every letter and digit goes there and back.
    const QString all = QStringLiteral("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789");
    EXPECT_EQ(morseToText(textToMorse(all, 0).code).text, all);
}

TEST(MorseCode, CodeErrors)
{
    const TextFromMorse unknown = morseToText(QStringLiteral("... ....... "));
    EXPECT_FALSE(unknown.complete);
    EXPECT_EQ(unknown.message,
              QStringLiteral("The ....... sequence you entered is not valid code!  Please correct..."));
    EXPECT_FALSE(morseToText(QStringLiteral("..--. ")).complete) << "! has no way back";

    const TextFromMorse letter = morseToText(QStringLiteral("... x"));
    EXPECT_FALSE(letter.complete);
    EXPECT_EQ(letter.removeAt, 4);
    EXPECT_TRUE(letter.message.isEmpty());
}

TEST(MorseCode, Report)
{
    const Report r = morseReport({{"MorseFrom", "SOS"}, {"MorseTo", "... --- ... "}});
    EXPECT_EQ(r.clipboardLines(),
              (QStringList{" TEXT TO/FROM MORSE CODE", "SOS", "  ", " MORSE CODE TO/FROM TEXT", "... --- ... "}));
    EXPECT_EQ(r.convertTxtEntry(),
              (QStringList{" TEXT TO/FROM MORSE CODE", "SOS", " ", " MORSE CODE TO/FROM TEXT", "... --- ... "}))
        << "no frame lines";
    EXPECT_EQ(r.printerLines(), (QStringList{"TEXT TO/FROM MORSE CODE", "SOS", " ", " ", " MORSE CODE TO/FROM TEXT ",
                                             "... --- ... "}));
    EXPECT_EQ(morseReport({{"MorseFrom", "A\nB"}, {"MorseTo", ""}}).clipboardLines(),
              (QStringList{" TEXT TO/FROM MORSE CODE", "A", "B", "  ", " MORSE CODE TO/FROM TEXT"}));
}

// The handlers on the window's own sheet: the text box is shown in capitals
// with its code beside it; the code box gives the text box its text, waits for
// the blank that ends a code, and tells a code without a character.
TEST(MorseCode, HandlersOnTheWindowsSheet)
{
    Sheet s = designSheet(morseDesign());
    auto typed = [&s](const char *name, const char *value) {
        s.typing(QString());
        s.setText(QString::fromLatin1(name), QString::fromLatin1(value));
        s.typing(QString::fromLatin1(name));
    };
    typed("MorseFrom", "sos");
    morseTextTyped(s);
    EXPECT_EQ(s.text(QStringLiteral("MorseFrom")), "SOS");
    EXPECT_EQ(s.text(QStringLiteral("MorseTo")), "... --- ... ");

    typed("MorseTo", ".- -...");
    EXPECT_TRUE(morseCodeTyped(s).isEmpty());
    EXPECT_EQ(s.text(QStringLiteral("MorseFrom")), "A");
    typed("MorseTo", ".- ....... ");
    EXPECT_EQ(morseCodeTyped(s), morseInvalidCodeMessage(QStringLiteral(".......")));
    EXPECT_EQ(s.text(QStringLiteral("MorseFrom")), "A");
    // A pasted letter is taken out of the code box.
    typed("MorseTo", ".-x");
    EXPECT_TRUE(morseCodeTyped(s).isEmpty());
    EXPECT_EQ(s.text(QStringLiteral("MorseTo")), ".-");
}

} // namespace
