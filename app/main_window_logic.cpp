#include "app/main_window_logic.h"

#include "core/global.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>

namespace velmar {

SpeedButtonLayout speedButtonLayout(int windowWidth)
{
    const bool large = windowWidth >= 500;
    const int w = large ? 28 : 16;
    const int h = large ? 24 : 16;
    SpeedButtonLayout l;
    l.exit = QRect(0, 0, w, h);
    l.print = QRect(w, 0, w, h);
    l.setup = QRect(2 * w, 0, w, h);
    l.calculator = QRect(3 * w, 0, w, h);
    l.help = QRect(windowWidth - w - 8, 0, w, h);
    l.minimize = QRect(windowWidth - w - w - 8, 0, w, h);
    return l;
}

ClockTexts clockTexts(const QDateTime &now, const QLocale &locale)
{
    // The long time format without its time-zone part.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(zone);
    ClockTexts c;
    c.time = locale.toString(now.time(), timeFormat.trimmed());
    c.weekday = locale.toString(now.date(), QStringLiteral("dddd"));
    c.date = locale.toString(now.date(), QStringLiteral("MMMM d, yyyy "));
    return c;
}

QString chooseWorkDir(const QStringList &candidates)
{
    for (const QString &c : candidates) {
        if (c.isEmpty())
            continue;
        return c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/');
    }
    return QString();
}

QString expandLongPath(const QString &path)
{
    if (path.isEmpty() || path == QLatin1String("/"))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const bool trailing = path.endsWith(QLatin1Char('/'));
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < names.size(); ++i) {
        QString name = names.at(i);
        const QDir folder(result.isEmpty() ? QStringLiteral(".") : result);
        if (!folder.exists(name)) {
            const QStringList entries =
                folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &e : entries) {
                if (e.compare(name, Qt::CaseInsensitive) == 0) {
                    name = e;
                    break;
                }
            }
        }
        result += name;
        if (i + 1 < names.size() || trailing)
            result += QLatin1Char('/');
    }
    return result;
}

std::uint32_t tickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

void DelayWithMessages(std::uint32_t ms, const std::function<std::uint32_t()> &tick,
                       const std::function<void()> &processEvents)
{
    const auto now = [&] { return tick ? tick() : tickCount(); };
    const std::uint32_t start = now();
    while (!delayElapsed(start, now(), ms)) {
        if (processEvents)
            processEvents();
        else
            QCoreApplication::processEvents();
    }
}

QStringList lastConversionLines()
{
    return {LastFromValue + QLatin1Char(' ') + LastFromUnit, QStringLiteral("Converts To"),
            LastToValue + QLatin1Char(' ') + LastToUnit};
}

std::span<const LargeButton> largeButtons()
{
    using A = ButtonAction;
    static constexpr LargeButton buttons[] = {
        // First column
        {"AccelButt", "Acceleration", 17, A::Category, 1, "ACCELERATION - Rate of change of velocity"},
        {"AngleButt", "Angle", 18, A::Category, 2, "ANGLE - Plane angle and slope"},
        {"AreaButt", "Area", 19, A::Category, 3, "AREA - Surface measure"},
        {"CapacityButt", "Capacity", 21, A::Category, 4, "CAPACITY - Volume and capacity"},
        {"ConcButt", "Concentration", 22, A::Category, 5, "CONCENTRATION - Amount of substance per volume"},
        {"VolumeUnitTimeButt", "Constants", 62, A::Constants, 0, "CONSTANTS - Mathematical and physical constants"},
        {"CustomButt", "Custom", 63, A::Custom, 6, "CUSTOM - Conversions you define"},
        {"DensityButt", "Density", 23, A::Category, 7, "DENSITY - Mass per unit volume"},
        {"Elements", "Elements", 60, A::Elements, 0, "ELEMENTS - Data of the chemical elements"},
        {"ElecMagButt", "Electricity/Magnetism", 24, A::Category, 8,
         "ELECTRICITY/MAGNETISM - Current, charge, resistance, inductance"},
        {"EnergyButt", "Energy", 25, A::Category, 9, "ENERGY - Work and quantity of heat"},
        // Second column
        {"EnergyUnitAreaTimeButt", "Energy/Unit Area Time", 26, A::Category, 10,
         "ENERGY/UNIT AREA TIME - Energy flux"},
        {"FlowButt", "Flow", 27, A::Category, 11, "FLOW - Volume per unit time"},
        {"ForceButt", "Force", 28, A::Category, 12, "FORCE - Push or pull"},
        {"ForceUnitLengthButt", "Force per Unit Length", 30, A::Category, 13,
         "FORCE PER UNIT LENGTH - Surface tension and line load"},
        {"WorkButt", "Geometry", 61, A::Geometry, 0, "GEOMETRY - Geometric formulae"},
        {"HeatButt", "Heat", 31, A::Category, 14, "HEAT - Heat per mass, volume and time"},
        {"LengthButt", "Length", 32, A::Category, 15, "LENGTH - Distance"},
        {"LightButt", "Light", 33, A::Category, 16, "LIGHT - Luminous intensity, flux and illuminance"},
        {"MassButt", "Mass", 34, A::Category, 17, "MASS - Weight"},
        {"MassUnitAreaButt", "Mass per Unit Area", 35, A::Category, 18, "MASS PER UNIT AREA - Areal density"},
        {"MassUnitLengthButt", "Mass per Unit Length", 37, A::Category, 19,
         "MASS PER UNIT LENGTH - Linear density"},
        // Third column
        {"MiscButt", "Miscellaneous I", 66, A::Misc1, 0, "MISCELLANEOUS I - More calculators and tables"},
        {"Misc2Butt", "Miscellaneous II", 41, A::Misc2, 0, "MISCELLANEOUS II - More calculators and tables"},
        {"PeriodicTableButt", "Periodic Table", 60, A::PeriodicTable, 0,
         "PERIODIC TABLE - Table of the chemical elements"},
        {"PowerButt", "Power", 42, A::Category, 20, "POWER - Energy per unit time"},
        {"PressureButt", "Pressure", 43, A::Category, 21, "PRESSURE - Force per unit area"},
        {"RadiationUnitsButt", "Radiation", 44, A::Category, 22, "RADIATION - Radioactivity and dose"},
        {"TemperatureButt", "Temperature", 46, A::Category, 23, "TEMPERATURE - Temperature scales"},
        {"TimeButt", "Time", 47, A::Category, 24, "TIME - Duration"},
        {"TorqueButt", "Torque", 48, A::Category, 25, "TORQUE - Moment of force"},
        {"VelocityButt", "Velocity", 50, A::Category, 26, "VELOCITY - Speed"},
        {"ViscosityButt", "Viscosity", 51, A::Category, 27, "VISCOSITY - Resistance to flow"},
    };
    return buttons;
}

} // namespace velmar
