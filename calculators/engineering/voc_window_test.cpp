#include "calculators/engineering/engineering_registration.h"
#include "calculators/engineering/voc_window.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"

#include <QCheckBox>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TVOCDlg, registerEngineeringWindows)

namespace {

class VocWindow : public CalculatorWindowTest<TVOCDlg> {
protected:
    QCheckBox *box(const char *name) { return controlAs<QCheckBox>(window, name); }
    QString checked()
    {
        QStringList names;
        for (const char *name : VocChoiceBoxes)
            if (box(name)->isChecked())
                names << QString::fromLatin1(name);
        return names.join(QLatin1Char(','));
    }
};

TEST_F(VocWindow, ContentLessWaterAndExemptFromTheUnroundedContent)
{
    ASSERT_EQ(QApplication::focusWidget(), f("SCEdit"));
    QTest::keyClicks(f("SCEdit"), "40");
    clickAndType(f("LbpGPtEdit"), "10");
    clickAndType(f("PercentECEdit"), "10");
    clickAndType(f("LbpGERedEdit"), "8");
    clickAndType(f("PercentWatEdit"), "20");
    EXPECT_EQ(checked(), "VOCCk");
    QTest::keyClick(f("PercentWatEdit"), Qt::Key_Return);
    // bc -l: 300 / 63.461538 = 4.7272727 lb/gal = 0.5664522 kg/L.
    EXPECT_EQ(text("VOClbpGalEdit"), "4.73");
    EXPECT_EQ(text("VOCKgpLEdit"), "0.5665");
    EXPECT_EQ(text("KgpLPtEdit"), "1.1983");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(VocWindow, WhatSolveFoundStaysBesideItsOwnInputsOnly)
{
    auto solve = [this] { controlAs<QPushButton>(window, "VOCSolve")->click(); };
    clickAndType(f("SCEdit"), "60");
    clickAndType(f("LbpGPtEdit"), "10");
    solve();
    // 10 lb/gal x 40 % volatile = 4 lb/gal; 4 x 0.45359237 / 3.785411784 = 0.479306 kg/L.
    ASSERT_EQ(text("VOClbpGalEdit"), "4.00");
    EXPECT_EQ(text("VOCKgpLEdit"), "0.4793");
    // The coating used changes the emissions, not the content found.
    clickAndType(f("GUpYEdit"), "1000");
    EXPECT_EQ(text("LUpYEdit"), "3785.4");
    EXPECT_EQ(text("LbEpYEdit"), "4000");
    EXPECT_EQ(text("KgEpYEdit"), "1814");
    EXPECT_EQ(text("VOClbpGalEdit"), "4.00");
    saveScreenshot(&window, QStringLiteral("VOCDlg_content_and_emissions"));
    // Ticking what to solve next changes no figure; Solve finds the solids back.
    QTest::mouseClick(box("SolidsCk"), Qt::LeftButton, {}, QPoint(6, box("SolidsCk")->height() / 2));
    EXPECT_EQ(checked(), "SolidsCk");
    EXPECT_EQ(text("VOClbpGalEdit"), "4.00");
    EXPECT_EQ(text("LbEpYEdit"), "4000");
    solve();
    EXPECT_EQ(text("SCEdit"), "60.00");
    // Water typed after it: the solids and the emissions found without water
    // go at the first key; the content they were found from stays.
    clickAndType(f("PercentWatEdit"), "5");
    EXPECT_EQ(text("SCEdit"), "");
    EXPECT_EQ(text("LbEpYEdit"), "");
    EXPECT_EQ(text("KgEpYEdit"), "");
    EXPECT_EQ(text("VOClbpGalEdit"), "4.00");
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(VocWindow, APercentageAboveAHundredIsToldAndSolvesNothing)
{
    clickAndType(f("LbpGPtEdit"), "10");
    clickAndType(f("SCEdit"), "400");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    pressTab(f("SCEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "% Solids Content must be between 0 and 100.");
    controlAs<QPushButton>(window, "VOCSolve")->click();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, VocCannotCalculate);
    EXPECT_EQ(text("VOClbpGalEdit"), "") << "no content from a nonsense solids figure";
    EXPECT_EQ(text("VOCKgpLEdit"), "");
    EXPECT_EQ(text("SCEdit"), "400");
}

TEST_F(VocWindow, TabRunsDownEachColumnInTurn)
{
    ASSERT_EQ(QApplication::focusWidget(), f("SCEdit"));
    for (const char *name : {"SolidsCk", "LbpGPtEdit", "WpGBPCk", "KgpLPtEdit", "PercentECEdit", "NECCk",
                             "LbpGERedEdit", "WpGERedCk", "KgpLERedEdit", "PercentWatEdit", "WinPCk", "VOClbpGalEdit",
                             "VOCCk", "VOCKgpLEdit", "GUpYEdit", "LUpYEdit", "LbEpYEdit", "KgEpYEdit", "VOCClearBtn"}) {
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
}

TEST_F(VocWindow, ClearKeepsTheYearlyFieldsAndTheChoice)
{
    clickAndType(f("SCEdit"), "60");
    clickAndType(f("LbpGPtEdit"), "10");
    controlAs<QPushButton>(window, "VOCSolve")->click();
    EXPECT_EQ(text("VOClbpGalEdit"), "4.00");
    clickAndType(f("GUpYEdit"), "1000");
    EXPECT_EQ(text("LbEpYEdit"), "4000");
    QTest::mouseClick(box("SolidsCk"), Qt::LeftButton);
    EXPECT_EQ(checked(), "SolidsCk");
    window.button(FrameButton::Clear)->click();
    for (const char *name : {"SCEdit", "LbpGPtEdit", "KgpLPtEdit", "VOClbpGalEdit", "VOCKgpLEdit", "PercentWatEdit"})
        EXPECT_EQ(text(name), f(name)->zeroText()) << name;
    EXPECT_EQ(text("GUpYEdit"), "1000");
    EXPECT_EQ(text("LUpYEdit"), "3785.4");
    EXPECT_EQ(text("LbEpYEdit"), "4000");
    EXPECT_EQ(text("KgEpYEdit"), "1814");
    EXPECT_EQ(checked(), "SolidsCk");
}

TEST_F(VocWindow, TypingOnABoxLeavesOnlySpaceToChoose)
{
    EXPECT_EQ(checked(), "VOCCk");
    QTest::mouseClick(box("VOCCk"), Qt::LeftButton);
    EXPECT_EQ(checked(), "VOCCk") << "a click on the chosen box keeps it";
    QTest::keyClick(box("SolidsCk"), Qt::Key_A);
    EXPECT_EQ(checked(), "");
    QTest::keyClick(box("WinPCk"), Qt::Key_Space);
    EXPECT_EQ(checked(), "WinPCk");
    QTest::keyClick(box("WinPCk"), Qt::Key_Space);   // Space on the chosen box keeps it
    EXPECT_EQ(checked(), "WinPCk");
    // With nothing chosen, Solve works out the emissions only.
    QTest::keyClick(box("WinPCk"), Qt::Key_X);
    clickAndType(f("VOClbpGalEdit"), "4");
    clickAndType(f("GUpYEdit"), "10");
    clickAndType(f("SCEdit"), "50");
    controlAs<QPushButton>(window, "VOCSolve")->click();
    EXPECT_EQ(text("SCEdit"), "50");
    EXPECT_EQ(text("LbEpYEdit"), "40");
}

} // namespace
