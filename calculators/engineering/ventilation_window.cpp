#include "calculators/engineering/ventilation_window.h"

#include <QKeyEvent>

namespace velmar::engineering {

namespace {

// Tab runs down the left column (cross section, space, rates), then the fan.
constexpr const char *VentilationTabOrder[] = {"CSGroupSquare", "CSGroupTriangular", "LenFt",    "LenM",     "WidFt",
                                               "WidM",          "HeiFt",             "HeiM",     "TACperHr", "TACperMin",
                                               "TACperDay",     "CFM",               "CMM"};

const FrameOptions VentilationFrame{
    .className = "TVentilationDlg",
    .caption = QStringLiteral("Ventilation"),
    .helpButton = QStringLiteral("VentilationHelpBtn"),
    .cancelButton = QStringLiteral("VentilationCloseBtn"),
    .copyButton = QStringLiteral("VentilationCopyBtn"),
    .printButton = QStringLiteral("VentilationPrintBtn"),
    .clearButton = QStringLiteral("VentilationClearBtn"),
    .popupMenu = QStringLiteral("VentilationPop"),
    .copyHint = QStringLiteral("Copy calculation to clipboard and file"),
    .printHint = QStringLiteral("Print calculation to the Windows printer "),
    .clearHint = QStringLiteral("Clear all values to default"),
    .design = ventilationDesign(),
    .firstFocus = "TACperHr",
    .altOnlyAccelerators = false,
    .tabOrder = VentilationTabOrder,
};

} // namespace

TVentilationDlg::TVentilationDlg(QWidget *owner)
    : CalculatorFrame(owner, VentilationFrame)
{
    onReport(ventilationReport);
    for (const char *name : {"LenFt", "LenM", "WidFt", "WidM", "HeiFt", "HeiM", "CFM", "CMM"})
        onKeyUp(name, [field = QString::fromLatin1(name)](Sheet &s) { ventilationKeyUp(s, field); });
    for (const AirChangeRate &r : AirChangeRates) {
        const QString field = QString::fromLatin1(r.field);
        // A Tab arriving in a rate leads nothing: the rate just typed (or its
        // mistake, still to be told) is not rewritten from this one.
        onKeyUp(r.field, [field](Sheet &s, const KeyUp &up) {
            if (movesFocusOnly(up.key))
                ventilationCalc(s);
            else
                airChangeRateKeyUp(s, field);
        });
        // The arrows step the rate (their rows: no focus, as a spin field's, and repeating).
        const QString top = field + QStringLiteral("Top"), bottom = field + QStringLiteral("Bottom");
        buttonControl(top.toLatin1().constData()).onClick([field](Sheet &s) { stepAirChangeRate(s, field, +1); });
        buttonControl(bottom.toLatin1().constData()).onClick([field](Sheet &s) { stepAirChangeRate(s, field, -1); });
    }
    // A new cross section names the width pair anew and gives the volumes of its shape.
    radioGroup("CSGroup").onChange([](Sheet &s) {
        crossSectionWording(s);
        ventilationCalc(s);
    });
    run(crossSectionWording);
}

bool TVentilationDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            for (const AirChangeRate &r : AirChangeRates)
                if (watched->objectName() == QLatin1String(r.field)) {
                    const QString field = QString::fromLatin1(r.field);
                    run([&](Sheet &s) { stepAirChangeRate(s, field, key == Qt::Key_Up ? +1 : -1); });
                    return true;
                }
    }
    return CalculatorFrame::eventFilter(watched, event);
}

} // namespace velmar::engineering
