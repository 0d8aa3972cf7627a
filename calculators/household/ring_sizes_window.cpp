#include "calculators/household/ring_sizes_window.h"

#include "calculators/household/ring_sizes.h"

namespace velmar::household {

namespace {

const FrameOptions &ringFrame()
{
    static const FrameOptions options{
        .className = "TRingDlg",
        .caption = QStringLiteral("Ring Size Conversion"),
        .helpButton = QStringLiteral("RingHelpBtn"),
        .cancelButton = QStringLiteral("RingCloseBtn"),
        .copyButton = QStringLiteral("RingCopyBtn"),
        .printButton = QStringLiteral("RingPrintBtn"),
        .clearButton = QString(),
        .popupMenu = QStringLiteral("RingPop"),
        .design = ringSizesDesign(),
        .firstFocus = "CA",
        .altOnlyAccelerators = false,
    };
    return options;
}

} // namespace

TRingDlg::TRingDlg(QWidget *owner)
    : CalculatorFrame(owner, ringFrame())
{
    onReport(ringSizesReport);
    // The opening texts, which are no items of the lists.
    run([](Sheet &s) {
        for (const RingInitialText &t : RingInitialTexts)
            s.setEditText(QString::fromLatin1(t.box), QString::fromUtf8(t.text));
    });
    for (const SizeColumn &c : ringTable().columns)
        choice(c.box).onChange([box = QString::fromLatin1(c.box)](Sheet &s) { alignSizes(s, ringTable(), box); });
}

} // namespace velmar::household
