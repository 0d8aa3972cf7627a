#include "popup_calculator/button_help.h"

#include "platform/file_utils.h"
#include "core/global.h"
#include "platform/ini_file.h"

namespace velmar {

namespace {

// The title line, then the 50 lines of the section.
QStringList topicLines(const IniFile &ini, const QString &title, const QString &section)
{
    QStringList lines;
    lines.reserve(HelpLineCount + 1);
    lines << title;
    for (int i = 1; i <= HelpLineCount; ++i)
        lines << ini.readString(section, QString::number(i), QString());
    return lines;
}

} // namespace

QString calcElpPath()
{
    return findFileNoCase(ProgramDir, HelpFileName);
}

QStringList helpTopicText(const IniFile &elp, const QString &topic)
{
    return topicLines(elp, QStringLiteral("*** ") + topic + QStringLiteral(" ***"), topic);
}

QStringList hotKeysText(const IniFile &elp)
{
    return topicLines(elp, QStringLiteral("*** Hot Keys ***"), HotKeysTopic);
}

QStringList helpTopicText(const QString &elpPath, const QString &topic)
{
    return helpTopicText(IniFile(elpPath), topic);
}

QStringList hotKeysText(const QString &elpPath)
{
    return hotKeysText(IniFile(elpPath));
}

} // namespace velmar
