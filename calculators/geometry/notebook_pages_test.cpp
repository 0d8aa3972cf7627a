/*
 * Checks the two notebooks' pages as plain text, without opening a window or painting. The first
 * test pins the order of the pages, and the later ones pick pages by position, so moving a page
 * means updating the indices here too. The other tests cut the printed lines back into a name and
 * a number and compare the number with a computed or tabulated value. The exact shape of a line ("
 * = ", a tab, the Unicode signs) is therefore part of what they check.
 */
#include "calculators/geometry/notebook_pages.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace velmar::geometry;

namespace {

// The captions in page order, so one comparison covers both their number and their sequence.
QStringList tabs(std::span<const NotebookPage> pages)
{
    QStringList list;
    for (const NotebookPage &p : pages)
        list << QString::fromUtf8(p.tab);
    return list;
}

TEST(NotebookPages, TabsAndPictures)
{
    EXPECT_EQ(tabs(geometryPages()),
              (QStringList{"Circle", "Cone", "Cube", "Cylinder", "Ellipse", "Ellipsoid", "Parabola", "Parallelogram",
                           "Rectangle", "Reg. Polygon", "Sphere", "Torus", "Trapezoid", "Triangle", "Trigonometry"}));
    EXPECT_EQ(tabs(constantPages()), (QStringList{"Coeff. of Expansion", "Logarithmic", "Miscellaneous",
                                                  "Numerical Constants", "Numerical Prefixes", "Physical",
                                                  "Physical (cont.)", "Pi"}));
    // Index 14 is the last of the 15 geometry pages and index 7 the last of the 8 constant pages.
    EXPECT_STREQ(geometryPages()[14].picture, "TrigonometryIm");
    EXPECT_STREQ(constantPages()[7].picture, "PiIm");
}

// Every constant printed on the Logarithmic, Numerical and Pi pages against the
// C library's long double functions (bc -l gave the same digits).
TEST(NotebookPages, ConstantsAgreeWithTheMathLibrary)
{
    // Both values are computed, so the reference holds no typed digits that could repeat a
    // misprint of the page.
    const long double pi = std::acos(-1.0L), e = std::exp(1.0L);
    // The keys are the text left of " = " on the page, with the same superscripts, subscripts and
    // U+2212 minus. A label respelled on the page has to be respelled here, or the lookup below
    // fails.
    const std::map<QString, long double> expected = {
        {"e", e},
        {"1/e", 1 / e},
        {"e\u00B2", e * e},
        {"log\u2081\u2080 e", std::log10(e)},
        {"ln 10", std::log(10.0L)},
        {"log\u2081\u2080 log\u2081\u2080 e", std::log10(std::log10(e))},
        {"\u221A2", std::sqrt(2.0L)},
        {"\u221B2", std::cbrt(2.0L)},
        {"\u221A3", std::sqrt(3.0L)},
        {"\u221B3", std::cbrt(3.0L)},
        {"log\u2081\u2080 2", std::log10(2.0L)},
        {"ln 2", std::log(2.0L)},
        {"log\u2081\u2080 3", std::log10(3.0L)},
        {"ln 3", std::log(3.0L)},
        {"\u03C0", pi},
        {"\u03C0\u00B2", pi * pi},
        {"1/\u03C0", 1 / pi},
        {"log\u2081\u2080 \u03C0", std::log10(pi)},
        {"ln \u03C0", std::log(pi)},
        {"log\u2081\u2080 \u221A(2\u03C0)", std::log10(std::sqrt(2 * pi))},
        {"e^\u03C0", std::exp(pi)},
        {"e^\u2212\u03C0", std::exp(-pi)},
        {"e^(\u03C0/2)", std::exp(pi / 2)},
        {"e^(\u2212\u03C0/2)", std::exp(-pi / 2)},
    };
    // Counts the lines compared, for the completeness check after the loops.
    int checked = 0;
    // The positions of Logarithmic, Numerical Constants and Pi in the tab list above.
    for (int index : {1, 3, 7}) {
        for (const QStringList &column : constantPages()[index].columns) {
            for (const QString &line : column) {
                const int eq = int(line.indexOf(QStringLiteral(" = ")));
                // A blank line or a heading without " = " stops the test as well, so these three
                // pages may hold nothing but "name = value" lines. Zero would mean an empty name.
                ASSERT_GT(eq, 0) << line.toStdString();
                const QString name = line.left(eq);
                QString value = line.mid(eq + 3);
                // strtold knows only the ASCII minus. The logarithm of log₁₀ e is about -0.362,
                // and with the typographic minus left in place it would be read as 0.
                value.replace(QChar(0x2212), QLatin1Char('-'));
                const auto it = expected.find(name);
                ASSERT_NE(it, expected.end()) << name.toStdString();
                // For "3.14159" this is 7 - 1 - 1 = 5. The count runs from the point to the end of
                // the string.
                const int decimals = int(value.size() - value.indexOf(QLatin1Char('.')) - 1);
                const long double shown = std::strtold(value.toStdString().c_str(), nullptr);
                // Rounded to the decimals shown (the 20-decimal values to the 18 digits
                // a long double holds).
                const long double tolerance = std::max(0.5L * std::pow(10.0L, -decimals), 4e-18L * std::fabs(it->second));
                // With 5 decimals the first bound, 0.000005, decides. With 20 decimals it would be
                // 5e-21, so for π the second one, 4e-18 × 3.14 or about 1.3e-17, takes over.
                EXPECT_LE(std::fabs(shown - it->second), tolerance) << name.toStdString() << " " << value.toStdString();
                ++checked;
            }
        }
    }
    // Every line has found its entry by now, so equal counts mean that no expected constant is
    // absent from the pages, provided no name is printed twice.
    EXPECT_EQ(checked, int(expected.size()));
}

// The expansion page: 53 substances, sorted by name through the three columns
// (18, 18 and 17), each "name<tab>figure × 10⁻⁶" with a positive figure, and
// the footnote that says how a solid's figure is made.
TEST(NotebookPages, ExpansionPageListsFiftyThreeSubstancesSorted)
{
    const NotebookPage &page = constantPages()[0];
    EXPECT_STREQ(page.picture, "CoeffExIm");
    EXPECT_STREQ(page.footnote, "Solids: three times the linear coefficient.");
    EXPECT_EQ(page.columns[0].size(), 18);
    EXPECT_EQ(page.columns[1].size(), 18);
    EXPECT_EQ(page.columns[2].size(), 17);
    // Group 1 is the name, which must begin and end with a letter, so stray spaces around it fail.
    // Group 2 is the figure: "33" and "33.9" match, ".5" and "5." do not. The exponent is spelled
    // with the superscript characters U+207B and U+2076.
    const QRegularExpression row(QStringLiteral("^([A-Za-z][A-Za-z ,-]*[A-Za-z])\t([0-9]+(\\.[0-9]+)?) \u00D7 10\u207B\u2076$"));
    QStringList names;
    for (const QStringList &column : page.columns) {
        for (const QString &line : column) {
            const QRegularExpressionMatch m = row.match(line);
            ASSERT_TRUE(m.hasMatch()) << line.toStdString();
            EXPECT_GT(m.captured(2).toDouble(), 0) << line.toStdString();
            names << m.captured(1);
        }
    }
    EXPECT_EQ(names.size(), 53);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // The names were gathered down each column and then from left to right, so the order must also
    // hold across the column breaks.
    EXPECT_EQ(names, sorted);
    // This changes the list, hence its place after the comparison. It returns how many entries it
    // dropped.
    EXPECT_EQ(sorted.removeDuplicates(), 0);
}

// The shown figure of a substance on the expansion page, -1 when it is missing.
long double expansionFigure(const QString &name, int *decimals)
{
    // *decimals is written only on a match; for a missing substance the caller's own starting
    // value stays.
    for (const QStringList &column : constantPages()[0].columns) {
        for (const QString &line : column) {
            // The whole field before the tab has to match, so a name that merely begins with the
            // wanted one is passed over.
            if (line.section(QLatin1Char('\t'), 0, 0) != name)
                continue;
            // From "Tin<tab>66 × 10⁻⁶" the first cut leaves "66 × 10⁻⁶" and the second "66".
            const QString figure = line.section(QLatin1Char('\t'), 1).section(QLatin1Char(' '), 0, 0);
            const qsizetype point = figure.indexOf(QLatin1Char('.'));
            *decimals = point < 0 ? 0 : int(figure.size() - point - 1);
            // The temporary byte array lives until the whole expression is evaluated, long enough
            // for strtold to read it.
            return std::strtold(figure.toLatin1().constData(), nullptr);
        }
    }
    return -1;
}

// The elements added from pymatgen's element data: each cubical figure is three
// times the linear coefficient, to the decimals of the source. The table is
// copied from pymatgen's core/periodic_table.json, "Coefficient of linear
// thermal expansion" (10^-6 per K), as Debian's python3-pymatgen ships it.
TEST(NotebookPages, ExpansionElementsAreThreeTimesPymatgenLinear)
{
    // The coefficients are kept as text because their decimals count: Cobalt's "13.0" asks for one
    // decimal on the page, which a number would have lost.
    const struct {
        const char *name;
        const char *linear;
    } PymatgenLinearExpansion[] = {
        {"Antimony", "11"},    {"Beryllium", "11.3"}, {"Bismuth", "13.4"},   {"Cadmium", "30.8"},
        {"Chromium", "4.9"},   {"Cobalt", "13.0"},    {"Germanium", "6"},    {"Hafnium", "5.9"},
        {"Indium", "32.1"},    {"Iridium", "6.4"},    {"Lithium", "46"},     {"Manganese", "21.7"},
        {"Niobium", "7.3"},    {"Osmium", "5.1"},     {"Palladium", "11.8"}, {"Rhenium", "6.2"},
        {"Rhodium", "8.2"},    {"Silicon", "2.6"},    {"Sodium", "71"},      {"Tantalum", "6.3"},
        {"Tin", "22"},         {"Vanadium", "8.4"},   {"Zinc", "30.2"},      {"Zirconium", "5.7"},
    };
    EXPECT_EQ(std::size(PymatgenLinearExpansion), 24u);
    for (const auto &e : PymatgenLinearExpansion) {
        int decimals = -1;
        const long double shown = expansionFigure(QString::fromLatin1(e.name), &decimals);
        // Stops at a missing element, for which the lookup gives -1 and no decimals.
        ASSERT_GT(shown, 0) << e.name << " is not on the page";
        const QString linear = QString::fromLatin1(e.linear);
        const int sourceDecimals = linear.contains(QLatin1Char('.')) ? int(linear.size() - linear.indexOf(QLatin1Char('.')) - 1) : 0;
        EXPECT_EQ(decimals, sourceDecimals) << e.name;
        // 3 × 11.3 in binary floating point need not be the double nearest to 33.9, so exact
        // equality would be too strict.
        EXPECT_NEAR(double(shown), 3 * linear.toDouble(), 1e-9) << e.name;
    }
}

} // namespace
