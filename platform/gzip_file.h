#pragma once
// Reading a gzip file (RFC 1952) through zlib, with the header's stored file name
// and modification time, as the installer needs them to expand the main program.
// Concatenated members are read as one stream; bytes after the last member that
// do not start another member are ignored, as gzip does.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>

namespace velmar {

class GzipReader {
public:
    GzipReader();
    ~GzipReader();
    GzipReader(const GzipReader &) = delete;
    GzipReader &operator=(const GzipReader &) = delete;

    // Opens the file and reads up to the end of the first member's header. False
    // when the file cannot be opened or does not start with a gzip header.
    bool open(const QString &path);

    // The stored name (FNAME) exactly as its bytes stand; empty when the header
    // holds none or it is longer than MaxNameLength.
    QByteArray storedName() const { return m_name; }
    bool hasStoredName() const { return !m_name.isEmpty(); }
    // MTIME: seconds since 1970-01-01 UTC; 0 means no time was stored.
    std::uint32_t modificationTime() const { return m_mtime; }

    // Reads inflated data: the count read, 0 at the end of the data, -1 when the
    // data is damaged or cut short (the CRC and length of every member are checked).
    std::int64_t read(char *buffer, std::int64_t size);

    void close();

    static constexpr int MaxNameLength = 1024;

private:
    bool fill();
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    QFile m_file;
    QByteArray m_name;
    std::uint32_t m_mtime = 0;
    bool m_finished = false;
    bool m_failed = false;
};

// Writes `data` as a gzip file holding `storedName` (empty: none) and `mtime`.
// For tests and tools; false on failure.
bool writeGzipFile(const QString &path, const QByteArray &data, const QByteArray &storedName, std::uint32_t mtime);

} // namespace velmar
