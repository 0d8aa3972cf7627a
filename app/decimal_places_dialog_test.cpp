#include "app/decimal_places_dialog.h"

#include "core/global.h"
#include "core/globals_guard_testing.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace velmar;

namespace {

TEST(DecimalPlacesText, KeptWithin0To15AndAnUnfinishedEntryKeepsThePrevious)
{
    struct Case {
        const char *text;
        int places;
    };
    // The previous setting is 4 in every case.
    const Case cases[] = {{"0", 0}, {"7", 7}, {"15", 15}, {"16", 15}, {"99", 15}, {"+3", 3}, {"-5", 0},
                          {" 9", 9}, {"", 4}, {"-", 4},   {"+", 4},   {"1.", 4},  {"1,", 4}, {",", 4}};
    for (const Case &c : cases)
        EXPECT_EQ(decimalPlacesFromText(c.text, 4), c.places) << '"' << c.text << '"';
    // A previous value outside the range is not handed on.
    EXPECT_EQ(decimalPlacesFromText("-", 40), 15);
    EXPECT_EQ(decimalPlacesCaption(15), "&Decimal Places  (15)");
    EXPECT_EQ(decimalPlacesCaption(3), "&Decimal Places  (3)");
}

// Runs `drive` on the dialog once DecimalsClick shows it.
void whenShown(std::function<void(TDecimalSelect *)> drive)
{
    QTimer::singleShot(0, [drive] {
        auto *dialog = qobject_cast<TDecimalSelect *>(QApplication::activeModalWidget());
        if (!dialog) {
            whenShown(drive);
            return;
        }
        drive(dialog);
    });
}

class DecimalDialog : public ::testing::Test {
protected:
    void SetUp() override { DecimalPlaces = 4; }
    velmar::testing::GlobalsGuard globals;
    // Types `text` over the spin field's contents.
    static void type(TDecimalSelect *dialog, const QString &text)
    {
        dialog->DecSpinEdit->selectAll();
        QTest::keyClicks(dialog->DecSpinEdit, text);
    }
};

TEST_F(DecimalDialog, SixteenTypedAndConfirmedWithEnterIsTakenAs15)
{
    QString typed;
    int shownValue = -1;
    whenShown([&](TDecimalSelect *dialog) {
        shownValue = dialog->DecSpinEdit->value();
        type(dialog, "16");
        typed = dialog->DecSpinEdit->text();
        QTest::keyClick(dialog->DecSpinEdit, Qt::Key_Return);
    });
    DecimalsClick(nullptr);
    EXPECT_EQ(shownValue, 4);   // the field starts at the setting
    EXPECT_EQ(typed, "16");     // the second digit is not refused
    EXPECT_EQ(DecimalPlaces, 15);
    // The Preferences item's caption follows the setting.
    EXPECT_EQ(decimalPlacesCaption(DecimalPlaces), "&Decimal Places  (15)");
}

TEST_F(DecimalDialog, OkTakesTheValueAndAnUnfinishedEntryKeepsTheOldOne)
{
    whenShown([](TDecimalSelect *dialog) {
        type(dialog, "9");
        dialog->OKBtn->click();
    });
    DecimalsClick(nullptr);
    EXPECT_EQ(DecimalPlaces, 9);

    // OK (or Enter) on "-", "1,", "1." or an emptied field keeps 9.
    for (const char *unfinished : {"-", "1,", "1.", ""}) {
        for (bool enter : {false, true}) {
            whenShown([unfinished, enter](TDecimalSelect *dialog) {
                type(dialog, unfinished);
                if (QString::fromLatin1(unfinished).isEmpty())
                    QTest::keyClick(dialog->DecSpinEdit, Qt::Key_Backspace);
                if (enter)
                    QTest::keyClick(dialog->DecSpinEdit, Qt::Key_Return);
                else
                    dialog->OKBtn->click();
            });
            DecimalsClick(nullptr);
            EXPECT_EQ(DecimalPlaces, 9) << '"' << unfinished << (enter ? "\" and Enter" : "\" and OK");
        }
    }

    whenShown([](TDecimalSelect *dialog) {
        type(dialog, "-5");
        dialog->OKBtn->click();
    });
    DecimalsClick(nullptr);
    EXPECT_EQ(DecimalPlaces, 0);
}

TEST_F(DecimalDialog, CancelAndEscapeKeepTheOldValue)
{
    whenShown([](TDecimalSelect *dialog) {
        type(dialog, "12");
        dialog->CancelBtn->click();
    });
    DecimalsClick(nullptr);
    EXPECT_EQ(DecimalPlaces, 4);

    whenShown([](TDecimalSelect *dialog) {
        type(dialog, "2");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    DecimalsClick(nullptr);
    EXPECT_EQ(DecimalPlaces, 4);
}

TEST_F(DecimalDialog, ArrowsStayWithin0To15)
{
    DecimalPlaces = 15;
    TDecimalSelect dialog(nullptr);
    QTest::keyClick(dialog.DecSpinEdit, Qt::Key_Up);
    EXPECT_EQ(dialog.chosenPlaces(), 15);
    dialog.DecSpinEdit->setValue(0);
    QTest::keyClick(dialog.DecSpinEdit, Qt::Key_Down);
    EXPECT_EQ(dialog.chosenPlaces(), 0);
}

TEST_F(DecimalDialog, ControlsAndTexts)
{
    TDecimalSelect dialog(nullptr);
    EXPECT_EQ(dialog.objectName(), "DecimalSelect");
    EXPECT_EQ(dialog.windowTitle(), "Decimal Selection");
    EXPECT_EQ(dialog.findChild<QLabel *>("Label1")->text(),
              "Enter number of decimal places desired in calculated results.");
    EXPECT_EQ(dialog.findChild<QLabel *>("Label2")->text(), "Decimal places:");
    EXPECT_EQ(dialog.DecSpinEdit->objectName(), "DecSpinEdit");
    EXPECT_EQ(dialog.DecSpinEdit->toolTip(), "Enter decimal places.");
    EXPECT_EQ(dialog.OKBtn->text(), "  OK");
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    EXPECT_EQ(dialog.CancelBtn->text(), " Cancel");
    EXPECT_EQ(dialog.DecSpinEdit->value(), 4);
}

} // namespace
