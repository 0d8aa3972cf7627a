/*
 * Checks reading, fault reports, index, search and rendering of help text through the public
 * functions, without a window. Each test fills its own HelpDocument from text written in the test,
 * so none depends on a help file or on another test. Line numbers are compared exactly: adding a
 * line to an input shifts the expected values.
 */
#include "platform/help_document.h"

#include <gtest/gtest.h>

using namespace velmar;
using Kind = HelpBlock::Kind;

namespace {

// Pairs can be compared with ==, which HelpBlock does not declare, so a whole topic is checked
// against one list, order included.
std::vector<std::pair<Kind, QString>> blocksOf(const HelpTopic &t)
{
    std::vector<std::pair<Kind, QString>> out;
    for (const HelpBlock &b : t.blocks)
        out.emplace_back(b.kind, b.text);
    return out;
}

} // namespace

TEST(HelpDocument, ReadsTitleParagraphsListsHeadingsAndDisplayLines)
{
    HelpDocument doc;
    doc.addText(QString::fromUtf8("\n[75]\r\n"
                               "Concrete\r\n"
                               "The volume of concrete\n"
                               "for a slab.\n"
                               "\n"
                               "## Fields\n"
                               "- Width: the width\n"
                               "  of the form.\n"
                               "- Depth\n"
                               "Not indented: a paragraph.\n"
                               "> V = W \xc3\x97 L \xc3\x97 D / 27\n"
                               ">\n"
                               "> 27 ft\xc2\xb3 = 1 yd\xc2\xb3\n"
                               "[Graph] is a section name, not a topic.\n"
                               "[7]\n"
                               "Main window\n"
                               "\tTabbed text.\n"),
                QStringLiteral("construction.hlp"));
    EXPECT_TRUE(doc.problems().empty());
    ASSERT_EQ(doc.topics().size(), 2u);
    const HelpTopic *t = doc.topic(75);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->title, "Concrete");
    EXPECT_EQ(t->source, "construction.hlp");
    EXPECT_EQ(t->line, 2);
    // Wrapped lines come back joined by one blank, and the bare ">" is the empty line inside the
    // display. The line after Depth is not indented, so it leaves the list.
    const std::vector<std::pair<Kind, QString>> expected{
        {Kind::Paragraph, "The volume of concrete for a slab."},
        {Kind::Heading, "Fields"},
        {Kind::Item, "Width: the width of the form."},
        {Kind::Item, "Depth"},
        {Kind::Paragraph, "Not indented: a paragraph."},
        {Kind::Display, QString::fromUtf8("V = W \xc3\x97 L \xc3\x97 D / 27\n\n27 ft\xc2\xb3 = 1 yd\xc2\xb3")},
        {Kind::Paragraph, "[Graph] is a section name, not a topic."},
    };
    EXPECT_EQ(blocksOf(*t), expected);
    ASSERT_TRUE(doc.topic(7));
    EXPECT_EQ(blocksOf(*doc.topic(7)), (std::vector<std::pair<Kind, QString>>{{Kind::Paragraph, "Tabbed text."}}));
    EXPECT_EQ(doc.topic(8), nullptr);
}

TEST(HelpDocument, HeaderLinesAreWholeNumbersFromOneTo99999)
{
    // "[100000]" fails by its length, "[0]" by its value and " [3]" by its leading blank; blanks
    // or a carriage return after the bracket do no harm.
    const std::vector<std::pair<QString, int>> cases{
        {"[1]", 1},     {"[99999]", 99999}, {"[75]  ", 75},  {"[75]\r", 75}, {"[0]", 0},
        {"[100000]", 0}, {"[ 3]", 0},       {"[3a]", 0},     {"[-3]", 0},    {"[]", 0},
        {" [3]", 0},    {"[Graph]", 0},     {"3", 0},
    };
    for (const auto &[line, context] : cases)
        EXPECT_EQ(helpHeaderContext(line), context) << line.toStdString();
}

TEST(HelpDocument, ReportsFaultsWithFileAndLine)
{
    struct Case {
        const char *text;
        int line;
        const char *problem;
    };
    // Each input must give exactly one problem. The third shows that "[4]" is still read as a
    // header and not taken as the title of 3, and that a missing title keeps the missing text from
    // being reported too. The fourth is found only when the topic ends, yet carries the line of
    // its header.
    const Case cases[] = {
        {"stray words\n[3]\nTitle\nBody\n", 1, "text before the first topic"},
        {"[3]\n\nBody\n", 1, "topic [3] has no title on the next line"},
        {"[3]\n[4]\nTitle\nBody\n", 1, "topic [3] has no title on the next line"},
        {"[3]\nTitle only\n\n", 1, "topic [3] has no text"},
        {"[3]\nA\nBody\n[3]\nB\nOther body\n", 4, "context [3] is used twice (first in a.hlp line 1)"},
    };
    for (const Case &c : cases) {
        HelpDocument doc;
        doc.addText(QString::fromUtf8(c.text), QStringLiteral("a.hlp"));
        ASSERT_EQ(doc.problems().size(), 1u) << c.text;
        EXPECT_EQ(doc.problems()[0].source, "a.hlp");
        EXPECT_EQ(doc.problems()[0].line, c.line) << c.text;
        EXPECT_EQ(doc.problems()[0].text, c.problem) << c.text;
    }
}

TEST(HelpDocument, AContextUsedInTwoFilesKeepsTheFirstTopic)
{
    HelpDocument doc;
    doc.addText(QStringLiteral("[12]\nFirst\nText one.\n"), QStringLiteral("science.hlp"));
    doc.addText(QStringLiteral("[13]\nOther\nText.\n\n[12]\nSecond\nText two.\n"), QStringLiteral("earth.hlp"));
    ASSERT_EQ(doc.problems().size(), 1u);
    EXPECT_EQ(doc.problems()[0].source, "earth.hlp");
    EXPECT_EQ(doc.problems()[0].line, 5);
    EXPECT_EQ(doc.problems()[0].text, "context [12] is used twice (first in science.hlp line 1)");
    EXPECT_EQ(doc.topic(12)->title, "First");
    EXPECT_EQ(doc.topics().size(), 2u);
}

TEST(HelpDocument, IndexSortsByTitleAndSearchNeedsEveryWord)
{
    HelpDocument doc;
    doc.addText(QStringLiteral("[3]\nCalculation\nConvert a value between two units.\n\n"
                               "[75]\nconcrete\nCubic yards of concrete; see the Calculation window for units.\n\n"
                               "[140]\nBlood Sugar\nmg/dL and mmol/L.\n\n"
                               "[2]\nAbout help\nPress F1 in any window.\n"));
    // Ordered by title, not context: About help, Blood Sugar, Calculation, concrete.
    EXPECT_EQ(doc.index(), (std::vector<int>{2, 140, 3, 75}));
    EXPECT_EQ(doc.search(QString()), doc.index());
    EXPECT_EQ(doc.search(QStringLiteral("   ")), doc.index());
    // Title matches first, then text matches, each in index order.
    EXPECT_EQ(doc.search(QStringLiteral("calculation")), (std::vector<int>{3, 75}));
    // Topic 3 holds both words in its body, in another order and case; topic 75 has "units" but
    // not "value" and drops out.
    EXPECT_EQ(doc.search(QStringLiteral("UNITS value")), (std::vector<int>{3}));
    EXPECT_EQ(doc.search(QStringLiteral("mmol")), (std::vector<int>{140}));
    EXPECT_EQ(doc.search(QStringLiteral("units yards")), (std::vector<int>{75}));
    EXPECT_TRUE(doc.search(QStringLiteral("units furlong")).empty());
}

TEST(HelpDocument, HtmlEscapesTextAndMarksBoldListsAndDisplays)
{
    HelpDocument doc;
    doc.addText(QStringLiteral("[5]\nA < B & C\n"
                               "Press *Copy* to copy; a * b and 2*3*4 stay as typed.\n"
                               "- one <i>\n- two\n"
                               "> x < 1\n"
                               "## Messages\n"
                               "After.\n"));
    const QString html = helpTopicHtml(*doc.topic(5));
    // The display line after the second item must close the list before its own block opens. Only
    // Copy turns bold, as the other stars touch blanks or digits.
    EXPECT_EQ(html, "<h2>A &lt; B &amp; C</h2>\n"
                    "<p>Press <b>Copy</b> to copy; a * b and 2*3*4 stay as typed.</p>\n"
                    "<ul>\n<li>one &lt;i&gt;</li>\n<li>two</li>\n</ul>\n"
                    "<pre>x &lt; 1</pre>\n"
                    "<h3>Messages</h3>\n"
                    "<p>After.</p>\n");
    // Plain text leaves the characters unescaped, drops the stars round Copy and gives each item
    // its dash back.
    EXPECT_EQ(helpTopicPlainText(*doc.topic(5)),
              "A < B & C\nPress Copy to copy; a * b and 2*3*4 stay as typed.\n- one <i>\n- two\nx < 1\n"
              "Messages\nAfter.");
}
