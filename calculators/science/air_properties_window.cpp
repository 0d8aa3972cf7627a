#include "calculators/science/air_properties_window.h"

#include "calculators/science/air_properties.h"
#include "calculators/science/science_window_support.h"

#include "core/window_fonts.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"

#include <QLabel>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("AirPropTitlePanel", "Air Properties", {8, 6, 624, 30}),
    group("AltitudeGroup", " Altitude ", {8, 40, 190, 152}),
    group("LengthGroup", " Reference Length ", {202, 40, 190, 152}),
    group("SpeedGroup", " Speed ", {396, 40, 236, 152}),
    group("AirPropGroup", " Air Properties ", {8, 196, 624, 204}),
};

constexpr Field AltitudeRows[] = {
    {.name = "AM", .label = "Meters (m):", .decimals = 4},
    {.name = "AFt", .label = "Feet (ft.):", .decimals = 4},
    {.name = "AKm", .label = "Kilometers (km):", .decimals = 5},
    {.name = "AMi", .label = "Miles (mi.):", .decimals = 5},
};
constexpr Field LengthRows[] = {
    {.name = "RLm", .label = "Meters (m):", .decimals = 4},
    {.name = "RLFt", .label = "Feet (ft.):", .decimals = 4},
    {.name = "RLKm", .label = "Kilometers (km):", .decimals = 5},
    {.name = "RLMi", .label = "Miles (mi.):", .decimals = 5},
};
constexpr Field SpeedRows[] = {
    {.name = "Smpers", .label = "Meters per second (m/s):", .decimals = 5},
    {.name = "Sftpersec", .label = "Feet per second (ft/s):", .decimals = 5},
    {.name = "SKmperHr", .label = "Kilometers per hour (km/h):", .decimals = 5},
    {.name = "SMiperHr", .label = "Miles per hour (mi./h):", .decimals = 5},
    {.name = "SKnot", .label = "Knots (K):", .decimals = 5},
};
constexpr Field Results1[] = {
    {.name = "Celsius", .label = "Temperature (\u00b0C):", .decimals = 3, .kind = Kind::Result},
    {.name = "Fahrenheit", .label = "Temperature (\u00b0F):", .decimals = 3, .kind = Kind::Result},
    {.name = "Kelvin", .label = "Temperature (\u00b0K):", .decimals = 3, .kind = Kind::Result},
    {.name = "Rankine", .label = "Temperature (\u00b0R):", .decimals = 3, .kind = Kind::Result},
    {.name = "DKgperm", .label = "Density (kg/m\u00b3):", .decimals = 5, .kind = Kind::Result},
    {.name = "DSlperFt", .label = "Density (sl/ft\u00b3):", .decimals = 5, .kind = Kind::Result},
    {.name = "Ppsi", .label = "Pressure (psi):", .decimals = 2, .kind = Kind::Result},
    {.name = "Plbperft", .label = "Pressure (lb/ft\u00b2):", .decimals = 2, .kind = Kind::Result},
};
constexpr Field Results2[] = {
    {.name = "PNperm", .label = "Pressure (N/m\u00b2):", .decimals = 2, .kind = Kind::Result},
    {.name = "SSmpers", .label = "Speed of Sound (m/s):", .decimals = 3, .kind = Kind::Result},
    {.name = "SSftpers", .label = "Speed of Sound (ft/s):", .decimals = 3, .kind = Kind::Result},
    {.name = "VNsperm", .label = "Viscosity (N-s/m\u00b2):", .decimals = 9, .kind = Kind::Result},
    {.name = "Vlbsperft", .label = "Viscosity (lb-s/ft\u00b2):", .decimals = 9, .kind = Kind::Result},
    {.name = "VPas", .label = "Visosity (Pa-s):", .decimals = 9, .kind = Kind::Result},
    {.name = "DPNperm", .label = "Dynamic Pressure (N/m\u00b2):", .decimals = 5, .kind = Kind::Result},
    {.name = "DPlbperft", .label = "Dynamic Pressure (lb/ft\u00b2):", .decimals = 5, .kind = Kind::Result},
};
constexpr Field Results3[] = {
    {.name = "MN", .label = "Mach Number:", .decimals = 4, .kind = Kind::Result},
    {.name = "CCp", .label = "Critical Cp:", .decimals = 0, .kind = Kind::Result},
    {.name = "VCp", .label = "Vacuum Cp:", .decimals = 0, .kind = Kind::Result},
    {.name = "LCf", .label = "Laminar Cf:", .decimals = 5, .kind = Kind::Result},
};
constexpr Field Results4[] = {
    {.name = "RN", .label = "Reynold's Number:", .decimals = 0, .kind = Kind::Result},
    {.name = "TAmpers", .label = "True Airspeed (m/s):", .decimals = 4, .kind = Kind::Result},
    {.name = "TAftpers", .label = "True Airspeed (ft/s):", .decimals = 4, .kind = Kind::Result},
};
constexpr int Top = 20, Step = 23, Row = 21;
constexpr Column Columns[] = {
    {.parent = "AltitudeGroup", .rows = AltitudeRows, .top = 24, .step = 30, .height = 24, .fieldX = 94,
     .fieldWidth = 88, .labelX = 2, .labelWidth = 88},
    {.parent = "LengthGroup", .rows = LengthRows, .top = 24, .step = 30, .height = 24, .fieldX = 94,
     .fieldWidth = 88, .labelX = 2, .labelWidth = 88},
    {.parent = "SpeedGroup", .rows = SpeedRows, .top = 20, .step = 26, .height = 23, .fieldX = 148,
     .fieldWidth = 82, .labelX = 2, .labelWidth = 142},
    {.parent = "AirPropGroup", .rows = Results1, .top = Top, .step = Step, .height = Row, .fieldX = 106,
     .fieldWidth = 76, .labelX = 2, .labelWidth = 102},
    {.parent = "AirPropGroup", .rows = Results2, .top = Top, .step = Step, .height = Row, .fieldX = 338,
     .fieldWidth = 84, .labelX = 186, .labelWidth = 150},
    {.parent = "AirPropGroup", .rows = Results3, .top = Top, .step = Step, .height = Row, .fieldX = 544,
     .fieldWidth = 74, .labelX = 426, .labelWidth = 116},
    {.parent = "AirPropGroup", .rows = Results4, .top = Top + 5 * Step, .step = Step, .height = Row, .fieldX = 544,
     .fieldWidth = 74, .labelX = 426, .labelWidth = 116},
};
constexpr Note Notes[] = {
    {.name = "TCfLabel", .text = "Turbulent Cf:", .rect = {426, Top + 4 * Step, 116, Row}, .parent = "AirPropGroup",
     .align = Align::Right},
};

const FrameOptions AirPropFrame{
    .className = "TAirPropDlg",
    .caption = QStringLiteral("Air Properties"),
    .helpButton = QStringLiteral("HelpBtn"),
    .cancelButton = QStringLiteral("CloseBtn"),
    .copyButton = QStringLiteral("CopyBtn"),
    .printButton = QStringLiteral("PrintBtn"),
    .clearButton = QStringLiteral("ClearBtn"),
    .popupMenu = QStringLiteral("AirPropPop"),
    .design = {.boxes = Boxes, .columns = Columns, .notes = Notes},
    .report = airPropertiesReport,
    .firstFocus = "AM",
    .focusWhen = FocusWhen::EveryActivation,
    .altOnlyAccelerators = false,
    .centreOnShow = true,
};

} // namespace

TAirPropDlg::TAirPropDlg(QWidget *owner)
    : CalculatorFrame(owner, AirPropFrame)
{
    TCf = new QLabel(QStringLiteral("0  "), control("AirPropGroup"));
    TCf->setObjectName(QStringLiteral("TCf"));
    TCf->setGeometry(544, Top + 4 * Step, 74, Row);
    TCf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TCf->setAutoFillBackground(true);
    QPalette p = TCf->palette();
    p.setColor(QPalette::Window, Qt::white);
    TCf->setPalette(p);
    // Many labels in little room: the groups' texts are a size smaller.
    for (const char *group : {"AltitudeGroup", "LengthGroup", "SpeedGroup", "AirPropGroup"})
        for (QLabel *label : control(group)->findChildren<QLabel *>())
            label->setFont(arialFont(11));
    QPalette blue = control("AirPropGroup")->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    control("AirPropGroup")->setPalette(blue);
    m_problem = addProblemLine(this, QStringLiteral("AirPropProblem"), QRect(8, 400, 624, 18));

    for (int f = AirAM; f < AirFirstResult; ++f)
        onKeyRelease(AirFieldNames[f], [this, f](int key) { keyUp(f, key); });
    onClear([this] {
        TCf->setText(QStringLiteral("0  "));
        m_problem->clear();
        field("AM")->setFocus();
    });
}

void TAirPropDlg::keyUp(int typed, int key)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return;
    AirState s;
    for (int f = 0; f < AirFieldCount; ++f)
        s.value[f] = readShown(field(AirFieldNames[f]));
    s.turbulent = TCf->text();
    const AirOutcome o = airKeyUp(s, AirField(typed));
    if (!o.message.isEmpty())
        messages().information(this, o.message, QStringLiteral("Velmar"));
    for (int f = 0; f < AirFieldCount; ++f) {
        NumericEdit *edit = field(AirFieldNames[f]);
        if (f == typed) {
            if (s.value[f] != readShown(edit))
                overwriteTyped(edit, s.value[f]);   // the metres limit replaces a larger altitude
        } else {
            edit->setValue(s.value[f]);
        }
    }
    TCf->setText(s.turbulent);
    m_problem->setText(o.problem);
}

} // namespace velmar
