#pragma once
// The small window the calculator frame's tests run on (tests only): one input,
// one result twice the input, a report whose line sets all differ, and the
// fixture of the frame's tests.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include "platform/ini_file.h"
#include "platform/numeric_edit.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmar::testing::frame_window {

using namespace velmar::design;

constexpr Box TestBoxes[] = {
    title("TestTitle", "Test Title", {8, 8, 300, 30}),
    panel("TestPanel", {8, 45, 300, 120}),
};
constexpr Field TestFields[] = {
    {.name = "InEdit", .parent = "TestPanel", .label = "In :", .labelRect = {120, 10, 40, 22},
     .rect = {10, 10, 100, 22}, .hint = "Enter a value"},
    {.name = "OutEdit", .parent = "TestPanel", .rect = {10, 40, 100, 22}, .decimals = 3, .kind = Kind::Result,
     .hint = "Read the result"},
};

// The lead-in of the test report, changed by the Copy test.
inline LeadIn testLeadIn = LeadIn::Standard;
inline int reportsTaken = 0;

// A report whose four line sets all differ.
inline Report testReport(const FieldTexts &t)
{
    ++reportsTaken;
    return Report{.clipboard = {" TEST", " In: " + t["InEdit"], " Out: " + t["OutEdit"]},
                  .file = {"Test Results", " ", " In: " + t["InEdit"]},
                  .printer = {" -- TEST --", " ", " In: " + t["InEdit"]},
                  .textFile = {" TEST", " ", " In: " + t["InEdit"]},
                  .leadIn = testLeadIn};
}

inline FrameOptions testOptions(const char *className)
{
    return FrameOptions{.className = className,
                     .caption = "Test Calculator",
                     .helpButton = "TestHelpBtn",
                     .cancelButton = "TestCloseBtn",
                     .copyButton = "TestCopyBtn",
                     .printButton = "TestPrintBtn",
                     .clearButton = "TestClearBtn",
                     .design = {.boxes = TestBoxes, .fields = TestFields}};
}

// A calculator with one input and one result (twice the input).
class TestCalculator : public CalculatorFrame {
public:
    explicit TestCalculator(const FrameOptions &frameOptions, QWidget *owner = nullptr)
        : CalculatorFrame(owner, frameOptions)
        , title(testing::controlAs<QLabel>(*this, "TestTitle"))
        , panel(control("TestPanel"))
        , input(testing::controlAs<NumericEdit>(*this, "InEdit"))
        , output(testing::controlAs<NumericEdit>(*this, "OutEdit"))
    {
        onReport(testReport);
        onKeyUp("InEdit", [this](Sheet &s) {
            ++recalculations;
            s.set("OutEdit", s["InEdit"] * Number(2));
        });
    }

    QLabel *title;
    QWidget *panel;
    NumericEdit *input;
    NumericEdit *output;
    int recalculations = 0;
};

class Frame : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;

    void SetUp() override
    {
        testLeadIn = LeadIn::Standard;
        reportsTaken = 0;
    }

    void writeIni(const QString &section, const QString &key, int value)
    {
        IniFile(IniFileName).writeInteger(section, key, value);
    }
    int readIni(const QString &section, const QString &key) const
    {
        return IniFile(IniFileName).readInteger(section, key, -1);
    }
};

} // namespace velmar::testing::frame_window
