#include "calculators/household/grade_point_window.h"
#include "calculators/household/household_registration.h"

#include "core/calculator_frame_testing.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::household;
using namespace velmar::testing;

namespace {

VELMAR_CALCULATOR_CONFORMANCE(TGradeDlg, registerHouseholdWindows)

class GradeWindow : public CalculatorWindowTest<TGradeDlg> {
protected:
    void SetUp() override
    {
        gradePoints() = DefaultGradePoints;
        CalculatorWindowTest<TGradeDlg>::SetUp();
    }
    void TearDown() override { gradePoints() = DefaultGradePoints; }

    QLineEdit *letter() { return window.findChild<QLineEdit *>("GradeReceived"); }
    void addGrade(const QString &typed, const QString &hours)
    {
        letter()->setFocus();
        letter()->selectAll();
        QTest::keyClicks(letter(), typed);
        typeInto(f("HoursCredit"), hours);
        window.findChild<QPushButton *>("AddBtn")->click();
    }
};

TEST_F(GradeWindow, ThreeGradesAverageAndCopy)
{
    ASSERT_EQ(QApplication::focusWidget(), letter());
    QTest::keyClicks(letter(), "b");
    EXPECT_EQ(letter()->text(), "B");
    EXPECT_EQ(text("PointsGrade"), "3.00");
    QTest::keyClicks(letter(), "+");
    EXPECT_EQ(text("PointsGrade"), "3.30");

    addGrade("a", "3");
    addGrade("b+", "4");
    addGrade("c", "2");
    EXPECT_EQ(text("GPA"), "3.24");
    EXPECT_EQ(window.findChild<QLineEdit *>("ALG")->text(), "B");
    EXPECT_TRUE(env.messages.requests.empty());

    window.button(FrameButton::Copy)->click();
    const std::string lines = " GRADE POINT AVERAGE\n"
                              " \n"
                              " -- List of Grades --\n"
                              " Grade received = A,  Points = 4,  Hours for class = 3\n"
                              " Grade received = B+,  Points = 3.3,  Hours for class = 4\n"
                              " Grade received = C,  Points = 2,  Hours for class = 2\n"
                              " \n"
                              " Grade Point Average: 3.24\n"
                              " Average Letter Grade: B\n";
    EXPECT_EQ(env.clipboardText(), lines);
    EXPECT_EQ(env.convertTxt(), lines);

    // Delete the first row, clicked: the others move up.
    auto *grid = window.findChild<QTableWidget *>("GradeListGrid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    window.findChild<QPushButton *>("DeleteRowBtn")->click();
    EXPECT_EQ(grid->item(0, 0)->text(), "B+");
    EXPECT_EQ(text("GPA"), "2.87");
}

TEST_F(GradeWindow, RefusedEntries)
{
    QTest::keyClicks(letter(), "z");
    EXPECT_EQ(letter()->text(), "");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, InvalidGradeText);
    EXPECT_EQ(env.messages.requests[0].title, "Grade Point Average");

    // An empty letter adds no row.
    typeInto(f("HoursCredit"), "3");
    window.findChild<QPushButton *>("AddBtn")->click();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, NoLetterText);
    EXPECT_EQ(env.messages.requests[1].title, "Grade Point Average");
    EXPECT_EQ(window.list().rowCount(), 0);

    // After Clear the hours are 0.
    window.button(FrameButton::Clear)->click();
    EXPECT_EQ(text("HoursCredit"), "0.00");
    QTest::keyClicks(letter(), "a");
    window.findChild<QPushButton *>("AddBtn")->click();
    ASSERT_EQ(env.messages.requests.size(), 3u);
    EXPECT_EQ(env.messages.requests[2].text, ZeroHoursText);

    // Hours beyond any class: the range's message, and Enter adds nothing.
    typeInto(f("HoursCredit"), "500");
    QTest::keyClick(f("HoursCredit"), Qt::Key_Return);
    ASSERT_EQ(env.messages.requests.size(), 4u);
    EXPECT_EQ(env.messages.requests[3].text.toStdString(), "Hours of credit must be between 0 and 100.");
    EXPECT_EQ(window.list().rowCount(), 0);
    EXPECT_EQ(text("GPA"), "");
}

TEST_F(GradeWindow, TheLetterStandsSelectedWhenClickedAndTheAverageTakesNoTyping)
{
    QTest::keyClicks(letter(), "b");
    f("HoursCredit")->setFocus();
    QTest::mouseClick(letter(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(letter()->selectedText(), "B");
    QTest::keyClicks(letter(), "c");
    EXPECT_EQ(letter()->text(), "C") << "the letter typed replaces the one shown";

    addGrade("a", "3");
    auto *average = window.findChild<QLineEdit *>("ALG");
    ASSERT_EQ(average->text(), "A");
    QTest::mouseClick(average, Qt::LeftButton);
    QTest::keyClicks(average, "x");
    QTest::keyClick(average, Qt::Key_Backspace);
    EXPECT_EQ(average->text(), "A") << "the average letter is shown, not typed";
}

TEST_F(GradeWindow, EnterAddsTheGrade)
{
    QTest::keyClicks(letter(), "a");
    typeInto(f("HoursCredit"), "3");
    QTest::keyClick(f("HoursCredit"), Qt::Key_Return);
    EXPECT_EQ(window.list().rowCount(), 1);
    EXPECT_EQ(text("GPA"), "4.00");
    EXPECT_EQ(QApplication::focusWidget(), letter()) << "back to the letter for the next grade";
}

TEST_F(GradeWindow, PointFileSavedLoadedAndUsed)
{
    const QString path = env.folder + "scale.pnt";
    {
        TSaveGradePtDlg points(&window);
        EXPECT_EQ(points.pointField(0)->text(), "4.300");
        env.fileDialogs.saveName = path;
        points.findChild<QPushButton *>("PointSaveBtn")->click();
    }
    EXPECT_EQ(CalculatorTestEnvironment::readFile(path),
              "4.3\r\n4\r\n3.7\r\n3.3\r\n3\r\n2.7\r\n2.3\r\n2\r\n1.7\r\n1.3\r\n1\r\n0.7\r\n0\r\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4.3333\r\n4\r\n3.5\r\n");
    }
    TSaveGradePtDlg points(&window);
    env.fileDialogs.openName = path;
    points.findChild<QPushButton *>("PointOpenBtn")->click();
    EXPECT_EQ(points.pointField(0)->text(), "4.333");
    EXPECT_EQ(points.pointField(2)->text(), "3.500");
    EXPECT_EQ(points.pointField(3)->text(), "3.300");
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "The grade point file ends after 3 of its 13 values.");
    EXPECT_EQ(gradePoints()[0], 4.3);   // only Use takes them into use
    points.findChild<QPushButton *>("PointUseBtn")->click();
    EXPECT_EQ(gradePoints()[0], 4.333);
    QTest::keyClicks(letter(), "a+");
    EXPECT_EQ(text("PointsGrade"), "4.33");
}

// A name typed without an extension gets ".pnt", also in a folder whose own
// name holds a point (a home folder such as "john.smith"), so that Open, which
// lists only grade point files, finds it again.
TEST_F(GradeWindow, SavedNameWithoutExtensionGetsPnt)
{
    ASSERT_TRUE(QDir(env.folder).mkpath("john.smith"));
    const struct {
        QString typed;
        QString saved;
    } cases[] = {
        {env.folder + "john.smith/grades", env.folder + "john.smith/grades.pnt"},
        {env.folder + "plain", env.folder + "plain.pnt"},
        {env.folder + "john.smith/term.txt", env.folder + "john.smith/term.txt"},
    };
    for (const auto &c : cases) {
        TSaveGradePtDlg points(&window);
        env.fileDialogs.saveName = c.typed;
        points.findChild<QPushButton *>("PointSaveBtn")->click();
        EXPECT_TRUE(QFile::exists(c.saved)) << c.typed.toStdString();
    }
    EXPECT_FALSE(QFile::exists(env.folder + "john.smith/grades"));
}

} // namespace

namespace {

TEST(GradeWindowSettings, PointsReadFromAndWrittenToTheSettings)
{
    CalculatorTestEnvironment env;
    IniFile(IniFileName).writeString("Grade Point", "A", "3.9");
    IniFile(IniFileName).writeString("Grade Point", "B", "not a number");
    {
        TGradeDlg window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto *letter = window.findChild<QLineEdit *>("GradeReceived");
        QTest::keyClicks(letter, "a");
        EXPECT_EQ(field(window, "PointsGrade")->text(), "3.90");
        letter->selectAll();
        QTest::keyClicks(letter, "b");
        EXPECT_EQ(field(window, "PointsGrade")->text(), "3.00");
        // Leaving the window writes the thirteen values.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
    EXPECT_EQ(IniFile(IniFileName).readString("Grade Point", "A+", ""), "4.3");
    EXPECT_EQ(IniFile(IniFileName).readString("Grade Point", "A", ""), "3.9");
    EXPECT_EQ(IniFile(IniFileName).readString("Grade Point", "B", ""), "3");
    gradePoints() = DefaultGradePoints;
}

} // namespace
