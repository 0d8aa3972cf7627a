#include "app/find_dialog_lookup.h"

#include "conversion/find_list.h"

#include "platform/cp1252.h"
#include "platform/file_utils.h"

#include <QFile>

#include <algorithm>

namespace velmar {

namespace {

const QString FileName = QStringLiteral("FindDlg.sto");

} // namespace

QStringList findDialogNames()
{
    QStringList names;
    for (const std::string &line : findListLines())
        names.append(QString::fromStdString(line));
    names.removeDuplicates();
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

FindLookup lookUpUnitInLines(const QStringList &lines, const QString &name)
{
    FindLookup result;
    int index = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] == name)
            index = i;
    }
    const FindTag tag = index >= 0 ? findTagOfLine(index + 1) : FindTag{};
    if (tag.code == 0) {
        result.error = QStringLiteral("The unit \"%1\" is not listed in %2.").arg(name, FileName);
        return result;
    }
    result.ok = true;
    result.category = tag.code;
    result.unitIndex = tag.position - 1;
    return result;
}

FindLookup lookUpUnit(const QString &folder, const QString &name)
{
    const QString path = findFileNoCase(withTrailingSlash(folder), FileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FindLookup result;
        result.error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return result;
    }
    QString text = decodeTextBytes(file.readAll());
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lookUpUnitInLines(lines, name);
}

QString findCategoryTitle(int code)
{
    const FindBlock *b = findBlock(code);
    return b ? QString::fromUtf8(b->title.data(), qsizetype(b->title.size())) : QString();
}

} // namespace velmar
