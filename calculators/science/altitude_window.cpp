#include "calculators/science/altitude_window.h"

#include "core/global.h"

#include "platform/numeric_edit.h"

#include <QGroupBox>
#include <QLabel>

namespace velmar {

namespace {

constexpr int RowHeight = 22;
constexpr int RowStep = 25;
constexpr int FieldWidth = 84;

struct FieldDesign {
    const char *name;
    const char *label;
    const char *hint;
};

constexpr FieldDesign PressureFields[PressureCount] = {
    {"PreInHg", "inches of mercury, \"Hg", "Enter pressure in inches of mercury"},
    {"PreMmHg", "millimeters of mercury, mm Hg", "Enter pressure in millimeters of mercury"},
    {"PreMb", "millibars, mb", "Enter pressure in millibars"},
    {"PrePa", "Pascals, Pa", "Enter pressure in Pascals"},
    {"PrePsi", "pounds per square inch, psi", "Enter pressure in psi"},
    {"PreHpa", "hectoPascals, hPa", "Enter pressure in hectoPascals"},
    {"PreAtm", "atmospheres, atm", "Enter pressure in atmospheres"},
};
constexpr FieldDesign AltitudeFields[AltitudeCount] = {
    {"AltFt", "feet, ft", "Enter altitude in feet"},
    {"AltMet", "meters, m", "Enter altitude in meters"},
    {"AltMil", "miles, mi", "Enter altitude in miles"},
    {"AltKil", "kilometers, km", "Enter altitude in kilometers"},
};
constexpr FieldDesign StationPressureFields[3] = {
    {"PreCorrInHg", "inches of mercury, \"Hg", "Enter station pressure in inches of mercury"},
    {"PreCorrHPa", "hectoPascals, hPa", "Enter station pressure in hectoPascals"},
    {"PreCorrMb", "millibars, mb", "Enter station pressure in millibars"},
};
constexpr FieldDesign StationAltitudeFields[3] = {
    {"AltCorrFt", "feet, ft", "Enter station altitude in feet"},
    {"AltCorrM", "meters, m", "Enter station altitude in meters"},
    {"AltCorrMil", "miles, mi", "Enter station altitude in miles"},
};

bool tabOrShift(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift;
}

} // namespace

TAltitudeDlg::TAltitudeDlg(QWidget *owner)
    : CalculatorFrame(owner, FrameSpec{.className = "TAltitudeDlg",
                                       .caption = QStringLiteral("Altitude Calculation"),
                                       .helpButton = QStringLiteral("AltHelpBtn"),
                                       .cancelButton = QStringLiteral("AltCloseBtn"),
                                       .copyButton = QStringLiteral("AltCopyBtn"),
                                       .printButton = QStringLiteral("AltPrintBtn"),
                                       .clearButton = QStringLiteral("AltClearBtn"),
                                       .centreOnShow = true,
                                       .paintBackground = &MainBackground})
{
    addTitlePanel(this, QStringLiteral("Title"), QStringLiteral("Altitude/Atmospheric Pressure"),
                  QRect(8, 6, 573, 36));
    QWidget *panel = addFramePanel(this, QStringLiteral("Panel2"), QRect(8, 48, 573, 342));

    // A column of fields, each followed by its unit label.
    auto addRows = [this](QWidget *box, const FieldDesign *designs, const int *decimals, int count, int top,
                          FieldKind kind, NumericEdit **fields) {
        for (int i = 0; i < count; ++i) {
            const int y = top + i * RowStep;
            const QString name = QString::fromLatin1(designs[i].name);
            fields[i] = addNumericField(box, name, QRect(8, y, FieldWidth, RowHeight), decimals[i],
                                        QString::fromLatin1(designs[i].hint), kind);
            addLabel(box, name + QStringLiteral("Label"), QString::fromUtf8(designs[i].label),
                     QRect(FieldWidth + 14, y, box->width() - FieldWidth - 18, RowHeight));
        }
    };

    QGroupBox *pressGroup =
        addGroupBox(panel, QStringLiteral("PressGroup"), QStringLiteral(" Atmospheric Pressure "), QRect(6, 4, 292, 198));
    addRows(pressGroup, PressureFields, PressureDecimals.data(), PressureCount, 20, FieldKind::Input,
            m_pressure.data());
    QGroupBox *altitudeGroup =
        addGroupBox(panel, QStringLiteral("AltitudeGroup"), QStringLiteral(" Altitude "), QRect(6, 206, 292, 126));
    addRows(altitudeGroup, AltitudeFields, AltitudeDecimals.data(), AltitudeCount, 22, FieldKind::Input,
            m_altitude.data());
    colourAsFramePanel(pressGroup);
    colourAsFramePanel(altitudeGroup);

    QGroupBox *tempGroup = addGroupBox(panel, QStringLiteral("TempGroup"), QStringLiteral(" Calculated Air Temperature "),
                                       QRect(304, 4, 263, 76));
    static constexpr FieldDesign TempFields[2] = {
        {"TempF", "degrees Fahrenheit, \u00B0F", "Read air temperature in degrees F"},
        {"TempC", "degrees Celsius, \u00B0C", "Read air temperature in degrees C"},
    };
    static constexpr int TempDecimals[2] = {TemperatureDecimals, TemperatureDecimals};
    NumericEdit *temps[2];
    addRows(tempGroup, TempFields, TempDecimals, 2, 22, FieldKind::Result, temps);
    TempF = temps[0];
    TempC = temps[1];

    QGroupBox *correction = addGroupBox(panel, QStringLiteral("CorrectionGroup"), QStringLiteral(" Altimeter Setting "),
                                        QRect(304, 84, 263, 248));
    QGroupBox *station = addGroupBox(correction, QStringLiteral("StationCorrGroup"),
                                     QStringLiteral(" Station Pressure "), QRect(6, 18, 251, 92));
    addRows(station, StationPressureFields, StationPressureDecimals.data(), 3, 16, FieldKind::Input,
            m_stationPressure.data());
    QGroupBox *stationAltitude = addGroupBox(correction, QStringLiteral("TempCorrGroup"),
                                             QStringLiteral(" Altitude of Station"), QRect(6, 112, 251, 92));
    addRows(stationAltitude, StationAltitudeFields, StationAltitudeDecimals.data(), 3, 16, FieldKind::Input,
            m_stationAltitude.data());
    AltSet = addNumericField(correction, QStringLiteral("AltSet"), QRect(14, 214, FieldWidth, RowHeight),
                             AltimeterDecimals, QStringLiteral("Read altimeter setting in millibars (hectoPascals)"),
                             FieldKind::Result);
    addLabel(correction, QStringLiteral("AltSetLabel"), QStringLiteral("millibars, mb"),
             QRect(FieldWidth + 20, 214, 140, RowHeight));

    for (int i = 0; i < PressureCount; ++i)
        onKeyUp(m_pressure[i], [this, i](int key) {
            if (!tabOrShift(key))
                pressureKeyUp(PressureUnit(i));
        });
    for (int i = 0; i < AltitudeCount; ++i)
        onKeyUp(m_altitude[i], [this, i](int key) {
            if (!tabOrShift(key))
                altitudeKeyUp(AltitudeUnit(i));
        });
    for (int i = 0; i < 3; ++i) {
        onKeyUp(m_stationPressure[i], [this, i](int key) {
            if (!tabOrShift(key))
                stationPressureKeyUp(StationPressureUnit(i));
        });
        onKeyUp(m_stationAltitude[i], [this, i](int key) {
            if (!tabOrShift(key))
                stationAltitudeKeyUp(StationAltitudeUnit(i));
        });
    }
    finishDesign();
}

void TAltitudeDlg::showAtmosphere(const AtmosphereFields &f, NumericEdit *entered)
{
    for (int i = 0; i < PressureCount; ++i)
        if (f.cleared || m_pressure[i] != entered)
            m_pressure[i]->setValue(f.pressure[i]);
    for (int i = 0; i < AltitudeCount; ++i)
        if (f.cleared || m_altitude[i] != entered)
            m_altitude[i]->setValue(f.altitude[i]);
    TempF->setValue(f.tempF);
    TempC->setValue(f.tempC);
}

void TAltitudeDlg::pressureKeyUp(PressureUnit unit)
{
    NumericEdit *entered = m_pressure[int(unit)];
    showAtmosphere(enterPressure(unit, entered->value()), entered);
}

void TAltitudeDlg::altitudeKeyUp(AltitudeUnit unit)
{
    NumericEdit *entered = m_altitude[int(unit)];
    showAtmosphere(enterAltitude(unit, entered->value()), entered);
}

void TAltitudeDlg::stationPressureKeyUp(StationPressureUnit unit)
{
    const auto values = enterStationPressure(unit, m_stationPressure[int(unit)]->value());
    for (int i = 0; i < 3; ++i)
        if (i != int(unit))
            m_stationPressure[i]->setValue(values[i]);
    CalcAltSetting();
}

void TAltitudeDlg::stationAltitudeKeyUp(StationAltitudeUnit unit)
{
    const auto values = enterStationAltitude(unit, m_stationAltitude[int(unit)]->value());
    for (int i = 0; i < 3; ++i)
        if (i != int(unit))
            m_stationAltitude[i]->setValue(values[i]);
    CalcAltSetting();
}

void TAltitudeDlg::CalcAltSetting()
{
    const long double stationMb = m_stationPressure[int(StationPressureUnit::Mb)]->value();
    const long double stationM = m_stationAltitude[int(StationAltitudeUnit::Meters)]->value();
    AltSet->setValue(altimeterSetting(stationMb, stationM));
}

CalculatorReport TAltitudeDlg::report() const
{
    AltitudeTexts t;
    for (int i = 0; i < PressureCount; ++i)
        t.pressure[i] = m_pressure[i]->text();
    for (int i = 0; i < AltitudeCount; ++i)
        t.altitude[i] = m_altitude[i]->text();
    t.tempF = TempF->text();
    t.tempC = TempC->text();
    for (int i = 0; i < 3; ++i) {
        t.stationPressure[i] = m_stationPressure[i]->text();
        t.stationAltitude[i] = m_stationAltitude[i]->text();
    }
    t.altimeterSetting = AltSet->text();
    return altitudeReport(t);
}

} // namespace velmar
