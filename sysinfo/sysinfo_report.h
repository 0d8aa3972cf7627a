#pragma once
// The reports of the system-information window: the XML report of every probe
// (Report), the text report made from it, and the plain-text system overview
// (BuildOverview).
//
// Every value is written escaped into the XML, and the declared encoding is the
// one the file is written in (UTF-8). The text report shows every value exactly
// as the probe read it: its rewriting rules apply to the markup only.

#include "sysinfo/system_info.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmar::sysinfo {

// One line of the XML report, with its values kept apart from its markup.
struct ReportLine {
    enum Kind { Declaration, ClassesOpen, ClassesClose, ElementOpen, ElementClose, SectionOpen, SectionClose, Data, Blank };
    Kind kind = Data;
    // The line's markup with each value replaced by a placeholder character
    // (U+E000 + the value's index).
    QString markup;
    QStringList values;
};

// The report as structured lines (Report).
QList<ReportLine> buildReport(const SystemInfo &info);
// Its XML text lines.
QStringList reportXmlLines(const QList<ReportLine> &report);
// The text report's lines (the text rules of the "Print to .txt" command).
QStringList reportTextLines(QList<ReportLine> report);

// XML text escaping: & " ' > < escaped, CR and LF removed, other control
// characters (and characters XML cannot hold) become "_".
QString xmlEscape(const QString &value);

// The plain-text system overview (BuildOverview).
QStringList buildOverview(const SystemInfo &info);

// The save dialog's proposed names: the computer's name in upper case followed by
// "_SystemInfo.xml" / "_SystemInfo.txt".
QString proposedReportName(const SystemInfo &info, bool xml);
// Completes the extension of a name chosen in the save dialog (filter index 1:
// XML, 2: text).
QString completeReportFileName(const QString &fileName, int filterIndex);

} // namespace velmar::sysinfo
