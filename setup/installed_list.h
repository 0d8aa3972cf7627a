#pragma once
// The list of the files setup placed in the installation folder ("uninvelm.lst"),
// which the uninstaller works from: one line a file, with its name, size and
// SHA-256 separated by tabs. Lists written before sizes and hashes were recorded
// hold the name alone.

#include "setup/safe_folder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velmar::setup {

struct InstalledEntry {
    QString name;
    std::optional<FileDigest> digest;   // nothing in a list of an older setup
    bool operator==(const InstalledEntry &) const = default;
};

QByteArray installedListBytes(const QList<InstalledEntry> &entries);
QList<InstalledEntry> parseInstalledList(const QByteArray &bytes);

// The folder's list: empty when there is none; nothing when something stands in
// its place that is not a readable file (a link, a folder, a huge file).
std::optional<QList<InstalledEntry>> readInstalledList(const SafeFolder &folder);

// Adds the files to the folder's list: an entry of the same name is replaced, and
// entries of names that setup never writes are dropped. False when the list
// cannot be written.
bool recordInstalledFiles(const SafeFolder &folder, const QList<InstalledEntry> &files);

enum class InstalledState {
    Missing,       // nothing of that name is there
    AsInstalled,   // the same size and hash as recorded
    Unrecorded,    // a file, but the list recorded no hash for it
    Changed,       // another content, or a link or folder in its place
};
InstalledState installedState(const SafeFolder &folder, const InstalledEntry &entry);

} // namespace velmar::setup
