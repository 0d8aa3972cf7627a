#include "calculators/earth/ocean_view_window.h"

#include "calculators/earth/earth_fields.h"
#include "calculators/earth/ocean_view.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <limits>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("Panel2", "Ocean Viewing Distance", {8, 6, 624, 30}),
    group("ViewGroup", " Viewing Height ", {256, 42, 186, 166}),
    group("ViewedGroup", " Height of Viewed Object ", {448, 42, 184, 166}),
    group("MDGroup", " Maximum Distance ", {8, 214, 624, 146}),
};

constexpr Field ViewRows[] = {
    {.name = "ViewIn", .label = "Inches, In.:", .decimals = 1, .hint = "Enter viewing height in inches"},
    {.name = "ViewFt", .label = "Feet, ft.:", .decimals = 3, .hint = "Enter viewing height in feet"},
    {.name = "ViewCm", .label = "Centimeters, cm:", .decimals = 1, .hint = "Enter viewing height in centimeters"},
    {.name = "ViewM", .label = "Meters, m:", .decimals = 3, .hint = "Enter viewing height in meters"},
};
constexpr Field ViewedRows[] = {
    {.name = "ViewedIn", .label = "Inches, In.:", .decimals = 1, .hint = "Enter height of viewed object in inches "},
    {.name = "ViewedFt", .label = "Feet, ft.:", .decimals = 3, .hint = "Enter height of viewed object in  feet"},
    {.name = "ViewedCm", .label = "Centimeters, cm:", .decimals = 1,
     .hint = "Enter height of viewed object in  centimeters"},
    {.name = "ViewedM", .label = "Meters, m:", .decimals = 3, .hint = "Enter height of viewed object in  meters"},
};
constexpr Field DistanceLeft[] = {
    {.name = "MDFt", .label = "Feet, ft.:", .decimals = 1,
     .hint = "Enter maximum distance in feet for line of sight viewing"},
    {.name = "MDSM", .label = "Statute Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in statute miles for line of sight viewing"},
    {.name = "MDIM", .label = "International Nautical Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in international miles for line of sight viewing"},
};
constexpr Field DistanceRight[] = {
    {.name = "MDNM", .label = "U.S. Nautical Miles, mi.:", .decimals = 4,
     .hint = "Enter maximum distance in nautical miles for line of sight viewing"},
    {.name = "MDM", .label = "Meters, m:", .decimals = 3,
     .hint = "Enter maximum distance in meters for line of sight viewing"},
    {.name = "MDKm", .label = "Kilometers, km:", .decimals = 4,
     .hint = "Enter maximum distance in kilometers for line of sight viewing"},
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

const FrameOptions OceanFrame{
    .className = "TOceanDlg",
    .caption = QStringLiteral("Viewing Distance to Horizon"),
    .helpButton = QStringLiteral("OceanHelpBtn"),
    .cancelButton = QStringLiteral("OceanCloseBtn"),
    .copyButton = QStringLiteral("OceanCopyBtn"),
    .printButton = QStringLiteral("OceanPrintBtn"),
    .clearButton = QStringLiteral("OceanClearBtn"),
    .clearHint = QStringLiteral("Clear all values to default"),
    .design = {.boxes = Boxes, .columns = Columns},
    .report = oceanReport,
    .firstFocus = "ViewIn",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
};

constexpr const char *ViewFields[4] = {"ViewIn", "ViewFt", "ViewCm", "ViewM"};
constexpr const char *ViewedFields[4] = {"ViewedIn", "ViewedFt", "ViewedCm", "ViewedM"};
constexpr const char *DistanceFields[6] = {"MDFt", "MDSM", "MDIM", "MDNM", "MDM", "MDKm"};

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

QCheckBox *addCheck(QWidget *group, const char *name, const char *hint)
{
    auto *box = new QCheckBox(QStringLiteral("Calculate"), group);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromLatin1(hint));
    box->setGeometry(8, 20, 170, 22);
    return box;
}

} // namespace

TOceanDlg::TOceanDlg(QWidget *owner)
    : CalculatorFrame(owner, OceanFrame)
{
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 42, 240, 166);
    image->setPixmap(seaPicture());
    image->setScaledContents(true);
    ViewCk = addCheck(control("ViewGroup"), "ViewCk", "Check box to calculate values in the viewing height group");
    ViewedCk = addCheck(control("ViewedGroup"), "ViewedCk",
                        "Check box to calculate values in the height of viewed object group");
    MDCk = addCheck(control("MDGroup"), "MDCk", "Check box to calculate values in the maximum distance group");
    // One box is checked at a time; checking one clears the others.
    auto *boxes = new QButtonGroup(this);
    boxes->setExclusive(true);
    for (QCheckBox *box : {ViewCk, ViewedCk, MDCk})
        boxes->addButton(box);
    MDCk->setChecked(true);

    for (int i = 0; i < 4; ++i) {
        onKeyUp(ViewFields[i], [this, i] { heightTyped(ViewFields, i); });
        onKeyUp(ViewedFields[i], [this, i] { heightTyped(ViewedFields, i); });
    }
    for (int i = 0; i < 6; ++i)
        onKeyUp(DistanceFields[i], [this, i] { distanceTyped(i); });
    onClear([this] { field("ViewIn")->setFocus(); });
}

void TOceanDlg::showHeights(const char *const names[4], long double inches)
{
    const Heights h = heightsFrom(HeightUnit::Inches, shownFieldValue(inches, 1));
    field(names[0])->setValue(h.inches);
    field(names[1])->setValue(h.feet);
    field(names[2])->setValue(h.centimetres);
    field(names[3])->setValue(h.metres);
}

void TOceanDlg::heightTyped(const char *const names[4], int unit)
{
    const Heights h = heightsFrom(HeightUnit(unit), field(names[unit])->value());
    field(names[0])->setValue(h.inches);
    field(names[1])->setValue(h.feet);
    field(names[2])->setValue(h.centimetres);
    field(names[3])->setValue(h.metres);
    CalcDistance();
}

void TOceanDlg::showDistance(long double statuteMiles)
{
    const Distances d = distancesFrom(DistanceUnit::StatuteMiles, shownFieldValue(statuteMiles, 4));
    const long double values[6] = {d.feet, d.statuteMiles, d.nauticalIM, d.nauticalNM, d.metres, d.kilometres};
    for (int i = 0; i < 6; ++i)
        field(DistanceFields[i])->setValue(values[i]);
}

void TOceanDlg::distanceTyped(int unit)
{
    static constexpr DistanceUnit Units[6] = {DistanceUnit::Feet, DistanceUnit::StatuteMiles,
                                              DistanceUnit::InternationalNautical, DistanceUnit::USNautical,
                                              DistanceUnit::Metres, DistanceUnit::Kilometres};
    const Distances d = distancesFrom(Units[unit], field(DistanceFields[unit])->value());
    const long double values[6] = {d.feet, d.statuteMiles, d.nauticalIM, d.nauticalNM, d.metres, d.kilometres};
    for (int i = 0; i < 6; ++i)
        field(DistanceFields[i])->setValue(values[i]);
    CalcDistance();
}

void TOceanDlg::CalcDistance()
{
    const bool distance = MDCk->isChecked(), viewer = ViewCk->isChecked(), viewed = ViewedCk->isChecked();
    const long double nothing = std::numeric_limits<long double>::quiet_NaN();
    // Empties a computed group: no figure of earlier input stays beside a refusal.
    auto empty = [this, nothing](const char *const *names, int count) {
        for (int i = 0; i < count; ++i)
            field(names[i])->setValue(nothing);
    };
    // The horizon of each height the computed group is not (a computed height may
    // stand empty after a refusal).
    std::optional<long double> a = 0, b = 0;
    if (!viewer)
        a = horizonMiles(field("ViewIn")->value());
    if (!viewed)
        b = horizonMiles(field("ViewedIn")->value());
    if (!a || !b) {
        if (distance)
            empty(DistanceFields, 6);
        if (viewer)
            empty(ViewFields, 4);
        if (viewed)
            empty(ViewedFields, 4);
        messages().error(this, NegativeHeightMessage);
        return;
    }
    if (distance)
        showDistance(*a + *b);
    if (viewer || viewed) {
        const char *const *solved = viewer ? ViewFields : ViewedFields;
        long double total = 0;
        if (!field("MDSM")->tryValue(total)) {
            empty(solved, 4);   // no distance to solve from
            return;
        }
        const std::optional<long double> h = heightForDistance(total, viewer ? *b : *a);
        if (!h) {
            empty(solved, 4);
            messages().error(this, DistanceTooShortMessage);
            return;
        }
        showHeights(solved, *h);
    }
}

Report TOceanDlg::report() const
{
    FieldTexts t = shownTexts();
    // The report writes numbers in their shortest form, with "." whatever the
    // decimal separator on screen.
    auto number = [&](const char *name) {
        long double v = 0;
        if (field(name)->tryValue(v))
            t.set(QString::fromLatin1(name), earthGeneralText(v));
    };
    for (const char *const *names : {ViewFields, ViewedFields})
        for (int i = 0; i < 4; ++i)
            number(names[i]);
    for (const char *name : DistanceFields)
        number(name);
    return oceanReport(t);
}

} // namespace velmar
