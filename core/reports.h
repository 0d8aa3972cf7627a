#pragma once
// Reports: how every window hands a result on.
//
// Copy: the report goes to the clipboard, then is appended to convert.txt in the
// working folder (WorkDir) as one entry:
//     " "                       (a line holding one space)
//     48 asterisks              (35 in the conversion table's copy)
//     " "
//     the report's lines
// Failures: "Error. Cannot open file convert.txt." when an existing file cannot be
// appended to, "Error. Cannot create file convert.txt." when it cannot be created
// (error box, nothing written).
//
// Print: the print dialog (printService()) offers printing to a file. With a file,
// the "Print to File" dialog opens in the folder remembered in section
// FileNameToPrintTo (PrnPath; FileType is the filter last used, 1 to 4). A ".txt"
// file (any case) receives the report as plain text ("Error. Cannot create .txt
// file." when it cannot be written); any other file receives the printer output.
// A cancelled file dialog prints into "Abortprn.prn" in that folder, which is
// deleted at once, so nothing is printed.
//
// The size check: convert.txt larger than 150000 bytes is offered for deletion
// while DeleteTxt is on.

#include "platform/print_service.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace velmar {

inline constexpr int ReportFrameAsterisks = 48;
inline constexpr int TableFrameAsterisks = 35;
inline constexpr qint64 ConvertTxtLimit = 150000;

inline const QString ConvertTxtName = QStringLiteral("convert.txt");
inline const QString CannotOpenConvertTxt = QStringLiteral("Error. Cannot open file convert.txt.");
inline const QString CannotCreateConvertTxt = QStringLiteral("Error. Cannot create file convert.txt.");
inline const QString CannotCreateTxtFile = QStringLiteral("Error. Cannot create .txt file.");
inline const QString AbortPrintFileName = QStringLiteral("Abortprn.prn");

// WorkDir + "convert.txt".
QString convertTxtPath();

// The text of one convert.txt entry: the three frame lines and the report lines,
// each ended by a line break.
QString reportEntryText(const QStringList &lines, int asterisks = ReportFrameAsterisks);

// Appends one entry to convert.txt (created when absent). Shows the error box and
// returns false when the file cannot be opened or created.
bool appendToConvertTxt(QWidget *parent, const QStringList &lines, int asterisks = ReportFrameAsterisks);

// The Copy command: `lines` joined by line breaks on the clipboard, then appended
// to convert.txt. False when the file could not be written (the clipboard holds
// the report all the same).
bool copyReport(QWidget *parent, const QStringList &lines, int asterisks = ReportFrameAsterisks);
// The same with a clipboard text of the window's own (e.g. with the "Chemical"
// font's codes mapped to Unicode sub- and superscripts).
bool copyReport(QWidget *parent, const QString &clipboardText, const QStringList &lines,
                int asterisks = ReportFrameAsterisks);

// The report font of printed reports: Arial (Liberation Sans) at 10 points.
QFont reportFont();

// The Print command for a report of text lines (font at 10 points, black).
void printReport(QWidget *parent, const QStringList &lines, const QFont &font = reportFont());
// The Print command for any job (a picture, or text with a font of its own).
// A ".txt" target receives `job.lines` as plain text.
void printReport(QWidget *parent, const PrintJob &job);

// Size of a file in bytes, -1 when there is no such file.
qint64 queryFileSize(const QString &path);

// True when DeleteTxt is on and convert.txt is larger than 150000 bytes.
bool convertTxtNeedsQuestion();
// The size check: when convertTxtNeedsQuestion(), asks "The size of your
// convert.txt file is becoming excessive. ..." (Yes/No, warning) and deletes the
// file on Yes. Returns true when it asked.
bool checkConvertTxtSize(QWidget *parent);

} // namespace velmar
