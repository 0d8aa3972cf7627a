// The button-help file (CALC.ELP): any file gives the title line and 50 lines
// for every topic it names, for the hot keys and for a topic it lacks.

#include "fuzz/fuzz_support.h"

#include "popup_calculator/button_help.h"

#include "platform/ini_file.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeScratchFile(QStringLiteral("CALC.ELP"), data, size);
    QStringList topics = IniFile(path).readSections().mid(0, 8);
    topics << QStringLiteral("no such topic") << QString();
    for (const QString &topic : topics) {
        const QStringList text = helpTopicText(path, topic);
        fuzz::check(text.size() == HelpLineCount + 1, "title and 50 lines");
    }
    fuzz::check(hotKeysText(path).size() == HelpLineCount + 1, "hot keys: title and 50 lines");
    return 0;
}
