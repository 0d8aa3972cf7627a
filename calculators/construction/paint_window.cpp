#include "calculators/construction/paint_window.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("PaintTitlePanel", "Paint Calculation", {8, 6, 584, 34}),
    panel("PaintPanel", {8, 46, 584, 256}),
};

// Imperial column at the left, metric at the right, the solids and the dry
// film below them.
constexpr Field LeftRows[] = {
    {.name = "SqFtEdit", .label = "Square Feet :", .decimals = 1, .maxValue = 50, .hint = "Enter square feet to paint"},
    {.name = "MilsEdit", .label = "Wet Film Thickness, mils.:", .decimals = 3, .maxValue = 72,
     .hint = "Enter wet film thickness in mils"},
    {.name = "GallonsEdit", .label = "Gallons (US) Required:", .decimals = 2, .maxValue = 50,
     .hint = "Enter gallons of paint"},
    {.name = "GallonsUKEdit", .label = "Gallons (UK) Required:", .decimals = 2, .maxValue = 50,
     .hint = "Enter gallons of paint"},
    {.name = "VolumeSolidsEdit", .label = " Percent Volume solids :", .decimals = 1, .maxValue = 100,
     .hint = "Enter % volume solids of paint"},
    {.name = "DryFilmMilsEdit", .label = "Dry Film Thickness, mils. :", .decimals = 3, .maxValue = 10000,
     .hint = "Enter dry film thickness in mils"},
};
constexpr Field RightRows[] = {
    {.name = "SqMetersEdit", .label = "Square Meters :", .decimals = 3, .maxValue = 183,
     .hint = "Enter square meters to paint"},
    {.name = "mmEdit", .label = "Wet Film Thickness, mm.:", .decimals = 3, .maxValue = 183,
     .hint = "Enter wet film thickness in millimeters"},
    {.name = "LitersEdit", .label = "Liters Required :", .decimals = 1, .maxValue = 1000, .hint = "Enter liters of paint"},
};
constexpr Field DryMillimeters[] = {
    {.name = "DryFilmMMEdit", .parent = "PaintPanel", .label = "Dry Film Thickness, mm. :",
     .labelRect = {292, 158, 176, 24}, .rect = {472, 158, 80, 24}, .decimals = 3, .maxValue = 10000,
     .hint = "Enter dry film thickness in millimeters"},
};

constexpr Column Columns[] = {
    {.parent = "PaintPanel", .rows = LeftRows, .top = 8, .step = 30, .height = 24, .fieldX = 182, .fieldWidth = 80,
     .labelX = 4, .labelWidth = 176},
    {.parent = "PaintPanel", .rows = RightRows, .top = 8, .step = 30, .height = 24, .fieldX = 472, .fieldWidth = 80,
     .labelX = 292, .labelWidth = 176},
};

constexpr Note Notes[] = {
    {.name = "Label1",
     .text = "Check mark the units to be computed, then enter known values in either Imperial or metric.",
     .rect = {8, 200, 568, 44}, .parent = "PaintPanel", .colour = Colour::Blue, .align = Align::Centre},
};

const FrameOptions PaintFrame{
    .className = "TPaintDlg",
    .caption = QStringLiteral("Paint"),
    .helpButton = QStringLiteral("PaintHelpBtn"),
    .cancelButton = QStringLiteral("PaintCloseBtn"),
    .copyButton = QStringLiteral("PaintCopyBtn"),
    .printButton = QStringLiteral("PaintPrintBtn"),
    .clearButton = QStringLiteral("PaintClearBtn"),
    .exitItem = QStringLiteral("PaintExit"),
    .design = {.boxes = Boxes, .fields = DryMillimeters, .columns = Columns, .notes = Notes},
    .report = paintReport,
    // No field takes the focus: the Help button has it.
    .firstFocus = "PaintHelpBtn",
    .labels = LabelColour::ConversionText,
};

// The labels keep the names they are known by.
constexpr std::pair<const char *, const char *> LabelNames[] = {
    {"SqFtEditLabel", "SqFtLabel"},           {"MilsEditLabel", "MilsLabel"},
    {"GallonsEditLabel", "GallonsLabel"},     {"GallonsUKEditLabel", "GallonsUKLabel"},
    {"SqMetersEditLabel", "SqMetersLabel"},   {"mmEditLabel", "mmLabel"},
    {"LitersEditLabel", "LitersLabel"},       {"VolumeSolidsEditLabel", "VolSolidsLabel"},
    {"DryFilmMilsEditLabel", "DryFilmMilsLabel"}, {"DryFilmMMEditLabel", "DryFilmMMLabel"},
};

constexpr const char *FieldNames[] = {"SqFtEdit",    "SqMetersEdit",  "MilsEdit",   "mmEdit",
                                      "GallonsEdit", "GallonsUKEdit", "LitersEdit", "DryFilmMilsEdit",
                                      "DryFilmMMEdit", "VolumeSolidsEdit"};

} // namespace

TPaintDlg::TPaintDlg(QWidget *owner)
    : CalculatorFrame(owner, PaintFrame)
    , m_sheet(paintSheet())
    , m_binding(this, &m_sheet)
{
    construction::renameLabels(this, LabelNames);
    field("VolumeSolidsEdit")->setValue(100);

    // The check boxes, without captions, beside the fields they compute.
    QWidget *panel = control("PaintPanel");
    auto box = [&](const char *name, int x, int y, const char *hint, bool checked) {
        auto *b = new QCheckBox(panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(hint));
        b->setGeometry(x, y, 20, 24);
        b->setChecked(checked);
        b->installEventFilter(this);
        return b;
    };
    SqFtBut = box("SqFtBut", 266, 8, "Check to compute square feet", false);
    SqMBut = box("SqMBut", 556, 8, "Check to compute square meters", false);
    MilsBut = box("MilsBut", 266, 38, "Check to compute wet film thickness in mils", false);
    MMBut = box("MMBut", 556, 38, "Check to compute wet film thickness in millimeters", false);
    GallonsBut = box("GallonsBut", 266, 68, "Check to compute gallons of paint", true);
    LitersBut = box("LitersBut", 556, 68, "Check to compute liters of paint.", true);
    GallonsUKBut = box("GallonsUKBut", 266, 98, "Check to compute gallons of paint", true);

    for (const char *name : FieldNames)
        m_binding.keyRelease(name, [this, name](int) {
            if (paintKeyUp(m_sheet, QString::fromLatin1(name), checks())) {
                messages().show(this, {MessageKind::Warning, QStringLiteral("Velmar"),
                                       QString::fromLatin1(ZeroSolidsWarning), QMessageBox::Ok});
                // The field typed in keeps its text while the handler runs: put
                // the 100 in once it has ended.
                QTimer::singleShot(0, this, [this] { field("VolumeSolidsEdit")->setValue(100); });
            }
        });
    onClear([this] { field("VolumeSolidsEdit")->setValue(100); });
}

PaintChecks TPaintDlg::checks() const
{
    return {.area = SqFtBut->isChecked(), .thickness = MilsBut->isChecked(), .quantity = GallonsBut->isChecked()};
}

void TPaintDlg::chooseGroup(PaintGroup group)
{
    const QList<QCheckBox *> groups[] = {{SqFtBut, SqMBut}, {MilsBut, MMBut}, {GallonsBut, LitersBut, GallonsUKBut}};
    for (int g = 0; g < 3; ++g) {
        if (g == int(group)) {
            for (QCheckBox *b : groups[g])
                b->setChecked(true);
        } else if (groups[g].first()->isChecked()) {
            for (QCheckBox *b : groups[g])
                b->setChecked(false);
        }
    }
    clearClicked();
}

bool TPaintDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse click on a box chooses its group (the space bar toggles the box only).
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *b = qobject_cast<QCheckBox *>(watched);
        if (b && mouse->button() == Qt::LeftButton && b->rect().contains(mouse->position().toPoint())) {
            b->setDown(false);
            const PaintGroup group = (b == SqFtBut || b == SqMBut)     ? PaintGroup::Area
                                     : (b == MilsBut || b == MMBut) ? PaintGroup::Thickness
                                                                    : PaintGroup::Quantity;
            chooseGroup(group);
            return true;
        }
    }
    return CalculatorFrame::eventFilter(watched, event);
}

} // namespace velmar
