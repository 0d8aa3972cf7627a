#include "reference/chemicals/abbreviations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace velmar;
using namespace velmar::chemicals;

namespace {

TEST(Abbreviations, TellingRowsStandAtTheirPlaces)
{
    const struct {
        int row;
        const char *term;
        QByteArray abbreviation;   // bytes in the code points of the font "Chemical"
    } rows[] = {
        {0, "1 per meter", "m\xB2\xF1"},
        {16, "American Chemical Society", "ACS"},
        {139, "cubic meter", "cu m or m\xF3"},
        {157, "degree Celsius", "\xB0" "C"},
        {309, "inch of water", "in H\xE8O"},
        {535, "pound sterling", "\xA3"},
        {613, "square meter", "m\xF2"},
        {675, "watt per meter kelvin", "W/(m\xB7K)"},
        {684, "zusammen", "(Z)-"},
    };
    ASSERT_EQ(abbreviationPairs().size(), size_t(AbbreviationCount));
    for (const auto &r : rows) {
        EXPECT_STREQ(abbreviationPairs()[r.row].term, r.term) << r.row;
        EXPECT_EQ(QByteArray(abbreviationPairs()[r.row].abbreviation), r.abbreviation) << r.row;
    }
}

TEST(Abbreviations, EveryRowIsAPairOfItsOwn)
{
    std::set<std::string> terms;
    for (const AbbreviationPair &pair : abbreviationPairs()) {
        EXPECT_NE(pair.term[0], '\0');
        EXPECT_NE(pair.abbreviation[0], '\0') << pair.term;
        EXPECT_TRUE(terms.insert(pair.term).second) << pair.term << " stands twice";
    }
    EXPECT_EQ(abbreviationTerms().size(), AbbreviationCount);
    EXPECT_EQ(abbreviationTexts().size(), AbbreviationCount);
}

// The terms are shown in the font "Chemical", which draws some code points of
// accented letters as signs (0xE9, e acute, is its subscript 3): no term holds
// one, so "degree Reaumur" never shows as "degree R\u2083aumur".
TEST(Abbreviations, NoTermHoldsALetterTheChemicalFontDrawsAsASign)
{
    for (const QString &term : abbreviationTerms())
        EXPECT_EQ(chemicalToUnicode(term).toStdString(), term.toStdString());
    const int reaumur = int(abbreviationTerms().indexOf(QStringLiteral("degree Reaumur")));
    ASSERT_GE(reaumur, 0);
    EXPECT_EQ(abbreviationDisplay(reaumur), QString::fromUtf8(" degree Reaumur  (\u00B0Re) "));
}

TEST(Abbreviations, TheDisplayShowsThePair)
{
    const struct {
        int row;
        const char *display;   // UTF-8 of what the window shows in the font "Chemical"
    } cases[] = {
        // 0xB2 is the font's superscript minus; its superscript 1 is drawn at U+00B9.
        {0, " 1 per meter  (m\u00B2\u00B9) "},
        {16, " American Chemical Society  (ACS) "},
        {157, " degree Celsius  (\u00B0C) "},
        {309, " inch of water  (in H\u00E8O) "},
        {684, " zusammen  ((Z)-) "},
        {-1, ""},
        {AbbreviationCount, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(abbreviationDisplay(c.row), QString::fromUtf8(c.display)) << c.row;
}

TEST(Abbreviations, ReportLines)
{
    const Report r = abbreviationReport({{"AbbrDisplay", abbreviationDisplay(0)}});
    const QString shown = QString::fromUtf8("  1 per meter  (m\u00B2\u00B9) ");
    const QString plain = QString::fromUtf8("  1 per meter  (m\u207B\u00B9) ");
    EXPECT_EQ(r.printerLines(), QStringList({" ABBREVIATIONS AND ACRONYMS", shown}));
    EXPECT_EQ(r.textFileLines(), QStringList({"ABBREVIATIONS AND ACRONYMS", plain}));
    EXPECT_EQ(r.clipboardLines(), QStringList({" ABBREVIATIONS AND ACRONYMS", shown}));
    EXPECT_EQ(r.convertTxtEntry(), QStringList({" ", QString(48, '*'), " ", " ABBREVIATIONS AND ACRONYMS", plain}));
}

} // namespace
