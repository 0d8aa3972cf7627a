#include "calculators/household/household_registration.h"
#include "calculators/household/nutrition_window.h"
#include "calculators/household/nutrition.h"

#include "core/calculator_frame_testing.h"

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TCalDlg, registerHouseholdWindows)
VELMAR_CALCULATOR_CONFORMANCE(TCalData, registerHouseholdWindows)

QString label(const QWidget *w, const char *name)
{
    return w->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

class NutritionWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerHouseholdWindows();
        list.show();
        list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    }
    void TearDown() override { clearRegistrations(); }

    QListWidget *foodList() { return list.findChild<QListWidget *>("RzCalList"); }

    // Runs `inData` in the data window the list opens, then `close` it.
    void inDataWindow(const std::function<void(QDialog *)> &inData)
    {
        inDataWindow(inData, [this] { QTest::keyClick(foodList(), Qt::Key_Return); });
    }
    // The same, the data window opened by `open`.
    void inDataWindow(const std::function<void(QDialog *)> &inData, const std::function<void()> &open)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QDialog *data = TCalDlg::openDataWindow();
            ASSERT_NE(data, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(data));
            inData(data);
            ran = true;
        });
        open();
        EXPECT_TRUE(ran);
    }

    CalculatorTestEnvironment env;
    TCalDlg list;
};

// The list is only for choosing: it has no Copy and no Print.
TEST_F(NutritionWindows, TheListHasNoCopyOrPrint)
{
    EXPECT_FALSE(list.button(FrameButton::Copy)->isVisible());
    EXPECT_FALSE(list.button(FrameButton::Print)->isVisible());
}

TEST_F(NutritionWindows, FirstFoodShownCopiedAndCancelled)
{
    EXPECT_EQ(QApplication::focusWidget(), foodList());
    EXPECT_EQ(foodList()->count(), FoodCount);
    EXPECT_EQ(foodList()->currentRow(), 0);
    inDataWindow([&](QDialog *data) {
        EXPECT_EQ(selectedFood().index, 1);
        EXPECT_EQ(selectedFood().data, "Cup,142,850,28,26,77");
        EXPECT_EQ(label(data, "CalDtaFoodLabel"), "Almonds, dried, shelled, slivered");
        EXPECT_EQ(label(data, "PortionWeightOZDataLabel"), "5.01");
        EXPECT_EQ(label(data, "CalperGramDtaLabel"), "5.986");
        EXPECT_EQ(label(data, "CalperOunceDtaLabel"), "169.7");
        EXPECT_EQ(label(data, "FatperOunceDtaLabel"), "15.37");
        saveScreenshot(data, "CalData_almonds");
        data->findChild<QPushButton *>("CopyButton")->click();
        data->findChild<QPushButton *>("CalcClose")->click();
    });
    const std::string lines = "----- Almonds, dried, shelled, slivered -----\n"
                              " Portion size: Cup\n"
                              " Portion weight, grams: 142\n"
                              " Portion weight, ounces: 5.01\n"
                              " Calories per portion: 850\n"
                              " kilojoules per portion: 3556\n"
                              " Carbohydrates per portion, g: 28\n"
                              " Protein per portion, g: 26\n"
                              " Fat per portion, g: 77\n"
                              " Calories per gram: 5.986\n"
                              " kilojoules per gram: 25.05\n"
                              " Carbohydrates per gram: 0.1972\n"
                              " Protein per gram: 0.1831\n"
                              " Fat per gram: 0.5423\n"
                              " Calories per ounce: 169.7\n"
                              " kilojoules per ounce: 709.9\n"
                              " Carbohydrates per ounce: 5.589\n"
                              " Protein per ounce: 5.19\n"
                              " Fat per ounce: 15.37\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n" + lines);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(foodList()->currentRow(), 0);
}

TEST_F(NutritionWindows, TypeAheadThenBackToTheTop)
{
    QTest::keyClicks(foodList(), "Yogurt, s");
    EXPECT_EQ(foodList()->currentItem()->text(), "Yogurt, skim");
    saveScreenshot(&list, "CalDlg_typeAhead");
    inDataWindow([](QDialog *data) {
        EXPECT_EQ(selectedFood().index, 457);
        EXPECT_EQ(label(data, "ProperPortionDtaLabel"), "12.9");
        data->findChild<QPushButton *>("CalcClose")->click();
    });
    EXPECT_EQ(foodList()->currentRow(), 0);
    // The list is scrolled back to its top and takes the keys again.
    EXPECT_EQ(foodList()->indexAt(QPoint(2, 2)).row(), 0);
    EXPECT_EQ(list.focusWidget(), foodList());
}

// A double click on a food opens it, as OK and Enter do.
TEST_F(NutritionWindows, ADoubleClickOpensTheFood)
{
    const QRect second = foodList()->visualItemRect(foodList()->item(1));
    inDataWindow(
        [](QDialog *data) {
            EXPECT_EQ(selectedFood().index, 2);
            data->findChild<QPushButton *>("CalcClose")->click();
        },
        [&] {
            QTest::mouseClick(foodList()->viewport(), Qt::LeftButton, {}, second.center());
            QTest::mouseDClick(foodList()->viewport(), Qt::LeftButton, {}, second.center());
        });
    EXPECT_EQ(foodList()->currentRow(), 0);
}

// A food whose line comes from the USDA's Standard Reference: chopped walnuts, a cup of
// 117 g (SR24 12155: 654 kcal and 65.21 g fat per 100 g).
TEST_F(NutritionWindows, AStandardReferenceFoodShown)
{
    QTest::keyClicks(foodList(), "Walnuts");
    EXPECT_EQ(foodList()->currentRow(), 444);
    inDataWindow([](QDialog *data) {
        EXPECT_EQ(selectedFood().data, "Cup,117,765,16.0,17.8,76.3");
        EXPECT_EQ(label(data, "CalDtaFoodLabel"), "Walnuts, English, chopped");
        EXPECT_EQ(label(data, "FoodSizeDataLabel"), "Cup");
        EXPECT_EQ(label(data, "PortionWeightOZDataLabel"), "4.13");
        EXPECT_EQ(label(data, "kJperPortionDtaLabel"), "3201");
        EXPECT_EQ(label(data, "CalperGramDtaLabel"), "6.538");
        EXPECT_EQ(label(data, "FatperGramDtaLabel"), "0.6521");
        EXPECT_EQ(label(data, "CalperOunceDtaLabel"), "185.2");
        EXPECT_EQ(label(data, "FatperOunceDtaLabel"), "18.47");
        saveScreenshot(data, "CalData_walnuts");
        data->resize(data->width() * 3 / 2, data->height() * 3 / 2);
        saveScreenshot(data, "CalData_walnuts_large");
        data->findChild<QPushButton *>("CalcClose")->click();
    });
}

TEST_F(NutritionWindows, HomeInTheDataWindowClosesBoth)
{
    QTest::keyClicks(foodList(), "Salt");
    EXPECT_EQ(foodList()->currentRow(), 358);
    inDataWindow([](QDialog *data) {
        EXPECT_EQ(label(data, "CalperPortionDtaLabel"), "0");
        data->findChild<QPushButton *>("ClosetoClass")->click();
    });
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(selectedFood().homeClicked);
}

} // namespace
