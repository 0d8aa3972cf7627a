#include "calculators/engineering/voc_window.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

namespace velmar::engineering {

namespace {

constexpr const char *VocButtonRow[] = {"VOCClearBtn",        "VOCPrint",    "VOCCopyBtn", "VOCSolve",
                                        "VOCCloseToClassBtn", "VOCCloseBtn", "VOCHelpBtn"};

// Tab runs down the coating's column and then the other one, not across the two
// columns row by row; each group's box after its first field.
constexpr const char *VocTabOrder[] = {
       "SCEdit",         "SolidsCk",     "LbpGPtEdit", "WpGBPCk",     "KgpLPtEdit",    "PercentECEdit", "NECCk",
       "LbpGERedEdit",   "WpGERedCk",    "KgpLERedEdit", "PercentWatEdit", "WinPCk",    "VOClbpGalEdit", "VOCCk",
       "VOCKgpLEdit",    "GUpYEdit",     "LUpYEdit",   "LbEpYEdit",   "KgEpYEdit",
};

const FrameOptions VocFrame{
    .className = "TVOCDlg",
    .caption = QStringLiteral("Volatile Organic Compounds"),
    .helpButton = QStringLiteral("VOCHelpBtn"),
    .cancelButton = QStringLiteral("VOCCloseBtn"),
    .homeButton = QStringLiteral("VOCCloseToClassBtn"),
    .copyButton = QStringLiteral("VOCCopyBtn"),
    .printButton = QStringLiteral("VOCPrint"),
    .clearButton = QStringLiteral("VOCClearBtn"),
    .popupMenu = QStringLiteral("VOCPopUp"),
    .copyHint = QStringLiteral("Copy data to clipboard and to file"),
    .printHint = QStringLiteral("Print data"),
    .helpHint = QStringLiteral("Get Help"),
    .clearHint = QStringLiteral("Clear all data"),
    // The yearly usage and emissions stay when the coating's data are cleared.
    .keptOnClear = {QStringLiteral("GUpYEdit"), QStringLiteral("LUpYEdit"), QStringLiteral("LbEpYEdit"),
                    QStringLiteral("KgEpYEdit")},
    .design = vocDesign(),
    .firstFocus = "SCEdit",
    .tabOrder = VocTabOrder,
    .computeButton = "VOCSolve",
    .buttonRow = VocButtonRow,
};

} // namespace

TVOCDlg::TVOCDlg(QWidget *owner)
    : CalculatorFrame(owner, VocFrame)
{
    onReport(vocReport);
    for (const char *name : {"LbpGPtEdit", "KgpLPtEdit", "LbpGERedEdit", "KgpLERedEdit", "VOClbpGalEdit", "VOCKgpLEdit"})
        onKeyUp(name, [field = QString::fromLatin1(name)](Sheet &s) { vocTwinKeyUp(s, field); });
    for (const char *name : {"GUpYEdit", "LUpYEdit"})
        onKeyUp(name, [field = QString::fromLatin1(name)](Sheet &s) { vocUsageKeyUp(s, field); });
    for (const char *name : {"LbEpYEdit", "KgEpYEdit"})
        onKeyUp(name, [this, field = QString::fromLatin1(name)](Sheet &s) { showMessages(vocEmissionsKeyUp(s, field)); });
    // What Solve found goes as soon as a quantity it was found from changes;
    // ticking another box to solve for next keeps it.
    buttonControl("VOCSolve").onCompute([this](Sheet &s) { showMessages(vocSolve(s)); }, AfterChange::Empty);
}

void TVOCDlg::showMessages(const QStringList &shown)
{
    for (const QString &m : shown)
        messages().information(this, m, QStringLiteral("Velmar"));
}

} // namespace velmar::engineering
