#pragma once
// Shortcuts as freedesktop.org desktop entries (".desktop" files): the program
// group's items and the desktop icon. Each carries the installation folder it
// belongs to (X-Velmar-InstallDir), so only entries setup made are ever removed.

#include <QString>
#include <QStringList>

namespace velmar::setup {

inline const QString ShortcutSuffix = QStringLiteral(".desktop");

struct Shortcut {
    QString name;            // shown name: the link file's name without ".desktop"
    QString description;     // Comment
    QString target;          // program path
    QStringList arguments;
    QString workingFolder;   // Path; empty: none
    QString installDir;      // the installation the entry belongs to
};

// A string value escaped for a desktop entry (\\, \n, \t, \r, leading blank as \s).
QString escapeDesktopValue(const QString &value);
// One Exec argument, quoted where the freedesktop.org desktop entry rules require it.
QString quoteExecArgument(const QString &argument);
// The Exec value of a target and its arguments, before the string escape.
QString execLine(const QString &target, const QStringList &arguments);

QString desktopEntryText(const Shortcut &shortcut);

// Writes the entry through a temporary file renamed over it, so a link in its
// place is replaced, never written through; `executable` marks it trusted as a
// desktop launcher. False when it cannot be written.
bool writeShortcut(const QString &path, const Shortcut &shortcut, bool executable);

// The installation folder a desktop entry says it belongs to; empty when the
// file is missing, a link, or was not made by setup.
QString shortcutInstallDir(const QString &path);

// Deletes the entry when it exists and was made by setup (for `installDir`, or
// for any installation when `installDir` is empty). True when it is gone.
bool removeShortcut(const QString &path, const QString &installDir = QString());

} // namespace velmar::setup
