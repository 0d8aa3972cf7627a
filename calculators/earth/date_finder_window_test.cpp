#include "calculators/earth/date_finder_window.h"
#include "calculators/earth/earth_window_testing.h"
#include "calculators/earth/earth_registration.h"

#include "core/calculator_frame_testing.h"
#include "core/field_messages.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTimeEdit>

#include <utility>

using namespace velmar;
using namespace velmar::earth;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TDateDlg, registerEarthWindows)

class EnglishDates {
public:
    EnglishDates() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishDates() { QLocale::setDefault(QLocale::c()); }
};

// Today is 29 February 2008, 09:30 (the clock double); Clear takes it.
class DateWindow : public EnglishDates, public CalculatorWindowTest<TDateDlg> {
protected:
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        env.clock.time = QDateTime(QDate(2008, 2, 29), QTime(9, 30));
        window.button(FrameButton::Clear)->click();
    }
    // An amount typed over the one shown, and the field left with Tab (its
    // message, if any, comes once the focus has moved).
    void amount(const char *name, const QString &keys)
    {
        auto *spin = window.findChild<QSpinBox *>(name);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, keys);
        QTest::keyClick(spin, Qt::Key_Tab);
        QApplication::processEvents();
    }
    QDate endDate() { return window.findChild<QDateEdit *>("EndDatePick")->date(); }
    QString line(const char *name) { return window.findChild<QLineEdit *>(name)->text(); }
    QString label(const char *name) { return window.findChild<QLabel *>(name)->text(); }
};

// A text pasted into an amount that is no number empties the ending moment at
// once, before the box is left, whether it comes by the keys or by the box's
// menu; a pasted line break does not stay in the box.
TEST_F(DateWindow, APastedAmountThatIsNoNumberEmptiesTheEndingMomentAtOnce)
{
    auto *days = window.findChild<NumericSpinBox *>("DaysEdit");
    auto *endDate = window.findChild<QDateEdit *>("EndDatePick");
    const struct {
        const char *pasted;
        const char *kept;
        bool byMenu;
    } cases[] = {{"1a", "1a", false}, {"2\n5", "2 5", false}, {"3x", "3x", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        amount("DaysEdit", "1");
        ASSERT_EQ(endDate->date(), QDate(2008, 3, 1));
        days->setFocus();
        QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        if (c.byMenu)
            days->findChild<QLineEdit *>()->paste();   // what the box's menu item does
        else
            QTest::keyClick(days, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(days->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(endDate->text().trimmed(), "") << "no ending date beside a text that is no number";
        EXPECT_TRUE(days->hasFocus());
    }
}

TEST_F(DateWindow, YearsBeforeMonthsForwardAndBack)
{
    EXPECT_EQ(endDate(), QDate(2008, 2, 29));
    EXPECT_EQ(line("DaysBetweenEdit"), "");
    amount("YearsEdit", "1");
    EXPECT_EQ(endDate(), QDate(2009, 2, 28));
    EXPECT_EQ(line("DaysBetweenEdit"), "365");
    EXPECT_EQ(line("WeeksBetweenEdit"), "52");
    amount("MonthsEdit", "1");
    EXPECT_EQ(endDate(), QDate(2009, 3, 28)) << "the year first, then the month";
    EXPECT_EQ(line("DaysBetweenEdit"), "393");
    amount("YearsEdit", "4");
    EXPECT_EQ(endDate(), QDate(2012, 3, 29));

    window.findChild<QComboBox *>("DirectionCombo")->setCurrentIndex(1);
    EXPECT_EQ(label("StartDateLabel"), "Ending date:");
    EXPECT_EQ(label("EndDateLabel"), "Beginning date:");
    EXPECT_EQ(window.findChild<QGroupBox *>("TimeGroupBox")->title(), " Time to Subtract ");
    EXPECT_EQ(endDate(), QDate(2004, 1, 29));

    // Amounts that carry the date past 2999: no message while the number is
    // typed; when the field is left a message, and the window back at today
    // with no amounts, forward.
    auto *years = window.findChild<QSpinBox *>("YearsEdit");
    years->setFocus();
    years->selectAll();
    QTest::keyClicks(years, "9999");
    EXPECT_TRUE(env.messages.requests.empty());
    EXPECT_EQ(years->text(), "9999");
    QTest::keyClick(years, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text,
              "Cannot calculate dates prior to October 1, 1752 or later than December 30, 2999.");
    EXPECT_EQ(window.findChild<QSpinBox *>("YearsEdit")->value(), 0);
    EXPECT_EQ(endDate(), QDate(2008, 2, 29));
    EXPECT_EQ(line("DaysBetweenEdit"), "");
    EXPECT_EQ(window.findChild<QComboBox *>("DirectionCombo")->currentText(), "Forward in time");
    EXPECT_EQ(label("StartDateLabel"), "Beginning date:");

    window.findChild<QComboBox *>("DirectionCombo")->setCurrentIndex(1);
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(window.findChild<QGroupBox *>("TimeGroupBox")->title(), "Time to Add ");
    EXPECT_EQ(window.findChild<QComboBox *>("DirectionCombo")->currentText(), "Forward in time");
    EXPECT_EQ(window.findChild<QSpinBox *>("YearsEdit")->value(), 0);
}

// An amount is read as a field's number is: "1,5" hours is no number (never
// 15 hours), nor are "2,5" or "1,00" days (never 25 or 100). The box keeps the
// text, says so when it is left, and no ending moment stands beside it until
// a whole number is typed again.
TEST_F(DateWindow, AnAmountThatIsNoWholeNumberIsToldAndGivesNoEndingTime)
{
    auto *endTime = window.findChild<QTimeEdit *>("EndTimePick");
    auto *endDate = window.findChild<QDateEdit *>("EndDatePick");
    amount("HoursEdit", "2");
    ASSERT_EQ(endTime->time(), QTime(11, 30));
    // Named by the label beside the box; a whole number is what it takes.
    const char *const cases[][3] = {{"HoursEdit", "1,5", "Hours must be a whole number: \"1,5\" is not one."},
                                    {"DaysEdit", "2,5", "Days must be a whole number: \"2,5\" is not one."},
                                    {"DaysEdit", "1,00", "Days must be a whole number: \"1,00\" is not one."}};
    for (const auto &[box, typed, message] : cases) {
        SCOPED_TRACE(typed);
        amount(box, "0");   // a number first: each text is told once
        const std::size_t before = env.messages.requests.size();
        amount(box, typed);
        EXPECT_EQ(window.findChild<QSpinBox *>(box)->text(), typed);
        ASSERT_EQ(env.messages.requests.size(), before + 1);
        EXPECT_EQ(env.messages.requests.back().text, message);
        EXPECT_EQ(endTime->text().trimmed(), "") << "no ending time";
        EXPECT_EQ(endDate->text().trimmed(), "") << "no ending date";
        EXPECT_EQ(line("DaysBetweenEdit"), "");
    }
    amount("DaysEdit", "1");
    EXPECT_EQ(endTime->text().trimmed(), "") << "the hours still hold no number";
    amount("HoursEdit", "3");
    EXPECT_EQ(endDate->date(), QDate(2008, 3, 1));
    EXPECT_EQ(endTime->time(), QTime(12, 30));
    EXPECT_EQ(line("DaysBetweenEdit"), "1");
}

TEST_F(DateWindow, ChangingADateCountsTheDaysBetween)
{
    amount("DaysEdit", "13");
    EXPECT_EQ(line("DaysBetweenEdit"), "13");
    EXPECT_EQ(line("WeeksBetweenEdit"), "1");
    // The arrows count at once.
    auto *days = window.findChild<QSpinBox *>("DaysEdit");
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Up);
    EXPECT_EQ(line("DaysBetweenEdit"), "14");
    EXPECT_EQ(line("WeeksBetweenEdit"), "2");
    // A change of the lower date takes the amounts back first: the lower moment
    // returns to the upper one and the count starts from there.
    window.findChild<QDateEdit *>("EndDatePick")->setDate(QDate(2008, 3, 20));
    EXPECT_EQ(window.findChild<QSpinBox *>("DaysEdit")->value(), 0);
    EXPECT_EQ(line("DaysBetweenEdit"), "0");
    window.findChild<QDateEdit *>("EndDatePick")->setDate(QDate(2008, 3, 20));
    window.findChild<QTimeEdit *>("EndTimePick")->setTime(QTime(8, 30));
    EXPECT_EQ(line("DaysBetweenEdit"), "19") << "times of day take part";
}

// The beginning date typed with the keys: the ending date follows it and the
// amounts count from there.
TEST_F(DateWindow, ABeginningDateTypedWithTheKeys)
{
    auto *start = window.findChild<QDateEdit *>("StartDatePick");
    start->setFocus(Qt::TabFocusReason);
    start->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(start, "1996");
    EXPECT_EQ(start->date(), QDate(1996, 2, 29)) << start->text().toStdString();
    EXPECT_EQ(endDate(), QDate(2008, 2, 29)) << "the ending date stays until an amount counts";
    EXPECT_EQ(line("DaysBetweenEdit"), "4383");   // 12 years of 365 days and 3 leap days
    amount("DaysEdit", "13");
    EXPECT_EQ(endDate(), QDate(1996, 3, 13));
    EXPECT_EQ(line("DaysBetweenEdit"), "13");
    EXPECT_EQ(line("WeeksBetweenEdit"), "1");
    // A year before 1752 typed over it: its message when an amount counts, and today again.
    start->setFocus(Qt::TabFocusReason);
    start->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(start, "1752");
    EXPECT_EQ(start->date(), QDate(1752, 2, 29)) << start->text().toStdString();
    EXPECT_TRUE(env.messages.requests.empty());
    amount("DaysEdit", "1");
    ASSERT_FALSE(env.messages.requests.empty());
    EXPECT_EQ(env.messages.requests.back().text,
              "Cannot enter dates prior to October 1, 1752 or later than December 30, 2999.");
    EXPECT_EQ(start->date(), QDate(2008, 2, 29));
    EXPECT_EQ(window.findChild<QSpinBox *>("DaysEdit")->value(), 0);
}

TEST_F(DateWindow, CopyOfAYearAndAMonth)
{
    amount("YearsEdit", "1");
    amount("MonthsEdit", "1");
    window.button(FrameButton::Copy)->click();
    const std::string body = " Direction to calculate: Forward in time\n"
                             "Beginning date: 2/29/2008\n"
                             "Beginning time: 9:30:00 AM\n"
                             "****** Time to Add  ******\n"
                             " Years: 1\n Months: 1\n Weeks: 0\n Days: 0\n Hours: 0\n Minutes: 0\n Seconds: 0\n"
                             " \n"
                             "Ending date: 3/28/2009\n"
                             "Ending time: 9:30:00 AM\n"
                             " 393 days between dates.\n"
                             " 56 weeks between dates.\n";
    EXPECT_EQ(env.clipboardText(), " DATE CALCULATION\n" + body);
    EXPECT_EQ(env.convertTxt(), "   \n" + std::string(48, '*') + "\n \n -------- DATE CALCULATION --------\n" + body);
}

// Under a dark scheme the amounts take the conversion fields' colours and the
// labels the conversion text colour; at double size nothing is cut. Days typed
// with the keys count from the moment entered.
TEST_F(DateWindow, DarkSchemeAtDoubleSize)
{
    // A dark scheme's colour settings (0x00BBGGRR).
    ListBackground = 0x202020;
    ListColor = 0x303030;
    TitleText = 0x00E0FF;
    ConversionText = 0xF0F0F0;
    ConversionEditWindow = 0x402010;
    ConversionEditText = 0xE0FFFF;
    TDateDlg dark;
    dark.show();
    QApplication::processEvents();
    auto *days = dark.findChild<QSpinBox *>("DaysEdit");
    EXPECT_EQ(days->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x40));
    EXPECT_EQ(days->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0xE0));
    EXPECT_EQ(dark.findChild<QLabel *>("StartDateLabel")->palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
    days->setFocus();
    days->selectAll();
    QTest::keyClicks(days, "400");
    QTest::keyClick(days, Qt::Key_Tab);
    EXPECT_EQ(dark.findChild<QLineEdit *>("DaysBetweenEdit")->text(), "400");
    EXPECT_EQ(dark.findChild<QLineEdit *>("WeeksBetweenEdit")->text(), "57");
    EXPECT_EQ(dark.findChild<QDateEdit *>("EndDatePick")->date(), QDate(2009, 4, 4));
    dark.resize(dark.size() * 2);
    QApplication::processEvents();
    EXPECT_EQ(fieldsCutShort(dark), QStringList());
    saveScreenshot(&dark, QStringLiteral("DateDlg_dark_double"));
    dark.resize(dark.size() / 2);
    EXPECT_EQ(labelsCutShort(dark), QStringList());
}

} // namespace

namespace {

// Tab reads the window from the top: the direction, the dates and times, the
// time to add, then the buttons, Help last, and round again to the direction.
// The first focus is the beginning date. (Within a date or time Tab first
// steps through its parts.)
TEST_F(DateWindow, TabReadsTheWindowFromTheTop)
{
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "StartDatePick");
    window.findChild<QComboBox *>("DirectionCombo")->setFocus(Qt::TabFocusReason);
    QStringList visited{"DirectionCombo"};
    for (int i = 0; i < 60 && visited.last() != "DateHelpBtn"; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString now = QApplication::focusWidget()->objectName();
        if (visited.last() != now)
            visited << now;
    }
    EXPECT_EQ(visited.mid(0, 13), (QStringList{"DirectionCombo", "StartDatePick", "StartTimePick", "EndDatePick",
                                               "EndTimePick", "YearsEdit", "MonthsEdit", "WeeksEdit", "DaysEdit",
                                               "HoursEdit", "MinutesEdit", "SecondsEdit", "DateClearBtn"}));
    EXPECT_EQ(visited.last(), "DateHelpBtn");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "DirectionCombo") << "after Help, back to the top";
}

// Right after opening, before any amount was counted, the first key that
// makes an amount no number empties every result at once: the ending date
// and time and the days and weeks between, none left showing the beginning.
TEST_F(DateWindow, AnAmountThatIsNoNumberEmptiesEveryResultFromTheFirstKeyAfterOpening)
{
    CalculatorTestEnvironment fresh;
    fresh.clock.time = QDateTime(QDate(2008, 2, 29), QTime(9, 30));
    TDateDlg opened;
    showActive(opened);
    auto *endDate = opened.findChild<QDateEdit *>("EndDatePick");
    auto *endTime = opened.findChild<QTimeEdit *>("EndTimePick");
    ASSERT_EQ(endDate->date(), QDate(2008, 2, 29));
    auto *days = opened.findChild<QSpinBox *>("DaysEdit");
    // "x" is no number; "1e-5" is one, but no whole one: the same.
    for (const QString &typed : {QStringLiteral("x"), QStringLiteral("1e-5")}) {
        SCOPED_TRACE(typed.toStdString());
        const std::size_t before = fresh.messages.requests.size();
        typeInto(days, typed);
        EXPECT_EQ(days->text(), typed);
        EXPECT_EQ(endDate->text().trimmed(), "") << "no ending date beside an amount that is no number";
        EXPECT_EQ(endTime->text().trimmed(), "");
        EXPECT_EQ(opened.findChild<QLineEdit *>("DaysBetweenEdit")->text(), "");
        EXPECT_EQ(opened.findChild<QLineEdit *>("WeeksBetweenEdit")->text(), "");
        EXPECT_EQ(fresh.messages.requests.size(), before) << "told when the box is left, not before";
        QTest::keyClick(days, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(fresh.messages.requests.size(), before + 1);
        EXPECT_EQ(fresh.messages.requests.back().text, "Days must be a whole number: \"" + typed + "\" is not one.");
    }
    // A whole number again: the ending moment counts from it.
    days->setFocus(Qt::TabFocusReason);
    days->selectAll();
    QTest::keyClicks(days, QStringLiteral("1"));
    QTest::keyClick(days, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(endDate->date(), QDate(2008, 3, 1));
}

// The longest dates of the user's long form fit the date fields at the
// window's own size, in the British form as in the American one.
TEST_F(DateWindow, TheLongestDatesFitAtTheDesignSize)
{
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        TDateDlg dates;
        dates.show();
        QApplication::processEvents();
        for (const QDate &date : {QDate(2026, 12, 16), QDate(2026, 9, 30), QDate(2027, 9, 29)}) {
            dates.findChild<QDateEdit *>("StartDatePick")->setDate(date);
            dates.findChild<QDateEdit *>("EndDatePick")->setDate(date);
            QApplication::processEvents();
            EXPECT_EQ(earth::testing::momentsCutShort(dates), QStringList()) << locale.name().toStdString();
        }
        dates.findChild<QDateEdit *>("EndDatePick")->setDate(QDate(2026, 12, 16));
        QApplication::processEvents();
        saveScreenshot(&dates, QStringLiteral("DateDlg_long_date_%1").arg(locale.name()));
    }
}

} // namespace
