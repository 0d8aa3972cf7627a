#include "tools/roman_numerals_window.h"

#include "tools/roman_numerals.h"

#include "core/window_fonts.h"

#include <QComboBox>

#include <cmath>
#include <QLabel>
#include <QLineEdit>

namespace velmar::tools {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Roman Numerals", {8, 6, 584, 36}),
    panel("Panel1", {8, 48, 584, 334}),
};

// The decimal values: whole numbers from 1 (a 0 is no numeral) to the largest
// the window writes as a numeral.
constexpr Field Fields[] = {
    {.name = "DecimalEdit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 52, 112, 28},
     .rect = {472, 52, 100, 28}, .decimals = 0, .maxLength = 7, .hint = "Enter decimal value.", .min = 1,
     .max = RomanMaximum, .start = 1, .what = "The first decimal value"},
    {.name = "Decimal2Edit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 124, 112, 28},
     .rect = {472, 124, 100, 28}, .decimals = 0, .maxLength = 7, .hint = "Enter decimal value.", .min = 1,
     .max = RomanMaximum, .start = 1, .what = "The second decimal value"},
    {.name = "DecimalEqualEdit", .parent = "Panel1", .label = "Decimal value: ", .labelRect = {356, 196, 112, 28},
     .rect = {472, 196, 100, 28}, .decimals = 0, .kind = Kind::Result},
};

constexpr const char *Operations[] = {"  +", "  -", "  \u00D7", "  \u00F7"};

constexpr Control Controls[] = {
    {.kind = ControlKind::Line, .name = "RomanEdit", .parent = "Panel1", .rect = {126, 52, 224, 28}, .max = 30,
     .hint = "Enter Roman numeral."},
    {.kind = ControlKind::Choice, .name = "FunctionPick", .parent = "Panel1", .rect = {200, 88, 90, 30},
     .items = Operations, .hint = "Select the operation to perform."},
    {.kind = ControlKind::Line, .name = "Roman2Edit", .parent = "Panel1", .rect = {126, 124, 224, 28}, .max = 30,
     .hint = "Enter Roman numeral."},
    {.kind = ControlKind::Line, .name = "RomanEqualEdit", .parent = "Panel1", .rect = {126, 196, 224, 28},
     .max = 30},
};

// Roman numerals count whole units: 2.5 has no numeral.
constexpr Check Checks[] = {
    {.fields = {"DecimalEdit"},
     .holds = [](const Sheet &s) { return std::floor(*s["DecimalEdit"]) == *s["DecimalEdit"]; },
     .message = "The first decimal value must be a whole number: Roman numerals have no fractions."},
    {.fields = {"Decimal2Edit"},
     .holds = [](const Sheet &s) { return std::floor(*s["Decimal2Edit"]) == *s["Decimal2Edit"]; },
     .message = "The second decimal value must be a whole number: Roman numerals have no fractions."},
};

constexpr Note Notes[] = {
    {.name = "Label1",
     .text = "Enter decimal value for conversion to Roman numeral or enter Roman numeral for conversion to decimal "
             "value.",
     .rect = {10, 6, 564, 38}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "RomanLabel", .text = "Roman Numeral: ", .rect = {6, 52, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Roman2Label", .text = "Roman Numeral: ", .rect = {6, 124, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "RomanEqualLabel", .text = "Roman Numeral: ", .rect = {6, 196, 116, 28}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "Panel3", .text = "=", .rect = {200, 160, 90, 30}, .parent = "Panel1", .align = Align::Centre},
    {.name = "Label5", .text = "NOTE: Maximum allowed decimal value is 9,999,999.", .rect = {10, 240, 564, 22},
     .parent = "Panel1", .align = Align::Centre},
    {.name = "Label6", .text = "NOTE: Maximum allowed Roman numeral is mmmmmmmmmcmxcMxCMXCIX.",
     .rect = {10, 264, 564, 22}, .parent = "Panel1", .align = Align::Centre},
    {.name = "Label7", .text = "See help for description of formatting used to show Roman numerals.",
     .rect = {10, 298, 564, 22}, .parent = "Panel1", .colour = Colour::ConversionText, .align = Align::Centre},
};

const FrameOptions RomanFrame{
    .className = "TRomanNum",
    .caption = QStringLiteral("Roman Numerals"),
    .helpButton = QStringLiteral("RomanHelpBtn"),
    .cancelButton = QStringLiteral("RomanCloseBtn"),
    .copyButton = QStringLiteral("RomanCopyBtn"),
    .printButton = QStringLiteral("RomanPrintBtn"),
    .clearButton = QStringLiteral("RomanClearBtn"),
    .exitItem = QStringLiteral("RomanExit"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls, .checks = Checks},
    .report = romanReport,
    .firstFocus = "DecimalEdit",
    .labels = LabelColour::ConversionText,
    .onSheet = true,
};

QFont timesFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setColours(QWidget *w, const QColor &text, const QColor &background = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

const design::Design &romanDesign()
{
    return RomanFrame.design;
}

TRomanNum::TRomanNum(QWidget *owner)
    : CalculatorFrame(owner, RomanFrame)
{
    // The looks of the window's own: numerals and values in Times New Roman,
    // the result row navy, the operation red, the notes yellow on navy.
    for (const char *name : {"RomanEdit", "Roman2Edit", "RomanEqualEdit", "DecimalEdit", "Decimal2Edit",
                             "DecimalEqualEdit"})
        control(name)->setFont(timesFont(17));
    for (const char *name : {"RomanEdit", "Roman2Edit", "RomanEqualEdit"})
        control<QLineEdit>(name)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *result = control<QLineEdit>("RomanEqualEdit");
    result->setReadOnly(true);
    result->setFocusPolicy(Qt::ClickFocus);
    setColours(result, QColor(0, 0, 128));
    setColours(control("DecimalEqualEdit"), QColor(0, 0, 128));
    auto *pick = control<QComboBox>("FunctionPick");
    pick->setFont(arialFont(17, true));
    setColours(pick, Qt::red);
    auto *equals = control<QLabel>("Panel3");
    equals->setFont(arialFont(21, true));
    equals->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setColours(equals, Qt::white, Qt::red);
    for (const char *note : {"Label5", "Label6"}) {
        control(note)->setFont(timesFont(15, true));
        setColours(control(note), Qt::yellow, QColor(0, 0, 128));
    }

    onKeyUp("RomanEdit", [](Sheet &s) { romanTyped(s, 1); });
    onKeyUp("Roman2Edit", [](Sheet &s) { romanTyped(s, 2); });
    onKeyUp("DecimalEdit", [](Sheet &s) { romanDecimalTyped(s, 1); });
    onKeyUp("Decimal2Edit", [](Sheet &s) { romanDecimalTyped(s, 2); });
    onChange("FunctionPick", romanComputeResult);
    onClear(romanStart);
    run(romanStart);
}

} // namespace velmar::tools
