#include "tools/numbers/number_tool_registration.h"
#include "tools/numbers/random_numbers.h"
#include "tools/numbers/random_numbers_window.h"

#include "core/calculator_frame_testing.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::numbers;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TRandNumN, registerNumberToolWindows)

class RandomWindow : public CalculatorWindowTest<TRandNumN> {
protected:
    void SetUp() override
    {
        setRandomSeedSource([] { return std::uint32_t(12345); });
        CalculatorWindowTest<TRandNumN>::SetUp();
    }
    void TearDown() override { setRandomSeedSource({}); }

    QSpinBox *spin(const char *name) { return window.findChild<QSpinBox *>(name); }
    QListWidget *list() { return window.findChild<QListWidget *>("RanNumList"); }
    QStringList lines()
    {
        QStringList all;
        for (int i = 0; i < list()->count(); ++i)
            all << list()->item(i)->text();
        return all;
    }
    void typeCount(int n)
    {
        spin("GenNumber")->setFocus();
        spin("GenNumber")->selectAll();
        QTest::keyClicks(spin("GenNumber"), QString::number(n));
    }
    void generate() { window.findChild<QPushButton *>("GenerateBtn")->click(); }
};

TEST_F(RandomWindow, TwelveDiceOnOneLine)
{
    EXPECT_EQ(lines(), QStringList{QString()}) << "one empty line at the start";
    typeInto(f("RandMin"), "1");
    typeInto(f("RandMax"), "6");
    typeCount(12);
    generate();
    // Seed 12345 draws 2 3 5 5 2 1 6 5 1 1 3 2; cells of 2 characters, 36 a line.
    EXPECT_EQ(lines(), QStringList{" 2 3 5 5 2 1 6 5 1 1 3 2"});
}

TEST_F(RandomWindow, UniqueNumbersAndTheirLimit)
{
    typeInto(f("RandMin"), "1");
    typeInto(f("RandMax"), "6");
    window.findChild<QCheckBox *>("Unique")->click();
    typeCount(7);
    generate();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text,
              "The \"Number to Generate\" cannot exceed the possible values for a \"Unique Number\" generation!");
    EXPECT_EQ(env.messages.requests[0].buttons, QMessageBox::Ok | QMessageBox::Help);
    EXPECT_EQ(env.messages.requests[0].helpContext, 104);
    EXPECT_TRUE(lines().isEmpty());

    typeCount(6);
    generate();
    ASSERT_EQ(lines().size(), 1);
    QStringList numbers = lines().at(0).split(' ', Qt::SkipEmptyParts);
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5", "6"}));

    // Sort, then Copy in a single column: the cells in ascending order.
    window.findChild<QPushButton *>("SortBtn")->click();
    EXPECT_EQ(lines(), QStringList{" 1 2 3 4 5 6"});
    window.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.messages.requests.back().text,
              "Do you wish to copy data to clipboard and to file in a single column?");
    EXPECT_EQ(env.clipboardText(), " RANDOM NUMBER GENERATION\n"
                                   "Minimum random value: 1\n"
                                   "Maximum random value: 6\n"
                                   "Number to generate: 6\n"
                                   "Decimal places: 0\n"
                                   "Unique Numbers: Yes\n"
                                   "Sorted: Yes\n"
                                   " \n \n"
                                   " 1\n 2\n 3\n 4\n 5\n 6\n");
    EXPECT_EQ(env.convertTxt(), " \n" + std::string(48, '*') + "\n \n"
                                "RANDOM NUMBER GENERATION\n"
                                " \n"
                                "Minimum random value: 1\n"
                                "Maximum random value: 6\n"
                                "Number to generate: 6\n"
                                "Decimal places: 0\n"
                                "Unique Numbers: Yes\n"
                                "Sorted: Yes\n"
                                " \n \n"
                                " 1\n 2\n 3\n 4\n 5\n 6\n");
}

TEST_F(RandomWindow, DecimalPlacesAndTheListLayout)
{
    spin("Places")->setValue(2);
    EXPECT_EQ(text("RandMax"), "0.00");
    typeInto(f("RandMax"), "1");
    pressTab(f("RandMax"));
    typeCount(20);
    generate();
    // The maximum shows as 1.00: cells of 8 characters, 9 a line; numbers
    // without trailing zeros.
    const QStringList shown = lines();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).size(), 72);
    EXPECT_EQ(shown.at(2).size(), 16);
    saveScreenshot(&window, QStringLiteral("RandNumN_generated"));
    for (const QString &line : shown)
        for (const QString &number : line.split(' ', Qt::SkipEmptyParts)) {
            EXPECT_FALSE(number.contains('.') && number.endsWith('0')) << number.toStdString();
            EXPECT_LE(number.toDouble(), 1.0);
        }

    // Print, not in a single column: the list's lines.
    env.messages.answer(QMessageBox::No);
    window.button(FrameButton::Print)->click();
    EXPECT_EQ(env.messages.requests.back().text, "Do you wish to print data in a single column?");
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QStringList printed = env.prints.printed[0].job.lines;
    EXPECT_EQ(printed.mid(0, 10), (QStringList{"RANDOM NUMBER GENERATION", " ", "Minimum random value: 0.00",
                                               "Maximum random value: " + text("RandMax"), "Number to generate: 20",
                                               "Decimal places: 2", "Unique Numbers: No", "Sorted: No", " ", " "}));
    EXPECT_EQ(printed.mid(10), shown);
}

// The list and its print stand in columns: both in the fixed-pitch family the
// windows draw columns in, never a "monospace" the desktop maps to a
// proportional face.
TEST_F(RandomWindow, TheListAndItsPrintAreInAFixedPitchFace)
{
    typeInto(f("RandMax"), "1000");
    pressTab(f("RandMax"));
    typeCount(30);
    generate();
    ASSERT_GT(list()->count(), 1);
    EXPECT_TRUE(drawsInFixedPitch(list()->font())) << QFontInfo(list()->font()).family().toStdString();
    env.messages.answer(QMessageBox::No);
    window.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    const QFont printed = env.prints.printed[0].job.font;
    EXPECT_TRUE(drawsInFixedPitch(printed)) << QFontInfo(printed).family().toStdString();
    EXPECT_EQ(QFontInfo(printed).family(), QFontInfo(list()->font()).family()) << "the list's face";
}

TEST_F(RandomWindow, MaximumFieldAndPlaces)
{
    // A maximum of 99999 or more allows 4 decimal places at most.
    typeInto(f("RandMax"), "123456");
    EXPECT_EQ(spin("Places")->maximum(), 4);
    // More decimals than the field's 9 characters hold: the maximum starts again at 0.
    spin("Places")->setValue(4);
    EXPECT_EQ(text("RandMax"), "0.0000");
    EXPECT_EQ(spin("Places")->maximum(), 6);
    // 6 places limit the maximum to 999 without changing it: 1000 is refused.
    typeInto(f("RandMax"), "10");
    spin("Places")->setValue(6);
    EXPECT_EQ(text("RandMax"), "10.000000");
    typeInto(f("RandMax"), "1000");
    pressTab(f("RandMax"));
    generate();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Maximum random value must be between -999 and 999.");
    EXPECT_TRUE(lines().isEmpty()) << "nothing drawn";
}

TEST_F(RandomWindow, AMaximumOf1e300IsRefused)
{
    typeInto(f("RandMin"), "1");
    typeInto(f("RandMax"), "6");
    generate();
    ASSERT_FALSE(lines().join(QString()).trimmed().isEmpty());
    // Typed with keys: no box while typing; the message comes with Enter,
    // which presses Generate, and Generate draws nothing.
    typeInto(f("RandMax"), "1e300");
    EXPECT_TRUE(env.messages.requests.empty()) << "no box while the number is typed";
    QTest::keyClick(f("RandMax"), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_GE(env.messages.requests.size(), 1u);
    const QString message = QStringLiteral("Maximum random value must be between -999,999,999 and 999,999,999.");
    EXPECT_EQ(env.messages.requests[0].text, message);
    EXPECT_EQ(env.messages.requests.back().text, message);
    EXPECT_EQ(env.messages.requests.size(), 1u) << "told once";
    EXPECT_TRUE(lines().isEmpty()) << "nothing drawn";
    EXPECT_EQ(text("RandMax"), "1e300") << "what was typed stays";
    EXPECT_EQ(text("RandMin"), "1");
}

// Under a dark colour scheme and at double size: the window takes the
// scheme's colours and no caption is cut.
TEST(RandomWindowLooks, DarkSchemeAtDoubleSize)
{
    CalculatorTestEnvironment env;
    setRandomSeedSource([] { return std::uint32_t(12345); });
    ListBackground = 0x302820;   // 0x00BBGGRR, as a dark scheme sets them
    ListColor = 0x483C30;
    TitleText = 0xF0E0C0;
    ConversionText = 0x80FFFF;
    TRandNumN w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    typeInto(field(w, QStringLiteral("RandMin")), "1");
    typeInto(field(w, QStringLiteral("RandMax")), "6");
    QTest::keyClick(field(w, QStringLiteral("RandMax")), Qt::Key_Return);
    // 100 numbers from 1 to 6: cells of 2 characters, 36 on a line.
    auto *list = w.findChild<QListWidget *>("RanNumList");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text().trimmed().split(' ').size(), 36);
    w.resize(w.designSize() * 2);
    QApplication::processEvents();
    saveScreenshot(&w, QStringLiteral("RandNumN_dark_double"));
    EXPECT_EQ(w.palette().color(QPalette::Window), colorFromSetting(ListBackground));
    EXPECT_EQ(w.findChild<QWidget *>("Title")->palette().color(QPalette::WindowText), colorFromSetting(TitleText));
    EXPECT_EQ(labelsCutShort(w).join(QStringLiteral(", ")).toStdString(), "");
    setRandomSeedSource({});
}

TEST_F(RandomWindow, MaximumBelowMinimum)
{
    typeInto(f("RandMin"), "5");
    typeInto(f("RandMax"), "4");
    generate();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Maximum value must be greater than minimum value.");
    EXPECT_TRUE(lines().isEmpty());
}

} // namespace
