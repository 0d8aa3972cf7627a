#include "reference/gauges/gauge_window.h"

#include "reference/gauges/gauges.h"
#include "reference/gauges/gauges_window_support.h"

namespace velmar::gauges {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    panel("Panel1", {8, 8, 84, 28}),
    title("GaugeTitle", "Wire and Sheet Gauge", {100, 8, 466, 36}),
    hinted(panel("GagePanel", {100, 50, 466, 126}), "Display thickness in Imperial units"),
    hinted(panel("GaugePanel2", {100, 182, 466, 126}), "Display thickness in metric units"),
};

// The columns, left to right: caption, inch label, centimetre label, and the
// names of the two captions (the value label's name and "Caption").
struct GaugeColumn {
    const char *caption;
    const char *inches;
    const char *centimetres;
    const char *inchCaption;
    const char *centimetreCaption;
};
constexpr GaugeColumn Columns[] = {
    {"Brown and Sharpe", "IBSEnter", "CBSEnter", "IBSEnterCaption", "CBSEnterCaption"},
    {"British Standard (Imperial)", "IBSIEnter", "CBSIEnter", "IBSIEnterCaption", "CBSIEnterCaption"},
    {"Birmingham", "IBEnter", "CBEnter", "IBEnterCaption", "CBEnterCaption"},
    {"Washburn and Moen", "IWMEnter", "CWMEnter", "IWMEnterCaption", "CWMEnterCaption"},
    {"Stubbs Wire", "ISWEnter", "CSWEnter", "ISWEnterCaption", "CSWEnterCaption"},
    {"Stubbs Steel", "ISSEnter", "CSSEnter", "ISSEnterCaption", "CSSEnterCaption"},
    {"U. S. Standard Plate", "ISPEnter", "CSPEnter", "ISPEnterCaption", "CSPEnterCaption"},
};
constexpr int ColumnCount = int(std::size(Columns));
// The columns' design places; the window shares the panel's width between them
// by their captions' words when it opens (placeColumns).
constexpr int ColumnWidth = 64;
constexpr int ColumnMargin = 6;
constexpr int ColumnGap = 2;

constexpr int columnX(int i)
{
    return ColumnMargin + i * (ColumnWidth + ColumnGap);
}

// The headings, the title's two ends, then a caption and a value label per
// column and panel.
constexpr std::array<Note, 5 + 4 * ColumnCount> makeNotes()
{
    std::array<Note, 5 + 4 * ColumnCount> notes{{
        {.name = "GaugeHeading", .text = "Gauge", .rect = {2, 2, 80, 24}, .parent = "Panel1", .align = Align::Centre},
        // The ends of the title show the gauge chosen.
        {.name = "GaugeLabel1", .text = "", .rect = {8, 6, 100, 24}, .parent = "GaugeTitle", .bold = true},
        {.name = "GaugeLabel2", .text = "", .rect = {358, 6, 100, 24}, .parent = "GaugeTitle", .align = Align::Right,
         .bold = true},
        {.name = "GaugeInchPanel", .text = "Inches", .rect = {4, 4, 458, 22}, .parent = "GagePanel",
         .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .edge = Edge::Raised},
        {.name = "GaugeCentPanel", .text = "Centimeters", .rect = {4, 4, 458, 22}, .parent = "GaugePanel2",
         .colour = Colour::MainButtonText, .align = Align::Centre, .bold = true, .edge = Edge::Raised},
    }};
    int n = 5;
    for (int i = 0; i < ColumnCount; ++i) {
        const GaugeColumn &c = Columns[i];
        // The captions stand at the foot of their place, over their values.
        notes[n++] = {.name = c.inchCaption, .text = c.caption, .rect = {columnX(i), 30, ColumnWidth, 54},
                      .parent = "GagePanel", .align = Align::BottomCentre, .pixels = 12};
        notes[n++] = {.name = c.centimetreCaption, .text = c.caption, .rect = {columnX(i), 30, ColumnWidth, 54},
                      .parent = "GaugePanel2", .align = Align::BottomCentre, .pixels = 12};
        // The values: black on white in a sunken edge, each on its line.
        notes[n++] = {.name = c.inches, .text = "", .rect = {columnX(i), 90, ColumnWidth, 26}, .parent = "GagePanel",
                      .colour = Colour::Black, .align = Align::Centre, .background = Colour::White,
                      .edge = Edge::Sunken, .oneLine = true};
        notes[n++] = {.name = c.centimetres, .text = "", .rect = {columnX(i), 90, ColumnWidth, 26},
                      .parent = "GaugePanel2", .colour = Colour::Black, .align = Align::Centre,
                      .background = Colour::White, .edge = Edge::Sunken, .oneLine = true};
    }
    return notes;
}
constexpr auto Notes = makeNotes();

constexpr Button Buttons[] = {
    // Hidden: it runs what a click in the list runs.
    {.name = "GaugeOK", .caption = "&OK", .rect = {8, 8, 75, 30}},
};

constexpr Control Controls[] = {
    {.kind = ControlKind::List, .name = "GaugeList", .rect = {8, 40, 84, 268}, .items = GaugeNames,
     .hint = "Select the gauge", .colour = Colour::Black, .background = Colour::ListColour},
};

const FrameOptions GaugeFrame{
    .className = "TGaugeDlg",
    .caption = QStringLiteral("Gauge"),
    .helpButton = QStringLiteral("GaugeHelp"),
    .cancelButton = QStringLiteral("GaugeCancel"),
    .homeButton = QStringLiteral("GaugeClass"),
    .copyButton = QStringLiteral("GaugeCopy"),
    .printButton = QStringLiteral("GaugePrint"),
    .popupMenu = QStringLiteral("GaugePopUp"),
    .design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons, .controls = Controls},
    .firstFocus = "GaugeList",
};

} // namespace

const design::Design &gaugeDesign()
{
    return GaugeFrame.design;
}

TGaugeDlg::TGaugeDlg(QWidget *owner)
    : CalculatorFrame(owner, GaugeFrame)
{
    onReport(gaugeReport);
    placeColumns();
    showControl("GaugeOK", false);

    const SheetHandler show = readingGaugeFile(this, gaugeChosen);
    onChange("GaugeList", show);
    onClick("GaugeOK", show);
    // The window opens on the first gauge; coming back to it (from Help or a
    // message) keeps the gauge the user chose.
    run(show);
}

// The seven columns share the panel's width between its margins: each as wide
// as the longest word of its caption at least, the rest shared evenly, so every
// caption stands whole in its own column, its value under it.
void TGaugeDlg::placeColumns()
{
    QStringList captions;
    for (const GaugeColumn &c : Columns)
        captions << QString::fromLatin1(c.caption);
    const QList<int> widths = columnWidths(captions, controlFont(Columns[0].inchCaption),
                                           controlRect("GagePanel").width() - 2 * ColumnMargin, ColumnGap);
    int x = ColumnMargin;
    for (int i = 0; i < ColumnCount; ++i) {
        const GaugeColumn &c = Columns[i];
        for (const char *name : {c.inchCaption, c.centimetreCaption, c.inches, c.centimetres}) {
            const QRect r = controlRect(name);
            placeControl(name, QRect(x, r.y(), widths[i], r.height()));
        }
        x += widths[i] + ColumnGap;
    }
}

} // namespace velmar::gauges
