#include "reference/materials/material_registration.h"
#include "reference/materials/thermal_expansion_window.h"

#include "core/calculator_frame_testing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::materials;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TCoeffExpDlg, registerMaterialWindows)

class ExpansionWindow : public CalculatorWindowTest<TCoeffExpDlg> {
protected:
    // The font the program adds at start, from beside the test program.
    static void SetUpTestSuite()
    {
        QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() + QStringLiteral("/CHEMICAL.ttf"));
    }
    QComboBox *types() { return window.findChild<QComboBox *>("ExpCombo"); }
    QListWidget *list() { return window.findChild<QListWidget *>("CoeffExpListBox"); }
    QLabel *label(const QString &name) { return window.findChild<QLabel *>(name); }
    QString shown(const QString &name) { return label(name)->text(); }
    int visiblePairs()
    {
        int n = 0;
        for (int k = 1; k <= 6; ++k)
            if (label(QStringLiteral("EL%1").arg(k))->isVisible() && label(QStringLiteral("EE%1").arg(k))->isVisible())
                ++n;
        return n;
    }
    void chooseType(const char *text)
    {
        const int i = types()->findText(QString::fromUtf8(text));
        ASSERT_GE(i, 0);
        types()->setCurrentIndex(i);
        emit types()->activated(i);
    }
    void clickMaterial(const char *name)
    {
        const auto items = list()->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        list()->scrollToItem(items[0]);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(items[0]).center());
    }
};

TEST_F(ExpansionWindow, OpensOnTheFirstAlloy)
{
    EXPECT_EQ(types()->currentText(), "Alloys");
    EXPECT_EQ(list()->count(), 41);
    EXPECT_EQ(list()->currentItem()->text(), "Aluminum-Beryllium");
    EXPECT_EQ(shown("L1"), "Coefficient of Linear Expansion per °C");
    EXPECT_EQ(shown("L2"), "for Aluminum-Beryllium alloy");
    EXPECT_EQ(visiblePairs(), 2);
    EXPECT_EQ(shown("EL1"), "20°C to 100°C");
    EXPECT_EQ(shown("EE1"), "22.4 X 10²ö to 17.8 X 10²ö");
    EXPECT_EQ(shown("EL2"), "20°C to 500°C");
    EXPECT_EQ(shown("EE2"), "26.6 X 10²ö to 22.2 X 10²ö");
    // Resizing shows the same material again, unchanged.
    window.resize(window.size() * 3 / 2);
    EXPECT_EQ(shown("L2"), "for Aluminum-Beryllium alloy");
    EXPECT_EQ(visiblePairs(), 2);
}

TEST_F(ExpansionWindow, TypesAndMaterialsChangeThePairsInSight)
{
    chooseType("Gasses, Constant Volume");
    EXPECT_EQ(list()->currentItem()->text(), "Air");
    EXPECT_EQ(shown("L1"), "Coefficient of Expansion per °C");
    EXPECT_EQ(shown("L2"), "for Air gas at constant volume");
    EXPECT_EQ(visiblePairs(), 6);
    EXPECT_EQ(shown("EE6"), "4.100 X 10²ó");
    saveScreenshot(&window, "CoeffExpDlg_air");
    chooseType("Elements, Crystalline");
    clickMaterial("Osmium");
    EXPECT_EQ(visiblePairs(), 6);
    EXPECT_EQ(shown("L2"), "for crystalline element Osmium");
    clickMaterial("Arsenic");
    EXPECT_EQ(visiblePairs(), 1);
    // Typed text in the type box chooses no type: the list empties, pair 1 stays.
    const QString before = shown("EE1");
    types()->lineEdit()->setFocus();
    types()->lineEdit()->selectAll();
    QTest::keyClicks(types()->lineEdit(), "Metals 1e5");
    EXPECT_EQ(types()->currentText(), "Metals e");   // no digits in a type name
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(shown("EE1"), before);
    chooseType("Liquids");
    EXPECT_EQ(list()->count(), 23);
    EXPECT_EQ(shown("EE1"), "1.071 X 10²ó");
}

TEST_F(ExpansionWindow, SteamShowsItsTwoPairs)
{
    chooseType("Gasses, Constant Pressure");
    clickMaterial("Water Vapor");
    EXPECT_EQ(shown("L2"), "for Water Vapor gas at constant pressure");
    EXPECT_EQ(visiblePairs(), 2);
    EXPECT_EQ(shown("EL1"), "760 mmHg, 100°C");
    EXPECT_EQ(shown("EE1"), "2.902 X 10²ó");
    EXPECT_EQ(shown("EL2"), "760 mmHg, 200°C");
    EXPECT_EQ(shown("EE2"), "2.159 X 10²ó");
    saveScreenshot(&window, "CoeffExpDlg_water_vapor");
    window.resize(window.size() * 3 / 2);
    saveScreenshot(&window, "CoeffExpDlg_water_vapor_large");
}

TEST_F(ExpansionWindow, CopyOfAluminumCopperTwice)
{
    clickMaterial("Aluminum-Copper");
    window.button(FrameButton::Copy)->click();
    window.button(FrameButton::Copy)->click();
    const std::string lines = " THERMAL EXPANSION\n"
                              "  Coefficient of Linear Expansion per °C\n"
                              "  for Aluminum-Copper alloy\n"
                              "   9.9% Cu, 20°C to 300°C\n"
                              "   23.8 X 10⁻⁶\n"
                              " \n"
                              "   33.2% Cu, 20°C to 300°C\n"
                              "   20.8 X 10⁻⁶\n";
    EXPECT_EQ(env.convertTxt(), lines + lines);
    // The plain text of the clipboard reads the exponents as Unicode superscripts.
    EXPECT_NE(env.clipboardText().find("23.8 X 10⁻⁶"), std::string::npos) << env.clipboardText();
    saveScreenshot(&window, "CoeffExpDlg_copper");
}


// Every material of every type shows its conditions and coefficients whole at the
// design size (the long ones: the compositions of the alloys and their ranges,
// "Oak, parallel to grain, 0°C to 100°C"); two of the materials filled from the
// gathered figures are pictured.
TEST_F(ExpansionWindow, EveryPairFitsItsLabel)
{
    for (int t = 0; t < types()->count(); ++t) {
        chooseType(types()->itemText(t).toUtf8().constData());
        for (int i = 0; i < list()->count(); ++i) {
            list()->setCurrentRow(i);
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(i)).center());
            for (int k = 1; k <= 6; ++k) {
                for (const QString &name : {QStringLiteral("EL%1").arg(k), QStringLiteral("EE%1").arg(k)}) {
                    QLabel *l = label(name);
                    if (!l->isVisible())
                        continue;
                    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
                        << list()->item(i)->text().toStdString() << " " << name.toStdString() << ": "
                        << l->text().toStdString();
                }
            }
        }
    }
    chooseType("Miscellaneous");
    clickMaterial("Beryl");
    EXPECT_EQ(shown("EE1"), "0.37 X 10²ö");
    saveScreenshot(&window, "CoeffExpDlg_beryl");
    chooseType("Alloys");
    clickMaterial("Manganin");
    EXPECT_EQ(shown("EL1"), "84% Cu-12% Mn-4% Ni");
    EXPECT_EQ(shown("EE1"), "14 X 10²ö to 19 X 10²ö");
    saveScreenshot(&window, "CoeffExpDlg_manganin");
}

} // namespace
