#include "calculators/household/calories_burned_window.h"

#include "calculators/household/calories_burned.h"

namespace velmar::household {

namespace {

const FrameOptions &calBurnFrame()
{
    static const FrameOptions options{
        .className = "TCalBurnDlg",
        .caption = QStringLiteral("Calorie Burning"),
        .helpButton = QStringLiteral("CalBurnHelpBtn"),
        .cancelButton = QStringLiteral("CalBurnCancelBtn"),
        .copyButton = QStringLiteral("CalBurnCopyBtn"),
        .printButton = QStringLiteral("CalBurnPrintBtn"),
        .clearButton = QStringLiteral("CalBurnClearBtn"),
        .copyHint = QStringLiteral("Copy caloric consumption data to clipboard and file"),
        .printHint = QStringLiteral("Print caloric consumption data"),
        .design = caloriesBurnedDesign(),
        .firstFocus = "TypeBox",
        .keyUp = KeyUpRule::IgnoreTabAndShift,
    };
    return options;
}

} // namespace

TCalBurnDlg::TCalBurnDlg(QWidget *owner)
    : CalculatorFrame(owner, calBurnFrame())
{
    onReport(caloriesBurnedReport);
    for (const char *name : {"PoundEdit", "KiloEdit", "OunceEdit", "GramEdit", "HoursEdit", "MinutesEdit", "CalEdit",
                             "kJEdit"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { caloriesKeyUp(s, name); });
    choice("TypeBox").onChange(caloriesRecompute);
    onClear(caloriesCleared);
}

} // namespace velmar::household
