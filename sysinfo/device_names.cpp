#include "sysinfo/device_names.h"

#include "platform/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmar::sysinfo {

namespace {

QString hex4(int value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

// The value of the first name=value line whose name equals `name`, ignoring case.
bool findValue(const QStringList &lines, const QString &name, QString &value)
{
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq != name.size())
            continue;
        if (QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            value = line.mid(eq + 1);
            return true;
        }
    }
    return false;
}

} // namespace

QStringList loadNameList(const QStringList &folders, const QString &fileName)
{
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = findFileNoCase(folder, fileName);
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        const QString text = decodeTextBytes(file.read(MaxNameListBytes));
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString &line : lines)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (lines.size() > MaxNameListLines)
            lines.resize(MaxNameListLines);
        return lines;
    }
    return {};
}

void lookupPciNames(const QStringList &lines, int vendorId, int deviceId, QString &vendorName,
                    QString &deviceName)
{
    vendorName.clear();
    deviceName.clear();
    if (lines.isEmpty())
        return;
    qsizetype start = 0;
    if (vendorId != 0) {
        const QString key = QStringLiteral("V\t") + hex4(vendorId) + QLatin1Char('\t');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(key)) {
                vendorName = lines[i].mid(key.size(), 255);
                start = i;
                break;
            }
        }
    }
    if (deviceId != 0) {
        const QString key = QStringLiteral("D\t") + hex4(deviceId) + QLatin1Char('\t');
        for (qsizetype i = start; i < lines.size(); ++i) {
            if (lines[i].startsWith(key)) {
                deviceName = lines[i].mid(key.size(), 255);
                break;
            }
        }
    }
}

QString lookupUsbName(const QStringList &lines, int vendorId, int productId)
{
    QString name;
    if (lines.isEmpty())
        return name;
    QString key = vendorId != 0 ? hex4(vendorId) : QString();
    findValue(lines, key, name);
    if (productId != 0) {
        key += QLatin1Char(':') + hex4(productId);
        findValue(lines, key, name);
    }
    return name;
}

QString lookupMonitorName(const QStringList &lines, const QString &model)
{
    QString name;
    if (lines.isEmpty() || model.isEmpty())
        return name;
    findValue(lines, model.toUpper(), name);
    return name;
}

} // namespace velmar::sysinfo
