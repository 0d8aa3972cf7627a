#include "reference/chemicals/inorganic.h"

#include "reference/chemicals/chemical_text.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <climits>

using namespace velmar;
using namespace velmar::chemicals;

namespace {

const QString DataFile = QStringLiteral(VELMAR_DATA_DIR "/INORG.STO");

QByteArray shippedFile()
{
    QFile f(DataFile);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << DataFile.toStdString();
    return f.readAll();
}

// The record of the shipped file whose name is `name`, or an empty record.
InorganicRecord shippedRecord(const QByteArray &file, const QString &name)
{
    for (int k = 0; k < inorganicCount(); ++k) {
        InorganicRecord r = inorganicRecord(file, k);
        if (r[0] == name)
            return r;
    }
    return {};
}

TEST(InorganicList, TellingRowsStandAtTheirPlaces)
{
    // Subscript n is byte 0xE6 + n, the hydrate dot 0x95.
    const struct {
        int position;
        QByteArray entry;
    } rows[] = {
        {0, "Actinium [ Ac ]"},
        {1, "Actinium bromide [ AcBr\xE9 ]"},
        {9, "Actinium sulfide [ Ac\xE8S\xE9 ]"},
        {10, "Aluminum [ Al ]"},
        {14, "Aluminum chlorate [ Al(ClO\xE9)\xE9\x95" "6H\xE8O ]"},
        {16, "Aluminum chloride [ AlCl\xE9 or Al\xE8" "Cl\xEC ]"},
        {inorganicCount() - 1, "Zirconium disulfide [ ZrS\xE8 ]"},
    };
    ASSERT_GT(inorganicCount(), 16);
    const QStringList list = inorganicList();
    for (const auto &row : rows) {
        EXPECT_EQ(QByteArray(inorganicEntries()[row.position]), row.entry) << row.position;
        EXPECT_EQ(list.at(row.position), chemicalText(row.entry)) << row.position;
    }
}

TEST(InorganicList, EveryEntryNamesTheRecordAtItsPosition)
{
    const QByteArray file = shippedFile();
    const qsizetype lines = file.count("\r\n");
    EXPECT_EQ(lines, qsizetype(inorganicCount()) * InorganicRecordLines) << "seven lines a record, CR LF";
    EXPECT_EQ(file.count('\n'), lines) << "no bare line ends";
    const QStringList list = inorganicList();
    for (int k = 0; k < inorganicCount(); ++k) {
        const InorganicRecord r = inorganicRecord(file, k);
        ASSERT_FALSE(r[0].isEmpty()) << k;
        EXPECT_TRUE(list.at(k).startsWith(r[0] + QStringLiteral(" ["))) << k << ": " << list.at(k).toStdString();
    }
    EXPECT_EQ(inorganicRecord(file, inorganicCount())[0], QString()) << "nothing after the last record";
}

// Formula weights of the file against published molar masses (CRC Handbook of
// Chemistry and Physics / IUPAC standard atomic weights), to the digits published.
TEST(InorganicFile, FormulaWeightsAgreeWithPublishedMolarMasses)
{
    const struct {
        const char *name;
        const char *published;
    } masses[] = {
        {"Sodium chloride", "58.44"},
        {"Sulfuric acid", "98.079"},
        {"Calcium carbonate", "100.087"},
        {"Water", "18.015"},
        {"Sodium hydroxide", "39.997"},
        {"Potassium chloride", "74.551"},
        {"Potassium permanganate", "158.034"},
        {"Copper(II) sulfate pentahydrate", "249.685"},
        {"Silver nitrate", "169.87"},
        {"Carbon dioxide", "44.009"},
        {"Aluminum oxide", "101.961"},
        {"Silicon dioxide", "60.084"},
        {"Iron(III) oxide", "159.69"},
        {"Ammonium nitrate", "80.043"},
        {"Nitric acid", "63.012"},
        {"Sodium carbonate", "105.988"},
        {"Barium sulfate", "233.39"},
        {"Magnesium sulfate heptahydrate", "246.47"},
        {"Potassium dichromate", "294.18"},
        {"Iron", "55.845"},
        {"Gold", "196.967"},
    };
    const QByteArray file = shippedFile();
    for (const auto &m : masses) {
        const InorganicRecord r = shippedRecord(file, QString::fromLatin1(m.name));
        ASSERT_FALSE(r[0].isEmpty()) << m.name << " is in the file";
        bool ok = false;
        const double shown = r[1].toDouble(&ok);
        ASSERT_TRUE(ok) << m.name << ": " << r[1].toStdString();
        const QString published = QString::fromLatin1(m.published);
        const int decimals = int(published.size() - published.indexOf('.') - 1);
        // Half a unit of the published last digit, and 0.002 for the older or newer
        // standard atomic weights either side may use (sulfur 32.065 or 32.06).
        EXPECT_LE(std::fabs(shown - published.toDouble()), 0.5 * std::pow(10.0, -decimals) + 0.002)
            << m.name << ": " << r[1].toStdString() << " against " << m.published;
    }
}

TEST(InorganicFile, KnownFiguresOfTheShippedFile)
{
    const QByteArray file = shippedFile();
    // Record 0 is lines 1 to 7; the last record ends the file.
    const InorganicRecord first = inorganicRecord(file, 0);
    EXPECT_EQ(first[0], "Actinium");
    const InorganicRecord last = inorganicRecord(file, inorganicCount() - 1);
    EXPECT_EQ(last[0], "Zirconium disulfide");
    // Handbook figures of sodium chloride (CRC): 801 °C, 1465 °C, 2.17 g/cm3.
    const InorganicRecord salt = shippedRecord(file, QStringLiteral("Sodium chloride"));
    EXPECT_EQ(salt[2], "white");
    EXPECT_EQ(salt[3], "cubic");
    EXPECT_NEAR(salt[4].toDouble(), 2.17, 0.01);
    EXPECT_EQ(salt[5], "801");
    EXPECT_EQ(salt[6], "1465");
}

// A small file of three records with the line ends a file may have.
const QByteArray Fixture = "One\r\n1\r\nred\r\ncubic\r\n1.5\r\n10\r\n20\r\n"
                           "Two\n2\ngreen\n\n2.5\n\n\n"
                           "Three\r3\rblue";

TEST(InorganicFile, RecordsAreReadWithinTheirBounds)
{
    const struct {
        int k;
        InorganicRecord record;
    } cases[] = {
        {0, {"One", "1", "red", "cubic", "1.5", "10", "20"}},
        {-5, {"One", "1", "red", "cubic", "1.5", "10", "20"}},
        {1, {"Two", "2", "green", "", "2.5", "", ""}},
        {2, {"Three", "3", "blue", "", "", "", ""}},   // a short last record
        {3, {}},
        {INT_MAX, {}},   // never wraps round to a record in the file
    };
    for (const auto &c : cases)
        EXPECT_EQ(inorganicRecord(Fixture, c.k), c.record) << "record " << c.k;
    EXPECT_EQ(inorganicRecord(QByteArray(), 0), InorganicRecord{});
}

TEST(InorganicFile, AnOverlongLineIsCutAndTheNextFieldStaysItsOwn)
{
    const QByteArray longName(1000, 'X');
    const QByteArray file = longName + "\r\n58.44\r\nwhite\r\n";
    const InorganicRecord r = inorganicRecord(file, 0);
    EXPECT_EQ(r[0], QString(InorganicLineCapacity, 'X'));
    EXPECT_EQ(r[1], "58.44");
    EXPECT_EQ(r[2], "white");
    EXPECT_EQ(r[3], "");
}

TEST(InorganicFile, BytesAreTheCodePointsOfTheChemicalFont)
{
    const InorganicRecord r = inorganicRecord("Aluminum chlorate\r\n385.427\r\n", 0);
    EXPECT_EQ(r[0], "Aluminum chlorate");
    const InorganicRecord formula = inorganicRecord("AlCl\xE9\x95" "6H\xE8O\r\n", 0);
    EXPECT_EQ(formula[0], QString::fromUtf8("AlCl\u00E9\u20226H\u00E8O")) << "0x95 is the bullet of Windows-1252";
    EXPECT_EQ(chemicalPlain(formula[0]), QString::fromUtf8("AlCl\u2083\u20226H\u2082O"));
}

TEST(InorganicFile, AMissingFileReadsNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(readInorganicRecord(dir.filePath("INORG.STO"), 0).has_value());
    QFile f(dir.filePath("INORG.STO"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Fixture);
    f.close();
    const auto r = readInorganicRecord(dir.filePath("INORG.STO"), 1);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ((*r)[2], "green");
}

TEST(InorganicReport, LinesOfEachKind)
{
    const FieldTexts t = {
        {"InorgItemName", QString::fromUtf8("Barium chloride")},
        {"FormulaWeight", "208.233"},
        {"ColorEdit", "white"},
        {"CrystallineForm", "cubic"},
        {"Density", "3.856"},
        {"MeltingPoint", "962"},
        {"BoilingPoint", "1560"},
    };
    const Report r = inorganicReport(t);
    EXPECT_EQ(r.clipboardLines(), QStringList({" Inorganic Chemical: Barium chloride", " Formula Weight: 208.233",
                                               " Color: white", " Crystalline Structure: cubic", " Density: 3.856",
                                               QString::fromUtf8(" Melting Point, \u00B0C: 962"),
                                               QString::fromUtf8(" Boiling Point, \u00B0C: 1560")}));
    EXPECT_EQ(r.convertTxtEntry(),
              QStringList({" ", QString(48, '*'), " ", " Inorganic chemical: Barium chloride", "Formula Weight: 208.233",
                           "Color: white", "Crystalline form: cubic", "Density: 3.856",
                           QString::fromUtf8("Melting Point, \u00B0C: 962"),
                           QString::fromUtf8(" Boiling Point, \u00B0C: 1560")}));
    const QStringList printed = {"Inorganic chemical: Barium chloride", "Formula Weight: 208.233", "Color: white",
                                 "Crystalline form: cubic", "Density: 3.856",
                                 QString::fromUtf8("Melting Point, \u00B0C: 962"),
                                 QString::fromUtf8("Boiling Point, \u00B0C: 1560")};
    EXPECT_EQ(r.printerLines(), printed);
    EXPECT_EQ(r.textFileLines(), printed);
}

TEST(InorganicReport, PlainTextCopiesShowSubscriptsAsUnicode)
{
    FieldTexts t;
    for (const char *name : InorganicFields)
        t.set(QString::fromLatin1(name), QString());
    t.set("InorgItemName", chemicalText("Aluminum chlorate [ Al(ClO\xE9)\xE9\x95" "6H\xE8O ]"));
    const Report r = inorganicReport(t);
    EXPECT_EQ(r.printerLines().at(0), chemicalText("Inorganic chemical: Aluminum chlorate [ Al(ClO\xE9)\xE9\x95" "6H\xE8O ]"))
        << "the printer draws the font's own signs";
    EXPECT_EQ(r.fileLines().at(0), QString::fromUtf8(" Inorganic chemical: Aluminum chlorate [ Al(ClO\u2083)\u2083\u20226H\u2082O ]"));
    EXPECT_EQ(r.textFileLines().at(0), QString::fromUtf8("Inorganic chemical: Aluminum chlorate [ Al(ClO\u2083)\u2083\u20226H\u2082O ]"));
}

} // namespace
