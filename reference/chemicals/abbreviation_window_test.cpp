#include "reference/chemicals/abbreviation_window.h"
#include "reference/chemicals/abbreviations.h"
#include "reference/chemicals/chemical_registration.h"
#include "platform/incremental_list.h"

#include "core/calculator_frame_testing.h"
#include "reference/chemicals/chemicals_testing.h"

#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

using namespace velmar;
using namespace velmar::chemicals;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TAbbreviation, registerChemicalWindows)

std::vector<QUrl> opened;
bool recordSite(const QUrl &url)
{
    opened.push_back(url);
    return true;
}

class AbbreviationWindow : public CalculatorWindowTest<TAbbreviation> {
protected:
    IncrementalListBox *names() { return window.findChild<IncrementalListBox *>("NameList"); }
    IncrementalListBox *abbreviations() { return window.findChild<IncrementalListBox *>("AbbrList"); }
    QLabel *display() { return window.findChild<QLabel *>("AbbrDisplay"); }
    void expectRow(int row)
    {
        EXPECT_EQ(names()->currentRow(), row);
        EXPECT_EQ(abbreviations()->currentRow(), row);
        EXPECT_EQ(display()->text(), abbreviationDisplay(row));
        EXPECT_NEAR(display()->geometry().center().x(), window.width() / 2, 1) << "centred";
    }
};

TEST_F(AbbreviationWindow, OpensOnTheFirstPair)
{
    EXPECT_EQ(QApplication::focusWidget(), names());
    expectRow(0);
    EXPECT_EQ(display()->text(), QString::fromUtf8(" 1 per meter  (m\u00B2\u00B9) "));
}

TEST_F(AbbreviationWindow, SearchFromTermToAbbreviationAndBack)
{
    QTest::keyClicks(names(), "american c");
    expectRow(16);
    EXPECT_EQ(display()->text(), " American Chemical Society  (ACS) ");

    QTest::keyClicks(names(), "x");   // no term continues so: dropped (with a beep)
    EXPECT_EQ(names()->searchString(), "american c");
    expectRow(16);

    abbreviations()->setFocus();
    QTest::keyClick(abbreviations(), Qt::Key_Home);   // forgets the search, goes to the top
    expectRow(0);
    QTest::keyClicks(abbreviations(), "Pa");
    EXPECT_EQ(abbreviations()->currentItem()->text(), "Pa");
    EXPECT_EQ(names()->currentItem()->text(), "pascal");
    EXPECT_EQ(display()->text(), " pascal  (Pa) ");

    QTest::keyClicks(abbreviations(), "\b\b");
    expectRow(0);
}

TEST_F(AbbreviationWindow, ArrowKeysKeepBothListsInStep)
{
    for (int row = 1; row <= 3; ++row) {
        QTest::keyClick(names(), Qt::Key_Down);
        expectRow(row);
    }
    abbreviations()->setFocus();
    QTest::keyClick(abbreviations(), Qt::Key_Up);
    expectRow(2);
    QTest::mouseClick(names()->viewport(), Qt::LeftButton, {}, names()->visualItemRect(names()->item(0)).center());
    expectRow(0);
}

TEST_F(AbbreviationWindow, CopyOfAPair)
{
    QTest::keyClicks(names(), "degree c");
    expectRow(157);
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " ABBREVIATIONS AND ACRONYMS\n  degree Celsius  (°C) \n");
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n ABBREVIATIONS AND ACRONYMS\n  degree Celsius  (°C) \n");
    // Superscripts become Unicode characters in the plain copies.
    QTest::keyClick(names(), Qt::Key_Home);
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " ABBREVIATIONS AND ACRONYMS\n  1 per meter  (m⁻¹) \n");
}

TEST_F(AbbreviationWindow, PrintToATextFile)
{
    const QString txt = env.folder + "abbreviation.txt";
    env.prints.dialogAnswer = {true, true};
    env.fileDialogs.saveName = txt;
    env.fileDialogs.answerFilter = "Text Files (*.txt)";
    QTest::keyClicks(names(), "inch of w");
    window.button(FrameButton::Print)->click();
    EXPECT_EQ(CalculatorTestEnvironment::readFile(txt), "ABBREVIATIONS AND ACRONYMS\n  inch of water  (in H₂O) \n");
    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    // The printer draws the font's own signs; the job's text lines are the plain ones.
    EXPECT_EQ(linesPaintedBy(env.prints.printed[0].job),
              QStringList({" ABBREVIATIONS AND ACRONYMS", QString::fromUtf8("  inch of water  (in H\u00E8O) ")}));
    EXPECT_EQ(env.prints.printed[0].job.font.family(), "Chemical");
}

TEST_F(AbbreviationWindow, ResizingKeepsTheDisplayCentred)
{
    QTest::keyClicks(names(), "watt per meter k");
    expectRow(675);
    EXPECT_GT(names()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(abbreviations()->verticalScrollBar()->value(), names()->verticalScrollBar()->value())
        << "row beside row";
    window.resize(window.size() * 3 / 2);
    QApplication::processEvents();
    EXPECT_NEAR(display()->geometry().center().x(), window.width() / 2, 1);
    saveScreenshot(&window, "Abbreviation_wattPerMeterKelvin_large");
    window.resize(window.size() * 2 / 3);
    QApplication::processEvents();
    EXPECT_NEAR(display()->geometry().center().x(), window.width() / 2, 1);
}

TEST_F(AbbreviationWindow, TheSiteButtonOpensTheLookupSite)
{
    setSiteOpener(recordSite);
    opened.clear();
    window.findChild<QPushButton *>("WebSiteBtn")->click();
    setSiteOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], AcronymSite);
    EXPECT_TRUE(window.isVisible()) << "the window stays open";
}

TEST_F(AbbreviationWindow, EscClosesTheWindowLikeCancel)
{
    QTest::keyClicks(names(), "zu");
    QTest::keyClick(names(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

} // namespace
