// szdd-compress SOURCE TARGET [MISSING-CHARACTER]: writes SOURCE as an SZDD file,
// for the script that makes the distribution folder.
#include "platform/szdd.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3 || args.size() > 4 || (args.size() == 4 && args[3].size() != 1)) {
        std::fprintf(stderr, "usage: szdd-compress SOURCE TARGET [MISSING-CHARACTER]\n");
        return 2;
    }
    const char missing = args.size() == 4 ? args[3].at(0).toLatin1() : 0;
    if (!velmar::szdd::compressFile(args[1], args[2], missing)) {
        std::fprintf(stderr, "szdd-compress: cannot compress %s into %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    return 0;
}
