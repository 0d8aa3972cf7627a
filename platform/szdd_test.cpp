#include "platform/szdd.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace velmar;

namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(char(v));
    return s;
}

std::string header(std::uint32_t length, char method = 'A')
{
    std::string s = bytes({'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33});
    s.push_back(method);
    s.push_back(0);
    for (int k = 0; k < 4; ++k)
        s.push_back(char((length >> (8 * k)) & 0xFF));
    return s;
}

std::string randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto &c : s)
        c = char(gen() & 0xFF);
    return s;
}

struct Corpus {
    const char *name;
    std::string data;
};

std::vector<Corpus> corpus()
{
    std::string all256;
    for (int i = 0; i < 256; ++i)
        all256.push_back(char(i));
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "Velmar converts " + std::to_string(i % 17) + " units between categories.\r\n";
    std::string blanksFirst(40, ' ');
    blanksFirst += "after blanks";
    return {
        {"empty", ""},
        {"one byte", "x"},
        {"two bytes", "xy"},
        {"all 256 byte values", all256},
        {"all 256 values twice", all256 + all256},
        {"4096 zero bytes", std::string(4096, '\0')},
        {"run of 10000", std::string(10000, 'a')},
        {"4096 random", randomBytes(4096, 1)},
        {"4097 random", randomBytes(4097, 2)},
        {"64 KiB random", randomBytes(65536, 3)},
        {"repetitive text", text},
        {"period of 4096", randomBytes(4096, 4) + randomBytes(4096, 4) + randomBytes(4096, 4)},
        {"period of 4095", randomBytes(4095, 5) + randomBytes(4095, 5)},
        {"starts with blanks", blanksFirst},
    };
}

void writeFile(const QString &path, const std::string &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data.data(), qint64(data.size())), qint64(data.size()));
}

std::string readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

} // namespace

TEST(Szdd, ExpandOfCompressGivesTheDataBack)
{
    for (const auto &c : corpus()) {
        const std::string image = szdd::compress(c.data);
        std::uint32_t announced = 0;
        ASSERT_TRUE(szdd::announcedLength(image, announced)) << c.name;
        EXPECT_EQ(announced, c.data.size()) << c.name;
        std::string back;
        EXPECT_EQ(szdd::expand(image, back), std::int64_t(c.data.size())) << c.name;
        EXPECT_TRUE(back == c.data) << c.name;
    }
}

TEST(Szdd, CompressesRepetitiveDataAndStaysNearTheSizeOfRandomData)
{
    const std::string run(10000, 'a');
    EXPECT_LT(szdd::compress(run).size(), 1300u);   // 18 bytes per 2-byte reference at best
    const std::string noise = randomBytes(65536, 7);
    // Literals cost one flag bit each: 1/8 more plus the header.
    EXPECT_LE(szdd::compress(noise).size(), 65536u + 65536u / 8 + 1 + szdd::HeaderSize);
}

TEST(Szdd, ExpandsAFileMadeByMscompress)
{
    // "Velmar Velmar Velmar converts units.\n" twice, compressed by Debian's
    // mscompress 0.4 (which writes 0 as the missing name character).
    const std::string image = bytes({0x53, 0x5a, 0x44, 0x44, 0x88, 0xf0, 0x27, 0x33, 0x41, 0x00, 0x4a, 0x00, 0x00,
                                     0x00, 0x7f, 0x56, 0x65, 0x6c, 0x6d, 0x61, 0x72, 0x20, 0xf0, 0xfb, 0xff, 0x63,
                                     0x6f, 0x6e, 0x76, 0x65, 0x72, 0x74, 0x73, 0xff, 0x20, 0x75, 0x6e, 0x69, 0x74,
                                     0x73, 0x2e, 0x0a, 0x00, 0xf0, 0xfd, 0x00, 0x0d, 0x10, 0x02});
    const std::string line = "Velmar Velmar Velmar converts units.\n";
    std::string out;
    EXPECT_EQ(szdd::expand(image, out), 74);
    EXPECT_EQ(out, line + line);
}

TEST(Szdd, TheWindowStartsFilledWithBlanks)
{
    // One reference to window position 0 of length 5 (blanks), then "ab".
    std::string image = header(7);
    image += bytes({0x06, 0x00, 0x02, 'a', 'b'});
    std::string out;
    EXPECT_EQ(szdd::expand(image, out), 7);
    EXPECT_EQ(out, "     ab");
    // Writing starts at 4096 - 16: a reference to 0xFF0 repeats the first bytes.
    image = header(6);
    image += bytes({0x07, 'x', 'y', 'z', 0xF0, 0xF0});
    EXPECT_EQ(szdd::expand(image, out), 6);
    EXPECT_EQ(out, "xyzxyz");
}

TEST(Szdd, DamagedImagesGiveTheirCodes)
{
    const std::string good = szdd::compress("some text that is long enough, some text that is long enough");
    struct Case {
        const char *what;
        std::string image;
        std::int64_t code;
    };
    std::string wrongLength = good;
    wrongLength[10] = char(static_cast<unsigned char>(wrongLength[10]) + 1);   // one byte more announced
    const Case cases[] = {
        {"plain text", "This is not compressed at all.", szdd::ReadError},
        {"empty file", "", szdd::ReadError},
        {"header cut short", good.substr(0, 12), szdd::ReadError},
        {"data cut short", good.substr(0, good.size() - 3), szdd::ReadError},
        {"only the header", header(10), szdd::ReadError},
        {"longer length announced", wrongLength, szdd::ReadError},
        // More data than announced: not cut to the announced length.
        {"shorter length announced", header(2) + bytes({0x07, 'a', 'b', 'c'}), szdd::ReadError},
        {"nothing announced, data there", header(0) + bytes({0x01, 'a'}), szdd::ReadError},
        {"a byte after the last item", good + "x", szdd::ReadError},
        {"other method", header(3, 'B') + bytes({0xFF, 'a', 'b', 'c'}), szdd::UnknownAlgorithm},
        {"KWAJ signature", bytes({'K', 'W', 'A', 'J', 0x88, 0xF0, 0x27, 0xD1, 0, 0, 0, 0, 0, 0}), szdd::ReadError},
        {"reference past the announced length", header(4) + bytes({0x00, 0x00, 0x02}), szdd::ReadError},
        {"four gigabytes announced from 5 bytes", header(0xFFFFFFFFu) + bytes({0xFF, 'a', 'b', 'c', 'd'}),
         szdd::ReadError},
    };
    for (const auto &c : cases) {
        std::string out;
        EXPECT_EQ(szdd::expand(c.image, out), c.code) << c.what;
    }
}

TEST(Szdd, FilesExpandThroughATemporaryFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString packed = dir.filePath("Gauge._to");
    const QString target = dir.filePath("Gauge.sto");
    const std::string data = "12.7\n11.0\n9.5\n" + std::string(5000, '7');
    ASSERT_TRUE(szdd::compressFile([&] {
        writeFile(dir.filePath("plain"), data);
        return dir.filePath("plain");
    }(), packed, 's'));
    EXPECT_EQ(readFile(packed)[9], 's');
    EXPECT_EQ(szdd::expandFile(packed, target), std::int64_t(data.size()));
    EXPECT_EQ(readFile(target), data);

    // A failure leaves the existing file as it was and no temporary file behind.
    writeFile(dir.filePath("bad._to"), "not SZDD");
    EXPECT_EQ(szdd::expandFile(dir.filePath("bad._to"), target), szdd::ReadError);
    EXPECT_EQ(readFile(target), data);
    EXPECT_EQ(szdd::expandFile(dir.filePath("missing._to"), target), szdd::BadInHandle);
    EXPECT_EQ(szdd::expandFile(packed, dir.filePath("no/such/folder/Gauge.sto")), szdd::BadOutHandle);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);   // plain, Gauge._to, Gauge.sto, bad._to
}

// Debian's mscompress/msexpand, where installed, read and write the same format.
TEST(Szdd, AgreesWithMscompressAndMsexpand)
{
    const QString msexpand = QStandardPaths::findExecutable("msexpand");
    const QString mscompress = QStandardPaths::findExecutable("mscompress");
    if (msexpand.isEmpty() || mscompress.isEmpty())
        GTEST_SKIP() << "mscompress is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const auto &c : corpus()) {
        const QString plain = dir.filePath(QStringLiteral("f%1.dat").arg(++n));
        writeFile(plain, c.data);
        // Ours -> msexpand.
        const QString ours = plain + ".ours";
        ASSERT_TRUE(szdd::compressFile(plain, ours)) << c.name;
        QProcess expandProc;
        expandProc.setStandardInputFile(ours);
        expandProc.start(msexpand, {});
        ASSERT_TRUE(expandProc.waitForFinished(20000)) << c.name;
        const QByteArray theirs = expandProc.readAllStandardOutput();
        EXPECT_TRUE(std::string(theirs.constData(), std::size_t(theirs.size())) == c.data) << c.name;
        // mscompress -> ours, which must read it as msexpand does. mscompress 0.4
        // writes zeros in place of files shorter than 4 bytes (and msexpand then
        // reads past the announced length), so those are left out.
        if (c.data.size() < 4)
            continue;
        QProcess compressProc;
        compressProc.start(mscompress, {plain});
        ASSERT_TRUE(compressProc.waitForFinished(20000)) << c.name;
        std::string out;
        const std::string image = readFile(plain + "_");
        EXPECT_EQ(szdd::expand(image, out), std::int64_t(c.data.size())) << c.name;
        QProcess reference;
        reference.setStandardInputFile(plain + "_");
        reference.start(msexpand, {});
        ASSERT_TRUE(reference.waitForFinished(20000)) << c.name;
        const QByteArray expected = reference.readAllStandardOutput();
        EXPECT_TRUE(out == std::string(expected.constData(), std::size_t(expected.size()))) << c.name;
        EXPECT_TRUE(out == c.data) << c.name;
    }
}

TEST(Szdd, DamagedDataNeverRunsPastWhatTheHeaderAnnounces)
{
    const std::string data = randomBytes(3000, 11) + std::string(3000, 'r') + randomBytes(3000, 11);
    const std::string image = szdd::compress(data);
    std::mt19937 gen(12);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = image;
        const int flips = 1 + int(gen() % 4);
        for (int k = 0; k < flips; ++k)
            damaged[szdd::HeaderSize + gen() % (damaged.size() - szdd::HeaderSize)] = char(gen() & 0xFF);
        if (round % 3 == 0)
            damaged.resize(szdd::HeaderSize + gen() % (damaged.size() - szdd::HeaderSize));
        std::string out;
        const std::int64_t r = szdd::expand(damaged, out);
        if (r >= 0) {
            EXPECT_EQ(r, std::int64_t(data.size()));
            EXPECT_EQ(out.size(), data.size());
        } else {
            EXPECT_EQ(r, szdd::ReadError);
        }
    }
}
