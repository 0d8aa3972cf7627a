/*
 * Builds the plane area window on top of SolverWindow and adds the controls that a plain list of
 * fields cannot express. The sector and triangle pages get a pair of radio buttons, the polygon
 * page a spin box. A click on a radio button swaps the visible fields and then calls ClearEmAll().
 * option() turns the state of these controls into the single number that goes with a page. The
 * constructor sets up the first type of each pair by hand, because the click handlers do not run
 * while it builds the window.
 */
#include "calculators/geometry/plane_area_window.h"

#include "calculators/geometry/plane_area.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace velmar::geometry {

namespace {

// Field indices of the pages with a type choice.
constexpr int SectorArcField = 2;
// Fields 2 and 3 of the sector page exclude each other on screen. The indices must follow the
// field order of the layout.
constexpr int SectorAngleField = 3;
// On the triangle page field 2 alternates with fields 3 and 4, while the base stays visible
// because both types use it.
constexpr int TriangleHeightField = 2;
constexpr int TriangleSideAField = 3;
constexpr int TriangleSideCField = 4;

// Creates a group box with two exclusive radio buttons and hands the buttons back through the
// array. Qt's parent chain from the sheet owns everything created here, so callers must not delete
// it.
QGroupBox *typeGroup(QWidget *sheet, const char *name, const char *title, const QRect &rect,
                     const char *first, const char *second, QRadioButton *(&buttons)[2])
{
    auto *group = new QGroupBox(QString::fromLatin1(title), sheet);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(rect);
    auto *exclusive = new QButtonGroup(group);
    const char *captions[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new QRadioButton(QString::fromLatin1(captions[i]), group);
        // Gives names such as SectorGroup0 and SectorGroup1.
        buttons[i]->setObjectName(QString::fromLatin1(name) + QString::number(i));
        // The rows start at 20 and 42, so the second ends at 62, inside the height of 68 that both
        // callers use.
        buttons[i]->setGeometry(8, 20 + i * 22, rect.width() - 16, 20);
        exclusive->addButton(buttons[i], i);
    }
    // Emits no clicked signal, so the caller has to show the fields of the first type itself.
    buttons[0]->setChecked(true);
    return group;
}

// Switches a field together with its label and takes a hidden field out of keyboard focus. The
// text in the field is left as it is.
void showField(QLineEdit *field, QLabel *label, bool visible)
{
    field->setVisible(visible);
    label->setVisible(visible);
    field->setFocusPolicy(visible ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace

TAreaForm::TAreaForm(QWidget *owner)
    : SolverWindow(owner, areaWindowLayout())
{
    const int groupWidth = fieldRect(0).right() - labelRect(0).left();

    // Sector: arc length or angle.
    PageControls &sector = pageControls(SectorPage);
    SectorGroup = typeGroup(sector.sheet, "SectorGroup", "Sector Type", QRect(labelRect(3).left(), 112, groupWidth, 68),
                            "Sector with radius and arc length", "Sector with radius and angle", m_sectorTypes);
    // Matches the first radio button, which typeGroup() has just checked.
    showField(sector.fields[SectorAngleField], sector.labels[SectorAngleField], false);
    // clicked answers the user and not setChecked(). It also fires for the button already checked,
    // so a repeated click runs the handler again.
    for (QRadioButton *b : m_sectorTypes)
        connect(b, &QRadioButton::clicked, this, [this] { SectorGroupClick(); });

    // Triangle: base and height, or a right triangle's sides.
    PageControls &triangle = pageControls(TrianglePage);
    TriangleTypeGroup = typeGroup(triangle.sheet, "TriangleTypeGroup", "Triangle Type",
                                  QRect(labelRect(4).left(), 136, groupWidth, 68), "Triangle with base and height",
                                  "Triangle with all sides", m_triangleTypes);
    showField(triangle.fields[TriangleSideAField], triangle.labels[TriangleSideAField], false);
    showField(triangle.fields[TriangleSideCField], triangle.labels[TriangleSideCField], false);
    // Start text for the first type; TriangleTypeGroupClick() replaces it later.
    triangle.explanation->setText(explanationText(triangleExplanation(TriangleBaseHeight)));
    for (QRadioButton *b : m_triangleTypes)
        connect(b, &QRadioButton::clicked, this, [this] { TriangleTypeGroupClick(); });

    // Regular polygon: the number of sides on a grey panel.
    PageControls &polygon = pageControls(PolygonPage);
    auto *panel = new QFrame(polygon.sheet);
    panel->setObjectName(QStringLiteral("PolygonPanel"));
    panel->setGeometry(labelRect(4).left(), 136, groupWidth, 36);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    // The selector uses the object name set above, which keeps the silver background from
    // spreading to the label and the spin box.
    panel->setStyleSheet(QStringLiteral("QFrame#PolygonPanel { background: silver; }"));
    auto *sidesLabel = new QLabel(QStringLiteral("Number of sides:"), panel);
    sidesLabel->setObjectName(QStringLiteral("PolygonSpinLabel"));
    sidesLabel->setGeometry(8, 6, 130, 24);
    PolygonSpinEdit = new QSpinBox(panel);
    PolygonSpinEdit->setObjectName(QStringLiteral("PolygonSpinEdit"));
    // The range comes before the value because QSpinBox clamps to the current range. It also
    // guarantees that sides() stays within these limits.
    PolygonSpinEdit->setRange(PolygonMinSides, PolygonMaxSides);
    PolygonSpinEdit->setValue(PolygonMinSides);
    PolygonSpinEdit->setGeometry(groupWidth - 70, 6, 60, 24);
    PolygonSpinEdit->setStyleSheet(QStringLiteral("QSpinBox { color: white; background: black; }"));
    sidesLabel->setBuddy(PolygonSpinEdit);

    finishLayout();
}

// Button 1 is the second caption passed to typeGroup(), so captions and constants must keep the
// same order.
int TAreaForm::sectorType() const
{
    return m_sectorTypes[1]->isChecked() ? SectorWithAngle : SectorWithArc;
}

int TAreaForm::triangleType() const
{
    return m_triangleTypes[1]->isChecked() ? TriangleAllSides : TriangleBaseHeight;
}

int TAreaForm::sides() const
{
    return PolygonSpinEdit->value();
}

// The number has meaning only together with its page, since types and a count of sides share one
// int. Pages without a choice give 0.
int TAreaForm::option(int page) const
{
    if (page == SectorPage)
        return sectorType();
    if (page == TrianglePage)
        return triangleType();
    if (page == PolygonPage)
        return sides();
    return 0;
}

// Reads the type after Qt has updated the buttons, then shows exactly one of arc and angle.
void TAreaForm::SectorGroupClick()
{
    PageControls &sector = pageControls(SectorPage);
    const bool angle = sectorType() == SectorWithAngle;
    showField(sector.fields[SectorArcField], sector.labels[SectorArcField], !angle);
    showField(sector.fields[SectorAngleField], sector.labels[SectorAngleField], angle);
    ClearEmAll();
}

void TAreaForm::TriangleTypeGroupClick()
{
    PageControls &triangle = pageControls(TrianglePage);
    const int type = triangleType();
    const bool sides = type == TriangleAllSides;
    // The height is shown only for base and height, sides a and c only for the right triangle.
    showField(triangle.fields[TriangleHeightField], triangle.labels[TriangleHeightField], !sides);
    showField(triangle.fields[TriangleSideAField], triangle.labels[TriangleSideAField], sides);
    showField(triangle.fields[TriangleSideCField], triangle.labels[TriangleSideCField], sides);
    // Picture and explanation change with the fields, so that the page describes the type being
    // solved.
    triangle.picture->setFigure(sides ? QStringLiteral("rightTriangle") : QStringLiteral("triangle"));
    triangle.explanation->setText(explanationText(triangleExplanation(type)));
    ClearEmAll();
}

} // namespace velmar::geometry
