#include "calculators/earth/day_week_window.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/earth_registration.h"

#include "core/calculator_frame_testing.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TDayWeekDlg, registerEarthWindows)

class EnglishNames {
public:
    EnglishNames() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishNames() { QLocale::setDefault(QLocale::c()); }
};

class DayWeekWindow : public EnglishNames, public CalculatorWindowTest<TDayWeekDlg> {
protected:
    QLineEdit *edit(const char *name) { return window.findChild<QLineEdit *>(name); }
    QComboBox *formats() { return window.findChild<QComboBox *>("DateFormat"); }
    void display() { window.findChild<QPushButton *>("DayWeekBtn")->click(); }
    void typeDate(const QString &keys)
    {
        edit("DayWeekEdit")->setFocus();
        edit("DayWeekEdit")->setCursorPosition(0);
        QTest::keyClicks(edit("DayWeekEdit"), keys);
    }
};

TEST_F(DayWeekWindow, DatesInTwoLayouts)
{
    EXPECT_EQ(QApplication::focusWidget(), edit("DayWeekEdit"));
    EXPECT_EQ(formats()->currentText(), "mm/dd/yyyy");
    typeDate("12252023");
    display();
    EXPECT_EQ(edit("DayofWeek")->text(), "Monday");
    EXPECT_EQ(edit("DayofYear")->text(), "359");
    EXPECT_EQ(edit("WeekNo")->text(), "52");

    window.button(FrameButton::Clear)->click();
    typeDate("01012021");
    display();
    EXPECT_EQ(edit("DayofWeek")->text(), "Friday");
    EXPECT_EQ(edit("WeekNo")->text(), "53");
    typeDate("12312024");
    EXPECT_EQ(edit("WeekNo")->text(), "") << "typing empties the results";
    display();
    EXPECT_EQ(edit("DayofWeek")->text(), "Tuesday");
    EXPECT_EQ(edit("DayofYear")->text(), "366");
    EXPECT_EQ(edit("WeekNo")->text(), "1");
    typeDate("02292007");
    display();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "You have entered an improper date!");
    EXPECT_EQ(edit("DayofWeek")->text(), "");
    EXPECT_EQ(edit("DayWeekEdit")->text(), "02/29/2007") << "the message keeps the date";

    // The year first; changing the layout empties the date.
    formats()->setCurrentIndex(4);
    EXPECT_EQ(edit("DayWeekEdit")->text(), "//");
    typeDate("20080229");
    display();
    EXPECT_EQ(edit("DayofWeek")->text(), "Friday");
    EXPECT_EQ(edit("DayofYear")->text(), "60");
    EXPECT_EQ(edit("WeekNo")->text(), "9");

    // The layout is kept in the settings when the window is left.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(IniFile(env.folder + "custom.ini").readString("Day/Week", "Format", ""), "4") << "yyyy/mm/dd";
}

TEST_F(DayWeekWindow, EnterDisplaysAsTheButtonDoes)
{
    typeDate("12252023");
    QTest::keyClick(edit("DayWeekEdit"), Qt::Key_Return);
    EXPECT_EQ(edit("DayofWeek")->text(), "Monday");
    EXPECT_EQ(edit("DayofYear")->text(), "359");
    EXPECT_EQ(edit("WeekNo")->text(), "52");
    EXPECT_EQ(QApplication::focusWidget(), edit("DayWeekEdit"));
    // Another key in the date empties the results; Enter gives them again.
    QTest::keyClick(edit("DayWeekEdit"), Qt::Key_Backspace);
    EXPECT_EQ(edit("WeekNo")->text(), "");
    QTest::keyClicks(edit("DayWeekEdit"), "4");
    QTest::keyClick(edit("DayWeekEdit"), Qt::Key_Enter);
    EXPECT_EQ(edit("DayofWeek")->text(), "Wednesday") << "12/25/2024";
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(DayWeekWindow, ClearTakesTheNextDateFromItsFirstPosition)
{
    typeDate("12252023");
    display();
    formats()->setFocus();
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(QApplication::focusWidget(), edit("DayWeekEdit"));
    EXPECT_EQ(edit("DayWeekEdit")->cursorPosition(), 0);
    // The keys go straight into the date, with no click to place the caret.
    QTest::keyClicks(edit("DayWeekEdit"), "01012021");
    display();
    EXPECT_EQ(edit("DayWeekEdit")->text(), "01/01/2021");
    EXPECT_EQ(edit("DayofWeek")->text(), "Friday");
}

TEST_F(DayWeekWindow, OneDigitMonthInTheOptionalLayout)
{
    formats()->setCurrentIndex(2);   // MM/DD/yyyy
    typeDate("1/5/2024");   // the slash moves on to the day
    display();
    EXPECT_EQ(edit("DayofWeek")->text(), "Friday") << edit("DayWeekEdit")->displayText().toStdString() << "|"
                                                    << edit("DayWeekEdit")->text().toStdString();
    EXPECT_EQ(edit("DayofYear")->text(), "5");
}

TEST_F(DayWeekWindow, LayoutBoxGrowsWithTheWindowAndTheHelpTextStaysInSight)
{
    // The layout box's text grows with the window like the label beside it.
    auto *label = window.findChild<QLabel *>("DateFormatLabel");
    const int labelBefore = QFontInfo(label->font()).pixelSize();
    const int boxBefore = QFontInfo(formats()->lineEdit()->font()).pixelSize();
    window.resize(window.size() * 3 / 2);
    QApplication::processEvents();
    EXPECT_GT(QFontInfo(label->font()).pixelSize(), labelBefore);
    EXPECT_GT(QFontInfo(formats()->lineEdit()->font()).pixelSize(), boxBefore);
    EXPECT_EQ(QFontInfo(formats()->lineEdit()->font()).pixelSize(), QFontInfo(label->font()).pixelSize());

    // The second Display button stands on the help text's first line only.
    for (const QSize size : {window.size() * 2 / 3, window.size()}) {
        window.resize(size);
        QApplication::processEvents();
        auto *help = window.findChild<QLabel *>("DayWeekHelpLabel");
        auto *button = window.findChild<QPushButton *>("BitBtn2");
        const int secondLineTop = help->y() + help->contentsRect().top() + QFontMetrics(help->font()).lineSpacing();
        EXPECT_LE(button->geometry().bottom(), secondLineTop) << size.width();
    }
}

TEST_F(DayWeekWindow, CopyOfChristmas)
{
    typeDate("12252023");
    display();
    window.button(FrameButton::Copy)->click();
    const std::string body = " Date: 12/25/2023\n Date Format: mm/dd/yyyy\n Day of Week: Monday\n"
                             " Day of Year: 359\n Week Number: 52\n";
    EXPECT_EQ(env.clipboardText(), " WEEK DAY/NUMBER\n" + body);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \n -------- WEEK DAY/NUMBER --------\n" + body);
}

} // namespace
