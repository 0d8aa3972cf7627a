#include "reference/gauges/drill_window.h"
#include "reference/gauges/gauge_registration.h"
#include "reference/gauges/gauges_testing.h"
#include "reference/gauges/tap_drill_fit_window.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

using namespace velmar;
using namespace velmar::gauges;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TDrillDlg, registerGaugeWindows)

namespace {

class DrillWindow : public CalculatorWindowTest<TDrillDlg> {
protected:
    QString label(const char *name) { return window.findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    QListWidget *list() { return window.findChild<QListWidget *>(QStringLiteral("DrillList")); }
    QComboBox *screws() { return window.findChild<QComboBox *>(QStringLiteral("ScrewSizeCombo")); }
    void choose(const char *drill) { gauges::testing::clickEntry(list(), drill); }
    // Picks a screw size with the keyboard, one entry down at a time.
    void pickScrewSize(const char *text)
    {
        screws()->setFocus();
        const int target = screws()->findText(QString::fromLatin1(text));
        ASSERT_GE(target, 0);
        for (int guard = 0; screws()->currentIndex() != target && guard < 40; ++guard)
            QTest::keyClick(screws(), screws()->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
};

} // namespace

TEST_F(DrillWindow, OpensOnDrillEightyWithItsFigures)
{
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(label("DrillLabel1"), "80");
    EXPECT_EQ(label("DrillLabel2"), "80");
    EXPECT_EQ(label("InDiaEnter"), "0.013500");
    EXPECT_EQ(label("InAreaEnter"), "0.000143");
    EXPECT_EQ(label("mmDiaEnter"), "0.3429");
    EXPECT_EQ(label("mmAreaEnter"), "0.092347");
    EXPECT_EQ(label("inTapDrillEnter"), "");
    EXPECT_EQ(screws()->currentText(), "*");
}

TEST_F(DrillWindow, ScrewSizesAndDrillsSelectEachOther)
{
    pickScrewSize("1/4-20,14-24");
    EXPECT_EQ(list()->currentItem()->text(), "7");
    EXPECT_EQ(label("DrillLabel1"), "7");
    EXPECT_EQ(label("InDiaEnter"), "0.201000");
    EXPECT_EQ(label("mmTapDrillEnter"), "1/4-20,14-24");
    saveScreenshot(&window, QStringLiteral("DrillDlg_7"));

    choose("79");   // no tap drill of the list
    EXPECT_EQ(screws()->currentText(), "*");
    choose("F");
    EXPECT_EQ(screws()->currentText(), "5/16-18");
    EXPECT_EQ(label("InDiaEnter"), "0.257000");
    EXPECT_EQ(label("inTapDrillEnter"), "5/16-18");

    pickScrewSize("*");
    EXPECT_EQ(list()->currentItem()->text(), "80");
}

TEST_F(DrillWindow, CopyOfTheShownDrill)
{
    choose("7");
    window.button(FrameButton::Copy)->click();
    const std::string lines = " TWIST DRILL SIZE\n"
                              " Twist Drill: 7\n"
                              " Diameter (in): 0.201000\n"
                              " Diameter (mm): 5.1054\n"
                              " Area (sq in ): 0.031731\n"
                              " Area (sq mm): 20.471490\n"
                              " Tap drill for screw size: 1/4-20,14-24\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);
}

TEST_F(DrillWindow, TapDrillFitOpensAndTheChosenDrillStays)
{
    registerGaugeWindows();
    choose("Q");
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *fit = qobject_cast<TDrillFit *>(QApplication::activeModalWidget());
        opened = fit != nullptr;
        if (fit)
            fit->button(FrameButton::Cancel)->click();
        else if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    window.findChild<QPushButton *>("CalcTapBtn")->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(label("DrillLabel1"), "Q");
    EXPECT_EQ(screws()->currentText(), "3/8-24");
    clearRegistrations();
}
