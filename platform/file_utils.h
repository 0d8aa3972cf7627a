#pragma once
// File helpers shared by every reader and writer of the program's files.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

namespace velmar {

// Text of a file's bytes: valid UTF-8 is taken as UTF-8, anything else as
// Windows-1252, so files written by older installations still read.
QString decodeTextBytes(const QByteArray &bytes);

// Asks the system to make the whole pages of `bytes` bytes at `block` present
// now, in one call, for memory about to be written through: each page first
// written would otherwise cost a fault of its own, and on a virtual machine a
// fault costs many times what the call does for a page. Where the system
// cannot (Linux before 5.14), nothing happens and the pages come as written.
void makePagesPresent(void *block, std::size_t bytes);

// Writes a whole file through a temporary file and a rename: afterwards the file
// holds either its old or its new content, never part of it. Every byte is on
// the disk before the rename, so a full disk leaves the old file as it was. The
// temporary file is made beside the file under a name of the program's own
// (TemporaryFilePrefix + the file's name + "-" + six random letters and digits);
// the new file keeps the old one's permissions, except that in a private folder
// (setPrivateFolders) it is the owner's alone (0600 for a new file). A link is
// written through to the file it names. A file the write refusal names
// (setWriteRefusal) is not touched. False on failure (errno tells why), and then
// no temporary file is left.
inline const QString TemporaryFilePrefix = QStringLiteral(".velmar-tmp-");
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// True when `name` is a temporary file name writeFileAtomically makes, exactly:
// TemporaryFilePrefix, a file name, "-" and six letters or digits.
bool isTemporaryFileName(const QString &name);

// Folders whose files are their owner's alone: what writeFileAtomically writes
// there gets no permissions for the group or others.
void setPrivateFolders(const QStringList &folders);

// Why the program does not write `path` (a file it only reads, such as an
// installed file read in place of the user's own), as a sentence for the user;
// empty when it may. The check is the program's to give (empty: none).
using WriteRefusal = std::function<QString(const QString &path)>;
WriteRefusal setWriteRefusal(WriteRefusal refusal);
QString writeRefusal(const QString &path);

// The message for a data file that is cut short or damaged: "The file <path> is
// damaged: <what>." The reader goes on with what it could read.
QString damagedFileMessage(const QString &path, const QString &what);

// Removes what writes cut off midway (the program killed, the machine off) left
// in `folder`: the program's own temporary files (isTemporaryFileName) older
// than a minute, so a write of another copy of the program in progress (far
// shorter) goes on. Nothing else is touched: a user's "custom.ini.bak001" or
// ".velmar-tmp-notes.txt" stays. Returns how many went.
int removeInterruptedWrites(const QString &folder);

// Appends UTF-8 text to a file, creating it when absent. False on failure, and
// the file is then cut back to what it held.
bool appendTextToFile(const QString &path, const QString &text);

// The path of `name` inside `folder`, found without regard to case; when no entry
// matches, the folder joined with `name` as given.
QString findFileNoCase(const QString &folder, const QString &name);

// The path of the file `name` in the first of `folders` that holds it (found
// without regard to case); when none does, `name` in the first folder. Empty
// folder names are passed over.
QString findFileInFolders(const QStringList &folders, const QString &name);

// The executable's folder and the working folder at start, each with a trailing "/".
QString executableFolder();
QString withTrailingSlash(const QString &folder);

} // namespace velmar
