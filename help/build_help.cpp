// Joins the help sources into the help file the program reads:
//     velmar_help_builder <output> <source>...
// Every source is read with the help window's reader; a malformed topic or a
// context number used twice (in any source) is printed as "file:line: problem"
// and nothing is written. The output is written through a temporary file, so a
// failed build never leaves a half-written help file.

#include "platform/help_document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>

using namespace velmar;

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output> <source>...\n", argv[0]);
        return 2;
    }
    HelpDocument document;
    QString joined;
    bool failed = false;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read the help source\n", argv[i]);
            failed = true;
            continue;
        }
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(file.readAll());
        if (utf8.hasError()) {
            std::fprintf(stderr, "%s: not UTF-8 text\n", argv[i]);
            failed = true;
            continue;
        }
        text.remove(QLatin1Char('\r'));
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        document.addText(text, QFileInfo(path).fileName());
        if (!joined.isEmpty())
            joined += QLatin1Char('\n');
        joined += text;
    }
    for (const HelpProblem &p : document.problems()) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(p.source), p.line, qPrintable(p.text));
        failed = true;
    }
    if (failed)
        return 1;

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(joined.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write the help file\n", argv[1]);
        return 1;
    }
    return 0;
}
