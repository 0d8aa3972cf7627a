// A compute of the calculator frame that solves for one of its own fields,
// tested once for all calculators through small windows: the Solve chosen by a
// radio button, by a ticked box, or by the field left empty.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"
#include "core/sheet_test_window_testing.h"

#include "core/global.h"
#include "core/globals_guard_testing.h"
#include "core/window_colors.h"

#include "platform/ini_file.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <cmath>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;
using namespace velmar::testing::sheet_window;

namespace {

// ---- A compute that solves for one of its fields ---------------------------------------------------

constexpr Field SolverFields[] = {
    {.name = "PriceEdit", .rect = {140, 10, 100, 22}, .min = 0, .max = 1000, .opensEmpty = true},
    {.name = "CountEdit", .rect = {140, 36, 100, 22}, .decimals = 0, .min = 1, .max = 1000, .opensEmpty = true},
    {.name = "TotalEdit", .rect = {140, 62, 100, 22}, .min = 0, .max = 1e6, .opensEmpty = true},
    {.name = "TaxEdit", .rect = {140, 88, 100, 22}, .kind = Kind::Result},
};
constexpr Item SolverChoices[] = {
    {.name = "PriceItem", .caption = "Price:", .rect = {8, 10, 120, 20}},
    {.name = "CountItem", .caption = "Count:", .rect = {8, 36, 120, 20}},
    {.name = "TotalItem", .caption = "Total:", .rect = {8, 62, 120, 20}},
};
constexpr Control SolverControls[] = {
    RadioGroup{.name = "UnknownGroup", .rect = {0, 0, 130, 90}, .buttons = SolverChoices,
               .index = 2},
    SpinBox{.name = "TaxSpin", .rect = {140, 114, 60, 22}, .min = 0, .max = 50, .value = 10},
    CheckBox{.name = "HalfCheck", .rect = {210, 114, 100, 22}, .caption = "Half"},
};
constexpr design::Button SolverButtons[] = {{.name = "SolveBtn", .caption = "&Solve", .rect = {8, 140, 80, 26}}};
constexpr Note SolverNotes[] = {{.name = "SolvesNote", .text = "", .rect = {100, 140, 200, 22}}};
constexpr Unknown SolverUnknowns[] = {
    {.field = "PriceEdit", .choice = "PriceItem"},
    {.field = "CountEdit", .choice = "CountItem"},
    {.field = "TotalEdit", .choice = "TotalItem"},
};

// Price times count is the total; the Solve finds the one chosen, and the tax
// on the total. A new tax rate brings the tax up to date (the Solve again); the
// half box halves the tax alone; the note names what the Solve finds.
void solvePriceCountTotal(Sheet &s)
{
    switch (s.index(QStringLiteral("UnknownGroup"))) {
    case 0: s.set("PriceEdit", s["TotalEdit"] / s["CountEdit"]); break;
    case 1: s.set("CountEdit", s["TotalEdit"] / s["PriceEdit"]); break;
    default: s.set("TotalEdit", s["PriceEdit"] * s["CountEdit"]); break;
    }
    s.set("TaxEdit", s["TotalEdit"] * Number(s.index(QStringLiteral("TaxSpin"))) / 100);
}

class SolverCalculator : public CalculatorFrame {
public:
    SolverCalculator()
        : CalculatorFrame(nullptr, smallWindow("Solver",
                                               Design{.fields = SolverFields, .notes = SolverNotes,
                                                      .buttons = SolverButtons, .controls = SolverControls,
                                                      .unknowns = SolverUnknowns},
                                               "SolveBtn"))
    {
        buttonControl("SolveBtn").onCompute(solvePriceCountTotal);
        spinBox("TaxSpin").onChange(solvePriceCountTotal);
        checkBox("HalfCheck").onChange([](Sheet &s) { s.set("TaxEdit", s["TaxEdit"] / 2); });
        radioGroup("UnknownGroup").onChange([](Sheet &s) {
            s.setText(QStringLiteral("SolvesNote"), QStringLiteral("Solves for ") + s.text(QStringLiteral("UnknownGroup")));
        });
    }
};

TEST_F(SheetFrame, ASolveForOneOfItsFieldsKeepsItsResultOnlyWhileItsInputsStand)
{
    SolverCalculator w;
    showActive(w);
    auto *solve = w.findChild<QPushButton *>(QStringLiteral("SolveBtn"));
    auto choose = [&w](const char *item) {
        auto *radio = w.findChild<QRadioButton *>(QString::fromLatin1(item));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        ASSERT_TRUE(radio->isChecked()) << item;
    };
    typeInto(f(w, "PriceEdit"), QStringLiteral("2.5"));
    typeInto(f(w, "CountEdit"), QStringLiteral("4"));
    solve->click();
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");

    // Choosing what to solve next changes no value: the figures stay, and the
    // count solved back from them is the one typed.
    choose("CountItem");
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("SolvesNote"))->text(), "Solves for Count:");
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");
    // The solved field emptied names it the unknown: the tax found beside it
    // stays, and a Solve brings the count back.
    emptyField(f(w, "CountEdit"));
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.00");

    // A new tax rate whose handler brings every result up to date: they stay,
    // as it wrote them.
    auto *tax = w.findChild<QSpinBox *>(QStringLiteral("TaxSpin"));
    tax->setFocus();
    QTest::keyClick(tax, Qt::Key_Up);
    EXPECT_EQ(tax->value(), 11);
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "1.10");

    // A handler that writes only part of them leaves none standing.
    QTest::mouseClick(w.findChild<QCheckBox *>(QStringLiteral("HalfCheck")), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(f(w, "CountEdit")->text(), "");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "");

    // An input typed after a Solve: what it found from the old value goes.
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");
    typeInto(f(w, "PriceEdit"), QStringLiteral("5"));
    EXPECT_EQ(f(w, "CountEdit")->text(), "");
    EXPECT_EQ(f(w, "TaxEdit")->text(), "");

    // An input emptied names the unknown: the figures stay beside it, and the
    // Solve for it, once chosen, finds it back.
    solve->click();
    ASSERT_EQ(f(w, "CountEdit")->text(), "2");
    emptyField(f(w, "PriceEdit"));
    EXPECT_EQ(f(w, "CountEdit")->text(), "2");
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    choose("PriceItem");
    solve->click();
    EXPECT_EQ(f(w, "PriceEdit")->text(), "5.00");
    EXPECT_EQ(f(w, "CountEdit")->text(), "2");
}

// The same solve chosen by a run of check boxes of which one at most is ticked.
constexpr Field BoxSolverFields[] = {
    {.name = "PriceEdit", .rect = {140, 10, 100, 22}, .min = 0, .max = 1000, .opensEmpty = true},
    {.name = "CountEdit", .rect = {140, 36, 100, 22}, .decimals = 0, .min = 1, .max = 1000, .opensEmpty = true},
    {.name = "TotalEdit", .rect = {140, 62, 100, 22}, .min = 0, .max = 1e6, .opensEmpty = true},
};
constexpr Control BoxSolverBoxes[] = {
    CheckBox{.name = "PriceCk", .rect = {8, 10, 120, 20}, .caption = "Price"},
    CheckBox{.name = "CountCk", .rect = {8, 36, 120, 20}, .caption = "Count"},
    CheckBox{.name = "TotalCk", .rect = {8, 62, 120, 20}, .ticked = true, .caption = "Total"},
};
constexpr OneTicked BoxSolverRuns[] = {{.boxes = {"PriceCk", "CountCk", "TotalCk"}}};
constexpr Unknown BoxSolverUnknowns[] = {
    {.field = "PriceEdit", .choice = "PriceCk"},
    {.field = "CountEdit", .choice = "CountCk"},
    {.field = "TotalEdit", .choice = "TotalCk"},
};

class BoxSolverCalculator : public CalculatorFrame {
public:
    // `solveFollowsInputs` false: Solve is a plain button, whose figures stay
    // whatever changes after it (as a window must not do).
    explicit BoxSolverCalculator(bool solveFollowsInputs = true)
        : CalculatorFrame(nullptr, smallWindow("Box Solver",
                                               Design{.fields = BoxSolverFields, .buttons = SolverButtons,
                                                      .controls = BoxSolverBoxes, .unknowns = BoxSolverUnknowns,
                                                      .oneTicked = BoxSolverRuns},
                                               "SolveBtn"))
    {
        const auto solve = [](Sheet &s) {
            if (s.isOn(QStringLiteral("PriceCk")))
                s.set("PriceEdit", s["TotalEdit"] / s["CountEdit"]);
            else if (s.isOn(QStringLiteral("CountCk")))
                s.set("CountEdit", s["TotalEdit"] / s["PriceEdit"]);
            else if (s.isOn(QStringLiteral("TotalCk")))
                s.set("TotalEdit", s["PriceEdit"] * s["CountEdit"]);
        };
        if (solveFollowsInputs)
            buttonControl("SolveBtn").onCompute(solve);
        else
            buttonControl("SolveBtn").onClick(solve);
    }
};

TEST_F(SheetFrame, ASolveChosenByATickedBoxKeepsItsResultWhileOnlyTheChoiceChanges)
{
    BoxSolverCalculator w;
    showActive(w);
    auto *solve = w.findChild<QPushButton *>(QStringLiteral("SolveBtn"));
    auto box = [&w](const char *name) { return w.findChild<QCheckBox *>(QString::fromLatin1(name)); };
    typeInto(f(w, "PriceEdit"), QStringLiteral("2.5"));
    typeInto(f(w, "CountEdit"), QStringLiteral("4"));
    solve->click();
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");

    // Ticking another box chooses what to solve next: the figures stay, by
    // mouse and by Space alike.
    QTest::mouseClick(box("CountCk"), Qt::LeftButton, {}, QPoint(6, box("CountCk")->height() / 2));
    ASSERT_TRUE(box("CountCk")->isChecked());
    EXPECT_FALSE(box("TotalCk")->isChecked());
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    box("PriceCk")->setFocus();
    QTest::keyClick(box("PriceCk"), Qt::Key_Space);
    ASSERT_TRUE(box("PriceCk")->isChecked());
    EXPECT_EQ(f(w, "TotalEdit")->text(), "10.00");
    // The count solved back from the figures is the one typed.
    QTest::mouseClick(box("CountCk"), Qt::LeftButton, {}, QPoint(6, box("CountCk")->height() / 2));
    solve->click();
    EXPECT_EQ(f(w, "CountEdit")->text(), "4");

    // An input typed after the Solve: the count found from the old price goes.
    typeInto(f(w, "PriceEdit"), QStringLiteral("5"));
    EXPECT_EQ(f(w, "CountEdit")->text(), "");

    // The battery passes it, and catches a Solve whose figures stay beside an
    // emptied input.
    checkSolvedFields(w, env);
    BoxSolverCalculator stale(false);
    showActive(stale);
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        checkSolvedFields(stale, env);
    }
    QStringList caught;
    for (int i = 0; i < failures.size(); ++i)
        caught << QString::fromUtf8(failures.GetTestPartResult(i).message()).section(QLatin1Char('\n'), -2);
    EXPECT_TRUE(caught.join(QLatin1Char('|')).contains(QStringLiteral("figures of the Solve for TotalEdit beside a changed PriceEdit")))
        << caught.join(QLatin1Char('|')).toStdString();
}

// A length in feet and inches, a width and the area: the Solve finds the one
// left empty (the area when none is).
constexpr Field AreaSolverFields[] = {
    {.name = "FeetEdit", .rect = {140, 10, 100, 22}, .min = 0, .max = 1000, .opensEmpty = true},
    {.name = "InchesEdit", .rect = {250, 10, 60, 22}, .min = 0, .max = 12, .opensEmpty = true},
    {.name = "WidthEdit", .rect = {140, 36, 100, 22}, .min = 0, .max = 1000, .opensEmpty = true},
    {.name = "AreaEdit", .rect = {140, 62, 100, 22}, .min = 0, .max = 1e5, .opensEmpty = true},
};
constexpr Unknown AreaSolverUnknowns[] = {
    {.field = "FeetEdit", .with = "InchesEdit"},
    {.field = "WidthEdit"},
    {.field = "AreaEdit"},
};

void solveLengthWidthArea(Sheet &s)
{
    const long double length = s["FeetEdit"].valueOr(0) + s["InchesEdit"].valueOr(0) / 12;
    const long double width = s["WidthEdit"].valueOr(0), area = s["AreaEdit"].valueOr(0);
    if (length != 0 && width != 0) {
        s.set("AreaEdit", length * width);
    } else if (width != 0 && area != 0) {
        const long double feet = std::trunc(area / width);
        s.set("FeetEdit", feet);
        s.set("InchesEdit", (area / width - feet) * 12);
    } else if (length != 0 && area != 0) {
        s.set("WidthEdit", area / length);
    }
}

class AreaSolverCalculator : public CalculatorFrame {
public:
    AreaSolverCalculator()
        : CalculatorFrame(nullptr, smallWindow("Area Solver",
                                               Design{.fields = AreaSolverFields, .buttons = SolverButtons,
                                                      .unknowns = AreaSolverUnknowns},
                                               "SolveBtn"))
    {
        buttonControl("SolveBtn").onCompute(solveLengthWidthArea);
    }
};

TEST_F(SheetFrame, AQuantityInTwoFieldsLeftEmptyIsSolvedWithBoth)
{
    AreaSolverCalculator w;
    showActive(w);
    auto *solve = w.findChild<QPushButton *>(QStringLiteral("SolveBtn"));
    typeInto(f(w, "FeetEdit"), QStringLiteral("10"));
    typeInto(f(w, "InchesEdit"), QStringLiteral("6"));
    typeInto(f(w, "WidthEdit"), QStringLiteral("2"));
    solve->click();
    EXPECT_EQ(f(w, "AreaEdit")->text(), "21.00");
    // An area typed, the length emptied: the length in feet and inches.
    typeInto(f(w, "AreaEdit"), QStringLiteral("43"));
    emptyField(f(w, "FeetEdit"));
    emptyField(f(w, "InchesEdit"));
    solve->click();
    EXPECT_EQ(f(w, "FeetEdit")->text(), "21.00");
    EXPECT_EQ(f(w, "InchesEdit")->text(), "6.00");
    typeInto(f(w, "WidthEdit"), QStringLiteral("3"));
    EXPECT_EQ(f(w, "FeetEdit")->text(), "") << "found from the old width";
    EXPECT_EQ(f(w, "InchesEdit")->text(), "");
    checkSolvedFields(w, env);
}

} // namespace
