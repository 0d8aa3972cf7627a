#include "calculators/engineering/electricity_window.h"

#include "core/invalid_fields.h"
#include "platform/message_service.h"
#include "platform/page_control.h"

namespace velmar::engineering {

namespace {

constexpr const char *ElectricityButtonRow[] = {"ElecPrint", "CopyButton", "ElecClear", "ElecSolve",
                                                "ElecClass", "ElecCancel", "ElecHelp"};

// On the horsepower pages the volts come first, below the efficiency at the top.
constexpr const char *ElectricityTabOrder[] = {
               "HoursUsedEnter",  "KWUsedEnter",     "CostPerKWHEnter", "CostforUsedEnter", "VoltsEnter",
               "AmpsEnter",       "OhmsEnter",       "WattsEnter",      "HPDCVoltsEnter",   "HPDCEffEnter",
               "HPDCAmpsEnter",   "HPDCHPEnter",     "HPSPVoltsEnter",  "HPSPAmpsEnter",    "HPSPHPEnter",
               "HPSPEffEnter",    "HPSPPFEnter",     "HPTPVoltsEnter",  "HPTPAmpsEnter",    "HPTPHPEnter",
               "HPTPEffEnter",    "HPTPPFEnter",     "HPThPVoltsEnter", "HPThPAmpsEnter",   "HPThPHPEnter",
               "HPThPEffEnter",   "HPThPPFEnter",
};

const FrameOptions ElectricityFrame{
    .className = "TElectricityDlg",
    .caption = QStringLiteral("Electrical Calculations"),
    .helpButton = QStringLiteral("ElecHelp"),
    .cancelButton = QStringLiteral("ElecCancel"),
    .homeButton = QStringLiteral("ElecClass"),
    .copyButton = QStringLiteral("CopyButton"),
    .printButton = QStringLiteral("ElecPrint"),
    .clearButton = QStringLiteral("ElecClear"),
    .popupMenu = QStringLiteral("ElecPopUpMenu"),
    .copyHint = QStringLiteral("Copy electrical calculations to clipboard and file"),
    .printHint = QStringLiteral("Print electrical calculations"),
    .clearHint = QStringLiteral("Clear all entered values"),
    .design = electricityDesign(),
    .firstFocus = "HoursUsedEnter",
    .tabOrder = ElectricityTabOrder,
    .computeButton = "ElecSolve",
    .buttonRow = ElectricityButtonRow,
};

} // namespace

TElectricityDlg::TElectricityDlg(QWidget *owner)
    : CalculatorFrame(owner, ElectricityFrame)
{
    onReport(electricityReport);
    // Nothing is computed while typing: Solve (or Enter) solves the page shown;
    // what it solved goes as soon as an input it was solved from changes.
    buttonControl("ElecSolve").onCompute([this](Sheet &s) {
        if (const QString needs = electricitySolve(s); !needs.isEmpty() && !holdsInvalidField(s))
            messages().information(this, needs, windowTitle());
    }, AfterChange::Empty);
    // Clear sets the fields of the page in front to 0; the other pages keep theirs.
    onClear(electricityClearPage, ClearRule::WindowOwn);
    // A page shown puts the focus into its first field.
    pages("ElecPageControl").onChange([this](Sheet &s) {
        const QStringList fields = electricityPageFields(ElecPage(s.index("ElecPageControl")));
        if (!fields.isEmpty())
            focusControl(fields.first().toLatin1().constData());
    });
}

} // namespace velmar::engineering
