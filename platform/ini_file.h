#pragma once
// Settings file with the semantics of a Windows INI file:
// - section and key names match without regard to case; writing a key that exists
//   under another spelling replaces that line, it never adds a second key;
// - booleans are written as 1/0 and read as integers, any value but 0 being true;
// - integers read as decimal, or hexadecimal with a "0x" or "$" prefix; anything
//   else gives the default;
// - a string read returns at most 2047 characters; a key with an empty value reads
//   as the empty string; a missing file, section or key gives the default;
// - every write reaches the file at once, or, within a ChangeSet, once when the
//   change set ends; the file is read again, changed and rewritten while a lock
//   between processes is held, so two programs writing one file at once never
//   lose each other's changes (a copy that keeps the lock too long delays a
//   write by a second or two at most: setLockWait); it is rewritten through a temporary file and a rename,
//   with every byte on the disk before the rename, so it is never left
//   half-written and a full disk leaves it as it was. A refused write throws
//   IniWriteError with the text "Unable to write to <path>", or, for a file the
//   program only reads (writeRefusal), "Unable to write to <name>: <why>";
// - a file is read as UTF-16 when it starts with a UTF-16 byte-order mark, else
//   as UTF-8 when it is valid UTF-8, else as Windows-1252; it is written back
//   whole in that encoding, with a byte-order mark where it had one (a
//   Windows-1252 file that comes to hold a character the code page lacks is
//   written whole in UTF-8), never in a mix of two.
// Create an IniFile, read or write, and drop it within one handler. The file is
// read and parsed once and kept in memory for as long as it stays unchanged on
// disk (each call checks its size, identity and change times; a copy taken
// within a tick of the file system's clock after a change is read again, until
// a reading comes later than that), so reading a hundred settings at start reads
// the file once, and a change by another writer is still seen.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace velmar {

class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString &path);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class IniFile {
public:
    static constexpr int MaxValueLength = 2047;

    explicit IniFile(QString path);
    // A settings text held in memory rather than in a file: read and written by
    // the same rules, each write changing only this object's text.
    static IniFile inMemory(const QByteArray &bytes);
    const QString &fileName() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSection(const QString &section) const;   // key names in file order
    QStringList readSections() const;
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

    // Writes gathered into one. While a ChangeSet is open, every write to a
    // settings file changes the file's copy in memory (which every IniFile on it
    // reads at once), and each changed file is written once, when the outermost
    // open ChangeSet ends, with the set's changes made again, in their order, on
    // the file as it is then: by commit(), which throws IniWriteError when a file
    // could not be written (its changes are dropped then and the file stays as
    // it was), or when it goes out of scope without commit() (an exception on its
    // way), where a refusal goes unreported. A commit() of an inner change set
    // leaves the writing to the outermost.
    class ChangeSet {
    public:
        ChangeSet();
        ~ChangeSet();
        ChangeSet(const ChangeSet &) = delete;
        ChangeSet &operator=(const ChangeSet &) = delete;
        void commit();

    private:
        void end();
        bool m_open = true;
    };

    // How many times a settings file has been written since the program
    // started (each a whole file through a temporary file and a rename).
    static quint64 writeCount();

    // The lock between processes: a write waits at most `ms` for another copy
    // that holds it (the window answering meanwhile), then writes all the same
    // and calls the lock-busy notice with the file's path after the write.
    // Each returns the setting it replaces.
    static int setLockWait(int ms);
    using LockBusyNotice = std::function<void(const QString &path)>;
    static LockBusyNotice setLockBusyNotice(LockBusyNotice notice);

    // Integer rule of the settings file, exposed for other readers of numbers.
    static bool parseInteger(const QString &text, int &value);

private:
    QString m_path;
    std::shared_ptr<const void> m_memory;   // the parsed text of an IniFile in memory
};

} // namespace velmar
