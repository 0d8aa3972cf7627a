#include "setup/install_files.h"
#include "setup/setup_testing.h"

#include "platform/gzip_file.h"
#include "platform/szdd.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::setup;
using namespace velmar::setup::testing;

TEST(InstallFiles, GaugePercent)
{
    const struct {
        std::uint64_t done, total;
        int percent;
    } cases[] = {
        {0, 100, 0},      {1, 100, 1},        {99, 100, 99},  {100, 100, 100}, {150, 100, 100},
        {0, 0, 100},      {5, 0, 100},        {1, 3, 33},     {2, 3, 66},      {4736668, 4736669, 99},
        {4736669, 4736669, 100}, {4736670, 4736669, 100},
        // No overflow with counts beyond 32 bits.
        {5'000'000'000ull, 10'000'000'000ull, 50}, {~0ull, ~0ull, 100}, {~0ull / 2, ~0ull, 49},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gaugePercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
}

TEST(InstallFiles, MessageLinesStartWith128Blanks)
{
    const QString line = messageLine("Velmar features a pop-up tape calculator!!!");
    EXPECT_EQ(line.size(), 128 + 43);
    EXPECT_EQ(line.left(128), QString(128, ' '));
    EXPECT_TRUE(line.endsWith("calculator!!!"));
}

TEST(InstallFiles, CopiesByteForByteWithGauges)
{
    QTemporaryDir dir;
    const QString src = dir.filePath("src"), dst = dir.filePath("dst");
    QDir().mkpath(src);
    QDir().mkpath(dst);
    const QByteArray big = sampleContent("big", 10000);   // 3 blocks of 4096
    writeBytes(src + "/BIG.DAT", big);
    writeBytes(src + "/Empty.txt", QByteArray());

    CopyCounters counters;
    counters.installTotal = 10000;
    std::vector<std::pair<int, int>> seen;
    const auto record = [&](int file, int total) { seen.emplace_back(file, total); };
    // Looked up without regard to case, written under the table's name.
    CopyResult r = CopyInstallFile(src, "big.dat", dst, false, counters, record);
    EXPECT_EQ(r.status, CopyStatus::Done);
    EXPECT_EQ(readBytes(dst + "/big.dat"), big);
    EXPECT_EQ(counters.copiedTotal, 10000u);
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {40, 40}, {81, 81}, {100, 100}};
    EXPECT_EQ(seen, expected);

    seen.clear();
    r = CopyInstallFile(src, "Empty.txt", dst, true, counters, record);
    EXPECT_EQ(r.status, CopyStatus::Done);
    EXPECT_EQ(readBytes(dst + "/Empty.txt"), QByteArray());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::make_pair(100, 100));
    EXPECT_TRUE(QFileInfo(dst + "/Empty.txt").isExecutable());
    EXPECT_FALSE(QFileInfo(dst + "/big.dat").isExecutable());

    // A missing source or an unwritable target is an open failure; nothing is left
    // half-written and an existing target keeps its content.
    EXPECT_EQ(CopyInstallFile(src, "Missing.txt", dst, false, counters, record).status, CopyStatus::OpenFailed);
    EXPECT_FALSE(QFileInfo::exists(dst + "/Missing.txt"));
    EXPECT_EQ(CopyInstallFile(src, "BIG.DAT", dst + "/no/such", false, counters, record).status,
              CopyStatus::OpenFailed);
    EXPECT_EQ(QDir(dst).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(InstallFiles, StoredNamesAreReducedToBareNames)
{
    const struct {
        QByteArray stored;
        const char *name;
    } cases[] = {
        {"velmar", "velmar"},
        {"Velmar.exe", "Velmar.exe"},
        {"../../etc/passwd", "passwd"},
        {"/usr/bin/velmar", "velmar"},
        {"C:\\VELMAR\\VELMAR.EXE", "VELMAR.EXE"},
        {"dir/", ""},
        {"..", ""},
        {"a/..", ""},
        {".", ""},
        {"", ""},
        {"   ", ""},
        {"bad\nname", ""},
        {"tab\tname", ""},
        {"caf\xe9", "caf\u00e9"},   // Latin-1, as the format has it
        {"with blank", "with blank"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bareStoredName(c.stored), QString::fromUtf8(c.name)) << c.stored.constData();
}

TEST(InstallFiles, ExpandsTheProgramUnderItsStoredNameAndTime)
{
    QTemporaryDir dir;
    const QByteArray program = sampleContent("program", 50000);
    const struct {
        QByteArray stored;
        std::uint32_t mtime;
        const char *expected;
    } cases[] = {
        {"velmar", ProgramTime, "velmar"},
        {"", ProgramTime, "Velmar"},            // no name: the source name without extension
        {"../../outside", 0, "outside"},        // never outside the folder
        {"..", 0, "Velmar"},
    };
    for (const auto &c : cases) {
        QTemporaryDir target;
        const QString source = dir.filePath("Velmar._xe");
        ASSERT_TRUE(writeGzipFile(source, program, c.stored, c.mtime));
        const QString before = QDateTime::currentDateTimeUtc().addSecs(-5).toString(Qt::ISODate);
        EXPECT_EQ(ExpandGzipFile(source, target.path() + "/", true), c.expected);
        const QString out = target.filePath(c.expected);
        EXPECT_EQ(readBytes(out), program) << c.expected;
        EXPECT_TRUE(QFileInfo(out).isExecutable());
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        const QDateTime written = QFileInfo(out).lastModified().toUTC();
        if (c.mtime != 0)
            EXPECT_EQ(written.toSecsSinceEpoch(), qint64(c.mtime)) << c.expected;
        else
            EXPECT_GE(written.toString(Qt::ISODate), before);   // left alone: the time of writing
    }
}

TEST(InstallFiles, GzipErrorsNameTheFileConcerned)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target/");
    QDir().mkpath(target);
    const QByteArray program = sampleContent("program", 30000);
    const QString good = dir.filePath("Velmar._xe");
    ASSERT_TRUE(writeGzipFile(good, program, "velmar", ProgramTime));
    const QByteArray image = readBytes(good);
    // An installed program stays as it was when an expansion fails.
    writeBytes(target + "velmar", "installed before");

    auto messageOf = [&](const QString &source, const QString &folder) {
        try {
            ExpandGzipFile(source, folder, true);
        } catch (const SetupError &e) {
            return e.message();
        }
        return QString("no error");
    };
    const QString cut = dir.filePath("Cut._xe");
    writeBytes(cut, image.left(image.size() / 2));
    const QString plain = dir.filePath("Plain._xe");
    writeBytes(plain, "MZ not a gzip file");
    EXPECT_EQ(messageOf(dir.filePath("Missing._xe"), target), "Error opening " + dir.filePath("Missing._xe"));
    EXPECT_EQ(messageOf(plain, target), "Error opening " + plain);
    EXPECT_EQ(messageOf(cut, target), "Error reading from " + cut);
    EXPECT_EQ(readBytes(target + "velmar"), "installed before");
    EXPECT_EQ(messageOf(good, dir.filePath("no/such/")), "Error opening " + dir.filePath("no/such/velmar"));
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{"velmar"});
}

TEST(InstallFiles, SzddExpansionAndItsErrorTexts)
{
    QTemporaryDir dir;
    const QByteArray data = sampleContent("Gauge", 9000);
    const std::string image = szdd::compress(std::string_view(data.constData(), std::size_t(data.size())));
    writeBytes(dir.filePath("GAUGE._TO"), QByteArray(image.data(), qsizetype(image.size())));
    EXPECT_EQ(ExpandLzFile(dir.path(), "Gauge._to", dir.path(), "Gauge.sto", false), 9000);
    EXPECT_EQ(readBytes(dir.filePath("Gauge.sto")), data);

    writeBytes(dir.filePath("Inorg._to"), "INORG data that was never compressed");
    EXPECT_EQ(ExpandLzFile(dir.path(), "Inorg._to", dir.path(), "Inorg.sto", false), szdd::ReadError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Inorg.sto")));
    EXPECT_EQ(ExpandLzFile(dir.path(), "Missing._to", dir.path(), "Missing.sto", false), szdd::BadInHandle);
    EXPECT_EQ(ExpandLzFile(dir.path(), "Gauge._to", dir.filePath("none"), "Gauge.sto", false), szdd::BadOutHandle);

    const struct {
        std::int64_t code;
        const char *text;
    } texts[] = {
        {-1, "The handle identifying the source file was not valid"},
        {-2, "The handle identifying the destination file was not valid"},
        {-3, "The source file format was not valid"},
        {-4, "There is insufficient space for the output file"},
        {-5, "There is insufficient memory for the required buffers"},
        {-6, "The handle identifying the internal data structures is invalid"},
        {-7, "The input parameter was out of the allowable range"},
        {-8, "The source file was compressed with an unrecognised compression algorithm"},
        {-9, "Unknown problem with Uncompress"},
        {-100, "Unknown problem with Uncompress"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(lzErrorText(t.code), t.text) << t.code;
}
