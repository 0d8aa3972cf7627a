#pragma once
// Files in a folder without ever going through a symbolic link that someone else
// may have put there.
//
// A SafeFolder holds its folder open: every file is read, written and removed
// relative to it, so a folder that is renamed or replaced by a link after it was
// opened changes nothing. On the way to a folder a link is followed only when it
// belongs to root or to the user setup runs as (nobody else can have made it);
// a link of anyone else stops the way. A file's own name is never followed:
// writing replaces whatever stands there, a link included, with a new file made
// under a temporary name in the same folder and renamed over it; reading and
// removing see the link itself.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QCryptographicHash;

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace velmar::setup {

enum class FolderError {
    None,
    Missing,         // a part of the path does not exist
    NotAFolder,      // a part of the path is a file
    UntrustedLink,   // a link of another user stands in the path
    TooManyLinks,    // links lead round in a circle
    CannotCreate,    // a missing part could not be made
    Other,           // no permission, or the system refused otherwise
};

// The owners whose links are followed on the way to a folder: root and the user
// setup runs as.
std::vector<uid_t> trustedLinkOwners();

// For tests: while it lives, only links of `owners` are followed.
class TrustedLinkOwnersOverride {
public:
    explicit TrustedLinkOwnersOverride(std::vector<uid_t> owners);
    ~TrustedLinkOwnersOverride();
    TrustedLinkOwnersOverride(const TrustedLinkOwnersOverride &) = delete;
    TrustedLinkOwnersOverride &operator=(const TrustedLinkOwnersOverride &) = delete;

private:
    std::optional<std::vector<uid_t>> m_previous;
};

enum class EntryKind { Missing, File, Folder, Link, Other };

// Size and SHA-256 of a file's content.
struct FileDigest {
    qint64 size = -1;
    QByteArray sha256;   // 32 bytes
    bool operator==(const FileDigest &) const = default;
};

class SafeFolder {
public:
    SafeFolder() = default;
    ~SafeFolder();
    SafeFolder(SafeFolder &&other) noexcept;
    SafeFolder &operator=(SafeFolder &&other) noexcept;
    SafeFolder(const SafeFolder &) = delete;
    SafeFolder &operator=(const SafeFolder &) = delete;

    // Opens the folder; with `create` every missing level is made, with the
    // permissions `createMode` (less the umask). On failure the result is not
    // open and tells why and where.
    static SafeFolder open(const QString &path, bool create = false, mode_t createMode = 0777);
    // A folder inside this one, by a path of names relative to it ("Accessories/Velmar").
    SafeFolder folder(const QString &relativePath, bool create = false) const;

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    FolderError error() const { return m_error; }
    // The part of the path where opening stopped (the link, the file, the missing folder).
    QString errorPath() const { return m_errorPath; }
    // The path as given, for messages.
    QString path() const { return m_path; }
    QString filePath(const QString &name) const;

    EntryKind kind(const QString &name) const;
    QStringList entries() const;
    // The name of the entry that matches `name` without regard to case (the exact
    // name first); `name` itself when none does.
    QString findNoCase(const QString &name) const;

    // A descriptor of the regular file `name`, opened for reading; -1 when it is
    // missing, not a regular file, or a link (a link of a trusted owner is followed
    // when `followTrustedLink` is set). The caller closes it.
    int openForReading(const QString &name, bool followTrustedLink = false) const;
    // The whole regular file (never through a link); nothing when it is missing,
    // not a regular file, a link, or larger than `maxSize`.
    std::optional<QByteArray> readFile(const QString &name, qint64 maxSize) const;
    // Size and hash of the regular file `name` (never through a link).
    std::optional<FileDigest> digest(const QString &name) const;

    // Writes the whole file through a temporary file and a rename. False on failure,
    // and then nothing of the name has changed.
    bool writeFile(const QString &name, const QByteArray &bytes, mode_t mode) const;
    // Removes the entry `name` when it is not a folder (a link goes, not what it
    // points to). True when nothing of that name is left.
    bool remove(const QString &name) const;
    // Removes the folder `name` when it is empty (never a link).
    bool removeFolder(const QString &name) const;

private:
    // Walks `way` from the folder `start` (whose path is `base`).
    static SafeFolder walked(int start, const QString &shownPath, const QString &base, const QString &way,
                             bool create, mode_t createMode = 0777);

    int m_fd = -1;
    QString m_path;
    FolderError m_error = FolderError::None;
    QString m_errorPath;
};

// A file written under a temporary name in its folder, which replaces `name` when
// it is committed and is removed when it is not. The folder must stay open
// meanwhile.
class NewFile {
public:
    NewFile(const SafeFolder &folder, const QString &name, mode_t mode);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool write(const char *data, qint64 size);
    // Sets the mode, the modification time when given, and renames the file into
    // place. False on failure; the temporary file is then gone.
    bool commit(std::optional<std::time_t> modified = std::nullopt);
    void cancel();
    // Of the bytes written so far.
    FileDigest digest() const;

private:
    int m_dirFd = -1;
    int m_fd = -1;
    QByteArray m_name;
    QByteArray m_temporary;
    mode_t m_mode = 0;
    qint64 m_size = 0;
    std::unique_ptr<QCryptographicHash> m_hash;
};

// The file digest as lower-case hexadecimal, and back (nothing when malformed).
QString digestHex(const QByteArray &sha256);
std::optional<QByteArray> digestFromHex(const QString &hex);

} // namespace velmar::setup
