#pragma once
// The Morse code window's logic: the code table, text to code and code to text
// as the user types, and the report.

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

// The report of the window (MorseFrom, MorseTo).
Report morseReport(const FieldTexts &t);

} // namespace velmar::numbers
