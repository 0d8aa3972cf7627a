#include "calculators/household/shoe_sizes_window.h"

#include "calculators/household/shoe_sizes.h"

namespace velmar::household {

namespace {

const FrameOptions &shoeFrame()
{
    static const FrameOptions options{
        .className = "TShoeDlg",
        .caption = QStringLiteral("Shoe Size Conversion"),
        .helpButton = QStringLiteral("RingHelpBtn"),
        .cancelButton = QStringLiteral("RingCloseBtn"),
        .copyButton = QStringLiteral("RingCopyBtn"),
        .printButton = QStringLiteral("RingPrintBtn"),
        .clearButton = QString(),
        .popupMenu = QStringLiteral("ShoePop"),
        .design = shoeSizesDesign(),
        .firstFocus = "AU",
        .altOnlyAccelerators = false,
    };
    return options;
}

} // namespace

TShoeDlg::TShoeDlg(QWidget *owner)
    : CalculatorFrame(owner, shoeFrame())
{
    onReport(shoeSizesReport);
    for (int t = 0; t < ShoeTabs; ++t) {
        const SizeTable &table = shoeTable(t);
        for (const SizeColumn &c : table.columns)
            choice(c.box).onChange([&table, box = QString::fromLatin1(c.box)](Sheet &s) { alignSizes(s, table, box); });
    }
}

} // namespace velmar::household
