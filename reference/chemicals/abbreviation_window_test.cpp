#include "reference/chemicals/abbreviation_window.h"
#include "reference/chemicals/abbreviations.h"
#include "reference/chemicals/chemical_registration.h"
#include "platform/incremental_list.h"

#include "core/calculator_frame_testing.h"
#include "core/color_schemes.h"
#include "core/globals_guard_testing.h"
#include "reference/chemicals/chemicals_testing.h"

#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace velmar;
using namespace velmar::chemicals;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TAbbreviation, registerChemicalWindows)

// The handlers on the window's own sheet: a row chosen in either list is chosen
// in the other, and the display shows the pair; no row chosen changes nothing.
TEST(AbbreviationSheet, ARowChosenInOneListIsChosenInTheOther)
{
    struct Case {
        const char *chosen;
        int row;
        const char *display;
    };
    const Case cases[] = {
        {"NameList", 16, " American Chemical Society  (ACS) "},
        {"AbbrList", 157, " degree Celsius  (\u00B0C) "},
        {"AbbrList", AbbreviationCount - 1, " zusammen  ((Z)-) "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen + std::to_string(c.row));
        Sheet s = designSheet(abbreviationDesign());
        ASSERT_EQ(s.items(c.chosen).size(), AbbreviationCount);
        s.setIndex(c.chosen, c.row);
        const bool terms = QString::fromLatin1(c.chosen) == "NameList";
        (terms ? followTerm : followAbbreviation)(s);
        EXPECT_EQ(s.index(terms ? "AbbrList" : "NameList"), c.row);
        EXPECT_EQ(s.text("AbbrDisplay"), QString::fromUtf8(c.display));
    }
    Sheet none = designSheet(abbreviationDesign());
    none.setText("AbbrDisplay", "kept");
    none.setIndex("NameList", -1);
    followTerm(none);
    EXPECT_EQ(none.text("AbbrDisplay"), "kept");
    EXPECT_EQ(none.index("AbbrList"), 0);
}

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

// Under the dark schemes the lists and the display read, at the design size and
// at double size, every text whole.
TEST(AbbreviationWindowSchemes, ListsAndDisplayReadUnderDarkSchemesAndAtDoubleSize)
{
    GlobalsGuard globals;
    CalculatorTestEnvironment env;
    auto number = [](const QColor &c) { return c.red() | c.green() << 8 | c.blue() << 16; };
    for (ColorScheme scheme : {ColorScheme::Steel, ColorScheme::Blues}) {
        SCOPED_TRACE(int(scheme));
        setSchemeColors(scheme);
        TAbbreviation window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.findChild<IncrementalListBox *>("NameList"), "degree c");
        for (const char *name : {"NameList", "AbbrList", "AbbrDisplay"}) {
            const QWidget *w = window.findChild<QWidget *>(name);
            const QPalette::ColorRole back = qobject_cast<const QLabel *>(w) ? QPalette::Window : QPalette::Base;
            const QPalette::ColorRole text = qobject_cast<const QLabel *>(w) ? QPalette::WindowText : QPalette::Text;
            EXPECT_GE(contrastRatio(number(w->palette().color(back)), number(w->palette().color(text))), 4.5) << name;
        }
        EXPECT_EQ(labelsCutShort(window).join(", ").toStdString(), "");
        const QString picture = QStringLiteral("Abbreviation_scheme%1").arg(int(scheme));
        saveScreenshot(&window, picture);
        window.resize(window.size() * 2);
        QApplication::processEvents();
        EXPECT_EQ(labelsCutShort(window).join(", ").toStdString(), "");
        saveScreenshot(&window, picture + "_double");
    }
}

TEST_F(AbbreviationWindow, TheSiteButtonOpensTheLookupSite)
{
    // A dark green face.
    const QImage face = window.findChild<QPushButton *>("WebSiteBtn")->grab().toImage();
    const QColor left = face.pixelColor(face.width() / 10, face.height() / 2);
    EXPECT_GT(left.green(), 2 * std::max(left.red(), left.blue())) << left.name().toStdString();
    EXPECT_LT(left.green(), 0xC0) << left.name().toStdString();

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
