#include "calculators/engineering/conductors_window.h"
#include "calculators/engineering/engineering_registration.h"

#include "calculators/engineering/engineering_testing.h"
#include "core/calculator_frame_testing.h"

#include <QComboBox>

using namespace velmar;
using namespace velmar::engineering;
using namespace velmar::testing;

VELMAR_CALCULATOR_CONFORMANCE(TResConDlg, registerEngineeringWindows)

namespace {

class ResConWindow : public CalculatorWindowTest<TResConDlg> {
protected:
    QComboBox *list(const char *name) { return controlAs<QComboBox>(window, name); }
    // Picks an item with the keyboard, as a user does on the focused list.
    void pick(const char *listName, const QString &item)
    {
        QComboBox *box = list(listName);
        box->setFocus();
        const int target = box->findText(item);
        ASSERT_GE(target, 0) << item.toStdString();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < target; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentText(), item);
    }
};

TEST_F(ResConWindow, OpensOnTheMaterialListShowingNone)
{
    EXPECT_EQ(QApplication::focusWidget(), list("ConductorDropDown"));
    EXPECT_EQ(list("ConductorDropDown")->currentText(), "None");
    EXPECT_EQ(list("GaugeCombo")->currentText(), "None");
}

TEST_F(ResConWindow, TabReachesBothListsAndPassesTheResistivity)
{
    list("ConductorDropDown")->setFocus();
    QStringList order;
    for (int i = 0; i < 12; ++i) {
        pressTab(QApplication::focusWidget());
        ASSERT_TRUE(QApplication::focusWidget());
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_FALSE(order.contains("ResistivityEdit")) << order.join(' ').toStdString();
    const qsizetype firstButton = order.indexOf("ResConClearBtn");
    ASSERT_GE(firstButton, 0) << order.join(' ').toStdString();
    for (const char *name : {"GaugeCombo", "CirMilEdit", "SqInEdit", "ResMeterEdit", "ResFeetEdit", "ResInchEdit",
                             "ResEdit", "ConEdit"}) {
        const qsizetype at = order.indexOf(name);
        EXPECT_TRUE(at >= 0 && at < firstButton) << name << ": " << order.join(' ').toStdString();
    }
}

TEST_F(ResConWindow, CopperGaugeTenOfHundredMetersAndTheLengthDeleted)
{
    pick("ConductorDropDown", "Copper (annealed)");
    pick("GaugeCombo", "10");
    EXPECT_EQ(text("ResistivityEdit"), "1.7241");
    EXPECT_EQ(text("CirMilEdit"), "10380.000");
    clickAndType(f("ResMeterEdit"), "100");
    EXPECT_EQ(text("ResEdit"), "0.32779912");
    EXPECT_EQ(text("ConEdit"), "3.05064882");
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " RESISTANCE/CONDUCTANCE\n ------ Conductor Type ------\nCopper (annealed)\n"
                                   " Resistivity: 1.7241E-08 ohm-meter\n ------ Cross Sectional Area ------\n"
                                   "10A.W.G.\n10380 circular mils\n0.008155 square inches\n"
                                   " ------ Conductor Length ------\n100 meters\n328.084 feet\n3937.0079 inches\n"
                                   " ------ Resistance/Conductance ------\n0.32779912 ohms resistance\n"
                                   "3.05064882 siemens conductance\n");
    // Deleting the length keeps the material and the gauge; 50 then gives its resistance.
    f("ResMeterEdit")->selectAll();
    QTest::keyClick(f("ResMeterEdit"), Qt::Key_Delete);
    EXPECT_EQ(text("ResMeterEdit"), "");
    EXPECT_EQ(text("ResEdit"), "");
    EXPECT_EQ(text("ResistivityEdit"), "1.7241");
    EXPECT_EQ(text("CirMilEdit"), "10380.000");
    EXPECT_EQ(list("GaugeCombo")->currentText(), "10");
    QTest::keyClicks(f("ResMeterEdit"), "50");
    EXPECT_EQ(text("ResEdit"), "0.16389956");
    // A negative length is told and gives no resistance.
    typeInto(f("ResFeetEdit"), "-10");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    EXPECT_EQ(text("ResEdit"), "");
    pressTab(f("ResFeetEdit"));
    QApplication::processEvents();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Length in feet must be between 0 and 33,000,000.");
    EXPECT_EQ(text("ResFeetEdit"), "-10") << "the Tab into the length in inches does not rewrite it";
    EXPECT_EQ(text("ResEdit"), "");
    EXPECT_EQ(text("ResMeterEdit"), "");
}

TEST_F(ResConWindow, TypedValuesNameTheListsAndClearBringsNone)
{
    clickAndType(f("CirMilEdit"), "10380");
    EXPECT_EQ(list("GaugeCombo")->currentText(), "none");
    f("ResistivityEdit")->setFocus();
    f("ResistivityEdit")->selectAll();
    QTest::keyClicks(f("ResistivityEdit"), "1.7241");
    EXPECT_EQ(list("ConductorDropDown")->currentText(), "User Defined");
    clickAndType(f("ResInchEdit"), "3937.0079");
    EXPECT_EQ(text("ResEdit"), "0.32779912");
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(list("ConductorDropDown")->currentText(), "None");
    EXPECT_EQ(list("GaugeCombo")->currentText(), "None");
    EXPECT_EQ(text("ResEdit"), "0.00000000");
}

} // namespace
