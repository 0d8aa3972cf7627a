// The button-help file (CALC.ELP), read from memory: any file gives the title
// line and 50 lines for every topic it names, for the hot keys and for a topic
// it lacks.

#include "fuzz/fuzz_support.h"

#include "popup_calculator/button_help.h"

#include "platform/ini_file.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const IniFile elp = IniFile::inMemory(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QStringList topics = elp.readSections().mid(0, 2);
    topics << QStringLiteral("no such topic") << QString();
    for (const QString &topic : topics) {
        const QStringList text = helpTopicText(elp, topic);
        fuzz::check(text.size() == HelpLineCount + 1, "title and 50 lines");
    }
    fuzz::check(hotKeysText(elp).size() == HelpLineCount + 1, "hot keys: title and 50 lines");
    return 0;
}
