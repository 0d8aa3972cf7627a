#include "popup_calculator/calculator_tape.h"

#include "platform/file_utils.h"

#include <QFile>
#include <QFileInfo>

namespace velmar {

QStringList tapeLinesToSend(const QString &line1, const QString &line2, const QString &line3,
                            const QString &line4, const QString &line5)
{
    QStringList lines{line1};
    for (const QString *line : {&line2, &line3, &line4, &line5}) {
        if (!line->isEmpty())
            lines << *line;
    }
    return lines;
}

QString tapeFilePath(const QString &folder)
{
    return findFileNoCase(folder, TapeFileName);
}

bool tapeFileTooBig(const QString &path, bool previous)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return previous;
    return info.size() > TapeFileLimit;
}

TapeFileStatus appendTapeToFile(const QString &path, const QStringList &lines, bool tooBigAtActivation)
{
    QFile file(path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly))
            return TapeFileStatus::CannotCreate;
    } else {
        if (!file.open(QIODevice::Append))
            return TapeFileStatus::CannotOpen;
        if (file.size() > TapeFileLimit && tooBigAtActivation) {
            file.close();
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return TapeFileStatus::CannotEmpty;
        }
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written ? TapeFileStatus::Written : TapeFileStatus::CannotOpen;
}

QString tapeFileMessage(TapeFileStatus status)
{
    switch (status) {
    case TapeFileStatus::CannotCreate: return CannotCreateTapeFile;
    case TapeFileStatus::CannotOpen: return CannotOpenTapeFile;
    case TapeFileStatus::CannotEmpty: return CannotEmptyTapeFile;
    case TapeFileStatus::Written: break;
    }
    return QString();
}

} // namespace velmar
