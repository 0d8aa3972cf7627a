#include "setup/desktop_entry.h"

#include "setup/safe_folder.h"

#include <QFileInfo>

namespace velmar::setup {

namespace {

const QString OwnerKey = QStringLiteral("X-Velmar-InstallDir");

QString unescapeDesktopValue(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value[++i];
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += n; break;
        }
    }
    return out;
}

} // namespace

QString escapeDesktopValue(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case ' ':
            out += i == 0 ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString quoteExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString arg = argument;
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));   // no field codes
    bool needsQuotes = arg.isEmpty();
    for (const QChar c : arg) {
        if (reserved.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return arg;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString execLine(const QString &target, const QStringList &arguments)
{
    QStringList parts{quoteExecArgument(target)};
    for (const QString &a : arguments)
        parts << quoteExecArgument(a);
    return parts.join(QLatin1Char(' '));
}

QString desktopEntryText(const Shortcut &s)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + escapeDesktopValue(s.name) + QLatin1Char('\n');
    // A comment that only repeats the name says nothing (and validators warn of it).
    if (!s.description.isEmpty() && s.description != s.name)
        text += QStringLiteral("Comment=") + escapeDesktopValue(s.description) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + escapeDesktopValue(execLine(s.target, s.arguments)) + QLatin1Char('\n');
    if (!s.workingFolder.isEmpty())
        text += QStringLiteral("Path=") + escapeDesktopValue(s.workingFolder) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    text += OwnerKey + QLatin1Char('=') + escapeDesktopValue(s.installDir) + QLatin1Char('\n');
    return text;
}

namespace {

// The folder that holds `path`, opened without following a link of someone else,
// and the entry's name in it.
std::pair<SafeFolder, QString> entryFolder(const QString &path)
{
    const QFileInfo info(path);
    return {SafeFolder::open(info.path()), info.fileName()};
}

} // namespace

bool writeShortcut(const QString &path, const Shortcut &shortcut, bool executable)
{
    const auto [folder, name] = entryFolder(path);
    return folder.writeFile(name, desktopEntryText(shortcut).toUtf8(), executable ? 0755 : 0644);
}

QString shortcutInstallDir(const QString &path)
{
    const auto [folder, name] = entryFolder(path);
    // Desktop entries are small; a large file is not ours.
    const auto bytes = folder.readFile(name, 65536);
    if (!bytes)
        return {};
    bool inMainGroup = false;
    for (const QString &rawLine : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inMainGroup && line.startsWith(OwnerKey + QLatin1Char('=')))
            return unescapeDesktopValue(line.mid(OwnerKey.size() + 1));
    }
    return {};
}

bool removeShortcut(const QString &path, const QString &installDir)
{
    const auto [folder, name] = entryFolder(path);
    if (!folder.isOpen())
        return folder.error() == FolderError::Missing;
    switch (folder.kind(name)) {
    case EntryKind::Missing:
        return true;
    case EntryKind::File:
        break;
    default:
        return false;
    }
    const QString owner = shortcutInstallDir(path);
    if (owner.isEmpty() || (!installDir.isEmpty() && owner != installDir))
        return false;
    return folder.remove(name);
}

} // namespace velmar::setup
