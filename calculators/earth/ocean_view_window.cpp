#include "calculators/earth/ocean_view_window.h"


#include "calculators/earth/ocean_view.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Ocean Viewing Distance", {8, 6, 624, 30}),
    group("ViewGroup", " Viewing Height ", {256, 42, 186, 166}),
    group("ViewedGroup", " Height of Viewed Object ", {448, 42, 184, 166}),
    group("MDGroup", " Maximum Distance ", {8, 214, 624, 146}),
};

constexpr Field ViewRows[] = {
    {.name = "ViewIn", .label = "Inches, In.:", .decimals = 1, .hint = "Enter viewing height in inches",
     .min = 0, .max = 1200000, .what = "Viewing height (inches)"},
    {.name = "ViewFt", .label = "Feet, ft.:", .decimals = 3, .hint = "Enter viewing height in feet",
     .min = 0, .max = MostHeightFeet, .what = "Viewing height (feet)"},
    {.name = "ViewCm", .label = "Centimeters, cm:", .decimals = 1, .hint = "Enter viewing height in centimeters",
     .min = 0, .max = 3048000, .what = "Viewing height (centimeters)"},
    {.name = "ViewM", .label = "Meters, m:", .decimals = 3, .hint = "Enter viewing height in meters",
     .min = 0, .max = 30480, .what = "Viewing height (meters)"},
};
constexpr Field ViewedRows[] = {
    {.name = "ViewedIn", .label = "Inches, In.:", .decimals = 1, .hint = "Enter height of viewed object in inches ",
     .min = 0, .max = 1200000, .what = "Height of viewed object (inches)"},
    {.name = "ViewedFt", .label = "Feet, ft.:", .decimals = 3, .hint = "Enter height of viewed object in  feet",
     .min = 0, .max = MostHeightFeet, .what = "Height of viewed object (feet)"},
    {.name = "ViewedCm", .label = "Centimeters, cm:", .decimals = 1,
     .hint = "Enter height of viewed object in  centimeters",
     .min = 0, .max = 3048000, .what = "Height of viewed object (centimeters)"},
    {.name = "ViewedM", .label = "Meters, m:", .decimals = 3, .hint = "Enter height of viewed object in  meters",
     .min = 0, .max = 30480, .what = "Height of viewed object (meters)"},
};
constexpr Field DistanceLeft[] = {
    {.name = "MDFt", .label = "Feet, ft.:", .decimals = 1,
     .hint = "Enter maximum distance in feet for line of sight viewing",
     .min = 0, .max = 5280000, .what = "Maximum distance (feet)"},
    {.name = "MDSM", .label = "Statute Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in statute miles for line of sight viewing",
     .min = 0, .max = MostDistanceMiles, .what = "Maximum distance (statute miles)"},
    {.name = "MDIM", .label = "International Nautical Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in international miles for line of sight viewing",
     .min = 0, .max = 869, .what = "Maximum distance (international nautical miles)"},
};
constexpr Field DistanceRight[] = {
    {.name = "MDNM", .label = "U.S. Nautical Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in nautical miles for line of sight viewing",
     .min = 0, .max = 869, .what = "Maximum distance (U.S. nautical miles)"},
    {.name = "MDM", .label = "Meters, m:", .decimals = 3,
     .hint = "Enter maximum distance in meters for line of sight viewing",
     .min = 0, .max = 1609347, .what = "Maximum distance (meters)"},
    {.name = "MDKm", .label = "Kilometers, km:", .decimals = 4,
     .hint = "Enter maximum distance in kilometers for line of sight viewing",
     .min = 0, .max = 1609, .what = "Maximum distance (kilometers)"},
};

constexpr Column Columns[] = {
    {.parent = "ViewGroup", .rows = ViewRows, .top = 48, .step = 28, .height = 24, .fieldX = 108, .fieldWidth = 72,
     .labelX = 2, .labelWidth = 104},
    {.parent = "ViewedGroup", .rows = ViewedRows, .top = 48, .step = 28, .height = 24, .fieldX = 108,
     .fieldWidth = 70, .labelX = 2, .labelWidth = 104},
    {.parent = "MDGroup", .rows = DistanceLeft, .top = 52, .step = 30, .height = 24, .fieldX = 206, .fieldWidth = 96,
     .labelX = 4, .labelWidth = 200},
    {.parent = "MDGroup", .rows = DistanceRight, .top = 52, .step = 30, .height = 24, .fieldX = 516, .fieldWidth = 100,
     .labelX = 310, .labelWidth = 204},
};

constexpr Control CheckBoxes[] = {
    {.kind = ControlKind::Check, .name = "ViewCk", .parent = "ViewGroup", .rect = {8, 20, 170, 22},
     .caption = "Calculate", .hint = "Check box to calculate values in the viewing height group"},
    {.kind = ControlKind::Check, .name = "ViewedCk", .parent = "ViewedGroup", .rect = {8, 20, 170, 22},
     .caption = "Calculate", .hint = "Check box to calculate values in the height of viewed object group"},
    {.kind = ControlKind::Check, .name = "MDCk", .parent = "MDGroup", .rect = {8, 20, 170, 22}, .start = 1,
     .caption = "Calculate", .hint = "Check box to calculate values in the maximum distance group"},
};

const FrameOptions OceanFrame{
    .className = "TOceanDlg",
    .caption = QStringLiteral("Viewing Distance to Horizon"),
    .helpButton = QStringLiteral("OceanHelpBtn"),
    .cancelButton = QStringLiteral("OceanCloseBtn"),
    .copyButton = QStringLiteral("OceanCopyBtn"),
    .printButton = QStringLiteral("OceanPrintBtn"),
    .clearButton = QStringLiteral("OceanClearBtn"),
    .clearHint = QStringLiteral("Clear all values to default"),
    // The examples' figures come from each field as shown (6 ft shows 3.4660
    // miles and so 18300.5 ft, 1.7 m whole tenths of an inch, 66.9).
    .design = {.boxes = Boxes, .columns = Columns, .controls = CheckBoxes, .readsRounded = true},
    .firstFocus = "ViewIn",
    .altOnlyAccelerators = false,
};

// Two boats on a curved sea joined by a line of sight, sun, clouds and birds.
QPixmap seaPicture()
{
    QPixmap pixmap(240, 166);
    pixmap.fill(QColor(135, 200, 245));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QPointF(200, 30), 16, 16);
    p.setBrush(Qt::white);
    for (const QPointF &c : {QPointF(50, 28), QPointF(66, 24), QPointF(80, 30), QPointF(130, 44), QPointF(144, 40)})
        p.drawEllipse(c, 13, 9);
    QPainterPath sea;
    sea.moveTo(0, 166);
    sea.lineTo(0, 132);
    sea.quadTo(120, 86, 240, 132);
    sea.lineTo(240, 166);
    sea.closeSubpath();
    p.setBrush(QColor(20, 90, 170));
    p.drawPath(sea);
    p.setBrush(QColor(120, 60, 20));
    p.drawPolygon(QPolygonF({QPointF(14, 128), QPointF(44, 122), QPointF(40, 132), QPointF(20, 136)}));
    p.drawPolygon(QPolygonF({QPointF(196, 122), QPointF(228, 128), QPointF(222, 136), QPointF(200, 132)}));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(30, 124), QPointF(30, 92));
    p.drawLine(QPointF(212, 124), QPointF(212, 84));
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawLine(QPointF(30, 92), QPointF(212, 84));
    p.setPen(QPen(Qt::black, 1));
    for (const QPointF &b : {QPointF(100, 60), QPointF(112, 66), QPointF(160, 56)}) {
        p.drawLine(b, b + QPointF(5, -3));
        p.drawLine(b + QPointF(5, -3), b + QPointF(10, 0));
    }
    return pixmap;
}

} // namespace

const design::Design &oceanDesign()
{
    return OceanFrame.design;
}

TOceanDlg::TOceanDlg(QWidget *owner)
    : CalculatorFrame(owner, OceanFrame)
{
    onReport(oceanReport);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 42, 240, 166);
    image->setPixmap(seaPicture());
    image->setScaledContents(true);

    for (const auto *group : {ViewFields, ViewedFields})
        for (int i = 0; i < 4; ++i)
            onKeyUp(group[i], [this](Sheet &s, const QString &name) { keyUp(s, name); }, KeyUpFrom::ShownValue);
    for (const char *name : DistanceFields)
        onKeyUp(name, [this](Sheet &s, const QString &field) { keyUp(s, field); }, KeyUpFrom::ShownValue);
    for (const char *box : OceanBoxes)
        onClick(box, [name = QString::fromLatin1(box)](Sheet &s) { oceanBoxClicked(s, name); });
    // Clear puts the focus on the viewing height.
    onClear([this](Sheet &) { focusControl("ViewIn"); });
}

void TOceanDlg::keyUp(Sheet &s, const QString &name)
{
    const QString message = oceanKeyUp(s, name);
    if (!message.isEmpty())
        messages().error(this, message);
}

} // namespace velmar::earth
