#include "calculators/roads/gradation.h"

#include <gtest/gtest.h>

#include <random>

using namespace velmar;
using namespace velmar::roads;

namespace {

GradationRanges ranges(std::initializer_list<GradationRange> first)
{
    GradationRanges r{};
    int i = 0;
    for (const GradationRange &x : first)
        r[i++] = x;
    return r;
}

} // namespace

TEST(GradationSieves, ListCopiedWhole)
{
    EXPECT_EQ(std::size(SieveItems), 57u);
    EXPECT_STREQ(SieveItems[PanItem], "Pan");
    EXPECT_STREQ(SieveItems[0], "125 mm      -      5 in.          ");
    EXPECT_STREQ(SieveItems[12], "25.0 mm     -      1.00 in.     ");
    EXPECT_STREQ(SieveItems[24], "4.75 mm     -      No. 4        ");
    EXPECT_STREQ(SieveItems[29], "2.00 mm     -      No. 10      ");
    EXPECT_EQ(QString::fromUtf8(SieveItems[34]), QString::fromUtf8("850 \u00b5m       -      No. 20      "));
    EXPECT_EQ(QString::fromUtf8(SieveItems[48]), QString::fromUtf8("75 \u00b5m         -      No. 200   "));
    EXPECT_EQ(QString::fromUtf8(SieveItems[55]), QString::fromUtf8("20 \u00b5m         -      No. 635     "));
}

TEST(GradationRanges, RetainedToPassing)
{
    // Rows 1 to 3 = 0--5, 10--20, 75--90, all others 0--0.
    const GradationRanges passing = passingFromRetained(ranges({{0, 5}, {10, 20}, {75, 90}}));
    EXPECT_EQ(passing[0], (GradationRange{95, 100}));   // the upper remainder 110 is limited to 100
    EXPECT_EQ(passing[1], (GradationRange{75, 90}));
    EXPECT_EQ(passing[2], (GradationRange{0, 0}));
    for (int i = 3; i < GradationRows; ++i)
        EXPECT_EQ(passing[i], (GradationRange{0, 0})) << "row " << i + 1 << ", the last one too";
}

TEST(GradationRanges, PassingToRetained)
{
    // Rows 1 to 5 = 100--100, 90--100, 60--80, 30--50, 10--20, the rest 0--0:
    // the least retained on a sieve is the previous lower bound less this upper
    // bound, the most the previous upper less this lower (row 5: 30-20 .. 50-10).
    const GradationRanges retained =
        retainedFromPassing(ranges({{100, 100}, {90, 100}, {60, 80}, {30, 50}, {10, 20}}));
    const GradationRange expected[] = {{0, 0}, {0, 10}, {10, 40}, {10, 50}, {10, 40}, {10, 20}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(retained[i], expected[i]) << "row " << i + 1;
    for (int i = 6; i < GradationRows; ++i)
        EXPECT_EQ(retained[i], (GradationRange{0, 0})) << "row " << i + 1;
    // A lower bound typed above its upper bound still gives low <= high.
    const GradationRanges swapped = retainedFromPassing(ranges({{100, 100}, {100, 90}}));
    EXPECT_EQ(swapped[1], (GradationRange{0, 10}));
    EXPECT_TRUE(isPanRow({0, 0}));
    EXPECT_FALSE(isPanRow({0, 5}));
}

// An independent check of both directions: every actual grading inside the
// passing ranges has its retained amounts inside the retained ranges computed
// from them, and every grading whose retained amounts lie inside retained
// ranges has its passing figures inside the passing ranges computed from those.
TEST(GradationRanges, GradingsInsideTheRangesStayInside)
{
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> percent(0, 100);
    for (int sample = 0; sample < 300; ++sample) {
        // A descending grading (passing, whole per cents; the last row is the
        // pan, through which nothing passes) and a range around each value.
        std::array<int, GradationRows> pass{};
        int previous = 100;
        for (int i = 0; i + 1 < GradationRows; ++i)
            previous = pass[i] = std::uniform_int_distribution<int>(0, previous)(random);
        GradationRanges passRanges;
        GradationRanges retainedRanges;
        for (int i = 0; i < GradationRows; ++i) {
            const int below = std::min(pass[i], percent(random) % 8), above = std::min(100 - pass[i], percent(random) % 8);
            passRanges[i] = {static_cast<long double>(pass[i] - below), static_cast<long double>(pass[i] + above)};
            const int kept = (i == 0 ? 100 : pass[i - 1]) - pass[i];
            retainedRanges[i] = {static_cast<long double>(std::max(0, kept - 3)), static_cast<long double>(kept + 3)};
        }
        const GradationRanges retained = retainedFromPassing(passRanges);
        const GradationRanges passing = passingFromRetained(retainedRanges);
        for (int i = 0; i < GradationRows; ++i) {
            const int kept = (i == 0 ? 100 : pass[i - 1]) - pass[i];
            EXPECT_LE(retained[i].lower, kept) << "sample " << sample << " row " << i + 1;
            EXPECT_GE(retained[i].upper, kept) << "sample " << sample << " row " << i + 1;
            EXPECT_LE(passing[i].lower, pass[i]) << "sample " << sample << " row " << i + 1;
            EXPECT_GE(passing[i].upper, pass[i]) << "sample " << sample << " row " << i + 1;
        }
    }
}

TEST(GradationResults, BothDirections)
{
    const std::array<bool, GradationRows> rows2and3 = {false, true, true};
    std::array<bool, GradationRows> row3only = rows2and3;
    row3only[1] = false;
    const std::array<long double, GradationRows> retained = {10, 20, 30};

    GradationResults r = passingFromRetainedResults(retained, rows2and3);
    EXPECT_EQ(r[0], 90);
    EXPECT_EQ(r[1], 70);
    EXPECT_EQ(r[2], 40);
    EXPECT_FALSE(r[3].has_value());
    // A row without a sieve is not written but still subtracted.
    r = passingFromRetainedResults(retained, row3only);
    EXPECT_FALSE(r[1].has_value());
    EXPECT_EQ(r[2], 40);

    r = retainedFromPassingResults({90, 70}, {false, true});
    EXPECT_EQ(r[0], 10);
    EXPECT_EQ(r[1], 20);
    // After Clear (no sieve texts) only row 1: 100.0.
    r = passingFromRetainedResults({}, {});
    EXPECT_EQ(r[0], 100);
    for (int i = 1; i < GradationRows; ++i)
        EXPECT_FALSE(r[i].has_value());
}

namespace {

// The window's sheet on a page, typed into.
constexpr bool RetainedOut = true, PassingOut = false;

Sheet gradationSheet(int page, bool retained, const std::vector<std::pair<const char *, const char *>> &typed)
{
    Sheet s = designSheet(gradationDesign());
    s.setIndex(QStringLiteral("PageControl"), page);
    s.setIndex(QStringLiteral("PRGroup"), retained ? 0 : -1);
    s.setIndex(QStringLiteral("TPPGroup"), retained ? -1 : 0);
    for (const auto &[name, text] : typed)
        s.type(QString::fromLatin1(name), QString::fromLatin1(text));
    return s;
}

} // namespace

TEST(GradationSolve, OnTheSheet)
{
    // Worked examples: the Results page, passing from retained, sieves in rows 2 and 3.
    Sheet s = gradationSheet(1, PassingOut, {{"F1R", "10"}, {"F2R", "20"}, {"F3R", "30"}});
    s.setIndex(QStringLiteral("S2b"), 25);
    s.setIndex(QStringLiteral("S3b"), 26);
    solveGradation(s);
    EXPECT_EQ(s.text("T1R"), "90.0");
    EXPECT_EQ(s.text("T2R"), "70.0");
    EXPECT_EQ(s.text("T3R"), "40.0");
    EXPECT_EQ(s.text("T4R"), "") << "no sieve, no result";
    // An emptied row 2 leaves the rows it runs into without a figure.
    s.type(QStringLiteral("F2R"), QString());
    solveGradation(s);
    EXPECT_EQ(s.text("T1R"), "90.0");
    EXPECT_EQ(s.text("T2R"), "");
    EXPECT_EQ(s.text("T3R"), "");

    // Retained from passing: a row needs itself and the row above.
    Sheet r = gradationSheet(1, RetainedOut, {{"F1R", "90"}, {"F2R", "70"}, {"F3R", "150"}});
    for (const char *sieve : {"S2b", "S3b", "S4b"})
        r.setIndex(QString::fromLatin1(sieve), 3);
    solveGradation(r);
    EXPECT_EQ(r.text("T1R"), "10.0");
    EXPECT_EQ(r.text("T2R"), "20.0");
    EXPECT_EQ(r.text("T3R"), "") << "150 % is no percentage";
    EXPECT_EQ(r.text("T4R"), "");

    // The page captioned "Specification" (sieve ranges), retained to passing, and the pans of the other direction.
    Sheet p = gradationSheet(0, PassingOut, {{"F1", "0"}, {"F1B", "5"}, {"F2", "10"}, {"F2B", "20"}, {"F3", "75"}, {"F3B", "90"}});
    solveGradation(p);
    EXPECT_EQ(p.text("T1"), "95.0");
    EXPECT_EQ(p.text("T1B"), "100.0");
    EXPECT_EQ(p.text("T2"), "75.0");
    EXPECT_EQ(p.text("T12"), "0.0");
    EXPECT_EQ(p.index(QStringLiteral("S4")), -1);
    p.type(QStringLiteral("F5B"), QStringLiteral("-1"));
    solveGradation(p);
    EXPECT_EQ(p.text("T1"), "") << "every row's result takes every row";
    p.setIndex(QStringLiteral("PRGroup"), 0);
    p.type(QStringLiteral("F5B"), QStringLiteral("0"));
    solveGradation(p);
    EXPECT_EQ(p.text("S4"), "Pan");
    EXPECT_EQ(p.text("S1"), "");
}

TEST(GradationSolve, DirectionAndPage)
{
    Sheet s = gradationSheet(1, PassingOut, {{"F1R", "10"}});
    s.setIndex(QStringLiteral("S1b"), 2);
    EXPECT_EQ(s.text("Label9"), "Percent Retained");
    retainedChosen(s);
    EXPECT_EQ(s.index(QStringLiteral("TPPGroup")), -1);
    EXPECT_EQ(s.text("Label9"), "Percent Passing");
    EXPECT_EQ(s.text("Label10"), "Percent Retained");
    // The headings take the direction's colour: blue for retained, red for passing.
    EXPECT_EQ(s.colour(QStringLiteral("Label9")), design::Colour::Blue);
    EXPECT_EQ(s.colour(QStringLiteral("Label10")), design::Colour::Blue);
    EXPECT_EQ(s.text("F1R"), "0.0");
    EXPECT_EQ(s.index(QStringLiteral("S1b")), -1);
    // Back to the "Specification" page the direction stays; on the Results page it
    // is passing again, and the window cleared once more.
    s.setIndex(QStringLiteral("PageControl"), 0);
    gradationPageChosen(s);
    EXPECT_TRUE(retainedOut(s));
    s.type(QStringLiteral("F1"), QStringLiteral("50"));
    s.setIndex(QStringLiteral("PageControl"), 1);
    gradationPageChosen(s);
    EXPECT_FALSE(retainedOut(s));
    EXPECT_EQ(s.text("F1"), "0.0");
    EXPECT_EQ(s.text("Label9"), "Percent Retained");
    EXPECT_EQ(s.colour(QStringLiteral("Label9")), design::Colour::Red);
    EXPECT_EQ(s.colour(QStringLiteral("Label10")), design::Colour::Red);
}

namespace {

FieldTexts emptyWindow(const char *page, bool retainedOut)
{
    FieldTexts t;
    t.set(QStringLiteral("PageControl"), QString::fromLatin1(page));
    t.set(QStringLiteral("PRRadio"), retainedOut ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 1; i <= GradationRows; ++i) {
        t.set(sieveName(i), QString());
        t.set(resultsSieveName(i), QString());
        for (const char *f : {"F%d", "F%dB", "T%d", "T%dB", "F%dR", "T%dR"})
            t.set(QString::asprintf(f, i), QStringLiteral("0.0"));
    }
    return t;
}

} // namespace

TEST(GradationReport, RangePage)
{
    FieldTexts t = emptyWindow("Specification", false);
    // No sieve chosen: the two heading lines; the file gets title and headings.
    Report r = gradationReport(t);
    const QString heading =
        " Sieves                                Passing/Retained             Total Percent Passing";
    EXPECT_EQ(heading.size(), 89);
    EXPECT_EQ(r.clipboardLines(), (QStringList{" GRADATION SPECIFICATION", heading}));
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{"   ", "   ", QString(48, '*'), " ", " GRADATION SPECIFICATION",
                                                " Sieves", "   ", " Passing/Retained", "   ", " Total Percent Passing"}));

    const QString first = QString::fromUtf8(SieveItems[0]);
    t.set(sieveName(1), first);
    t.set(QStringLiteral("F1"), QStringLiteral("0.0"));
    t.set(QStringLiteral("F1B"), QStringLiteral("5.0"));
    t.set(QStringLiteral("T1"), QStringLiteral("95.0"));
    t.set(QStringLiteral("T1B"), QStringLiteral("100.0"));
    t.set(sieveName(12), QStringLiteral("Pan"));
    t.set(QStringLiteral("F3"), QStringLiteral("12.5"));   // a row without sieve text is left out
    r = gradationReport(t);
    EXPECT_EQ(r.clipboardLines(),
              (QStringList{" GRADATION SPECIFICATION", heading,
                           " " + first + QString(11, ' ') + "0.0 -- 5.0" + QString(27, ' ') + "95.0 -- 100.0",
                           " Pan" + QString(11, ' ') + "0.0 -- 0.0" + QString(26, ' ') + "0.0 -- 0.0"}));
    EXPECT_EQ(r.fileLines(), (QStringList{" GRADATION SPECIFICATION", " Sieves", " " + first, " Pan", "   ",
                                          " Passing/Retained", "     0.0 -- 5.0", "     0.0 -- 0.0", "   ",
                                          " Total Percent Passing", "     95.0 -- 100.0", "     0.0 -- 0.0"}));
    EXPECT_EQ(r.printerLines(), r.clipboardLines());
    EXPECT_EQ(r.textFileLines(), r.clipboardLines());
}

TEST(GradationReport, ResultsPage)
{
    for (const bool retainedOut : {false, true}) {
        FieldTexts t = emptyWindow("Results", retainedOut);
        t.set(resultsSieveName(2), QStringLiteral("No. 4"));
        t.set(QStringLiteral("F2R"), QStringLiteral("20.0"));
        t.set(QStringLiteral("T2R"), QStringLiteral("70.0"));
        const Report r = gradationReport(t);
        const QString heading = retainedOut
                                    ? " Sieves                                Percent Passing        Percent Retained"
                                    : " Sieves                                Percent Retained        Percent Passing";
        EXPECT_EQ(heading.size(), 78);
        EXPECT_EQ(r.clipboardLines(), (QStringList{" GRADATION RESULTS", heading,
                                                   " No. 4" + QString(13, ' ') + "20.0" + QString(30, ' ') + "70.0"}));
        const QString in = retainedOut ? " Percent Passing" : " Percent Retained";
        const QString out = retainedOut ? " Percent Retained" : " Percent Passing";
        EXPECT_EQ(r.convertTxtEntry(), (QStringList{"   ", QString(48, '*'), " ", " GRADATION RESULTS", " Sieves",
                                                    "     No. 4", "   ", in, "     20.0", "   ", out, "     70.0"}));
    }
}
