#pragma once
// The report of a window: the lines its Copy and Print hand on. Plain data (no
// widgets), so the logic of a window builds it and its tests check it;
// reports.h moves it to the clipboard, convert.txt, the printer and text files.
//
// A report has four line sets, because the places it goes to differ a little
// (mostly in the title line):
//   clipboard  Copy, to the clipboard
//   file       Copy, appended to convert.txt after the lead-in lines
//   printer    Print, to the printer (or a print file of any type but .txt)
//   textFile   Print, into a ".txt" print file
// A set left empty is taken from another: file and printer from the clipboard
// lines, textFile from the printer lines. A blank report line holds one space.
//
// Report functions of a calculator take the texts its fields show, by component
// name:
//   Report bloodSugarReport(const FieldTexts &t)
//   {
//       ... QStringLiteral(" Milligrams per deciliter, mg/dL: ") + t["USBSEnter"] ...
//   }
// and their tests give the texts the same way:
//   bloodSugarReport({{"USBSEnter", "90"}, {"EUBSEnter", "5.00000"}})

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace velmar {

// The lines written to convert.txt before a report's file lines.
enum class LeadIn {
    Standard,        // " ", 48 asterisks, " "
    ThreeSpaces,     // "   ", 48 asterisks, " "
    TwoThreeSpaces,  // "   ", "   ", 48 asterisks, " "
    Table,           // " ", 35 asterisks, " " (the conversion table)
    None,            // nothing: the file lines start at once
};

QStringList leadInLines(LeadIn leadIn);

// How the clipboard text ends.
enum class ClipboardEnd {
    EveryLine,     // each line followed by a line break (the calculator windows)
    BetweenLines,  // line breaks between the lines only
};

struct Report {
    QStringList clipboard;
    QStringList file;
    QStringList printer;
    QStringList textFile;
    LeadIn leadIn = LeadIn::Standard;
    ClipboardEnd clipboardEnd = ClipboardEnd::EveryLine;

    // The four sets with the fallbacks applied.
    QStringList clipboardLines() const { return clipboard; }
    QStringList fileLines() const { return file.isEmpty() ? clipboard : file; }
    QStringList printerLines() const { return printer.isEmpty() ? clipboard : printer; }
    QStringList textFileLines() const { return textFile.isEmpty() ? printerLines() : textFile; }
    // The clipboard text.
    QString clipboardText() const;
    // Lead-in and file lines: the lines one Copy appends to convert.txt.
    QStringList convertTxtEntry() const { return leadInLines(leadIn) + fileLines(); }
};

// The texts a window's controls show, by component name (objectName). Reading a
// name that is not there is a fault of the program: it stops with a message
// naming it, so a misspelt name cannot quietly report an empty text.
class FieldTexts {
public:
    FieldTexts() = default;
    FieldTexts(std::initializer_list<std::pair<const char *, QString>> texts);

    void set(const QString &name, const QString &text) { m_texts.insert(name, text); }
    bool contains(const QString &name) const { return m_texts.contains(name); }
    QString operator[](const char *name) const { return at(QString::fromLatin1(name)); }
    QString operator[](const QString &name) const { return at(name); }
    QStringList names() const { return m_texts.keys(); }

private:
    QString at(const QString &name) const;
    QHash<QString, QString> m_texts;
};

// Lines as one text, each line followed by a line break.
QString joinReportLines(const QStringList &lines);

// The report form of a field's shown text: the general number format (at most
// 15 significant digits, no trailing zeros, exponent form below 0.00001, the
// user's decimal separator), read with the user's separator or ".". An empty
// text (an empty field) stays empty, and a text that is no number is given as
// it stands.
QString reportNumber(const QString &shownText);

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
