#pragma once
// The report of a calculator window: the lines its Copy and Print hand on, and
// the plain texts built from them. No widgets here; calculator_frame.h moves
// the lines to the clipboard, convert.txt, the printer and text files.
//
// A report has four line sets, because the places it goes to differ a little
// (mostly in the title line):
//   clipboardLines  Copy, to the clipboard
//   fileLines       Copy, appended to convert.txt after the lead-in lines
//   printLines      Print, to the printer (or a print file of any type but .txt)
//   textFileLines   Print, into a new ".txt" print file
// A set left empty is taken from another: fileLines and printLines from the
// clipboard lines, textFileLines from the print lines. A blank report line holds
// one space.

#include <QString>
#include <QStringList>

namespace velmar {

// The lines written to convert.txt before a report's file lines.
enum class LeadIn {
    Standard,        // " ", 48 asterisks, " "
    ThreeSpaces,     // "   ", 48 asterisks, " "
    TwoThreeSpaces,  // "   ", "   ", 48 asterisks, " "
    None,            // nothing: the file lines start at once
};

QStringList leadInLines(LeadIn leadIn);

struct CalculatorReport {
    QStringList clipboardLines;
    QStringList fileLines;
    QStringList printLines;
    QStringList textFileLines;
    LeadIn leadIn = LeadIn::Standard;

    // The four sets with the fallbacks applied.
    QStringList clipboard() const { return clipboardLines; }
    QStringList file() const { return fileLines.isEmpty() ? clipboardLines : fileLines; }
    QStringList printer() const { return printLines.isEmpty() ? clipboardLines : printLines; }
    QStringList textFile() const { return textFileLines.isEmpty() ? printer() : textFileLines; }
    // Lead-in and file lines: the lines one Copy appends to convert.txt.
    QStringList convertTxtEntry() const { return leadInLines(leadIn) + file(); }
};

// Lines as one text, each line followed by a line break.
QString joinReportLines(const QStringList &lines);

// Texts in the "Chemical" font hold, at some Windows-1252 code points, glyphs of
// subscript and superscript signs: 0xE7..0xEF subscript 1..9, 0xF0 subscript 0,
// 0xF2 superscript 2, 0xF3 superscript 3, 0xF6 superscript 6, 0xB2 superscript
// minus; 0x95 (the hydrate dot) draws as the bullet it already is. This gives the
// plain-text twin of such a text, those code points turned into the Unicode
// sub- and superscript characters.
QString chemicalToUnicode(const QString &chemicalText);

// Rich text (HTML) of report lines in the font `fontFamily` at 10 points, for a
// clipboard that keeps the glyphs of that font.
QString reportLinesToHtml(const QStringList &lines, const QString &fontFamily);

} // namespace velmar
