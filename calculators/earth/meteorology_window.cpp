#include "calculators/earth/meteorology_window.h"

#include "calculators/earth/earth_window_support.h"
#include "calculators/earth/meteorology.h"

#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    panel("HumidTabPanel", {8, 6, 509, 298}),
    pages("MetroPageControl", {4, 4, 501, 290}, "HumidTabPanel"),
    page("CloudBase", "CloudBase", "MetroPageControl"),
    page("DewPoint", "Dew Point", "MetroPageControl"),
    page("HeatIndex", "Heat Index", "MetroPageControl"),
    page("Humidity", "Humidity", "MetroPageControl"),
    page("WindChill", "Wind Chill", "MetroPageControl"),
    title("Panel2", "Cloud Base Height", {6, 4, 483, 26}, "CloudBase"),
    group("CBDPGroup", " Dew Point Temperature ", {6, 74, 238, 84}, "CloudBase"),
    group("CBSTGroup", " Surface Air Temperature ", {250, 74, 239, 84}, "CloudBase"),
    group("CBCBHGroup", " Cloud Base Height ", {6, 162, 483, 84}, "CloudBase"),
    title("DewPanel", "Dew Point", {6, 4, 483, 26}, "DewPoint"),
    title("HeatIndexPanel", "Heat Index", {6, 4, 483, 26}, "HeatIndex"),
    title("HumidityTitlePanel", "Relative Humidity", {6, 4, 483, 26}, "Humidity"),
    title("WindChillTitlePanel", "Wind Chill", {6, 4, 483, 26}, "WindChill"),
    panel("Panel1", {6, 196, 483, 52}, "WindChill"),
};

// Cloud Base.
constexpr Field DewRowsCB[] = {
    {.name = "CBDPCEnter", .label = "Dew Point, \u00b0C:", .decimals = 1, .maxValue = 100,
     .hint = "Enter dew point temperature in Celsius"},
    {.name = "CBDPFEnter", .label = "Dew Point, \u00b0F:", .decimals = 1, .maxValue = 100,
     .hint = "Enter dew point temperature in Fahrenheit"},
};
constexpr Field AirRowsCB[] = {
    {.name = "CBATCEnter", .label = "Air temperature, \u00b0C:", .decimals = 1,
     .hint = "Enter surface air temperature in degrees Celsius"},
    {.name = "CBATFEnter", .label = "Air temperature, \u00b0F:", .decimals = 1, .maxValue = 100,
     .hint = "Enter surface air temperature in Fahrenheit"},
};
constexpr Field HeightLeftCB[] = {
    {.name = "CBMEnter", .label = "Meters, m:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read cloud base height in meters"},
    {.name = "CBKmEnter", .label = "Kilometers, km:", .decimals = 2, .kind = Kind::Result,
     .hint = "Read cloud base height in kilometers"},
};
constexpr Field HeightRightCB[] = {
    {.name = "CBFtEnter", .label = "Feet, ft.:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read cloud base height in feet"},
    {.name = "CBMiEnter", .label = "Miles, mi.:", .decimals = 2, .kind = Kind::Result,
     .hint = "Read cloud base height in miles"},
};

// Dew Point.
constexpr Field DewInputs[] = {
    {.name = "DewHumidityEnter", .label = "Relative Humidity, %:", .decimals = 1, .maxValue = 100,
     .hint = "Enter % relative humidity"},
    {.name = "AirTempCEnter", .label = "Air temperature, \u00b0C:", .decimals = 1, .maxValue = 100,
     .hint = "Enter air temperature in Celsius"},
    {.name = "AirTempFEnter", .label = "Air temperature, \u00b0F:", .decimals = 1, .maxValue = 212,
     .hint = "Enter air temperature in Fahrenheit"},
};
constexpr Field DewResults[] = {
    {.name = "DewPointCEnter", .label = "Dew Point, \u00b0C:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read dew point in degrees Celsius"},
    {.name = "DewPointFEnter", .label = "Dew Point, \u00b0F:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read dew point in degrees Fahrenheit"},
};

// Heat Index.
constexpr Field HeatInputs[] = {
    {.name = "HeatIndexHumidityEnter", .label = "Relative Humidity, %:", .decimals = 1, .maxLength = 5,
     .maxValue = 100, .hint = "Enter % relative humidity"},
    {.name = "HeatIndexTempCEnter", .label = "Air temperature, \u00b0C:", .decimals = 1, .maxValue = 50,
     .hint = "Enter air temperature in Celsius"},
    {.name = "HeatIndexTempFEnter", .label = "Air temperature, \u00b0F:", .decimals = 1, .maxValue = 140,
     .hint = "Enter air temperature in Fahrenheit"},
};
constexpr Field HeatResults[] = {
    {.name = "HeatIndexCEnter", .label = "Heat Index, \u00b0C:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read heat index in degrees Celsius"},
    {.name = "HeatIndexFEnter", .label = "Heat Index, \u00b0F:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read heat index in degrees Fahrenheit"},
    {.name = "SSIndexCEnter", .label = "Summer Simmer Index, \u00b0C:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read summer simmer index in degrees Celsius"},
    {.name = "SSIndexFEnter", .label = "Summer Simmer Index, \u00b0F:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read summer simmer index in degrees Fahrenheit"},
};

// Humidity.
constexpr Field HumidityRows[] = {
    {.name = "DryBulbEnter", .label = "Dry Bulb Temperature:", .decimals = 1, .maxLength = 5, .maxValue = 200,
     .hint = "Enter dry bulb temperature"},
    {.name = "WetBulbEnter", .label = "Wet Bulb Temperature:", .decimals = 1, .maxLength = 5, .maxValue = 100,
     .hint = "Enter wet bulb temperature"},
    {.name = "HumidityEnter", .label = "Percent Relative Humidity:", .decimals = 1, .kind = Kind::Result,
     .hint = "Read percent relative humidity"},
};

constexpr Field Fields[] = {
    {.name = "PressureEnter", .parent = "Humidity", .rect = {330, 108, 100, 24}, .decimals = 2, .maxLength = 7,
     .maxValue = 1013.23, .hint = "Enter barometric pressure"},
    {.name = "WindChillEnter", .parent = "WindChill", .label = "Wind Chill :", .labelRect = {6, 136, 120, 24},
     .rect = {130, 136, 90, 24}, .decimals = 1, .kind = Kind::Result, .hint = "Read wind chill temperature"},
};

constexpr Column Columns[] = {
    {.parent = "CBDPGroup", .rows = DewRowsCB, .top = 22, .step = 28, .height = 24, .fieldX = 144, .fieldWidth = 86,
     .labelX = 2, .labelWidth = 140},
    {.parent = "CBSTGroup", .rows = AirRowsCB, .top = 22, .step = 28, .height = 24, .fieldX = 144, .fieldWidth = 86,
     .labelX = 2, .labelWidth = 140},
    {.parent = "CBCBHGroup", .rows = HeightLeftCB, .top = 22, .step = 28, .height = 24, .fieldX = 130,
     .fieldWidth = 96, .labelX = 2, .labelWidth = 126},
    {.parent = "CBCBHGroup", .rows = HeightRightCB, .top = 22, .step = 28, .height = 24, .fieldX = 376,
     .fieldWidth = 96, .labelX = 240, .labelWidth = 134},
    {.parent = "DewPoint", .rows = DewInputs, .top = 100, .step = 30, .height = 24, .fieldX = 156, .fieldWidth = 80,
     .labelX = 4, .labelWidth = 150},
    {.parent = "DewPoint", .rows = DewResults, .top = 100, .step = 30, .height = 24, .fieldX = 400, .fieldWidth = 86,
     .labelX = 244, .labelWidth = 154},
    {.parent = "HeatIndex", .rows = HeatInputs, .top = 84, .step = 30, .height = 24, .fieldX = 146, .fieldWidth = 76,
     .labelX = 2, .labelWidth = 142},
    {.parent = "HeatIndex", .rows = HeatResults, .top = 84, .step = 30, .height = 24, .fieldX = 410, .fieldWidth = 76,
     .labelX = 226, .labelWidth = 182},
    {.parent = "Humidity", .rows = HumidityRows, .top = 138, .step = 30, .height = 24, .fieldX = 330,
     .fieldWidth = 100, .labelX = 6, .labelWidth = 320},
};

constexpr Note Notes[] = {
    {.name = "Label12",
     .text = "Enter dew point and air temperature to calculate approximate base height of cumulus clouds",
     .rect = {6, 34, 483, 36}, .parent = "CloudBase", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "DewPointHelpLabel",
     .text = "Enter the % relative humidity and the air temperature in either degrees Celsius or degrees "
             "Fahrenheit to calculate the dew point in degrees Celsius AND degrees Fahrenheit.",
     .rect = {6, 34, 483, 54}, .parent = "DewPoint", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Label3", .text = "Note: 'Clear' sets to non-zero default values.", .rect = {6, 200, 483, 20},
     .parent = "DewPoint", .align = Align::Centre},
    {.name = "Label1",
     .text = "Enter % relative humidity and either air temperature to calculate the Heat Index and Summer Simmer "
             "Index in degrees Celsius AND degrees Fahrenheit.",
     .rect = {6, 34, 483, 44}, .parent = "HeatIndex", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Label2",
     .text = "Note:  'Clear' resets to default values of 0.0% relative humidity and 80.0 \u00b0F air temperature.",
     .rect = {6, 210, 483, 36}, .parent = "HeatIndex", .align = Align::Centre},
    {.name = "RelativeHumidityHelpLabel",
     .text = "Select temperature units and enter barometric pressure, then enter wet bulb and dry bulb "
             "temperatures to calculate % relative humidity.",
     .rect = {6, 34, 483, 36}, .parent = "Humidity", .colour = Colour::Blue, .align = Align::Centre},
    {.name = "TempUnitsLabel", .text = "Temperature Units:", .rect = {6, 78, 320, 24}, .parent = "Humidity",
     .align = Align::Right},
    {.name = "HumidityBPressLabel", .text = "Barometric Pressure, hectoPascal (hPa)", .rect = {6, 108, 320, 24},
     .parent = "Humidity", .align = Align::Right},
    {.name = "HumidityWarningLabel", .text = "Valid relative humidity is between 0.0% and 100.0%",
     .rect = {60, 230, 370, 20}, .parent = "Humidity", .align = Align::Centre},
    {.name = "WindChillHelp",
     .text = "Enter wind speed (miles per hour or kilometers per hour) and temperature to calculate wind chill "
             "in selected temperature units.",
     .rect = {6, 34, 483, 36}, .parent = "WindChill", .align = Align::Centre},
    {.name = "WindSpeedLabel", .text = "Wind Speed :", .rect = {6, 76, 120, 24}, .parent = "WindChill",
     .align = Align::Right},
    {.name = "WindTempLabel", .text = "Temperature :", .rect = {6, 106, 120, 24}, .parent = "WindChill",
     .align = Align::Right},
    {.name = "WindTempUnitsLabel", .text = "Temperature Units:", .rect = {200, 76, 126, 24}, .parent = "WindChill",
     .align = Align::Right},
    {.name = "WindSpeedUnitsLabel", .text = "Wind Speed Units:", .rect = {200, 106, 126, 24}, .parent = "WindChill",
     .align = Align::Right},
    {.name = "Caution", .text = "Caution", .rect = {4, 4, 475, 20}, .parent = "Panel1", .align = Align::Centre},
    {.name = "Caution2", .text = "Caution2", .rect = {4, 26, 475, 20}, .parent = "Panel1", .align = Align::Centre},
};

const FrameOptions HumidityFrame{
    .className = "THumidityDlg",
    .caption = QStringLiteral("Meteorology"),
    .helpButton = QStringLiteral("HumidHelpBtn"),
    .cancelButton = QStringLiteral("HumidCloseBtn"),
    .homeButton = QStringLiteral("HumidCloseToClassBtn"),
    .copyButton = QStringLiteral("HumidCopyBtn"),
    .printButton = QStringLiteral("HumidPrint"),
    .clearButton = QStringLiteral("HumidClearBtn"),
    .exitItem = QStringLiteral("HumidExitPopUp"),
    .design = {.boxes = Boxes, .fields = Fields, .columns = Columns, .notes = Notes},
    .report = meteorologyReport,
    .firstFocus = "CBDPCEnter",
};

// Cloud Base, Dew Point, Heat Index, Humidity, Wind Chill.
constexpr int MeteorologyPageCount = 5;

const QString UnitsSection = QStringLiteral("HumidUnits");
const QString Celsius = QStringLiteral("Celsius");
const QString KilometresPerHourText = QStringLiteral("Kilometers per hour");

QComboBox *addUnits(QWidget *parent, const char *name, const char *hint, const QStringList &items, QRect rect)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromLatin1(hint));
    box->addItems(items);
    box->setGeometry(rect);
    return box;
}

QSpinBox *addSpin(QWidget *parent, const char *name, const char *hint, int low, int high, int value, QRect rect)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setToolTip(QString::fromLatin1(hint));
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setGeometry(rect);
    return spin;
}

bool isTab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

THumidityDlg::THumidityDlg(QWidget *owner)
    : CalculatorFrame(owner, HumidityFrame)
    , HumidityBPressLabel(control<QLabel>("HumidityBPressLabel"))
    , HumidityWarningLabel(control<QLabel>("HumidityWarningLabel"))
    , Caution(control<QLabel>("Caution"))
    , Caution2(control<QLabel>("Caution2"))
{
    const QStringList temperatureUnits = {Celsius, QStringLiteral("Fahrenheit")};
    TempUnits = addUnits(control("Humidity"), "TempUnits", "Select unit for temperature", temperatureUnits,
                         {330, 78, 130, 24});
    WindSpeedEnter = addSpin(control("WindChill"), "WindSpeedEnter", "Set wind speed", 0, 100, 5, {130, 76, 90, 24});
    WindTempEnter = addSpin(control("WindChill"), "WindTempEnter", "Set temperature", -50, 100, 0, {130, 106, 90, 24});
    WindTempUnits = addUnits(control("WindChill"), "WindTempUnits", "Select unit for temperature", temperatureUnits,
                             {330, 76, 159, 24});
    WindSpeedUnits = addUnits(control("WindChill"), "WindSpeedUnits", "Select wind speed",
                              {KilometresPerHourText, QStringLiteral("Miles per hour")}, {330, 106, 159, 24});
    WindSpeedUnits->setEditable(true);
    WindSpeedUnits->setInsertPolicy(QComboBox::NoInsert);
    QWidget::setTabOrder(WindSpeedEnter, WindTempEnter);

    colourLabel(Caution, Qt::red, QColor());
    colourLabel(Caution2, Qt::red, QColor());
    colourLabel(control<QLabel>("Label2"), QColor(0, 0, 128), QColor());
    colourLabel(control<QLabel>("Label3"), QColor(0, 0, 128), QColor());
    colourLabel(control<QLabel>("WindChillHelp"), QColor(0, 0, 128), QColor());
    colourLabel(HumidityWarningLabel, Qt::red, Qt::yellow);
    HumidityWarningLabel->hide();

    // The three unit choices of the last time, then what becoming active shows:
    // the pressure of the chosen unit, the heat index and the wind chill.
    const QString windTemp = readEarthSetting(UnitsSection, QStringLiteral("TempUnits"), Celsius).left(20);
    const QString windSpeed = readEarthSetting(UnitsSection, QStringLiteral("WindSpeedUnits"), KilometresPerHourText).left(20);
    const QString humidTemp = readEarthSetting(UnitsSection, QStringLiteral("HumidTempUnits"), Celsius).left(20);
    WindTempUnits->setCurrentIndex(windTemp == Celsius ? 0 : 1);
    WindSpeedUnits->setCurrentIndex(windSpeed == KilometresPerHourText ? 0 : 1);
    TempUnits->setCurrentIndex(humidTemp == Celsius ? 0 : 1);
    setDefaults();

    auto tabbed = [this](const char *name, std::function<void()> handler) {
        onKeyRelease(name, [handler = std::move(handler)](int key) {
            if (!isTab(key))
                handler();
        });
    };
    tabbed("CBDPCEnter", [this] {
        field("CBDPFEnter")->setValue(celsiusToFahrenheit(field("CBDPCEnter")->value()));
        CalcCloudBase();
    });
    tabbed("CBDPFEnter", [this] {
        field("CBDPCEnter")->setValue(fahrenheitToCelsius(field("CBDPFEnter")->value()));
        CalcCloudBase();
    });
    tabbed("CBATCEnter", [this] {
        field("CBATFEnter")->setValue(celsiusToFahrenheit(field("CBATCEnter")->value()));
        CalcCloudBase();
    });
    tabbed("CBATFEnter", [this] {
        field("CBATCEnter")->setValue(fahrenheitToCelsius(field("CBATFEnter")->value()));
        CalcCloudBase();
    });
    tabbed("DewHumidityEnter", [this] { dewPointStep(); });
    tabbed("AirTempCEnter", [this] {
        DewTempC = double(field("AirTempCEnter")->value());
        field("AirTempFEnter")->setValue(celsiusToFahrenheit(DewTempC));
        dewPointStep();
    });
    tabbed("AirTempFEnter", [this] {
        DewTempC = double(fahrenheitToCelsius(field("AirTempFEnter")->value()));
        field("AirTempCEnter")->setValue(DewTempC);
        dewPointStep();
    });
    tabbed("HeatIndexHumidityEnter", [this] {
        HeatTempF = double(field("HeatIndexTempFEnter")->value());
        HeatHumidity = double(field("HeatIndexHumidityEnter")->value());
        heatIndexStep();
    });
    tabbed("HeatIndexTempCEnter", [this] {
        field("HeatIndexTempFEnter")->setValue(celsiusToFahrenheit(field("HeatIndexTempCEnter")->value()));
        HeatTempF = double(field("HeatIndexTempFEnter")->value());
        HeatHumidity = double(field("HeatIndexHumidityEnter")->value());
        heatIndexStep();
    });
    tabbed("HeatIndexTempFEnter", [this] {
        field("HeatIndexTempCEnter")->setValue(fahrenheitToCelsius(field("HeatIndexTempFEnter")->value()));
        HeatTempF = double(field("HeatIndexTempFEnter")->value());
        HeatHumidity = double(field("HeatIndexHumidityEnter")->value());
        heatIndexStep();
    });
    tabbed("DryBulbEnter", [this] { relativeHumidityStep(); });
    tabbed("WetBulbEnter", [this] { relativeHumidityStep(); });
    onKeyUp("PressureEnter", [this] { relativeHumidityStep(); });
    field("PressureEnter")->installEventFilter(this);
    connect(TempUnits, &QComboBox::currentIndexChanged, this, [this] {
        guarded([this] {
            pressureUnitSwitch();
            relativeHumidityStep();
        });
    });
    for (QComboBox *box : {WindTempUnits, WindSpeedUnits})
        connect(box, &QComboBox::currentTextChanged, this, [this] { guarded([this] { windChillStep(); }); });
    for (QSpinBox *spin : {WindSpeedEnter, WindTempEnter})
        connect(spin, &QSpinBox::valueChanged, this, [this] { guarded([this] { windChillStep(); }); });
    replaceClear([this] { clearShownPage(); });
}

void THumidityDlg::setDefaults()
{
    // Every page at its starting values (the results computed from them).
    pressureUnitSwitch();
    for (int page = 0; page < MeteorologyPageCount; ++page)
        pageDefaults(page);
}

void THumidityDlg::clearShownPage()
{
    // Clear acts on the page in front; the other pages keep what they show.
    const int page = pageControl("MetroPageControl")->currentIndex();
    if (page == 0)
        field("CBDPCEnter")->setFocus();
    else
        button(FrameButton::Clear)->setFocus();
    pageDefaults(page);
}

void THumidityDlg::pageDefaults(int page)
{
    switch (page) {
    case 0:   // Cloud Base
        field("CBDPCEnter")->setValue(-9.2L);
        field("CBDPFEnter")->setValue(15.5L);
        field("CBATCEnter")->setValue(0);
        field("CBATFEnter")->setValue(32);
        CalcCloudBase();
        break;
    case 1:   // Dew Point
        field("DewHumidityEnter")->setValue(50);
        field("AirTempCEnter")->setValue(0);
        field("AirTempFEnter")->setValue(32);
        DewTempC = 0;
        dewPointStep();
        break;
    case 2:   // Heat Index
        field("HeatIndexHumidityEnter")->setValue(0);
        field("HeatIndexTempCEnter")->setValue(26.7L);
        field("HeatIndexTempFEnter")->setValue(80);
        HeatTempF = 80;
        HeatHumidity = 0;
        heatIndexStep();
        break;
    case 3:   // Humidity
        field("DryBulbEnter")->setValue(0);
        field("WetBulbEnter")->setValue(0);
        field("HumidityEnter")->setValue(100);
        HumidityWarningLabel->hide();   // 100 % is a valid humidity
        field("PressureEnter")->setValue(TempUnits->currentIndex() == 0 ? 1013.23L : 29.921L);
        break;
    default: {   // Wind Chill
        {
            const QSignalBlocker a(WindSpeedEnter), b(WindTempEnter);
            WindSpeedEnter->setValue(5);
            WindTempEnter->setValue(0);
        }
        windChillStep();
        break;
    }
    }
}

void THumidityDlg::CalcCloudBase()
{
    const CloudBase c = calcCloudBase(field("CBATCEnter")->value(), field("CBDPCEnter")->value());
    field("CBMEnter")->setValue(c.metres);
    field("CBKmEnter")->setValue(c.kilometres);
    field("CBFtEnter")->setValue(c.feet);
    field("CBMiEnter")->setValue(c.miles);
}

void THumidityDlg::dewPointStep()
{
    const std::optional<DewPoint> d = calcDewPoint(DewTempC, double(field("DewHumidityEnter")->value()));
    // No dew point (a negative humidity): the results are emptied, not left standing.
    field("DewPointCEnter")->setValue(d ? d->celsius : NAN);
    field("DewPointFEnter")->setValue(d ? d->fahrenheit : NAN);
}

void THumidityDlg::heatIndexStep()
{
    const HeatIndex h = calcHeatIndex(HeatTempF, HeatHumidity);
    field("HeatIndexFEnter")->setValue(h.heatIndexF);
    field("SSIndexFEnter")->setValue(h.simmerF);
    field("HeatIndexCEnter")->setValue(h.heatIndexC);
    field("SSIndexCEnter")->setValue(h.simmerC);
}

void THumidityDlg::relativeHumidityStep()
{
    const PsychrometerUnits units = TempUnits->currentIndex() == 0 ? PsychrometerUnits::CelsiusHectopascal
                                                                   : PsychrometerUnits::FahrenheitInchesOfMercury;
    const std::optional<double> rh =
        calcRelativeHumidity(double(field("DryBulbEnter")->value()), double(field("WetBulbEnter")->value()),
                             double(field("PressureEnter")->value()), units);
    field("HumidityEnter")->setValue(rh ? *rh : NAN);
    HumidityWarningLabel->setVisible(rh && (*rh < 0 || *rh > 100));
}

void THumidityDlg::pressureUnitSwitch()
{
    NumericEdit *pressure = field("PressureEnter");
    long double value = 0;
    const bool had = pressure->tryValue(value);
    if (TempUnits->currentIndex() == 0) {
        pressure->setDecimals(2);
        pressure->setTypingLimit(7);
        pressure->setMaxValue(1013.23L);
        HumidityBPressLabel->setText(QStringLiteral("Barometric Pressure, hectoPascal (hPa)"));
        if (had)
            pressure->setValue(value * InHgToHectopascal);
    } else {
        pressure->setDecimals(3);
        pressure->setTypingLimit(6);
        pressure->setMaxValue(29.921L);
        HumidityBPressLabel->setText(QStringLiteral("Barometric Pressure, inches of mercury (in. Hg)"));
        if (had)
            pressure->setValue(value * HectopascalToInHg);
    }
}

void THumidityDlg::PressureEnterExit()
{
    NumericEdit *pressure = field("PressureEnter");
    long double value = 0;
    if (!pressure->tryValue(value)) {
        pressure->setText(QStringLiteral("760"));
    } else if (value < 0) {
        messages().information(this, PressureBelowZeroMessage, QStringLiteral("Meteorology"));
        pressure->setText(QStringLiteral("760"));
    }
    relativeHumidityStep();
}

bool THumidityDlg::eventFilter(QObject *watched, QEvent *event)
{
    const bool handled = CalculatorFrame::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut && watched == field("PressureEnter"))
        guarded([this] { PressureEnterExit(); });
    return handled;
}

void THumidityDlg::windChillStep()
{
    const WindSpeedUnit speedUnit =
        WindSpeedUnits->currentText() == QLatin1String("Miles per hour") && WindSpeedUnits->currentIndex() == 1
            ? WindSpeedUnit::MilesPerHour
            : WindSpeedUnit::KilometresPerHour;
    const WindTemperatureUnit temperatureUnit =
        WindTempUnits->currentIndex() == 1 ? WindTemperatureUnit::Fahrenheit : WindTemperatureUnit::Celsius;
    Caution->setText(windSpeedCaution(speedUnit));
    Caution2->setText(windTemperatureCaution(temperatureUnit));
    const int speed = WindSpeedEnter->value();
    const int temperature = WindTempEnter->value();
    if (speed == 0) {
        field("WindChillEnter")->setText(QString::number(temperature));
        return;
    }
    const std::optional<double> wc = calcWindChill(speed, temperature, speedUnit, temperatureUnit);
    field("WindChillEnter")->setValue(wc ? *wc : NAN);
}

void THumidityDlg::saveUnits()
{
    writeEarthSetting(UnitsSection, QStringLiteral("TempUnits"), WindTempUnits->currentText().left(20));
    writeEarthSetting(UnitsSection, QStringLiteral("WindSpeedUnits"), WindSpeedUnits->currentText().left(20));
    writeEarthSetting(UnitsSection, QStringLiteral("HumidTempUnits"), TempUnits->currentText().left(20));
}

void THumidityDlg::changeEvent(QEvent *event)
{
    CalculatorFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_savingSettings)
        return;
    m_savingSettings = true;
    saveUnits();
    m_savingSettings = false;
}

Report THumidityDlg::report() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("WindSpeedEnter"), QString::number(WindSpeedEnter->value()));
    t.set(QStringLiteral("WindTempEnter"), QString::number(WindTempEnter->value()));
    return meteorologyReport(t);
}

} // namespace velmar
