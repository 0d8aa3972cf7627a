#include "platform/ini_file.h"

#include "platform/cp1252.h"
#include "platform/full_disk_testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmar;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("custom.ini")); }
    void writeRaw(const QByteArray &bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesDefault)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 15), 15);
    EXPECT_TRUE(ini.readBool("Splash", "SplashStat", true));
    EXPECT_EQ(ini.readString("X", "Y", "dflt"), "dflt");
    writeRaw("[Other]\nA=1\n");
    EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 15), 15);
    EXPECT_EQ(ini.readInteger("Other", "B", 7), 7);
    EXPECT_FALSE(ini.sectionExists("Decimal"));
    EXPECT_TRUE(ini.sectionExists("other"));
}

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutRegardToCase)
{
    writeRaw("[location]\r\nclasslistmainmax=1\r\n");
    IniFile ini(path());
    EXPECT_TRUE(ini.readBool("Location", "ClassListMainMax", false));
    ini.writeBool("Location", "ClassListmainMax", false);
    EXPECT_FALSE(ini.readBool("LOCATION", "classlistMAINmax", true));
    EXPECT_EQ(ini.readSection("Location").size(), 1) << "a second spelling must replace, not add";
}

TEST_F(IniFileTest, IntegerAndBooleanReading)
{
    writeRaw("[S]\nTwo=2\nZero=0\nAbc=abc\nHex1=$1F\nHex2=0x1F\nNeg=-5\nSpaced=  12  \nFrac=1.5\nEmpty=\n"
             "Big=99999999999\nHexMax=$FFFFFFFF\n");
    IniFile ini(path());
    struct Case { const char *key; int dflt; int expected; };
    const Case cases[] = {
        {"Two", 9, 2}, {"Zero", 9, 0}, {"Abc", 15, 15}, {"Hex1", 0, 31}, {"Hex2", 0, 31},
        {"Neg", 0, -5}, {"Spaced", 0, 12}, {"Frac", 15, 15}, {"Empty", 4, 4}, {"Big", 3, 3},
        {"HexMax", 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.readInteger("S", c.key, c.dflt), c.expected) << c.key;
    EXPECT_TRUE(ini.readBool("S", "Two", false));
    EXPECT_FALSE(ini.readBool("S", "Zero", true));
    EXPECT_TRUE(ini.readBool("S", "Abc", true)) << "a non-number gives the default";
}

TEST_F(IniFileTest, StringsEmptyValuesAndLengthLimit)
{
    IniFile ini(path());
    ini.writeString("Custom Conversion No. 3", "From", "");
    EXPECT_EQ(ini.readString("Custom Conversion No. 3", "From", "dflt"), "")
        << "an existing empty value does not fall back to the default";
    const QString longText(3000, QLatin1Char('x'));
    ini.writeString("S", "Long", longText);
    EXPECT_EQ(ini.readString("S", "Long", "").size(), IniFile::MaxValueLength);
    ini.writeString("Decimal", "Decimal Places", "7");
    EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 15), 7);
    ini.writeString("S", "Text", "µ° ² x=y");
    EXPECT_EQ(ini.readString("S", "Text", ""), "µ° ² x=y");
}

TEST_F(IniFileTest, EraseSectionAndDeleteKeyKeepTheRest)
{
    IniFile ini(path());
    ini.writeInteger("A", "One", 1);
    ini.writeInteger("B", "Two", 2);
    ini.writeInteger("B", "Three", 3);
    ini.writeInteger("C", "Four", 4);
    ini.deleteKey("b", "TWO");
    EXPECT_FALSE(ini.valueExists("B", "Two"));
    EXPECT_EQ(ini.readInteger("B", "Three", 0), 3);
    ini.eraseSection("B");
    EXPECT_FALSE(ini.sectionExists("B"));
    EXPECT_EQ(ini.readInteger("A", "One", 0), 1);
    EXPECT_EQ(ini.readInteger("C", "Four", 0), 4);
    EXPECT_EQ(ini.readSections(), (QStringList{"A", "C"}));
}

TEST_F(IniFileTest, ReadsWindows1252Files)
{
    writeRaw("[S]\r\nUnit=\xB5m \xB0""C\r\n");
    EXPECT_EQ(IniFile(path()).readString("S", "Unit", ""), QString::fromUtf8("µm °C"));
}

TEST_F(IniFileTest, RefusedWriteRaisesUnableToWrite)
{
    // A folder that does not exist refuses the write whatever the user's rights.
    const QString missing = dir.filePath(QStringLiteral("gone/custom.ini"));
    IniFile ini(missing);
    try {
        ini.writeInteger("S", "B", 2);
        FAIL() << "a refused write must throw";
    } catch (const IniWriteError &e) {
        EXPECT_EQ(e.message(), "Unable to write to " + missing);
        EXPECT_EQ(std::string(e.what()), ("Unable to write to " + missing).toStdString());
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(IniFileTest, ReadOnlyFileKeepsItsContent)
{
    IniFile ini(path());
    ini.writeInteger("S", "A", 1);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path(), QFileDevice::ReadOwner);
    const bool rightsIgnored = QFileInfo(path()).isWritable() || QFileInfo(dir.path()).isWritable();
    bool threw = false;
    if (!rightsIgnored) {
        try {
            ini.writeInteger("S", "B", 2);
        } catch (const IniWriteError &) {
            threw = true;
        }
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (rightsIgnored)
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_TRUE(threw);
    EXPECT_EQ(ini.readInteger("S", "A", 0), 1) << "the file keeps its old content";
    EXPECT_FALSE(ini.valueExists("S", "B"));
}

TEST_F(IniFileTest, NewKeysGoIntoTheirSectionAndValuesStayOnOneLine)
{
    IniFile ini(path());
    ini.writeInteger("A", "One", 1);
    ini.writeInteger("B", "Two", 2);
    ini.writeInteger("A", "Three", 3);
    ini.writeString("A", "Multi", "line1\nline2");
    EXPECT_EQ(ini.readSection("A"), (QStringList{"One", "Three", "Multi"}));
    EXPECT_EQ(ini.readString("A", "Multi", ""), "line1 line2");
    EXPECT_EQ(ini.readInteger("B", "Two", 0), 2);
}

TEST_F(IniFileTest, IntegerSignsPrefixesAndOverflow)
{
    // One sign at most, in front of the prefix; digits beyond any 32-bit value
    // are refused without overflowing on the way.
    struct Case { const char *text; bool ok; int value; };
    const Case cases[] = {
        {"-$-8000000000000000", false, 0}, {"$-1", false, 0}, {"-$-1", false, 0},
        {"0x-1", false, 0}, {"-0x+1", false, 0}, {"--5", false, 0}, {"+-5", false, 0},
        {"-$1", true, -1}, {"-0x10", true, -16}, {"+7", true, 7}, {"-2147483648", true, -2147483648},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"$100000000", false, 0},
        {"$ffffffff", true, -1}, {"0X7fffffff", true, 2147483647}, {"$", false, 0}, {"0x", false, 0},
        {"-", false, 0}, {"", false, 0}, {"99999999999999999999999999999", false, 0},
        {"$FFFFFFFFFFFFFFFFFFFFFFFF", false, 0}, {"-9223372036854775808", false, 0},
        {"1 2", false, 0}, {"$1G", false, 0}, {"\xD9\xA3", false, 0},   // an Arabic-Indic digit
    };
    for (const Case &c : cases) {
        int v = 12345;
        EXPECT_EQ(IniFile::parseInteger(QString::fromUtf8(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    writeRaw("[a]\nk=-$-8000000000000000\n");
    EXPECT_EQ(IniFile(path()).readInteger("a", "k", 42), 42);
}

// A UTF-8 file with byte-order marks reads from its first header; written
// back, it keeps the UTF-8 it was read in, with one mark in front.
TEST_F(IniFileTest, LeadingByteOrderMarksHideNoHeaderAndOneIsWrittenBack)
{
    for (const QByteArray &marks : {QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"),
                                   QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF")}) {
        writeRaw(marks + "[a]\r\nj=1\r\n[a]\r\nk=2\r\n");
        IniFile ini(path());
        EXPECT_EQ(ini.readInteger("a", "j", 0), 1) << marks.size();
        const int kBefore = ini.readInteger("a", "k", 7);
        ini.writeInteger("b", "x", 3);
        // After a write the first [a] is still a header, so it alone holds the section.
        EXPECT_EQ(ini.readInteger("a", "j", 0), 1) << marks.size();
        EXPECT_EQ(ini.readInteger("a", "k", 7), kBefore) << "a write changes no other key's value";
        EXPECT_EQ(kBefore, 7) << "k belongs to the shadowed second [a]";
        EXPECT_EQ(ini.readSections(), (QStringList{"a", "a", "b"}));
        EXPECT_TRUE(readRaw().startsWith("\xEF\xBB\xBF[a]\n")) << "one mark, then the first header";
    }
    // Without a mark none is written.
    writeRaw("[a]\r\nj=1\r\n");
    IniFile(path()).writeInteger("b", "x", 3);
    EXPECT_EQ(readRaw(), "[a]\nj=1\n\n[b]\nx=3\n");
}

TEST_F(IniFileTest, ALoneCarriageReturnEndsALine)
{
    // A value holding a CR could not be written back as it was read (a written
    // value is one line), so a lone CR ends the line like LF and CRLF.
    writeRaw("[a]\rk=ab\rc=2\r\n[b]\nx=1");
    IniFile ini(path());
    EXPECT_EQ(ini.readString("a", "k", ""), "ab");
    EXPECT_EQ(ini.readInteger("a", "c", 0), 2);
    ini.writeString("a", "k", ini.readString("a", "k", ""));
    EXPECT_EQ(ini.readString("a", "k", ""), "ab");
    EXPECT_EQ(ini.readInteger("a", "c", 0), 2);
    EXPECT_EQ(ini.readInteger("b", "x", 0), 1);
    EXPECT_EQ(readRaw(), "[a]\nk=ab\nc=2\n[b]\nx=1\n");
}

// A section is split into its lines only when it is first read or written:
// the sections around it, never read, are written back line for line, and
// read later as they were.
TEST_F(IniFileTest, SectionsNeverReadAreWrittenBackAsTheyWere)
{
    const QByteArray before = "; settings\r\n\r\n[one]\r\na=1\r\n\r\n ; note\r\n  [ two ]  \r\n"
                              "b = 2\r\nc=x=y\r\n\r\n\r\n[three]\r\n[four]\r\nd=4";
    const QByteArray after = "; settings\n\n[one]\na=1\n\n ; note\n  [ two ]  \nb = 2\nc=x=y\n\n\n"
                             "[three]\nnew=5\n[four]\nd=4\n";
    writeRaw(before);
    IniFile(path()).writeInteger("three", "new", 5);
    EXPECT_EQ(readRaw(), after);
    // Read again from the file as it was before, in another order.
    writeRaw(before);
    const IniFile ini(path());
    EXPECT_EQ(ini.readSection("two"), (QStringList{"b", "c"}));
    EXPECT_EQ(ini.readString("TWO", "c", ""), "x=y");
    EXPECT_EQ(ini.readInteger("four", "d", 0), 4);
    EXPECT_EQ(ini.readInteger("one", "a", 0), 1);
    EXPECT_TRUE(ini.sectionExists("three"));
    EXPECT_TRUE(ini.readSection("three").isEmpty());
    EXPECT_EQ(ini.readSections(), (QStringList{"one", "two", "three", "four"}));
}

// ---- The file kept in memory -------------------------------------------------------

// A text in memory follows the same rules as the file: the same writes give the
// same reads, and nothing reaches the disk.
TEST_F(IniFileTest, ATextInMemoryBehavesAsTheFileAndWritesNoFile)
{
    const QByteArray text = "\xEF\xBB\xBF[Colors]\r\nMainBackground=$FF\r\n; note\r\n[Location]\rCalc1Top=12\n"
                            "[colors]\nMainBackground=7\n[Exchange]\nHost=proxy\nPort=8080\n";
    writeRaw(text);
    IniFile file(path());
    IniFile memory = IniFile::inMemory(text);
    const IniFile before = memory;
    for (IniFile *ini : {&file, &memory}) {
        ini->writeString("COLORS", "mainbackground", "42");
        ini->writeString("New", "Key", "line one\nline two");
        ini->writeInteger("Location", "Calc1Left", -3);
        ini->deleteKey("Exchange", "PORT");
        ini->eraseSection("exchange");
    }
    EXPECT_EQ(memory.readSections(), file.readSections());
    for (const QString &section : file.readSections()) {
        EXPECT_EQ(memory.readSection(section), file.readSection(section)) << section.toStdString();
        for (const QString &key : file.readSection(section))
            EXPECT_EQ(memory.readString(section, key, "-"), file.readString(section, key, "-")) << key.toStdString();
    }
    EXPECT_EQ(memory.readInteger("Colors", "MainBackground", 0), 42);
    EXPECT_EQ(memory.readString("New", "Key", ""), "line one line two");
    EXPECT_FALSE(memory.sectionExists("Exchange"));
    // The copy taken before keeps the text as it was; no file was made.
    EXPECT_EQ(before.readInteger("Colors", "MainBackground", 0), 255);
    EXPECT_TRUE(before.valueExists("Exchange", "Port"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"custom.ini"});
}

TEST_F(IniFileTest, EveryWriteIsOnDiskAtOnce)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 15), 15);   // the missing file is now known
    ini.writeInteger("Decimal", "Decimal Places", 4);
    EXPECT_EQ(readRaw(), "[Decimal]\nDecimal Places=4\n");
    ini.writeBool("Location", "CenterAll", true);
    EXPECT_EQ(readRaw(), "[Decimal]\nDecimal Places=4\n\n[Location]\nCenterAll=1\n");
    ini.deleteKey("Decimal", "Decimal Places");
    EXPECT_EQ(readRaw(), "[Decimal]\n\n[Location]\nCenterAll=1\n");
    ini.eraseSection("Location");
    EXPECT_EQ(readRaw(), "[Decimal]\n\n");
}

// Another writer changes the file between two reads: in place with a text of the
// same length at once (the same clock tick), with its times set back, by deleting
// it, or by replacing it. Every read sees the file as it is.
TEST_F(IniFileTest, ChangesByOtherWritersAreSeenAtOnce)
{
    IniFile ini(path());
    struct Step {
        const char *what;
        std::function<void()> change;
        int expected;
    };
    const Step steps[] = {
        {"first write", [&] { writeRaw("[S]\nK=1\n"); }, 1},
        {"same length in place", [&] { writeRaw("[S]\nK=2\n"); }, 2},
        {"same length, times set back",
         [&] {
             writeRaw("[S]\nK=3\n");
             QFile f(path());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             const QDateTime old = QDateTime::currentDateTime().addDays(-30);
             f.setFileTime(old, QFileDevice::FileModificationTime);
             f.setFileTime(old, QFileDevice::FileAccessTime);
         },
         3},
        {"deleted", [&] { QFile::remove(path()); }, -1},
        {"created again", [&] { writeRaw("[s]\nk=4\n"); }, 4},
        {"replaced by another file",
         [&] {
             const QString other = dir.filePath(QStringLiteral("other.ini"));
             QFile f(other);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[S]\nK=5\n");
             f.close();
             QFile::remove(path());
             ASSERT_TRUE(QFile::rename(other, path()));
         },
         5},
    };
    for (const Step &step : steps) {
        step.change();
        EXPECT_EQ(ini.readInteger("S", "K", -1), step.expected) << step.what;
        EXPECT_EQ(IniFile(path()).readInteger("S", "K", -1), step.expected) << step.what;
    }
}

// Two IniFile objects on one file under different spellings of its path (and a
// writer that rewrites the whole file itself) take turns at random; after every
// step both read every key as a plain model of the file says.
TEST_F(IniFileTest, WritersUnderOtherPathsAgreeWithAModelOfTheFile)
{
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(path(), link));
    IniFile plain(path());
    IniFile dotted(dir.path() + QStringLiteral("/./custom.ini"));
    IniFile linked(link);
    IniFile *const writers[] = {&plain, &dotted, &linked};
    const QString sections[] = {"Colors", "Location", "Decimal"};
    const QString keys[] = {"A", "B", "C", "D"};

    std::map<std::pair<int, int>, int> model;   // (section, key) -> value
    const auto writeModel = [&] {
        QByteArray bytes;
        for (int s = 0; s < 3; ++s) {
            bytes += "[" + sections[s].toUtf8() + "]\n";
            for (const auto &[at, value] : model)
                if (at.first == s)
                    bytes += keys[at.second].toLower().toUtf8() + "=" + QByteArray::number(value) + "\n";
        }
        writeRaw(bytes);
    };
    std::mt19937 random(35);
    for (int step = 0; step < 120; ++step) {
        const int s = static_cast<int>(random() % 3);
        const int k = static_cast<int>(random() % 4);
        IniFile &writer = *writers[random() % 3];
        switch (random() % 4) {
        case 0:
        case 1: {
            const int value = static_cast<int>(random() % 10);
            writer.writeInteger(sections[s], keys[k], value);
            model[{s, k}] = value;
            break;
        }
        case 2:
            writer.deleteKey(sections[s].toUpper(), keys[k]);
            model.erase({s, k});
            break;
        default:
            model[{s, k}] = static_cast<int>(random() % 10);
            writeModel();
            break;
        }
        for (IniFile *reader : writers) {
            for (int rs = 0; rs < 3; ++rs) {
                for (int rk = 0; rk < 4; ++rk) {
                    const auto it = model.find({rs, rk});
                    ASSERT_EQ(reader->readInteger(sections[rs], keys[rk], -1), it == model.end() ? -1 : it->second)
                        << "step " << step << " reading " << reader->fileName().toStdString() << " ["
                        << sections[rs].toStdString() << "] " << keys[rk].toStdString();
                }
            }
        }
    }
}

} // namespace

namespace {

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
    return encode(text);
}

} // namespace

// UTF-16 files (with their byte-order mark), Windows-1252 and UTF-8 files (with
// a mark or without) are read, and written back whole in the encoding they came
// in, the mark with them: every key kept,
// nothing of another encoding appended. A Windows-1252 file that comes to hold
// a character the code page lacks is rewritten whole in UTF-8.
TEST_F(IniFileTest, FilesAreWrittenBackInTheEncodingTheyWereReadIn)
{
    const QString text = QString::fromUtf8("[Decimal]\r\nDecimal Places=7\r\n[Mine]\r\nUnit=µm °C\r\nNote=é\r\n");
    const QString after = QString::fromUtf8("[Decimal]\nDecimal Places=4\n[Mine]\nUnit=µm °C\nNote=é\n\n[Location]\nCenterAll=1\n");
    struct Case {
        const char *name;
        QByteArray bytes;
        QByteArray expected;
    };
    const Case cases[] = {
        {"UTF-16LE", encoded(text, QStringConverter::Utf16LE), encoded(after, QStringConverter::Utf16LE)},
        {"UTF-16BE", encoded(text, QStringConverter::Utf16BE), encoded(after, QStringConverter::Utf16BE)},
        {"UTF-8", text.toUtf8(), after.toUtf8()},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + text.toUtf8(), "\xEF\xBB\xBF" + after.toUtf8()},
        {"Windows-1252", "[Decimal]\r\nDecimal Places=7\r\n[Mine]\r\nUnit=\xB5m \xB0""C\r\nNote=\xE9\r\n",
         "[Decimal]\nDecimal Places=4\n[Mine]\nUnit=\xB5m \xB0""C\nNote=\xE9\n\n[Location]\nCenterAll=1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.bytes);
        IniFile ini(path());
        EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 15), 7);
        EXPECT_EQ(ini.readString("Mine", "Unit", ""), QString::fromUtf8("µm °C"));
        ini.writeInteger("Decimal", "Decimal Places", 4);
        ini.writeBool("Location", "CenterAll", true);
        EXPECT_EQ(readRaw(), c.expected);
        EXPECT_EQ(IniFile(path()).readString("Mine", "Note", ""), QString::fromUtf8("é"));
    }
    // A character Windows-1252 lacks: the whole file in UTF-8, read back as written.
    writeRaw(cases[4].bytes);
    IniFile ini(path());
    ini.writeString("Mine", "Name", QString::fromUtf8("Ωmega"));
    EXPECT_EQ(readRaw(), QString::fromUtf8("[Decimal]\nDecimal Places=7\n[Mine]\nUnit=µm °C\nNote=é\nName=Ωmega\n").toUtf8());
    EXPECT_EQ(IniFile(path()).readString("Mine", "Note", ""), QString::fromUtf8("é"));
}

// Headers in every encoding a file may come in: blanks around them (a
// no-break space among them), names in another case or beyond ASCII, a second
// section of a name (the first holds it), brackets that make no header, keys
// before the first header, and every kind of line end. Each section is read as
// it stands, before and after a write, and the file is written back whole.
TEST_F(IniFileTest, HeadersAreFoundAsTheyStandInEveryEncoding)
{
    const QString text = QString::fromUtf8("top=1\r\n[Alpha]\r\na=1\r\n \t[ beta ] \t\r\nb=2\rx=[delta]\n"
                                           "[delta] tail\n[ALPHA]\na=9\nc=3\n[Ärger]\nd=ä\n\u00A0[gamma]\u00A0\r\ng=5");
    const QString after = QString::fromUtf8("top=1\n[Alpha]\na=1\n \t[ beta ] \t\nb=2\nx=[delta]\n[delta] tail\nn=7\n"
                                            "[ALPHA]\na=9\nc=3\n[Ärger]\nD=Ä\n\u00A0[gamma]\u00A0\ng=5\n");
    struct Case {
        const char *name;
        QByteArray bytes;
        QByteArray expected;
    };
    const Case cases[] = {
        {"UTF-8", text.toUtf8(), after.toUtf8()},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + text.toUtf8(), "\xEF\xBB\xBF" + after.toUtf8()},
        {"UTF-16LE", encoded(text, QStringConverter::Utf16LE), encoded(after, QStringConverter::Utf16LE)},
        {"UTF-16BE", encoded(text, QStringConverter::Utf16BE), encoded(after, QStringConverter::Utf16BE)},
        {"Windows-1252", toWindows1252(text), toWindows1252(after)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(c.bytes);
        const auto check = [](const IniFile &ini, bool written) {
            EXPECT_EQ(ini.readSections(), QString::fromUtf8("Alpha beta ALPHA Ärger gamma").split(' '));
            EXPECT_EQ(ini.readInteger("alpha", "a", 0), 1);
            EXPECT_FALSE(ini.valueExists("Alpha", "c")) << "c belongs to the second [ALPHA]";
            EXPECT_EQ(ini.readSection("BETA"), (written ? QStringList{"b", "x", "n"} : QStringList{"b", "x"}));
            EXPECT_EQ(ini.readString("beta", "x", ""), "[delta]");
            EXPECT_EQ(ini.readString(QString::fromUtf8("äRGER"), "d", ""), QString::fromUtf8(written ? "Ä" : "ä"));
            EXPECT_EQ(ini.readInteger("Gamma", "g", 0), 5);
            EXPECT_FALSE(ini.sectionExists("delta"));
            EXPECT_FALSE(ini.valueExists("", "top")) << "keys before the first header belong to no section";
        };
        // The last section read first, then the rest.
        const IniFile ini(path());
        EXPECT_EQ(ini.readInteger("Gamma", "g", 0), 5);
        check(ini, false);
        IniFile writer(path());
        writer.writeInteger("Beta", "n", 7);
        writer.writeString(QString::fromUtf8("ÄRGER"), "D", QString::fromUtf8("Ä"));
        EXPECT_EQ(readRaw(), c.expected);
        check(IniFile(path()), true);
        EXPECT_EQ(IniFile::inMemory(c.bytes).readSections(), QString::fromUtf8("Alpha beta ALPHA Ärger gamma").split(' '));
    }
}

// A file of Windows-1252 that ends in an accented letter is no UTF-8 with its
// last character cut short: the letter is read, and kept when it is written.
TEST_F(IniFileTest, AWindows1252FileEndingInAnAccentedLetterKeepsIt)
{
    for (const QByteArray &end : {QByteArray("Caf\xE9"), QByteArray("\xC3"), QByteArray("x\xE2\x82")}) {
        SCOPED_TRACE(end.toHex().toStdString());
        writeRaw("[Mine]\r\nNote=" + end);
        IniFile ini(path());
        EXPECT_EQ(ini.readString("Mine", "Note", ""), fromWindows1252(end));
        ini.writeInteger("Mine", "N", 1);
        EXPECT_EQ(readRaw(), "[Mine]\nNote=" + end + "\nN=1\n");
    }
}

// A file of thousands of sections, most never read, some of one name in two
// spellings: every section is found by its name in any case, the first of a
// name holding it, whichever is read first; sections read after others were
// changed in a change set (not yet written) read what the file holds.
TEST_F(IniFileTest, ManySectionsAreFoundInAnyOrderBeforeAndAfterChanges)
{
    constexpr int Sections = 3000;
    QByteArray bytes = "[Splash]\nSplashStat=0\n";
    QStringList names{"Splash"};
    for (int i = 0; i < Sections; ++i) {
        bytes += "\n[Entry " + QByteArray::number(i) + "]\nv=" + QByteArray::number(i) + "\nw=x\n";
        names << QStringLiteral("Entry %1").arg(i);
        if (i % 7 == 0) {
            bytes += "[ENTRY " + QByteArray::number(i) + "]\nv=-1\nonly=1\n";
            names << QStringLiteral("ENTRY %1").arg(i);
        }
    }
    writeRaw(bytes);
    const auto readsAsWritten = [&](const IniFile &ini, int changed) {
        // From the last section to the first, each name in another case.
        for (int i = Sections - 1; i >= 0; --i) {
            const QString name = (i % 2 ? QStringLiteral("entry %1") : QStringLiteral("ENTRY %1")).arg(i);
            ASSERT_EQ(ini.readInteger(name, "V", -2), i == changed ? -5 : i) << i;
            ASSERT_FALSE(ini.valueExists(name, "only")) << i;
        }
        EXPECT_FALSE(ini.sectionExists("Entry 3000"));
        EXPECT_FALSE(ini.sectionExists("Entry"));
    };
    const IniFile ini(path());
    EXPECT_FALSE(ini.readBool("splash", "splashstat", true));
    EXPECT_TRUE(ini.sectionExists("entry 2999"));
    EXPECT_EQ(ini.readSections(), names);
    readsAsWritten(ini, -1);

    writeRaw(bytes);
    {
        IniFile::ChangeSet changes;
        IniFile(path()).writeInteger("entry 14", "v", -5);
        IniFile(path()).writeString("New", "k", "n");
        EXPECT_EQ(readRaw(), bytes) << "nothing written before the end";
        readsAsWritten(IniFile(path()), 14);
        EXPECT_EQ(IniFile(path()).readString("new", "K", ""), "n");
        changes.commit();
    }
    EXPECT_EQ(IniFile(path()).readSections(), names + QStringList{"New"});
    readsAsWritten(IniFile(path()), 14);
    QByteArray expected = bytes;
    expected.replace("[Entry 14]\nv=14\n", "[Entry 14]\nv=-5\n");
    EXPECT_EQ(readRaw(), expected + "\n[New]\nk=n\n");
}

// A file changed on disk between two reads, keeping its size: the sections read
// before and those not read yet are read as they are now, not as a section
// found in the file as it was.
TEST_F(IniFileTest, ASectionReadBeforeTheFileChangedIsReadAgain)
{
    writeRaw("[a]\nk=1\n[b]\nk=2\n[c]\nk=3\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger("b", "k", 0), 2);
    EXPECT_TRUE(ini.sectionExists("c"));
    writeRaw("[c]\nk=4\n[a]\nk=5\n[B]\nk=6\n");
    EXPECT_EQ(ini.readInteger("b", "k", 0), 6);
    EXPECT_EQ(ini.readInteger("c", "k", 0), 4);
    EXPECT_EQ(ini.readInteger("a", "k", 0), 5);
    EXPECT_EQ(ini.readSections(), (QStringList{"c", "a", "B"}));
    writeRaw("[c]\nk=7\n[x]\nk=8\n[a]\nk=9\n");
    EXPECT_FALSE(ini.sectionExists("b"));
    EXPECT_EQ(ini.readInteger("x", "k", 0), 8);
    EXPECT_EQ(ini.readInteger("C", "K", 0), 7);
}

// A change set writes its file once, at its end, with every write in it; the
// writes are read back at once meanwhile, also through other IniFile objects.
TEST_F(IniFileTest, AChangeSetWritesTheFileOnceAtItsEnd)
{
    writeRaw("[Mine]\nKept=1\n");
    {
        IniFile::ChangeSet changes;
        for (int i = 0; i < 50; ++i)
            IniFile(path()).writeInteger("Location", QStringLiteral("Calc%1Top").arg(i), i);
        {
            IniFile::ChangeSet inner;
            IniFile(path()).writeInteger("Decimal", "Decimal Places", 3);
            inner.commit();
        }
        IniFile(path()).deleteKey("Location", "Calc0Top");
        EXPECT_EQ(readRaw(), "[Mine]\nKept=1\n") << "nothing written before the end";
        EXPECT_EQ(IniFile(path()).readInteger("Location", "Calc49Top", -1), 49);
        EXPECT_EQ(IniFile(path()).readInteger("Decimal", "Decimal Places", -1), 3);
        EXPECT_FALSE(IniFile(path()).valueExists("Location", "Calc0Top"));
        changes.commit();
    }
    const QByteArray written = readRaw();
    EXPECT_TRUE(written.startsWith("[Mine]\nKept=1\n\n[Location]\nCalc1Top=1\n"));
    EXPECT_TRUE(written.endsWith("Calc49Top=49\n\n[Decimal]\nDecimal Places=3\n"));
    EXPECT_EQ(IniFile(path()).readInteger("Location", "Calc25Top", -1), 25);
    // After the set, writes reach the file at once again.
    IniFile(path()).writeInteger("Mine", "Kept", 2);
    EXPECT_TRUE(readRaw().startsWith("[Mine]\nKept=2\n"));
}

// A change set whose file cannot be written (a full disk, under and over the
// 16 kB a save holds back): commit() says so, the file stays as it was, and the
// changes are not read as if they had been kept.
TEST_F(IniFileTest, ARefusedChangeSetKeepsTheFileAndSaysSo)
{
    const QByteArray old = QByteArray("[Mine]\nKept=1\n").repeated(864);   // 12,096 bytes
    for (const int size : {100, 40000}) {
        SCOPED_TRACE(size);
        writeRaw(old);
        IniFile::ChangeSet changes;
        IniFile(path()).writeString("Mine", "Big", QString(size, QLatin1Char('x')));
        IniFile(path()).writeInteger("Decimal", "Decimal Places", 3);
        bool refused = false;
        {
            const velmar::testing::FileSizeLimit full(4096);
            try {
                changes.commit();
            } catch (const IniWriteError &e) {
                refused = true;
                EXPECT_EQ(e.message(), "Unable to write to " + path());
            }
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(readRaw(), old);
        EXPECT_FALSE(IniFile(path()).valueExists("Mine", "Big"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"custom.ini"});
    }
}

// Single writes on a full disk: refused with the message, the file unchanged.
TEST_F(IniFileTest, AFullDiskRefusesAWriteAndKeepsTheFile)
{
    const QByteArray old = QByteArray("[Mine]\nKept=1\n").repeated(864);
    writeRaw(old);
    IniFile ini(path());
    const velmar::testing::FileSizeLimit full(4096);
    EXPECT_THROW(ini.writeInteger("Decimal", "Decimal Places", 3), IniWriteError);
    EXPECT_EQ(readRaw(), old);
    EXPECT_EQ(ini.readInteger("Decimal", "Decimal Places", 15), 15);
}

// A change set's changes are made on the file as it is when the set ends: a
// key another program wrote meanwhile stays, and the file is written once.
TEST_F(IniFileTest, AChangeSetKeepsWhatAnotherWriterWroteMeanwhile)
{
    writeRaw("[Mine]\nKept=1\n");
    const quint64 before = IniFile::writeCount();
    {
        IniFile::ChangeSet changes;
        IniFile(path()).writeInteger("Location", "CalcTop", 5);
        IniFile(path()).writeInteger("Mine", "Kept", 2);
        writeRaw("[Mine]\nKept=1\nOther=7\n\n[Theirs]\nA=1\n");
        changes.commit();
    }
    EXPECT_EQ(IniFile::writeCount() - before, 1u);
    EXPECT_EQ(readRaw(), "[Mine]\nKept=2\nOther=7\n\n[Theirs]\nA=1\n\n[Location]\nCalcTop=5\n");
}

// Two programs writing one settings file at the same time, key by key and in
// change sets: every key of both is in the file at the end, and no lock file
// is left beside it.
TEST_F(IniFileTest, TwoProgramsWritingAtOnceLoseNothing)
{
    writeRaw("[Mine]\nKept=1\n");
    constexpr int Rounds = 60;
    const auto writer = [this](char who) {
        for (int i = 0; i < Rounds; ++i) {
            const QString key = QStringLiteral("%1%2").arg(QChar::fromLatin1(who)).arg(i);
            if (i % 2 == 0) {
                IniFile(path()).writeInteger("Single", key, i);
            } else {
                IniFile::ChangeSet changes;
                IniFile(path()).writeInteger("Set", key, i);
                IniFile(path()).writeString("Set", key + QStringLiteral("Name"), key);
                changes.commit();
            }
        }
    };
    std::vector<pid_t> children;
    for (const char who : {'A', 'B'}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            try {
                writer(who);
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const IniFile ini(path());
    QStringList missing;
    for (const char who : {'A', 'B'}) {
        for (int i = 0; i < Rounds; ++i) {
            const QString key = QStringLiteral("%1%2").arg(QChar::fromLatin1(who)).arg(i);
            const bool found = i % 2 == 0 ? ini.readInteger("Single", key, -1) == i
                                          : ini.readInteger("Set", key, -1) == i
                                                && ini.readString("Set", key + QStringLiteral("Name"), "") == key;
            if (!found)
                missing << key;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << "lost: " << missing.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ini.readInteger("Mine", "Kept", 0), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"custom.ini"});
}

// The lock between copies is a file of the program's own name: a user's file
// whatever its name (one called as earlier versions named their lock, a link
// where the lock would be) is never removed or written through, and a lock
// file the program did not make (left by a copy that was stopped) stays.
TEST_F(IniFileTest, TheLockFileIsTheProgramsOwnAndOnlyWhatItMadeGoes)
{
    writeRaw("[Mine]\nKept=1\n");
    const QString usersFile = dir.filePath("custom.ini.velmar-lock");
    const QString target = dir.filePath("notes.txt");
    for (const QString &file : {usersFile, target}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's");
    }
    IniFile(path()).writeInteger("Mine", "Written", 1);
    QStringList expected{"custom.ini", "custom.ini.velmar-lock", "notes.txt"};
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);

    const QString lock = dir.filePath(".velmar-lock-custom.ini");
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link in the lock's place" : "a lock file left by a stopped copy");
        QFile::remove(lock);
        if (link) {
            ASSERT_TRUE(QFile::link(target, lock));
        } else {
            QFile f(lock);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        IniFile(path()).writeInteger("Mine", "Again", link ? 2 : 1);
        EXPECT_EQ(IniFile(path()).readInteger("Mine", "Again", 0), link ? 2 : 1);
        EXPECT_EQ(QFileInfo(lock).isSymLink(), link);
        EXPECT_TRUE(QFileInfo::exists(lock) || QFileInfo(lock).isSymLink());
    }
    for (const QString &file : {usersFile, target}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "the user's") << file.toStdString();
    }
    EXPECT_EQ(IniFile(path()).readInteger("Mine", "Kept", 0), 1);
}

// A lock another copy keeps (one stopped in the middle of a save) delays a
// write by the lock wait at most, the program's timers going on meanwhile;
// then the write is made all the same and the lock-busy notice is told, after
// the write. A free lock is taken at once and tells nothing.
TEST_F(IniFileTest, ALockHeldElsewhereDelaysAWriteBrieflyAndIsTold)
{
    writeRaw("[Mine]\nKept=1\n");
    const int oldWait = IniFile::setLockWait(200);
    QStringList told;
    const IniFile::LockBusyNotice oldNotice = IniFile::setLockBusyNotice([&](const QString &file) {
        EXPECT_EQ(IniFile(file).readInteger("Mine", "Late", 0), 1) << "told before the write";
        told << file;
    });
    // The other copy: its own open file of the lock, locked.
    const QByteArray lockName = QFile::encodeName(dir.filePath(".velmar-lock-custom.ini"));
    const int other = ::open(lockName.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    QElapsedTimer clock;
    clock.start();
    IniFile(path()).writeInteger("Mine", "Late", 1);
    const qint64 waited = clock.elapsed();
    timer.stop();
    EXPECT_GE(waited, 190);
    EXPECT_LT(waited, 1500);
    EXPECT_GT(ticks, 0) << "nothing ran while the write waited";
    EXPECT_EQ(told, QStringList{path()});
    EXPECT_EQ(IniFile(path()).readInteger("Mine", "Kept", 0), 1);

    ::close(other);
    told.clear();
    clock.restart();
    IniFile(path()).writeInteger("Mine", "Free", 1);
    EXPECT_LT(clock.elapsed(), 190);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(IniFile(path()).readInteger("Mine", "Free", 0), 1);
    IniFile::setLockBusyNotice(oldNotice);
    IniFile::setLockWait(oldWait);
}
