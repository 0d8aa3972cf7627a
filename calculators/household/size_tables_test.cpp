#include "calculators/household/household_testing.h"
#include "calculators/household/ring_sizes.h"
#include "calculators/household/shoe_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::household::testing;

namespace {

// The texts of the boxes of a table after a pick at a 1-based position, by box name.
FieldTexts afterPick(const SizeTable &table, int position)
{
    const QStringList texts = alignedTexts(table, alignmentPosition(position - 1));
    FieldTexts t;
    for (int i = 0; i < int(table.columns.size()); ++i)
        t.set(QString::fromLatin1(table.columns[i].box), texts[i]);
    return t;
}

int positionOf(const SizeTable &table, const char *box, const QString &item)
{
    for (const SizeColumn &c : table.columns)
        if (std::string_view(c.box) == box)
            return int(columnItems(c).indexOf(item)) + 1;
    return 0;
}

TEST(ShoeSizes, TablesHaveTheirListLengths)
{
    const struct {
        int tab;
        int positions;
        int columns;
        std::vector<std::pair<const char *, int>> lengths;
    } rows[] = {
        {0, 22, 13, {{"AU", 22}, {"RU", 21}, {"UR", 21}, {"Mondo", 22}}},
        {1, 23, 13, {{"CAW", 23}, {"USW", 23}, {"JPW", 23}, {"RUW", 21}, {"URW", 21}, {"AUW", 22}, {"MondoW", 22}}},
        {2, 14, 8, {{"CAB", 14}, {"MondoB", 14}}},
        {3, 16, 8, {{"CAG", 16}, {"MondoG", 16}}},
    };
    for (const auto &r : rows) {
        const SizeTable &table = shoeTable(r.tab);
        EXPECT_EQ(table.positions, r.positions);
        EXPECT_EQ(int(table.columns.size()), r.columns);
        int longest = 0;
        for (const SizeColumn &c : table.columns)
            longest = std::max(longest, int(c.items.size()));
        EXPECT_EQ(longest, r.positions);
        for (const auto &[box, length] : r.lengths)
            for (const SizeColumn &c : table.columns)
                if (std::string_view(c.box) == box) {
                    EXPECT_EQ(int(c.items.size()), length) << box;
                }
    }
}

TEST(ShoeSizes, PicksShowTheirPositionInEveryBox)
{
    const struct {
        int tab;
        const char *box;
        const char *picked;
        int position;
        std::vector<std::pair<const char *, const char *>> shown;
    } rows[] = {
        {0, "US", "10", 14,
         {{"AU", "9½"}, {"CA", "10"}, {"EU", "44"}, {"JP", "27.5"}, {"KO", "275"}, {"MX", "8.5"}, {"RU", "--"},
          {"UR", "--"}, {"UK", "9½"}, {"Inch", "10.833"}, {"Cm", "27.5"}, {"Mondo", "275"}}},
        {0, "US", "14", 22, {{"RU", ""}, {"UR", ""}, {"AU", "13½"}, {"EU", "48½"}, {"JP", "31"}}},
        {0, "US", "3½", 1, {{"AU", "3"}, {"RU", "33½"}, {"MX", "--"}, {"Mondo", "220"}}},
        {1, "CAW", "16", 23,
         {{"USW", "16"}, {"JPW", ""}, {"AUW", ""}, {"EUW", ""}, {"KOW", ""}, {"MondoW", ""}, {"InchW", ""}}},
        {1, "USW", "8", 7, {{"AUW", "6½"}, {"UKW", "5½"}, {"EUW", "38½"}, {"JPW", "24"}, {"CmW", "24.1"}}},
        {2, "EUB", "33", 6,
         {{"CAB", "1"}, {"JPB", "20"}, {"UKB", "13.5"}, {"USB", "1"}, {"InchB", "7.94"}, {"CmB", "20.2"},
          {"MondoB", "202"}}},
        {3, "USG", "1", 10,
         {{"CAG", "1"}, {"EUG", "31"}, {"JPG", "20"}, {"UKG", "12.5"}, {"InchG", "7.94"}, {"CmG", "20.2"},
          {"MondoG", "202"}}},
    };
    for (const auto &r : rows) {
        const SizeTable &table = shoeTable(r.tab);
        ASSERT_EQ(positionOf(table, r.box, QString::fromUtf8(r.picked)), r.position) << r.box << " " << r.picked;
        const FieldTexts t = afterPick(table, r.position);
        for (const auto &[box, text] : r.shown)
            EXPECT_EQ(t[box], QString::fromUtf8(text)) << r.box << " " << r.picked << ": " << box;
    }
    // No selection (typed text) empties every box.
    for (const QString &text : alignedTexts(shoeTable(0), alignmentPosition(-1)))
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(alignmentPosition(-1), 255);
    EXPECT_EQ(alignmentPosition(21), 21);
}

TEST(ShoeSizes, APickOnTheWindowsSheetAlignsItsTabOnly)
{
    Sheet s = designSheet(shoeSizesDesign());
    EXPECT_EQ(differences(s, {{"AU", "3"}, {"USW", "5"}, {"MondoG", "162"}}), std::vector<std::string>{})
        << "every box shows its first size";
    s.setIndex(QStringLiteral("US"), 13);   // "10"
    alignSizes(s, shoeTable(0), QStringLiteral("US"));
    EXPECT_EQ(differences(s, {{"AU", "9½"}, {"RU", "--"}, {"Cm", "27.5"}, {"Mondo", "275"}, {"USW", "5"}}),
              std::vector<std::string>{});
    s.setIndex(QStringLiteral("US"), 21);   // "14": the Russian list ends before it
    alignSizes(s, shoeTable(0), QStringLiteral("US"));
    EXPECT_EQ(differences(s, {{"RU", ""}, {"UR", ""}, {"AU", "13½"}}), std::vector<std::string>{});
    // A box with no item chosen (a text typed that is none) empties the tab.
    s.setIndex(QStringLiteral("JP"), -1);
    alignSizes(s, shoeTable(0), QStringLiteral("JP"));
    EXPECT_EQ(differences(s, {{"AU", ""}, {"Mondo", ""}, {"USW", "5"}}), std::vector<std::string>{});
}

// The items of a tab's box by its name without the tab's suffix ("Inch" finds
// "InchW" on the women's tab).
const SizeColumn &shoeColumn(const SizeTable &table, std::string_view system)
{
    for (const SizeColumn &c : table.columns) {
        const std::string_view box(c.box);
        if (box.starts_with(system) && box.size() <= system.size() + 1)
            return c;
    }
    ADD_FAILURE() << "no box " << system;
    return table.columns.front();
}

// "9½" is 9.5.
double shoeNumber(const char *text)
{
    QString t = QString::fromUtf8(text);
    const bool half = t.endsWith(QChar(0x00BD));
    if (half)
        t.chop(1);
    return (t.isEmpty() ? 0 : t.toDouble()) + (half ? 0.5 : 0);
}

TEST(ShoeSizes, LengthsAreOneFootLengthInEveryUnit)
{
    // Mondopoint (ISO 9407) is the foot length in millimetres, as the Korean size;
    // the Japanese size (JIS S 5037) is the foot length in half centimetres. So on
    // every tab the centimetres are the inches, the Mondopoint and Korean sizes ten
    // times the centimetres, and the Japanese size the centimetres to half a
    // centimetre.
    for (int tab = 0; tab < ShoeTabs; ++tab) {
        const SizeTable &table = shoeTable(tab);
        const SizeColumn &inch = shoeColumn(table, "Inch");
        const SizeColumn &cm = shoeColumn(table, "Cm");
        const SizeColumn &mondo = shoeColumn(table, "Mondo");
        const SizeColumn &japan = shoeColumn(table, "JP");
        for (size_t i = 0; i < cm.items.size(); ++i) {
            const double centimetres = std::stod(cm.items[i]);
            EXPECT_EQ(std::lround(centimetres * 10), std::stol(mondo.items[i])) << tab << " row " << i + 1;
            EXPECT_NEAR(std::stod(inch.items[i]) * 2.54, centimetres, 0.1) << tab << " row " << i + 1;
            EXPECT_NEAR(std::stod(japan.items[i]), centimetres, 0.25 + 0.05) << tab << " row " << i + 1;
            if (tab < 2) {
                EXPECT_STREQ(shoeColumn(table, "KO").items[i], mondo.items[i]) << tab << " row " << i + 1;
            }
        }
    }
}

TEST(ShoeSizes, AdultLengthsFollowTheBarleycorn)
{
    // A U.K. size is a barleycorn, a third of an inch: the last of adult size n is
    // n + 25 barleycorns, the foot two barleycorns (the toe allowance) shorter.
    // Every half size is a sixth of an inch.
    for (int tab : {0, 1}) {
        const SizeTable &table = shoeTable(tab);
        const SizeColumn &uk = shoeColumn(table, "UK");
        for (size_t i = 0; i < uk.items.size(); ++i) {
            const double inches = (shoeNumber(uk.items[i]) + 25 - 2) / 3;
            EXPECT_NEAR(std::stod(shoeColumn(table, "Inch").items[i]), inches, 0.0005) << tab << " row " << i + 1;
            EXPECT_NEAR(std::stod(shoeColumn(table, "Cm").items[i]), inches * 2.54, 0.05 + 1e-9)
                << tab << " row " << i + 1;
            EXPECT_NEAR(std::stod(shoeColumn(table, "Mondo").items[i]), inches * 25.4, 0.5 + 1e-9)
                << tab << " row " << i + 1;
            EXPECT_NEAR(std::stod(shoeColumn(table, "JP").items[i]), inches * 2.54, 0.25 + 1e-9)
                << tab << " row " << i + 1;
        }
    }
    // Worked by hand: U.K. 7 is a last of 32 barleycorns, 10 2/3 inches, and a
    // foot of 10 inches, 25.4 cm; U.K. 3 a foot of 8 2/3 inches (22.01 cm),
    // 13½ one of 12 1/6 inches (30.90 cm).
    const struct {
        int tab;
        const char *uk;
        const char *inch, *cm, *mondo, *japan;
    } rows[] = {
        {0, "7", "10", "25.4", "254", "25.5"},
        {0, "3", "8.667", "22.0", "220", "22"},
        {0, "13½", "12.167", "30.9", "309", "31"},
        {1, "2½", "8.5", "21.6", "216", "21.5"},
    };
    for (const auto &r : rows) {
        const SizeTable &table = shoeTable(r.tab);
        const char *box = r.tab == 0 ? "UK" : "UKW";
        const int position = positionOf(table, box, QString::fromUtf8(r.uk));
        ASSERT_GT(position, 0) << r.uk;
        const FieldTexts t = afterPick(table, position);
        const QString w = r.tab == 0 ? QString() : QStringLiteral("W");
        EXPECT_EQ(t[QStringLiteral("Inch") + w], QString::fromUtf8(r.inch)) << r.uk;
        EXPECT_EQ(t[QStringLiteral("Cm") + w], QString::fromUtf8(r.cm)) << r.uk;
        EXPECT_EQ(t[QStringLiteral("Mondo") + w], QString::fromUtf8(r.mondo)) << r.uk;
        EXPECT_EQ(t[QStringLiteral("KO") + w], QString::fromUtf8(r.mondo)) << r.uk;
        EXPECT_EQ(t[QStringLiteral("JP") + w], QString::fromUtf8(r.japan)) << r.uk;
    }
}

TEST(ShoeSizes, ReportOfTheTabShowing)
{
    FieldTexts girls = afterPick(shoeTable(3), 10);
    girls.set("ShoeTab", "Girl");
    const Report r = shoeSizesReport(girls);
    const QStringList lines = {" GIRL'S SHOE SIZES",
                               " Canadian Shoe Size: 1",
                               " European Shoe Size: 31",
                               " Japanese Shoe Size: 20",
                               " United Kingdom Shoe Size: 12.5",
                               " United States Shoe Size: 1",
                               " Shoe Size in Inches, In.: 7.94",
                               " Shoe Size in Centimeters, Cm: 20.2",
                               " Shoe Size in Mondopoints: 202"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " "}) + lines);
    EXPECT_EQ(r.printerLines(), lines);

    FieldTexts men = afterPick(shoeTable(0), 14);
    men.set("ShoeTab", "Man");
    const QStringList menLines = shoeSizesReport(men).clipboardLines();
    ASSERT_EQ(menLines.size(), 14);
    EXPECT_EQ(menLines[0], " MEN'S SHOE SIZES");
    EXPECT_EQ(menLines[1], QString::fromUtf8(" Australian Shoe Size: 9½"));
    EXPECT_EQ(menLines[8], " Ukranian Shoe Size: --");
    EXPECT_EQ(menLines[13], " Shoe Size in Mondopoints: 275");
}

TEST(RingSizes, TableRowsAndPicks)
{
    const SizeTable &table = ringTable();
    ASSERT_EQ(table.columns.size(), 11u);
    for (const SizeColumn &c : table.columns)
        EXPECT_EQ(int(c.items.size()), RingPositions) << c.box;
    const struct {
        const char *box;
        const char *picked;
        int position;
        std::vector<std::pair<const char *, const char *>> shown;
    } rows[] = {
        {"US", "  7", 23,
         {{"CA", "  7"}, {"FR", "  55 1/4"}, {"GE", "  17 1/4"}, {"JP", "  14"}, {"SW", "  15 1/4"}, {"GB", "  O"},
          {"InchDia", "  0.683"}, {"mmDia", "  17.35"}, {"InchCir", "  2.146"}, {"mmCir", "  54.51"}}},
        {"GB", "  G", 10,
         {{"FR", "  45 1/4"}, {"JP", "  5"}, {"SW", "  5 1/4"}, {"CA", "  --"}, {"GE", "  --"}, {"US", "  --"},
          {"InchDia", "  --"}, {"mmDia", "  --"}, {"InchCir", "  --"}, {"mmCir", "  --"}}},
        {"US", "  0000", 1,
         {{"FR", "  --"}, {"GE", "  --"}, {"JP", "  -- "}, {"SW", "  --"}, {"GB", "  --"}, {"InchDia", "  0.390"},
          {"mmDia", "  9.91"}, {"InchCir", "  1.225"}, {"mmCir", "  31.13"}}},
        {"US", "  1 1/2", 6, {{"InchDia", "  0.503"}, {"mmDia", "  12.78"}, {"InchCir", "  1.580"}, {"mmCir", "  40.15"}}},
        {"US", "  13    ", 42, {{"CA", "  13    "}, {"GE", "  22"}, {"JP", "  27"}, {"mmCir", "  70.15"}}},
        {"SW", "  11 3/4 ", 19, {{"US", "  5 1/2"}, {"GB", "  L"}}},
        {"mmDia", "  -- ", 35, {{"FR", "  63 3/4"}, {"GB", "  V"}}},
        {"InchDia", "  0.650 ", 21, {{"US", "  6"}, {"GE", "  16-1/2"}}},
    };
    for (const auto &r : rows) {
        ASSERT_EQ(positionOf(table, r.box, QString::fromUtf8(r.picked)), r.position) << r.box << " '" << r.picked << "'";
        const FieldTexts t = afterPick(table, r.position);
        for (const auto &[box, text] : r.shown)
            EXPECT_EQ(t[box], QString::fromUtf8(text)) << r.picked << ": " << box;
    }
    // The Canadian list equals the U.S.A. list.
    EXPECT_EQ(columnItems(table.columns[0]), columnItems(table.columns[6]));
}

TEST(RingSizes, APickOnTheWindowsSheetAlignsEveryBox)
{
    Sheet s = designSheet(ringSizesDesign());
    EXPECT_EQ(s.text("US"), "") << "no size is chosen when the window opens";
    s.setIndex(QStringLiteral("GB"), 9);   // "G"
    alignSizes(s, ringTable(), QStringLiteral("GB"));
    EXPECT_EQ(differences(s, {{"JP", "  5"}, {"CA", "  --"}, {"FR", "  45 1/4"}, {"InchDia", "  --"}}),
              std::vector<std::string>{});
}

TEST(RingSizes, MeasuresAgreeWithIndependentFormulas)
{
    const SizeTable &table = ringTable();
    const auto column = [&](const char *box) {
        for (const SizeColumn &c : table.columns)
            if (std::string_view(c.box) == box)
                return columnItems(c);
        return QStringList();
    };
    const QStringList inchDia = column("InchDia"), mmDia = column("mmDia"), inchCir = column("InchCir"),
                      mmCir = column("mmCir"), us = column("US");
    int measured = 0;
    for (int i = 0; i < RingPositions; ++i) {
        if (inchDia[i].trimmed() == "--")
            continue;
        ++measured;
        const double d = inchDia[i].toDouble();
        const double mm = mmDia[i].toDouble();
        // The circumference is pi times the diameter, with 3 and 2 decimals.
        EXPECT_EQ(inchCir[i].trimmed(), QString::number(std::numbers::pi * d, 'f', 3)) << "row " << i + 1;
        EXPECT_EQ(mmCir[i].trimmed(), QString::number(std::numbers::pi * mm, 'f', 2)) << "row " << i + 1;
        // Inches and millimetres of the same diameter.
        EXPECT_NEAR(d * 25.4, mm, 0.03) << "row " << i + 1;
        // U.S. whole and half sizes: inside diameter about 0.458 in + 0.0325 in per size.
        bool ok = false;
        const QString size = us[i].trimmed();
        double n = size.section(' ', 0, 0).toDouble(&ok);
        if (size.contains("1/2"))
            n += 0.5;
        if (ok && !size.startsWith("00")) {
            EXPECT_NEAR(d, 0.458 + 0.0325 * n, 0.006) << "US " << size.toStdString();
        }
    }
    EXPECT_EQ(measured, 28);
}

TEST(RingSizes, ReportWithoutLeadIn)
{
    FieldTexts t;
    for (const RingInitialText &i : RingInitialTexts)
        t.set(QString::fromLatin1(i.box), QString::fromUtf8(i.text));
    const Report r = ringSizesReport(t);
    const QStringList lines = {" RING SIZES",
                               " Canadian Ring Size:   2",
                               QString::fromUtf8(" French Ring Size:  41½"),
                               QString::fromUtf8(" German Ring Size:   13¼"),
                               " Great Britain Ring Size:  D",
                               " Japanese Ring Size:   2",
                               QString::fromUtf8(" Swiss Ring Size:  1½"),
                               " United States Ring Size:   2",
                               " Ring Diameter in Inches, In.:   0.520",
                               " Ring Diameter in Centimeters, Cm:   13.21",
                               " Ring Circumference in Inches, In.:   1.634",
                               " Ring Circumference in Millimeters, mm:   41.50"};
    EXPECT_EQ(r.clipboardLines(), lines);
    EXPECT_EQ(r.convertTxtEntry(), lines);
    EXPECT_EQ(r.printerLines(), lines);
}

} // namespace
