#include "calculators/construction/concrete_window.h"
#include "calculators/construction/construction_registration.h"

#include "platform/page_control.h"
#include "core/calculator_frame_testing.h"
#include "core/launcher.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

class ConcreteWindow : public CalculatorWindowTest<TConcrete> {
protected:
    void showMetric() { window.pages()->setCurrentIndex(1); }
};

TEST_F(ConcreteWindow, OpensOnTheImperialPageWithCancelFocused)
{
    EXPECT_EQ(window.objectName(), "Concrete");
    EXPECT_EQ(window.windowTitle(), "Concrete");
    EXPECT_EQ(window.pages()->currentPage()->objectName(), "ImperialTabSheet");
    EXPECT_EQ(QApplication::focusWidget(), window.button(FrameButton::Cancel));
    EXPECT_EQ(window.button(FrameButton::Copy)->toolTip(), "Copy concrete data to clipboard and file");
    EXPECT_EQ(window.button(FrameButton::Print)->toolTip(), "Print concrete data");
    const char *fields[] = {"WFeetEdit", "WInchesEdit", "LFeetEdit", "LInchesEdit", "DFeetEdit", "DInchesEdit",
                            "CubicYardsEdit", "WMetersEdit", "LMetersEdit", "DMetersEdit", "CubicMeters"};
    for (const char *name : fields)
        ASSERT_NE(f(name), nullptr) << name;
    EXPECT_EQ(text("WFeetEdit"), "0");
    EXPECT_EQ(text("WInchesEdit"), "0.0");
    EXPECT_EQ(text("WMetersEdit"), "0.000");
    EXPECT_EQ(text("CubicYardsEdit"), "0.00");
    EXPECT_TRUE(f("CubicYardsEdit")->isReadOnly());
    EXPECT_EQ(f("CubicYardsEdit")->focusPolicy(), Qt::ClickFocus) << "skipped by Tab";
}

TEST_F(ConcreteWindow, CubicYardsFollowTheTypingRowByRow)
{
    typeInto(f("WFeetEdit"), "10");
    typeInto(f("WInchesEdit"), "6.0");
    EXPECT_EQ(text("CubicYardsEdit"), "0.00") << "length and depth are still zero";
    typeInto(f("LFeetEdit"), "20");
    typeInto(f("DInchesEdit"), "4.0");
    EXPECT_EQ(text("CubicYardsEdit"), "2.59");

    // Inches beyond 12 are accepted: 1 ft 18 in is 2.5 ft.
    typeInto(f("WFeetEdit"), "1");
    typeInto(f("WInchesEdit"), "18.0");
    EXPECT_EQ(text("CubicYardsEdit"), "0.62");   // 2.5 x 20 x 1/3 / 27
}

TEST_F(ConcreteWindow, CubicMetersFromTheThreeFields)
{
    showMetric();
    typeInto(f("WMetersEdit"), "2");
    typeInto(f("LMetersEdit"), "3");
    EXPECT_EQ(text("CubicMeters"), "0.00");
    typeInto(f("DMetersEdit"), "0.15");
    EXPECT_EQ(text("CubicMeters"), "0.90");
}

TEST_F(ConcreteWindow, ClearZeroesEveryFieldAndTheStoredRows)
{
    typeInto(f("WFeetEdit"), "10");
    typeInto(f("LFeetEdit"), "20");
    typeInto(f("DFeetEdit"), "1");
    EXPECT_EQ(text("CubicYardsEdit"), "7.41");
    showMetric();
    typeInto(f("WMetersEdit"), "2");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(window.pages()->currentIndex(), 1) << "the active page stays";
    EXPECT_EQ(text("WFeetEdit"), "0");
    EXPECT_EQ(text("WInchesEdit"), "0.0");
    EXPECT_EQ(text("WMetersEdit"), "0.000");
    EXPECT_EQ(text("CubicYardsEdit"), "0.00");
    EXPECT_EQ(text("CubicMeters"), "0.00");

    window.pages()->setCurrentIndex(0);
    typeInto(f("DFeetEdit"), "3");
    EXPECT_EQ(text("CubicYardsEdit"), "0.00") << "the stored width and length were cleared too";
}

TEST_F(ConcreteWindow, CopyOfTheImperialPage)
{
    typeInto(f("WFeetEdit"), "10");
    typeInto(f("WInchesEdit"), "6.0");
    typeInto(f("LFeetEdit"), "20");
    typeInto(f("DInchesEdit"), "4.0");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " CONCRETE CALCULATOR (IMPERIAL)\n"
                                   " Width : 10 feet 6.0 inches\n"
                                   " Length : 20 feet 0.0 inches\n"
                                   " Depth : 0 feet 4.0 inches\n"
                                   " Cubic Yards : 2.59\n");
    EXPECT_EQ(env.convertTxt(), " \n************************************************\n \n"
                                "Concrete Calculator Results (Imperial)\n"
                                " \n"
                                " Width : 10 feet 6.0 inches\n"
                                " Length : 20 feet 0.0 inches\n"
                                " Depth : 0 feet 4.0 inches\n"
                                " Cubic Yards : 2.59\n");
}

TEST_F(ConcreteWindow, CopyOfTheMetricPageAndItsPrints)
{
    showMetric();
    typeInto(f("WMetersEdit"), "2.000");
    typeInto(f("LMetersEdit"), "3.000");
    typeInto(f("DMetersEdit"), "0.150");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " CONCRETE CALCULATOR (METRIC)\n"
                                   " Width : 2.000 meters\n"
                                   " Length : 3.000 meters\n"
                                   " Depth : 0.150 meters\n"
                                   " Cubic Meters : 0.90\n");
    EXPECT_EQ(env.convertTxt(), " \n************************************************\n \n"
                                "Concrete Calculator Results (Metric)\n"
                                " \n"
                                " Width : 2.000 meters\n"
                                " Length : 3.000 meters\n"
                                " Depth : 0.150 meters\n"
                                " Cubic Meters : 0.90\n");

    env.prints.dialogAnswer = {true, true};
    env.fileDialogs.saveName = env.folder + "concrete.txt";
    window.button(FrameButton::Print)->click();
    EXPECT_EQ(CalculatorTestEnvironment::readFile(env.folder + "concrete.txt"),
              " CONCRETE CALCULATOR (METRIC)\n \n Width : 2.000 meters\n Length : 3.000 meters\n"
              " Depth : 0.150 meters\n Cubic Meters : 0.90\n");

    env.prints.dialogAnswer = {true, false};
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    EXPECT_EQ(linesPaintedBy(env.prints.printed[0].job),
              (QStringList{" -------- CONCRETE CALCULATOR (METRIC) -------- ", " ", " Width : 2.000 meters",
                           " Length : 3.000 meters", " Depth : 0.150 meters", " Cubic Meters : 0.90"}));
}

TEST_F(ConcreteWindow, AnEmptiedFieldGivesTheConversionErrorAndKeepsTheResult)
{
    typeInto(f("WFeetEdit"), "3");
    typeInto(f("LFeetEdit"), "9");
    typeInto(f("DFeetEdit"), "1");
    EXPECT_EQ(text("CubicYardsEdit"), "1.00");
    // Deleting the digit leaves 0 inches, which changes nothing here.
    typeInto(f("LInchesEdit"), "");
    QTest::keyClick(f("LInchesEdit"), Qt::Key_Backspace);
    EXPECT_EQ(text("LInchesEdit"), "0");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(text("CubicYardsEdit"), "1.00");
    // A field emptied by code stops the computation in the conversion error box.
    qobject_cast<QLineEdit *>(f("LInchesEdit"))->setText("");
    QTest::keyClick(f("LInchesEdit"), Qt::Key_Shift);
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text, "'' is not a valid floating point value.");
    EXPECT_EQ(text("CubicYardsEdit"), "1.00");
    for (const char *name : {"CubicYardsEdit", "CubicMeters"}) {
        EXPECT_FALSE(text(name).contains("nan", Qt::CaseInsensitive));
        EXPECT_FALSE(text(name).contains("inf", Qt::CaseInsensitive));
    }
}

TEST_F(ConcreteWindow, HugeValuesNeverShowNanOrInf)
{
    const QString huge(15, '9');
    typeInto(f("WFeetEdit"), huge);
    typeInto(f("LFeetEdit"), huge);
    typeInto(f("DFeetEdit"), huge);
    const QString yards = text("CubicYardsEdit");
    EXPECT_FALSE(yards.isEmpty());
    EXPECT_FALSE(yards.contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(yards.contains("inf", Qt::CaseInsensitive));
    EXPECT_TRUE(yards.startsWith("3.7")) << yards.toStdString();   // about 3.7E43
}

TEST_F(ConcreteWindow, Screenshot)
{
    typeInto(f("WFeetEdit"), "10");
    typeInto(f("WInchesEdit"), "6.0");
    typeInto(f("LFeetEdit"), "20");
    typeInto(f("DInchesEdit"), "4.0");
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.size(), window.size());
    EXPECT_EQ(picture.pixelColor(2, picture.height() - 2), colorFromSetting(ListBackground));
    EXPECT_EQ(picture.pixelColor(20, 20), colorFromSetting(ListColor)) << "the title panel";
    saveScreenshot(&window, "concrete");
    showMetric();
    saveScreenshot(&window, "concrete_metric");
    window.resize(window.size() * 3 / 2);
    saveScreenshot(&window, "concrete_large");
}

TEST(ConcreteRegistration, OpensThroughTheModuleTable)
{
    CalculatorTestEnvironment env;
    EXPECT_FALSE(isAvailable("TConcrete"));
    registerConstructionWindows();
    ASSERT_TRUE(isAvailable("TConcrete"));
    QWidget opener;
    QString opened;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TConcrete *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        opened = w->objectName();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(launchWindow(&opener, "TConcrete"), QDialog::Rejected);
    EXPECT_EQ(opened, "Concrete");
    clearRegistrations();
}

} // namespace
