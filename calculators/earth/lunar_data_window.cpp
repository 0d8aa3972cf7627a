#include "calculators/earth/lunar_data_window.h"

#include "calculators/earth/astronomy/moon_widget.h"
#include "calculators/earth/lunar_data.h"
#include "calculators/earth/world_time.h"
#include "calculators/earth/world_time_texts.h"
#include "core/global.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/numeric_edit.h"
#include "platform/services.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimeEdit>
#include <QTimer>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    group("MoonShineBox", " Moon Phase ", {8, 4, 130, 124}),
    group("EastWestGroup", "", {318, 64, 134, 30}),
    group("NorthSouthGroup", "", {318, 96, 134, 30}),
    group("HistoryGroup", " History ", {8, 134, 310, 110}),
    group("DistanceGroup", " Distance ", {8, 246, 310, 120}),
    group("RiseSetGroup", " Rise/Set ", {326, 134, 306, 96}),
    group("EquinoxGroup", " Equinox ", {326, 232, 306, 44}),
    group("SolsticeGroup", " Solstice ", {326, 278, 306, 44}),
};

constexpr Field Fields[] = {
    {.name = "MoonLong", .label = "Longitude:", .labelRect = {146, 70, 60, 22}, .rect = {208, 70, 40, 22},
     .decimals = 0, .maxLength = 3, .maxValue = 180, .unit = "\u00B0", .unitRect = {250, 70, 10, 22}},
    {.name = "MoonLongMin", .rect = {262, 70, 40, 22}, .decimals = 0, .maxLength = 3, .maxValue = 360,
     .unit = "'", .unitRect = {304, 70, 10, 22}},
    {.name = "MoonLat", .label = "Latitude:", .labelRect = {146, 100, 60, 22}, .rect = {208, 100, 40, 22},
     .decimals = 0, .maxLength = 3, .maxValue = 90, .unit = "\u00B0", .unitRect = {250, 100, 10, 22}},
    {.name = "MoonLatMin", .rect = {262, 100, 40, 22}, .decimals = 0, .maxLength = 3, .maxValue = 360,
     .unit = "'", .unitRect = {304, 100, 10, 22}},
};

constexpr Note Notes[] = {
    {.name = "MoonDateLabel", .text = "Date:", .rect = {146, 10, 34, 24}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "DisplayDropDownLabel", .text = "Time display:", .rect = {476, 10, 70, 24}, .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "EarthLocListLabel", .text = "Location:", .rect = {146, 40, 60, 24}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "PhaseLabel", .text = "0% = New, 100% = Full", .rect = {4, 90, 122, 28}, .parent = "MoonShineBox", .colour = Colour::ConversionText, .align = Align::Centre},
    {.name = "JulDateLabel", .text = "Julian:", .rect = {460, 42, 56, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "JulDate", .text = "", .rect = {518, 42, 114, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "UnivDateLabel", .text = "Universal:", .rect = {460, 62, 60, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "UnivDate", .text = "", .rect = {470, 80, 162, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonAgeLabel", .text = "Age:", .rect = {460, 102, 36, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonAge", .text = "", .rect = {498, 102, 134, 18}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLNMLabel", .text = "Last New Moon:", .rect = {6, 16, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLNM", .text = "", .rect = {108, 16, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHIstFQLabel", .text = "First Quarter:", .rect = {6, 29, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHIstFQ", .text = "", .rect = {108, 29, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistFMLabel", .text = "Full Moon:", .rect = {6, 42, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistFM", .text = "", .rect = {108, 42, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLQLabel", .text = "Last Quarter:", .rect = {6, 55, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLQ", .text = "", .rect = {108, 55, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistNNMLabel", .text = "Next New Moon:", .rect = {6, 68, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistNNM", .text = "", .rect = {108, 68, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunLastLabel", .text = "Lunation (Last):", .rect = {6, 81, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunLast", .text = "", .rect = {108, 81, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunNextLabel", .text = "Lunation (Next):", .rect = {6, 94, 100, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonHistLunNext", .text = "", .rect = {108, 94, 196, 13}, .parent = "HistoryGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistKmLabel", .text = "Moon, km.:", .rect = {6, 16, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistKm", .text = "", .rect = {108, 16, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistMiLabel", .text = "Moon, mi.:", .rect = {6, 29, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistMi", .text = "", .rect = {108, 29, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistERLabel", .text = "Moon, earth radii:", .rect = {6, 42, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistER", .text = "", .rect = {108, 42, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistSubLabel", .text = "Moon Subtends:", .rect = {6, 55, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonDistSub", .text = "", .rect = {108, 55, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistKmLabel", .text = "Sun, km.:", .rect = {6, 68, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistKm", .text = "", .rect = {108, 68, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistMiLabel", .text = "Sun, mi.:", .rect = {6, 81, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistMi", .text = "", .rect = {108, 81, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistAULabel", .text = "Sun, AU:", .rect = {6, 94, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistAU", .text = "", .rect = {108, 94, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistSubLabel", .text = "Sun Subtends:", .rect = {6, 107, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunDistSub", .text = "", .rect = {108, 107, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonRiseLabel", .text = "Moon Rise:", .rect = {6, 16, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonRise", .text = "", .rect = {98, 16, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonTransitLabel", .text = "Moon Transit:", .rect = {6, 29, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonTransit", .text = "", .rect = {98, 29, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonSetLabel", .text = "Moon Set:", .rect = {6, 42, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonSet", .text = "", .rect = {98, 42, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunRiseLabel", .text = "Sun Rise:", .rect = {6, 55, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunRise", .text = "", .rect = {98, 55, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunTransitLabel", .text = "Sun Transit:", .rect = {6, 68, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunTransit", .text = "", .rect = {98, 68, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunSetLabel", .text = "Sun Set:", .rect = {6, 81, 90, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunSet", .text = "", .rect = {98, 81, 202, 13}, .parent = "RiseSetGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SpringEquinoxLabel", .text = "Spring:", .rect = {6, 16, 90, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SpringEquinox", .text = "", .rect = {98, 16, 202, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "AutumnEquinoxLabel", .text = "Autumn:", .rect = {6, 29, 90, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "AutumnEquinox", .text = "", .rect = {98, 29, 202, 13}, .parent = "EquinoxGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SummerSolsticeLabel", .text = "Summer:", .rect = {6, 16, 90, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SummerSolstice", .text = "", .rect = {98, 16, 202, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "WinterSolsticeLabel", .text = "Winter:", .rect = {6, 29, 90, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "WinterSolstice", .text = "", .rect = {98, 29, 202, 13}, .parent = "SolsticeGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonEclipseLabel", .text = "Next Moon Eclipse:", .rect = {326, 326, 110, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonEclipseType", .text = "", .rect = {438, 326, 194, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "MoonEclipse", .text = "", .rect = {344, 340, 288, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunEclipseLabel", .text = "Next Sun Eclipse:", .rect = {326, 356, 110, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunEclipseType", .text = "", .rect = {438, 356, 194, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "SunEclipse", .text = "", .rect = {344, 370, 288, 14}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "PerigeeLabel", .text = "Next Perigee:", .rect = {14, 367, 94, 13}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "Perigee", .text = "", .rect = {116, 367, 196, 13}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "ApogeeLabel", .text = "Next Apogee:", .rect = {14, 381, 94, 13}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "Apogee", .text = "", .rect = {116, 381, 196, 13}, .colour = Colour::ConversionText, .align = Align::Left},};

const FrameOptions MoonShineFrame{
    .className = "TMoonShine",
    .caption = QStringLiteral("Lunar Data"),
    .helpButton = QStringLiteral("MoonHelpBtn"),
    .cancelButton = QStringLiteral("MoonCloseBtn"),
    .copyButton = QStringLiteral("MoonCopyBtn"),
    .printButton = QStringLiteral("MoonPrint"),
    .clearButton = QString(),
    .popupMenu = QStringLiteral("MoonPop"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes},
    .report = lunarDataReport,
    .firstFocus = "MoonLong",
    .labels = LabelColour::ConversionText,
    .centreOnShow = true,
};

QRadioButton *radio(QWidget *group, const QString &text, int x)
{
    auto *button = new QRadioButton(text, group);
    button->setGeometry(x, 6, 60, 20);
    return button;
}

} // namespace

TMoonShine::TMoonShine(QWidget *owner)
    : CalculatorFrame(owner, MoonShineFrame)
    , MoonLong(field("MoonLong"))
    , MoonLongMin(field("MoonLongMin"))
    , MoonLat(field("MoonLat"))
    , MoonLatMin(field("MoonLatMin"))
    , m_coords(LocationCoords)
    , m_rules(LocationRest)
{
    // A small face, so the many results fit the window as designed.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    const QLocale locale;
    MoonDate = new QDateEdit(this);
    MoonDate->setObjectName(QStringLiteral("MoonDate"));
    // Wide enough for the longest long date (a Wednesday in September).
    MoonDate->setGeometry(182, 10, 200, 24);
    MoonDate->setDisplayFormat(locale.dateFormat(QLocale::LongFormat));
    MoonDate->setCalendarPopup(true);
    MoonDate->setDateRange(QDate(1583, 1, 1), QDate(9999, 12, 31));
    MoonDate->setToolTip(QStringLiteral("Select or enter a date."));
    MoonTime = new QTimeEdit(this);
    MoonTime->setObjectName(QStringLiteral("MoonTime"));
    MoonTime->setGeometry(386, 10, 88, 24);
    MoonTime->setDisplayFormat(longTimeFormat(locale));
    MoonTime->setToolTip(QStringLiteral("Set the time."));
    DisplayDropDown = new QComboBox(this);
    DisplayDropDown->setObjectName(QStringLiteral("DisplayDropDown"));
    DisplayDropDown->setGeometry(548, 10, 84, 24);
    DisplayDropDown->addItems({QStringLiteral("Julian"), QStringLiteral("Standard"), QStringLiteral("Universal")});
    EarthLocList = new QComboBox(this);
    EarthLocList->setObjectName(QStringLiteral("EarthLocList"));
    EarthLocList->setGeometry(208, 40, 244, 24);
    EarthLocList->setToolTip(QStringLiteral("Select a location"));
    West = radio(control("EastWestGroup"), QStringLiteral("West"), 6);
    East = radio(control("EastWestGroup"), QStringLiteral("East"), 70);
    North = radio(control("NorthSouthGroup"), QStringLiteral("North"), 6);
    South = radio(control("NorthSouthGroup"), QStringLiteral("South"), 70);
    MoonShow = new moon::TMoon(control("MoonShineBox"));
    MoonShow->setObjectName(QStringLiteral("MoonShow"));
    MoonShow->move(33, 20);
    setTabOrder(EarthLocList, MoonLong);

    // The saved choices, the current moment and this computer's zone until the
    // opener has filled the place box.
    const LunarSettings s = readLunarSettings(IniFileName);
    DisplayDropDown->setCurrentIndex(static_cast<int>(moonDisplayTypeFromText(s.displayType)));
    const QDateTime now = services().clock->now();
    MoonDate->setDate(now.date());
    MoonTime->setTime(now.time());
    MoonLat->setValue(s.latitude);
    MoonLong->setValue(s.longitude);
    MoonLatMin->setValue(s.latitudeMinutes);
    MoonLongMin->setValue(s.longitudeMinutes);
    (s.eastWest == QLatin1String("West") ? West : East)->setChecked(true);
    (s.northSouth == QLatin1String("North") ? North : South)->setChecked(true);
    m_listIndex = s.listIndex;
    m_coordinatesSaved = IniFile(IniFileName).valueExists(QStringLiteral("Moon"), QStringLiteral("MoonLat"));

    // Typed coordinates name the place there, or the nearest one.
    onKeyUp({"MoonLong", "MoonLat", "MoonLongMin", "MoonLatMin"}, [this] { coordinatesChanged(); });
    const auto refresh = [this] { guarded([this] { FormClick(); }); };
    connect(MoonDate, &QDateEdit::dateChanged, this, refresh);
    connect(MoonTime, &QTimeEdit::timeChanged, this, refresh);
    connect(DisplayDropDown, &QComboBox::currentIndexChanged, this, refresh);
    for (QRadioButton *side : {West, East, North, South})
        connect(side, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                guarded([this] { coordinatesChanged(); });
        });
    connect(EarthLocList, &QComboBox::activated, this, [this] { guarded([this] { EarthLocListChange(); }); });
    // The opener fills the place box after creating the window: the box then
    // names the place of the saved coordinates (or the nearest), or, the first
    // time, the saved place with its coordinates.
    connect(EarthLocList->model(), &QAbstractItemModel::rowsInserted, this, [this] { selectSavedPlace(); });
    connect(this, &QDialog::finished, this, [] {
        LocationCoords.clear();
        LocationRest.clear();
    });

    MoonTimer = new QTimer(this);
    MoonTimer->setObjectName(QStringLiteral("MoonTimer"));
    MoonTimer->setInterval(1000);
    connect(MoonTimer, &QTimer::timeout, this, [this] { MoonTimerTimer(); });
    MoonTimer->start();

    guarded([this] { FormClick(); });
}

DateTimeNumber TMoonShine::localMoment() const
{
    return datePart(fromQDateTime(QDateTime(MoonDate->date(), QTime(0, 0)))) +
           timePart(fromQDateTime(QDateTime(MoonDate->date(), MoonTime->time())));
}

void TMoonShine::FormClick()
{
    LunarDataInput in;
    const DateTimeNumber local = localMoment();
    in.date = datePart(local);
    in.time = timePart(local);
    in.longitudeDegrees = MoonLong->value();
    in.longitudeMinutes = MoonLongMin->value();
    in.latitudeDegrees = MoonLat->value();
    in.latitudeMinutes = MoonLatMin->value();
    in.east = East->isChecked();
    in.south = South->isChecked();
    in.zone = m_computerZone ? PlaceZone(computerZoneSource()(yearOf(local))) : m_zone;
    in.display = static_cast<MoonDisplayType>(DisplayDropDown->currentIndex());
    in.decimalSeparator = userDecimalSeparator();
    in.locale = QLocale();
    const LunarDataResult r = lunarDataRefresh(in);
    for (const QString &name : r.fields.names()) {
        if (name == QLatin1String("MoonShineBox"))
            control<QGroupBox>("MoonShineBox")->setTitle(r.fields[name]);
        else
            control<QLabel>(name.toLatin1().constData())->setText(r.fields[name]);
    }
    MoonShow->Mirrored = r.mirrored;
    MoonShow->setDate(r.universal);
    if (!r.error.isEmpty())
        showApplicationError(this, r.error);
}

void TMoonShine::EarthLocListChange()
{
    const int index = EarthLocList->currentIndex();
    const std::optional<LunarPlace> place = lunarPlace(m_coords, m_rules, index);
    if (!place)
        return;
    MoonLong->setValue(place->longitudeDegrees);
    MoonLongMin->setValue(place->longitudeMinutes);
    MoonLat->setValue(place->latitudeDegrees);
    MoonLatMin->setValue(place->latitudeMinutes);
    {
        const QSignalBlocker blockSouth(South), blockNorth(North), blockEast(East), blockWest(West);
        (place->south ? South : North)->setChecked(true);
        (place->east ? East : West)->setChecked(true);
    }
    EarthLocList->setPlaceholderText(QString());
    takePlaceZone(index);
    FormClick();
    m_listIndex = index;
}

void TMoonShine::selectSavedPlace()
{
    const int count = EarthLocList->count();
    if (count == 0)
        return;
    m_listIndex = m_listIndex >= 0 && m_listIndex < count ? m_listIndex : 0;
    if (!m_coordinatesSaved) {
        // Nothing saved yet: the saved place with its own coordinates.
        const QSignalBlocker block(EarthLocList);
        EarthLocList->setCurrentIndex(m_listIndex);
        guarded([this] { EarthLocListChange(); });
        return;
    }
    namePlaceOfCoordinates();
    guarded([this] { FormClick(); });
}

void TMoonShine::coordinatesChanged()
{
    namePlaceOfCoordinates();
    FormClick();
}

// The place box names the place at the coordinates shown, or the nearest
// place and its distance; the time zone is that place's.
void TMoonShine::namePlaceOfCoordinates()
{
    if (EarthLocList->count() == 0)
        return;
    long double latitude = MoonLat->value() + MoonLatMin->value() / 60;
    long double longitude = MoonLong->value() + MoonLongMin->value() / 60;
    if (South->isChecked())
        latitude = -latitude;
    if (West->isChecked())
        longitude = -longitude;
    const LunarPlaceMatch match = lunarPlaceAt(m_coords, latitude, longitude, m_listIndex);
    const QSignalBlocker block(EarthLocList);
    if (match.exact) {
        EarthLocList->setCurrentIndex(match.index);
        EarthLocList->setPlaceholderText(QString());
    } else {
        // The nearest place reads as plainly as a chosen one, not greyed.
        QPalette palette = EarthLocList->palette();
        palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
        EarthLocList->setPalette(palette);
        EarthLocList->setCurrentIndex(-1);
        QString text;
        if (match.index >= 0) {
            // The place's whole name where it fits the box, else its city.
            const QString name = EarthLocList->itemText(match.index);
            text = lunarNearestPlaceText(name, match.kilometres);
            QStyleOptionComboBox option;
            option.initFrom(EarthLocList);
            const int room = EarthLocList->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                  EarthLocList)
                                 .width();
            if (EarthLocList->fontMetrics().horizontalAdvance(text) > room)
                text = lunarNearestPlaceText(name.section(QLatin1Char(','), 0, 0), match.kilometres);
        }
        EarthLocList->setPlaceholderText(text);
    }
    if (match.index >= 0) {
        takePlaceZone(match.index);
        m_listIndex = match.index;
    }
}

void TMoonShine::takePlaceZone(int index)
{
    if (const std::optional<LunarPlace> place = lunarPlace(m_coords, m_rules, index)) {
        m_computerZone = place->computerZone;
        m_zone = place->zone;
    }
}

void TMoonShine::MoonTimerTimer()
{
    setWindowTitle(lunarDataCaption(fromQDateTime(services().clock->now()), QLocale()));
}

void TMoonShine::saveSettings()
{
    LunarSettings s;
    s.longitude = static_cast<int>(MoonLong->text().toLongLong());
    s.latitude = static_cast<int>(MoonLat->text().toLongLong());
    s.longitudeMinutes = static_cast<int>(MoonLongMin->text().toLongLong());
    s.latitudeMinutes = static_cast<int>(MoonLatMin->text().toLongLong());
    s.listIndex = m_listIndex;
    s.eastWest = East->isChecked() ? QStringLiteral("East") : QStringLiteral("West");
    s.northSouth = South->isChecked() ? QStringLiteral("South") : QStringLiteral("North");
    s.displayType = DisplayDropDown->currentText();
    writeLunarSettings(IniFileName, s);
}

void TMoonShine::changeEvent(QEvent *event)
{
    CalculatorFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_savingSettings)
        return;
    // Each deactivation keeps the coordinates, place, sides and display type.
    m_savingSettings = true;
    try {
        saveSettings();
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
    m_savingSettings = false;
}

Report TMoonShine::report() const
{
    FieldTexts t = shownTexts();
    const DateTimeNumber local = localMoment();
    const QLocale locale;
    t.set(QStringLiteral("MoonShineBox"), control<QGroupBox>("MoonShineBox")->title());
    t.set(QStringLiteral("MoonDate"), shortDateText(local, locale));
    t.set(QStringLiteral("MoonTime"), longTimeText(local, locale));
    t.set(QStringLiteral("EastWestGroup"), East->isChecked() ? QStringLiteral("East") : QStringLiteral("West"));
    t.set(QStringLiteral("NorthSouthGroup"), South->isChecked() ? QStringLiteral("South") : QStringLiteral("North"));
    if (EarthLocList->currentIndex() < 0)
        t.set(QStringLiteral("EarthLocList"), EarthLocList->placeholderText());
    return lunarDataReport(t);
}

} // namespace velmar::earth
