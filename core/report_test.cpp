#include "core/report.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const QString Stars(48, QLatin1Char('*'));

TEST(Report, LeadInLinesOfEachKind)
{
    struct Case {
        LeadIn leadIn;
        QStringList lines;
    };
    const Case cases[] = {
        {LeadIn::Standard, {" ", Stars, " "}},
        {LeadIn::ThreeSpaces, {"   ", Stars, " "}},
        {LeadIn::TwoThreeSpaces, {"   ", "   ", Stars, " "}},
        {LeadIn::Table, {" ", QString(35, QLatin1Char('*')), " "}},
        {LeadIn::None, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(leadInLines(c.leadIn), c.lines) << int(c.leadIn);
}

TEST(Report, EmptyLineSetsFallBackToTheirSources)
{
    Report r;
    r.clipboard = {" TITLE", " a"};
    EXPECT_EQ(r.fileLines(), r.clipboard);
    EXPECT_EQ(r.printerLines(), r.clipboard);
    EXPECT_EQ(r.textFileLines(), r.clipboard);

    r.printer = {" -- TITLE --", " a"};
    EXPECT_EQ(r.textFileLines(), r.printer) << "a text file takes the printer lines unless it has its own";
    r.textFile = {" TITLE", " ", " a"};
    EXPECT_EQ(r.textFileLines(), r.textFile);

    r.file = {"Title Results", " ", " a"};
    r.leadIn = LeadIn::ThreeSpaces;
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{"   ", Stars, " ", "Title Results", " ", " a"}));
    r.leadIn = LeadIn::None;
    EXPECT_EQ(r.convertTxtEntry(), r.file);
}

TEST(Report, ClipboardTextEndsEveryLineOrOnlySeparatesThem)
{
    Report r;
    r.clipboard = {" A", " ", "B"};
    EXPECT_EQ(r.clipboardText(), QString(" A\n \nB\n"));
    r.clipboardEnd = ClipboardEnd::BetweenLines;
    EXPECT_EQ(r.clipboardText(), QString(" A\n \nB"));
    r.clipboard = {"one line"};
    EXPECT_EQ(r.clipboardText(), QString("one line"));
}

TEST(FieldTexts, GivesTheTextOfANamedControl)
{
    FieldTexts t{{"WFeetEdit", "10"}, {"CubicYardsEdit", "2.59"}};
    EXPECT_EQ(t["WFeetEdit"], QString("10"));
    EXPECT_EQ(t[QString("CubicYardsEdit")], QString("2.59"));
    t.set("WFeetEdit", "12");
    EXPECT_EQ(t["WFeetEdit"], QString("12"));
    EXPECT_TRUE(t.contains("CubicYardsEdit"));
    EXPECT_FALSE(t.contains("cubicyardsedit")) << "names are matched exactly";
}

TEST(FieldTextsDeathTest, AnUnknownNameStopsWithTheName)
{
    const FieldTexts t{{"WFeetEdit", "10"}};
    EXPECT_DEATH((void)t["WFeetEdt"], "no control named \"WFeetEdt\"");
}

TEST(Report, JoinedLinesEachEndWithALineBreak)
{
    EXPECT_EQ(joinReportLines({" A", " ", "B"}), QString(" A\n \nB\n"));
    EXPECT_EQ(joinReportLines({}), QString());
}

TEST(Report, ChemicalCodesBecomeUnicodeSubAndSuperscripts)
{
    // H2SO4 typed in the Chemical font: the digits are the codes 0xE8 and 0xEA.
    const QString sulphuric = QString("H") + QChar(0xE8) + "SO" + QChar(0xEA);
    EXPECT_EQ(chemicalToUnicode(sulphuric), QString::fromUtf8("H₂SO₄"));
    // CuSO4 . 5H2O with the hydrate bullet 0x95 (U+2022), which stays.
    const QString hydrate = QString("CuSO") + QChar(0xEA) + QChar(0x2022) + "5H" + QChar(0xE8) + "O";
    EXPECT_EQ(chemicalToUnicode(hydrate), QString::fromUtf8("CuSO₄•5H₂O"));
    // Every subscript code, then the superscripts: 22.4 X 10 raised -6, m raised 3.
    QString all;
    for (char16_t c = 0xE7; c <= 0xF0; ++c)
        all += QChar(c);
    EXPECT_EQ(chemicalToUnicode(all), QString::fromUtf8("₁₂₃₄₅₆₇₈₉₀"));
    EXPECT_EQ(chemicalToUnicode(QString("10") + QChar(0xB2) + QChar(0xF6)), QString::fromUtf8("10⁻⁶"));
    EXPECT_EQ(chemicalToUnicode(QString("m") + QChar(0xF3) + " m" + QChar(0xF2)), QString::fromUtf8("m³ m²"));
    EXPECT_EQ(chemicalToUnicode("Plain 123 text"), QString("Plain 123 text"));
}

TEST(Report, HtmlKeepsTheFontAndEscapesText)
{
    const QString html = reportLinesToHtml({" A < B & C", " 2"}, "Chemical");
    EXPECT_TRUE(html.contains("font-family:'Chemical'"));
    EXPECT_TRUE(html.contains("font-size:10pt"));
    EXPECT_TRUE(html.contains(" A &lt; B &amp; C<br> 2"));
}

} // namespace
