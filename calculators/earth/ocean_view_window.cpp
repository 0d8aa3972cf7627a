/*
 * Builds the window on CalculatorFrame and connects it to the sheet functions of the ocean view
 * calculation. The constructor registers the report, places a painted picture and attaches
 * handlers to the height fields, the distance fields and the boxes. A key release goes through
 * keyUp to oceanKeyUp, which works on the sheet and returns a message; a box click goes straight
 * to oceanBoxClicked.
 */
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

const FrameOptions OceanFrame{
    .className = "TOceanDlg",
    .caption = QStringLiteral("Viewing Distance to Horizon"),
    .helpButton = QStringLiteral("OceanHelpBtn"),
    .cancelButton = QStringLiteral("OceanCloseBtn"),
    .copyButton = QStringLiteral("OceanCopyBtn"),
    .printButton = QStringLiteral("OceanPrintBtn"),
    .clearButton = QStringLiteral("OceanClearBtn"),
    .clearHint = QStringLiteral("Clear all values to default"),
    .design = oceanDesign(),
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
    // The curve peaks at y = 109, halfway between its ends at 132 and the control point at 86. The
    // line of sight passes x = 120 at about y = 88, so it clears the water.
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

TOceanDlg::TOceanDlg(QWidget *owner)
    : CalculatorFrame(owner, OceanFrame)
{
    onReport(oceanReport);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 42, 240, 166);
    image->setPixmap(seaPicture());
    image->setScaledContents(true);

    // Listing the two arrays turns them into pointers, which lose their length, so the 4 below has
    // to match the number of fields in each height group.
    for (const auto *group : {ViewFields, ViewedFields})
        for (int i = 0; i < 4; ++i)
            onKeyUp(group[i], [this](Sheet &s, const QString &name) { keyUp(s, name); }, KeyUpFrom::ShownValue);
    for (const char *name : DistanceFields)
        onKeyUp(name, [this](Sheet &s, const QString &field) { keyUp(s, field); }, KeyUpFrom::ShownValue);
    // The name is copied into the lambda because the handler runs long after this loop variable is
    // gone.
    for (const char *box : OceanBoxes)
        checkBox(box).onClick([name = QString::fromLatin1(box)](Sheet &s) { oceanBoxClicked(s, name); });
    // Clear puts the focus on the viewing height.
    onClear([this](Sheet &) { focusControl("ViewIn"); });
}

void TOceanDlg::keyUp(Sheet &s, const QString &name)
{
    // The sheet is already updated when the call returns; the text decides only whether the user
    // is told something.
    const QString message = oceanKeyUp(s, name);
    if (!message.isEmpty())
        messages().error(this, message);
}

} // namespace velmar::earth
