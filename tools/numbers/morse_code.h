#pragma once
// The Morse code window's logic: the code table, text to code and code to text
// as the user types, the window's handlers on its sheet, and the report.

#include "core/field_sheet.h"
#include "core/report.h"

#include <QString>

namespace velmar::numbers {

// The table: 61 characters and their codes, A to Z and 0 to 9 first (positions
// 1 to 36, the International Morse Code), then a blank, punctuation and a few
// accented letters; five positions hold a second "?" (letters the window's
// character set cannot show).
inline constexpr int MorseTableSize = 61;
struct MorseEntry {
    char16_t character;
    const char *code;
};
const MorseEntry &morseEntry(int position);   // 1-based
// The first position of a character in the table, 0 when it has none.
int morsePosition(QChar c);
// The first of positions 1 to 59 whose code is `code`, 0 when none is.
int morsePositionOfCode(const QString &code);

// Text to code: the text upper-cased, characters without a code (and "=") left
// out; each character's code followed by a blank, a blank as one more blank.
struct MorseFromText {
    QString text;   // what the text box keeps: upper case, without the dropped characters
    QString code;
    int caret = 0;  // where the caret goes in `text`
};
MorseFromText textToMorse(const QString &text, int caret);

// Code to text: tokens of dots and dashes ended by a blank; a blank after a blank
// is a word gap; the bracket code gives "[" and "]" in turn. A token without a
// code stops with the message; any other character is taken out of the code box
// and stops the reading. The text box changes only when every character was read.
struct TextFromMorse {
    bool complete = false;
    QString text;         // when complete
    QString message;      // an unknown token's message
    int removeAt = -1;    // position in the code of a character to take out
};
TextFromMorse morseToText(const QString &code);
QString morseInvalidCodeMessage(const QString &token);

// The characters the text box takes (those with a code, in either case, but
// "="), and the code box (dots, dashes and blanks): UTF-8, as a design row
// takes them.
inline constexpr const char *MorseTextCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:?'-/\\[]\"@"
    "\u00C4\u00C0\u00C9\u00D6\u00DC\u00E4\u00E0\u00E9\u00F6\u00FC!";
inline constexpr const char *MorseCodeCharacters = ".- ";

// The window's key handlers on its sheet: the text box (MorseFrom) gives the
// code box (MorseTo) its code and is shown in upper case; the code box gives
// the text box its text. The code box's handler returns the message of a code
// without a character (empty when there is none).
void morseTextTyped(Sheet &s);
QString morseCodeTyped(Sheet &s);

// The report of the window (MorseFrom, MorseTo).
Report morseReport(const FieldTexts &t);

// The window's design table.
const design::Design &morseDesign();

} // namespace velmar::numbers
