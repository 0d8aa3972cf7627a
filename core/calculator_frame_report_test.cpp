#include "core/calculator_frame_report.h"

#include <gtest/gtest.h>

using namespace velmar;

namespace {

const QString Stars(48, QLatin1Char('*'));

TEST(CalculatorReport, LeadInLinesOfEachKind)
{
    struct Case {
        LeadIn leadIn;
        QStringList lines;
    };
    const Case cases[] = {
        {LeadIn::Standard, {" ", Stars, " "}},
        {LeadIn::ThreeSpaces, {"   ", Stars, " "}},
        {LeadIn::TwoThreeSpaces, {"   ", "   ", Stars, " "}},
        {LeadIn::None, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(leadInLines(c.leadIn), c.lines) << int(c.leadIn);
}

TEST(CalculatorReport, EmptyLineSetsFallBackToTheirSources)
{
    CalculatorReport r;
    r.clipboardLines = {" TITLE", " a"};
    EXPECT_EQ(r.file(), r.clipboardLines);
    EXPECT_EQ(r.printer(), r.clipboardLines);
    EXPECT_EQ(r.textFile(), r.clipboardLines);

    r.printLines = {" -- TITLE --", " a"};
    EXPECT_EQ(r.textFile(), r.printLines) << "a text file takes the printer lines unless it has its own";
    r.textFileLines = {" TITLE", " ", " a"};
    EXPECT_EQ(r.textFile(), r.textFileLines);

    r.fileLines = {"Title Results", " ", " a"};
    r.leadIn = LeadIn::ThreeSpaces;
    EXPECT_EQ(r.convertTxtEntry(), (QStringList{"   ", Stars, " ", "Title Results", " ", " a"}));
    r.leadIn = LeadIn::None;
    EXPECT_EQ(r.convertTxtEntry(), r.fileLines);
}

TEST(CalculatorReport, JoinedLinesEachEndWithALineBreak)
{
    EXPECT_EQ(joinReportLines({" A", " ", "B"}), QString(" A\n \nB\n"));
    EXPECT_EQ(joinReportLines({}), QString());
}

TEST(CalculatorReport, ChemicalCodesBecomeUnicodeSubAndSuperscripts)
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

TEST(CalculatorReport, HtmlKeepsTheFontAndEscapesText)
{
    const QString html = reportLinesToHtml({" A < B & C", " 2"}, "Chemical");
    EXPECT_TRUE(html.contains("font-family:'Chemical'"));
    EXPECT_TRUE(html.contains("font-size:10pt"));
    EXPECT_TRUE(html.contains(" A &lt; B &amp; C<br> 2"));
}

} // namespace
