#include "platform/gzip_file.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace velmar;

namespace {

QByteArray hexBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// "Velmar 10.0\n" in a file named "velmar" with the time 1000000000, compressed by
// GNU gzip with -N (name and time stored) and with -n (neither).
const QByteArray WithName = hexBytes({0x1f, 0x8b, 0x08, 0x08, 0x00, 0xca, 0x9a, 0x3b, 0x00, 0x03, 0x76, 0x65, 0x6c,
                                      0x6d, 0x61, 0x72, 0x00, 0x0b, 0x4b, 0xcd, 0xc9, 0x4d, 0x2c, 0x52, 0x30, 0x34,
                                      0xd0, 0x33, 0xe0, 0x02, 0x00, 0x75, 0x38, 0xd7, 0xee, 0x0c, 0x00, 0x00, 0x00});
const QByteArray WithoutName = hexBytes({0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x0b, 0x4b,
                                         0xcd, 0xc9, 0x4d, 0x2c, 0x52, 0x30, 0x34, 0xd0, 0x33, 0xe0, 0x02, 0x00,
                                         0x75, 0x38, 0xd7, 0xee, 0x0c, 0x00, 0x00, 0x00});
const QByteArray Content = "Velmar 10.0\n";

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

// Reads everything; sets `failed` when read() reported damage.
QByteArray readAll(GzipReader &reader, bool &failed, int block = 16384)
{
    QByteArray all;
    QByteArray buf(block, '\0');
    failed = false;
    for (int guard = 0; guard < 1000000; ++guard) {
        const std::int64_t n = reader.read(buf.data(), block);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        all.append(buf.constData(), qsizetype(n));
    }
    return all;
}

QByteArray randomBytes(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    QByteArray b(n, '\0');
    for (auto &c : b)
        c = char(gen() & 0xFF);
    return b;
}

} // namespace

TEST(GzipReader, ReadsTheNameTimeAndDataThatGzipStored)
{
    QTemporaryDir dir;
    struct Case {
        const char *what;
        QByteArray file;
        QByteArray name;
        std::uint32_t mtime;
    };
    const Case cases[] = {
        {"gzip -N", WithName, "velmar", 1000000000u},
        {"gzip -n", WithoutName, "", 0u},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath("Velmar._xe");
        writeFile(path, c.file);
        GzipReader reader;
        ASSERT_TRUE(reader.open(path)) << c.what;
        EXPECT_EQ(reader.storedName(), c.name) << c.what;
        EXPECT_EQ(reader.hasStoredName(), !c.name.isEmpty()) << c.what;
        EXPECT_EQ(reader.modificationTime(), c.mtime) << c.what;
        bool failed = true;
        EXPECT_EQ(readAll(reader, failed), Content) << c.what;
        EXPECT_FALSE(failed) << c.what;
    }
}

TEST(GzipReader, DamagedOrForeignFilesAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.gz");
    struct Case {
        const char *what;
        QByteArray file;
        bool opens;
    };
    QByteArray badCrc = WithName;
    badCrc[badCrc.size() - 8] = char(badCrc[badCrc.size() - 8] ^ 0x01);
    QByteArray badLength = WithName;
    badLength[badLength.size() - 4] = 13;
    const Case cases[] = {
        {"plain text", "Velmar 10.0\n", false},
        {"empty", "", false},
        {"header cut inside the name", WithName.left(13), false},
        {"data cut short", WithName.left(WithName.size() - 10), true},
        {"trailer missing", WithName.left(WithName.size() - 8), true},
        {"wrong CRC", badCrc, true},
        {"wrong length", badLength, true},
    };
    for (const auto &c : cases) {
        writeFile(path, c.file);
        GzipReader reader;
        ASSERT_EQ(reader.open(path), c.opens) << c.what;
        if (!c.opens)
            continue;
        bool failed = false;
        readAll(reader, failed);
        EXPECT_TRUE(failed) << c.what;
    }
    GzipReader reader;
    EXPECT_FALSE(reader.open(dir.filePath("missing.gz")));
}

TEST(GzipReader, JoinsMembersAndIgnoresTrailingBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.gz");
    writeFile(path, WithName + WithoutName + QByteArray(7, '\0'));
    GzipReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.storedName(), "velmar");
    bool failed = true;
    EXPECT_EQ(readAll(reader, failed, 5), Content + Content);
    EXPECT_FALSE(failed);
}

TEST(GzipReader, ReadsWhatItWritesAndWhatGzipWrites)
{
    QTemporaryDir dir;
    const QByteArray data = randomBytes(200000, 9) + QByteArray(100000, 'v');
    const QString ours = dir.filePath("ours.gz");
    ASSERT_TRUE(writeGzipFile(ours, data, "velmar", 1700000000u));
    GzipReader reader;
    ASSERT_TRUE(reader.open(ours));
    EXPECT_EQ(reader.storedName(), "velmar");
    EXPECT_EQ(reader.modificationTime(), 1700000000u);
    bool failed = true;
    EXPECT_EQ(readAll(reader, failed, 1000), data);
    EXPECT_FALSE(failed);

    // A name longer than the reader keeps is dropped, never cut.
    ASSERT_TRUE(writeGzipFile(ours, data, QByteArray(GzipReader::MaxNameLength + 5, 'n'), 0));
    ASSERT_TRUE(reader.open(ours));
    EXPECT_FALSE(reader.hasStoredName());
    EXPECT_EQ(readAll(reader, failed), data);

    const QString gzip = QStandardPaths::findExecutable("gzip");
    if (gzip.isEmpty())
        return;
    QProcess proc;
    proc.start(gzip, {"-d", "-c", ours});
    ASSERT_TRUE(proc.waitForFinished(20000));
    EXPECT_EQ(proc.readAllStandardOutput(), data);
}
