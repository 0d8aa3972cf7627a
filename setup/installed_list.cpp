#include "setup/installed_list.h"

#include "setup/install_files.h"

#include "platform/file_utils.h"

namespace velmar::setup {

namespace {

// The list names a few dozen files; anything far larger is not one.
constexpr qint64 MaxListSize = 1 << 20;

std::optional<FileDigest> parseDigest(const QString &size, const QString &hex)
{
    bool ok = false;
    const qint64 bytes = size.toLongLong(&ok);
    const auto sha = digestFromHex(hex);
    if (!ok || bytes < 0 || !sha)
        return std::nullopt;
    return FileDigest{bytes, *sha};
}

} // namespace

QByteArray installedListBytes(const QList<InstalledEntry> &entries)
{
    QString text;
    for (const InstalledEntry &e : entries) {
        text += e.name;
        if (e.digest)
            text += QLatin1Char('\t') + QString::number(e.digest->size) + QLatin1Char('\t') + digestHex(e.digest->sha256);
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

QList<InstalledEntry> parseInstalledList(const QByteArray &bytes)
{
    QList<InstalledEntry> entries;
    const QStringList lines = decodeTextBytes(bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        InstalledEntry e;
        e.name = fields[0];
        if (fields.size() == 3)
            e.digest = parseDigest(fields[1], fields[2]);
        entries << e;
    }
    return entries;
}

std::optional<QList<InstalledEntry>> readInstalledList(const SafeFolder &folder)
{
    if (folder.kind(InstalledListName) == EntryKind::Missing)
        return QList<InstalledEntry>();
    const auto bytes = folder.readFile(InstalledListName, MaxListSize);
    if (!bytes)
        return std::nullopt;
    return parseInstalledList(*bytes);
}

bool recordInstalledFiles(const SafeFolder &folder, const QList<InstalledEntry> &files)
{
    QList<InstalledEntry> all;
    for (const InstalledEntry &old : readInstalledList(folder).value_or(QList<InstalledEntry>())) {
        if (!isInstalledFileName(old.name))
            continue;
        bool replaced = false;
        for (const InstalledEntry &e : files)
            replaced = replaced || e.name == old.name;
        if (!replaced)
            all << old;
    }
    all << files;
    return folder.writeFile(InstalledListName, installedListBytes(all), 0644);
}

InstalledState installedState(const SafeFolder &folder, const InstalledEntry &entry)
{
    switch (folder.kind(entry.name)) {
    case EntryKind::Missing:
        return InstalledState::Missing;
    case EntryKind::File:
        break;
    default:
        return InstalledState::Changed;
    }
    if (!entry.digest)
        return InstalledState::Unrecorded;
    const auto now = folder.digest(entry.name);
    return now && *now == *entry.digest ? InstalledState::AsInstalled : InstalledState::Changed;
}

} // namespace velmar::setup
