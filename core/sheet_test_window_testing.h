#pragma once
// The small windows the tests of the calculator frame on the sheet run on
// (tests only): a window of fields, notes, buttons and every control kind with
// a check between fields, linked fields and a compute button; a spin box that
// counts; and the fixture of those tests.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include "platform/numeric_edit.h"

#include <QStringList>

#include <string>

#include <gtest/gtest.h>

namespace velmar::testing::sheet_window {

using namespace velmar::design;

constexpr Box SheetBoxes[] = {
    title("SheetTitle", "On the Sheet", {8, 8, 480, 30}),
};
constexpr Field SheetFields[] = {
    {.name = "AirEdit", .label = "Air temperature :", .labelRect = {8, 44, 130, 22}, .rect = {140, 44, 100, 22},
     .min = -90, .max = 60, .what = "The air temperature"},
    {.name = "DewEdit", .label = "Dew point :", .labelRect = {8, 70, 130, 22}, .rect = {140, 70, 100, 22},
     .min = -90, .max = 60},
    {.name = "SpreadEdit", .rect = {140, 96, 100, 22}, .decimals = 1, .kind = Kind::Result},
    {.name = "DepthEdit", .label = "Depth :", .labelRect = {250, 44, 80, 22}, .rect = {330, 44, 150, 22},
     .min = 0, .max = 11000},
    {.name = "PressureEdit", .label = "Pressure :", .labelRect = {250, 70, 80, 22}, .rect = {330, 70, 150, 22},
     .min = 0, .max = 120000},
    {.name = "PermeanceEdit", .rect = {330, 96, 150, 22}, .decimals = 5, .kind = Kind::Result},
};
constexpr Note SheetNotes[] = {
    {.name = "StatusNote", .text = "", .rect = {8, 124, 480, 20}, .shownWithText = true},
    {.name = "VerdictNote", .text = "", .rect = {8, 146, 480, 20}},
};
constexpr design::Button SheetButtons[] = {
    {.name = "SolveBtn", .caption = "&Solve", .rect = {8, 170, 80, 26}},
    {.name = "FailBtn", .caption = "&Fail", .rect = {100, 170, 80, 26}},
};
constexpr Item SheetSides[] = {
    {.name = "WestItem", .caption = "W"},
    {.name = "EastItem", .caption = "E"},
    {.name = "NorthItem", .caption = "N"},
    {.name = "SouthItem", .caption = "S"},
};
constexpr const char *const SheetFruits[] = {"apple", "banana", "cherry"};
constexpr Control SheetControls[] = {
    RadioGroup{.name = "SideGroup", .rect = {8, 200, 200, 60}, .buttons = SheetSides,
               .caption = " Side ", .layout = Layout::TwoColumns},
    Line{.name = "CodeLine", .rect = {220, 200, 100, 22}, .setting = {"Sheet", "Code"},
         .accepts = "01", .what = "The code"},
    Date{.name = "DayPick", .rect = {8, 270, 200, 24}, .setting = {"Sheet", "Day"}},
    Slider{.name = "Level", .rect = {220, 270, 100, 24}, .min = 0, .max = 10, .value = 3},
    MultiList{.name = "FruitList", .rect = {330, 200, 150, 90}, .items = SheetFruits,
              .setting = {"Sheet", "Fruits"}},
    // Editable choices: one whose report names the item chosen, one whose
    // report takes the text typed over the list.
    Choice{.name = "BasisBox", .rect = {330, 296, 150, 24}, .items = SheetFruits, .index = 1,
           .editable = true, .reportsChosen = true},
    Choice{.name = "FormatBox", .rect = {330, 324, 150, 24}, .items = SheetFruits,
           .editable = true},
    // As narrow and low as the smallest spin box of the calculators.
    // In the colours of the Calculation window's edit fields.
    SpinBox{.name = "AfterSpin", .rect = {220, 300, 80, 22}, .min = 1, .max = 5000, .value = 1,
            .colour = Colour::ConversionEditText, .background = Colour::ConversionEditWindow},
};
constexpr Check SheetChecks[] = {
    {.fields = {"DewEdit", "AirEdit"},
     .holds = [](const Sheet &s) { return *s["DewEdit"] <= *s["AirEdit"]; },
     .message = "The dew point cannot be above the air temperature."},
};
constexpr Linked SheetLinks[] = {{.fields = {"DepthEdit", "PressureEdit"}}};

inline Report sheetReport(const FieldTexts &t)
{
    return Report{.clipboard = {" Air: " + t["AirEdit"], " Side: " + t["SideGroup"] + " " + t["EastItem"],
                                " Day: " + t["DayPick"], " Fruits: " + t["FruitList"], " Level: " + t["Level"],
                                " Basis: " + t["BasisBox"], " Format: " + t["FormatBox"]}};
}

// A small window of the tests: `caption`, the table `design`, the frame's own
// buttons, `computeButton` if it has one, the focus first in `firstFocus`.
inline FrameOptions smallWindow(const char *caption, const Design &design, const char *computeButton = nullptr,
                         const char *firstFocus = nullptr)
{
    return FrameOptions{.className = "TConcrete",
                        .caption = QString::fromLatin1(caption),
                        .helpButton = "SmallHelpBtn",
                        .cancelButton = "SmallCloseBtn",
                        .copyButton = "SmallCopyBtn",
                        .printButton = "SmallPrintBtn",
                        .clearButton = "SmallClearBtn",
                        .design = design,
                        .firstFocus = firstFocus,
                        .computeButton = computeButton};
}

inline FrameOptions sheetOptions()
{
    return smallWindow("Sheet Calculator",
                       Design{.boxes = SheetBoxes, .fields = SheetFields, .notes = SheetNotes, .buttons = SheetButtons,
                              .controls = SheetControls, .checks = SheetChecks, .linked = SheetLinks},
                       nullptr, "AirEdit");
}

// The spread of the air temperature over the dew point, a depth and its
// pressure (whichever was typed last), a compute button, and a download that
// fails with a message box.
class SheetCalculator : public CalculatorFrame {
public:
    // `solveFollowsInputs` false: Solve is a plain button, whose results stay
    // whatever changes after it (as a window must not do).
    explicit SheetCalculator(AfterChange afterSolve = AfterChange::Empty, const FrameOptions &options = sheetOptions(),
                             bool solveFollowsInputs = true)
        : CalculatorFrame(nullptr, options)
    {
        onReport(sheetReport);
        onKeyUp({"AirEdit", "DewEdit"}, [this](Sheet &s) {
            s.set("SpreadEdit", s["AirEdit"] - s["DewEdit"]);
            formatSeen = s.text(QStringLiteral("FormatBox"));
            if (s["AirEdit"] && *s["AirEdit"] > 50)
                messages().warning(this, QStringLiteral("Very warm air."));
        });
        onKeyUp({"DepthEdit", "PressureEdit"}, [](Sheet &s) {
            if (s.typedLast(QStringLiteral("DepthEdit")) == QLatin1String("PressureEdit"))
                s.set("DepthEdit", s["PressureEdit"] / 10);
            else
                s.set("PressureEdit", s["DepthEdit"] * 10);
        });
        const auto solve = [this](Sheet &s) {
            ++solves;
            s.set("PermeanceEdit", s["AirEdit"] * Number(1e-9L));
            s.setText(QStringLiteral("VerdictNote"), s["AirEdit"] ? QStringLiteral("Computed") : QString());
            s.setColour(QStringLiteral("VerdictNote"), Colour::Red);
        };
        if (solveFollowsInputs)
            buttonControl("SolveBtn").onCompute(solve, afterSolve);
        else
            buttonControl("SolveBtn").onClick(solve);
        buttonControl("FailBtn").onClick([this](Sheet &s) {
            s.setText(QStringLiteral("StatusNote"), QStringLiteral("Failed : connection refused"));
            s.setText(QStringLiteral("CodeLine"), QStringLiteral("101"));
            messages().error(this, QStringLiteral("The download failed."));
        });
        radioGroup("SideGroup").onChange([this](Sheet &s) { chosenSide = s.text(QStringLiteral("SideGroup")); });
    }
    int solves = 0;
    QString chosenSide;
    QString formatSeen;
};

class SheetFrame : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;

    static NumericEdit *f(const QWidget &w, const char *name) { return field(w, QString::fromLatin1(name)); }
    // The texts of the messages asked for since `from`, one a line.
    std::string messagesSince(std::size_t from) const
    {
        QStringList texts;
        for (std::size_t i = from; i < env.messages.requests.size(); ++i)
            texts.append(env.messages.requests[i].text);
        return texts.join(QLatin1Char('\n')).toStdString();
    }
};


// A spin box whose handler writes a result at every change and warns above 100.
constexpr Control CountControls[] = {
    SpinBox{.name = "CountSpin", .rect = {90, 10, 80, 22}, .min = 1, .max = 5000, .value = 1,
            .what = "The count"},
};
constexpr Field CountFields[] = {
    {.name = "TwiceEdit", .rect = {90, 40, 100, 22}, .decimals = 0, .kind = Kind::Result},
    {.name = "OtherEdit", .rect = {90, 70, 100, 22}, .min = 0, .max = 10},
};

class CountCalculator : public CalculatorFrame {
public:
    CountCalculator()
        : CalculatorFrame(nullptr, smallWindow("Count", Design{.fields = CountFields, .controls = CountControls},
                                               nullptr, "CountSpin"))
    {
        spinBox("CountSpin").onChange([this](Sheet &s) {
            const int count = s.index(QStringLiteral("CountSpin"));
            s.set("TwiceEdit", Number(2 * count));
            if (count > 100)
                messages().warning(this, QStringLiteral("More than 100."));
        });
    }
};

} // namespace velmar::testing::sheet_window
