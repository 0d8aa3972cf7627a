#include "calculators/household/tire_gear_window.h"

#include "calculators/household/tire_gear.h"

namespace velmar::household {

namespace {

const FrameOptions TireFrame{
    .className = "TTireDlg",
    .caption = QStringLiteral("Tire/Gear"),
    .helpButton = QStringLiteral("TireHelpBtn"),
    .cancelButton = QStringLiteral("TireCloseBtn"),
    .homeButton = QStringLiteral("TireCloseToClassBtn"),
    .copyButton = QStringLiteral("TireCopyBtn"),
    .printButton = QStringLiteral("TirePrint"),
    .clearButton = QStringLiteral("TireClearBtn"),
    .copyHint = QStringLiteral("Copy data to clipboard and to file"),
    .clearHint = QStringLiteral("Clear all data"),
    .design = tireGearDesign(),
    .firstFocus = "GRMPH",
    // A Tab released in the field it moved to is no entry (nor is Shift of a
    // Shift+Tab): it would mark a computed value as typed.
    .keyUp = KeyUpRule::IgnoreTabAndShift,
};

const char *const FirstFieldOfPage[] = {"GRMPH", "ASAS", "MTSW", "CRTR"};

} // namespace

TTireDlg::TTireDlg(QWidget *owner)
    : CalculatorFrame(owner, TireFrame)
{
    onReport(tireGearReport);
    for (const char *name : {"GRMPH", "GRKPH", "GRTDIn", "GRTDCm", "GRRPM", "GRTR", "ASAS", "ASIS", "ASOTD", "ASNTD",
                             "MTSW", "MTAR", "MTRD", "MTTD", "MTTDcm", "CRTR", "CRTCR", "CRAR", "CRCR"})
        onKeyUp(name, [name = QString::fromLatin1(name)](Sheet &s) { tireKeyUp(s, name); });
    // Each page opens with its first field focused.
    pages("TirePageControl").onChange([this](Sheet &s) {
        const int index = s.index("TirePageControl");
        if (index >= 0 && index < 4)
            focusControl(FirstFieldOfPage[index]);
    });
}

} // namespace velmar::household
