#include "calculators/household/ring_sizes_window.h"

#include "calculators/household/size_window.h"

#include <QComboBox>

#include <vector>

namespace velmar::household {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("RingTitlePanel", "Ring Size", {8, 6, 578, 34}),
    panel("Panel1", {8, 46, 578, 226}),
    group("DiameterGroup", " Diameter ", {6, 66, 278, 84}, "Panel1"),
    group("CircumferenceGroup", " Circumference ", {292, 66, 278, 84}, "Panel1"),
};

constexpr Note Notes[] = {
    {.name = "RingNote",
     .text = "Select a ring size from any drop down box to automatically convert to all other sizes",
     .rect = {6, 164, 564, 40}, .parent = "Panel1", .colour = Colour::Blue, .align = Align::Centre},
};

const FrameOptions RingFrame{
    .className = "TRingDlg",
    .caption = QStringLiteral("Ring Size Conversion"),
    .helpButton = QStringLiteral("RingHelpBtn"),
    .cancelButton = QStringLiteral("RingCloseBtn"),
    .copyButton = QStringLiteral("RingCopyBtn"),
    .printButton = QStringLiteral("RingPrintBtn"),
    .clearButton = QString(),
    .popupMenu = QStringLiteral("RingPop"),
    .design = {.boxes = Boxes, .notes = Notes},
    .report = ringSizesReport,
    .firstFocus = "CA",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
};

constexpr const char *CountryCaptions[] = {"Canada", "France", "Germany", "Japan", "Switzerland", "U.K.", "U.S.A."};

} // namespace

TRingDlg::TRingDlg(QWidget *owner)
    : CalculatorFrame(owner, RingFrame)
{
    // The seven countries in a row, the measures in their two groups. The
    // boxes are made in one parent (the panel) so they align as one table;
    // the measure boxes stand over their group boxes.
    std::vector<SizeBoxPlace> places;
    for (int i = 0; i < 7; ++i)
        places.push_back({QRect(8 + i * 80, 8, 76, 20), QRect(8 + i * 80, 28, 76, 24), CountryCaptions[i]});
    places.push_back({QRect(14, 88, 130, 20), QRect(14, 110, 126, 24), "Inches, In."});
    places.push_back({QRect(150, 88, 130, 20), QRect(150, 110, 126, 24), "millimeters, mm"});
    places.push_back({QRect(300, 88, 130, 20), QRect(300, 110, 126, 24), "Inches, In."});
    places.push_back({QRect(436, 88, 130, 20), QRect(436, 110, 126, 24), "Millimeters, mm"});
    m_boxes = new SizeBoxes(control("Panel1"), ringTable(), places, QStringLiteral("Select a ring size to convert"));
    QStringList initial;
    for (const RingInitialText &t : RingInitialTexts)
        initial.append(QString::fromUtf8(t.text));
    m_boxes->showUnselected(initial);
}

} // namespace velmar::household
