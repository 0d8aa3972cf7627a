#include "popup_calculator/button_help.h"

#include "platform/file_utils.h"
#include "core/global.h"
#include "platform/ini_file.h"

namespace velmar {

namespace {

QStringList sectionLines(const QString &elpPath, const QString &section)
{
    const IniFile ini(elpPath);
    QStringList lines;
    for (int i = 1; i <= HelpLineCount; ++i)
        lines << ini.readString(section, QString::number(i), QString());
    return lines;
}

} // namespace

QString calcElpPath()
{
    return findFileNoCase(ProgramDir, HelpFileName);
}

QStringList helpTopicText(const QString &elpPath, const QString &topic)
{
    QStringList lines = sectionLines(elpPath, topic);
    lines.prepend(QStringLiteral("*** ") + topic + QStringLiteral(" ***"));
    return lines;
}

QStringList hotKeysText(const QString &elpPath)
{
    QStringList lines = sectionLines(elpPath, HotKeysTopic);
    lines.prepend(QStringLiteral("*** Hot Keys ***"));
    return lines;
}

} // namespace velmar
