#include "tools/roman_numerals_window.h"

#include "tools/roman_numerals.h"

#include <cmath>

namespace velmar::tools {

namespace {

const FrameOptions RomanFrame{
    .className = "TRomanNum",
    .caption = QStringLiteral("Roman Numerals"),
    .helpButton = QStringLiteral("RomanHelpBtn"),
    .cancelButton = QStringLiteral("RomanCloseBtn"),
    .copyButton = QStringLiteral("RomanCopyBtn"),
    .printButton = QStringLiteral("RomanPrintBtn"),
    .clearButton = QStringLiteral("RomanClearBtn"),
    .exitItem = QStringLiteral("RomanExit"),
    .design = romanDesign(),
    .firstFocus = "DecimalEdit",
};

} // namespace

TRomanNum::TRomanNum(QWidget *owner)
    : CalculatorFrame(owner, RomanFrame)
{
    onReport(romanReport);

    onKeyUp("RomanEdit", [](Sheet &s) { romanTyped(s, 1); });
    onKeyUp("Roman2Edit", [](Sheet &s) { romanTyped(s, 2); });
    onKeyUp("DecimalEdit", [](Sheet &s) { romanDecimalTyped(s, 1); });
    onKeyUp("Decimal2Edit", [](Sheet &s) { romanDecimalTyped(s, 2); });
    choice("FunctionPick").onChange(romanComputeResult);
    onClear(romanStart);
    run(romanStart);
}

} // namespace velmar::tools
