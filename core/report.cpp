#include "core/report.h"

#include "core/field_sheet.h"
#include "platform/number_format.h"

#include <QtGlobal>

namespace velmar {

namespace {

const QString OneSpace = QStringLiteral(" ");
const QString ThreeSpaces = QStringLiteral("   ");

QString asterisks(int count)
{
    return QString(count, QLatin1Char('*'));
}

} // namespace

QStringList leadInLines(LeadIn leadIn)
{
    switch (leadIn) {
    case LeadIn::Standard:
        return {OneSpace, asterisks(48), OneSpace};
    case LeadIn::ThreeSpaces:
        return {ThreeSpaces, asterisks(48), OneSpace};
    case LeadIn::TwoThreeSpaces:
        return {ThreeSpaces, ThreeSpaces, asterisks(48), OneSpace};
    case LeadIn::Table:
        return {OneSpace, asterisks(35), OneSpace};
    case LeadIn::None:
        break;
    }
    return {};
}

QString Report::clipboardText() const
{
    if (clipboardEnd == ClipboardEnd::BetweenLines)
        return clipboard.join(QLatin1Char('\n'));
    return joinReportLines(clipboard);
}

FieldTexts::FieldTexts(std::initializer_list<std::pair<const char *, QString>> texts)
{
    for (const auto &[name, text] : texts)
        m_texts.insert(QString::fromLatin1(name), text);
}

QString FieldTexts::at(const QString &name) const
{
    const auto it = m_texts.constFind(name);
    if (it == m_texts.cend())
        qFatal("Report: the window has no control named \"%s\"", qPrintable(name));
    return it.value();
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

QString reportNumber(const QString &shownText)
{
    const QString text = shownText.trimmed();
    if (text.isEmpty())
        return {};
    const QChar separator = QLatin1Char(userDecimalSeparator());
    long double v = 0;
    if (!Sheet::readNumber(text, separator, v))
        return shownText;
    return QString::fromStdString(formatReportNumber(v, separator.toLatin1()));
}

} // namespace velmar
