#include "reference/chemicals/chemical_text.h"

#include "core/report.h"
#include "platform/cp1252.h"

namespace velmar::chemicals {

QString chemicalText(const char *bytes)
{
    return fromWindows1252(QByteArray(bytes ? bytes : ""));
}

QString chemicalText(const QByteArray &bytes)
{
    return fromWindows1252(bytes);
}

QString chemicalDisplay(const QString &text)
{
    QString shown = text;
    shown.replace(QChar(0x00F1), QChar(0x00B9));
    return shown;
}

QString chemicalPlain(const QString &text)
{
    return chemicalToUnicode(chemicalDisplay(text));
}

} // namespace velmar::chemicals
