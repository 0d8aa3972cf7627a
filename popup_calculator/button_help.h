#pragma once
// The button help texts of the calculator family, kept in CALC.ELP beside the
// program: an INI file with one section per topic, keys "1" to "50" holding the
// lines of its text (a missing key is an empty line), and the section "HotKeys"
// with the list of keyboard letters.

#include <QString>
#include <QStringList>

namespace velmar {

class IniFile;

inline const QString HelpFileName = QStringLiteral("CALC.ELP");
inline const QString HotKeysTopic = QStringLiteral("HotKeys");
inline constexpr int HelpLineCount = 50;

// ProgramDir + "CALC.ELP" (found without regard to case).
QString calcElpPath();

// The text of a topic as the help window shows it: "*** " + topic + " ***", then
// the 50 lines of the topic. A missing file or topic gives the title line and 50
// empty lines.
QStringList helpTopicText(const QString &elpPath, const QString &topic);

// The hot-key list: "*** Hot Keys ***", then the 50 lines of section "HotKeys".
QStringList hotKeysText(const QString &elpPath);

// The same from a help file already open (a file's or a text in memory).
QStringList helpTopicText(const IniFile &elp, const QString &topic);
QStringList hotKeysText(const IniFile &elp);

} // namespace velmar
