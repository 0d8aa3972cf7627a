#include "core/calculator_frame_report.h"

namespace velmar {

namespace {

const QString Asterisks(48, QLatin1Char('*'));
const QString OneSpace = QStringLiteral(" ");
const QString ThreeSpaces = QStringLiteral("   ");

} // namespace

QStringList leadInLines(LeadIn leadIn)
{
    switch (leadIn) {
    case LeadIn::Standard:
        return {OneSpace, Asterisks, OneSpace};
    case LeadIn::ThreeSpaces:
        return {ThreeSpaces, Asterisks, OneSpace};
    case LeadIn::TwoThreeSpaces:
        return {ThreeSpaces, ThreeSpaces, Asterisks, OneSpace};
    case LeadIn::None:
        break;
    }
    return {};
}

QString joinReportLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

QString chemicalToUnicode(const QString &chemicalText)
{
    QString text;
    text.reserve(chemicalText.size());
    for (const QChar c : chemicalText) {
        const char16_t u = c.unicode();
        if (u >= 0xE7 && u <= 0xEF)
            text += QChar(char16_t(0x2081 + (u - 0xE7)));   // subscript 1..9
        else if (u == 0xF0)
            text += QChar(char16_t(0x2080));                 // subscript 0
        else if (u == 0xF2)
            text += QChar(char16_t(0x00B2));                 // superscript 2
        else if (u == 0xF3)
            text += QChar(char16_t(0x00B3));                 // superscript 3
        else if (u == 0xF6)
            text += QChar(char16_t(0x2076));                 // superscript 6
        else if (u == 0xB2)
            text += QChar(char16_t(0x207B));                 // superscript minus
        else
            text += c;
    }
    return text;
}

QString reportLinesToHtml(const QStringList &lines, const QString &fontFamily)
{
    QString html = QStringLiteral("<div style=\"font-family:'%1'; font-size:10pt; white-space:pre\">")
                       .arg(fontFamily.toHtmlEscaped());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            html += QStringLiteral("<br>");
        html += lines.at(i).toHtmlEscaped();
    }
    html += QStringLiteral("</div>");
    return html;
}

} // namespace velmar
