#include "calculators/earth/lunar_data_window.h"

#include "calculators/earth/astronomy/moon_widget.h"
#include "calculators/earth/earth_distance.h"
#include "calculators/earth/lunar_data.h"
#include "calculators/earth/world_time.h"
#include "calculators/earth/world_time_texts.h"
#include "core/global.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/services.h"

#include <QComboBox>
#include <QEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    group("MoonShineBox", " Moon Phase ", {8, 4, 130, 124}),
    group("HistoryGroup", " History ", {8, 134, 310, 110}),
    group("DistanceGroup", " Distance ", {8, 246, 310, 152}),
    group("RiseSetGroup", " Rise/Set ", {326, 134, 306, 96}),
    group("EquinoxGroup", " Equinox ", {326, 232, 306, 44}),
    group("SolsticeGroup", " Solstice ", {326, 278, 306, 44}),
};

// Degrees and minutes of arc; a longitude beyond 180 or a latitude beyond 90
// degrees is no place on the globe, whatever the minutes.
constexpr Field Fields[] = {
    {.name = "MoonLong", .label = "Longitude:", .labelRect = {146, 72, 60, 22}, .rect = {208, 72, 40, 22},
     .decimals = 0, .maxLength = 3, .unit = "\u00B0", .unitRect = {250, 72, 10, 22}, .min = 0,
     .max = MostLongitude, .what = "Longitude degrees"},
    {.name = "MoonLongMin", .rect = {262, 72, 40, 22}, .decimals = 0, .maxLength = 3, .unit = "'",
     .unitRect = {304, 72, 10, 22}, .min = 0, .max = MostMinutes, .what = "Longitude minutes"},
    {.name = "MoonLat", .label = "Latitude:", .labelRect = {146, 110, 60, 22}, .rect = {208, 110, 40, 22},
     .decimals = 0, .maxLength = 3, .unit = "\u00B0", .unitRect = {250, 110, 10, 22}, .min = 0,
     .max = MostLatitude, .what = "Latitude degrees"},
    {.name = "MoonLatMin", .rect = {262, 110, 40, 22}, .decimals = 0, .maxLength = 3, .unit = "'",
     .unitRect = {304, 110, 10, 22}, .min = 0, .max = MostMinutes, .what = "Latitude minutes"},
};

// Degrees and minutes together name a place on the globe.
constexpr Check Checks[] = {
    {.fields = {"MoonLong", "MoonLongMin"},
     .holds = [](const Sheet &s) { return *s["MoonLong"] + *s["MoonLongMin"] / 60 <= MostLongitude; },
     .message = "The longitude (Longitude degrees and Longitude minutes) cannot be more than 180\u00b0."},
    {.fields = {"MoonLat", "MoonLatMin"},
     .holds = [](const Sheet &s) { return *s["MoonLat"] + *s["MoonLatMin"] / 60 <= MostLatitude; },
     .message = "The latitude (Latitude degrees and Latitude minutes) cannot be more than 90\u00b0."},
};

// The sides, one click each (the index is what is kept: West 0, East 1; North 0, South 1).
constexpr Item WestEast[] = {
    {.name = "EastWestGroupWest", .caption = "West", .hint = "West or east longitude"},
    {.name = "EastWestGroupEast", .caption = "East", .hint = "West or east longitude"},
};
constexpr Item NorthSouth[] = {
    {.name = "NorthSouthGroupNorth", .caption = "North", .hint = "North or south latitude"},
    {.name = "NorthSouthGroupSouth", .caption = "South", .hint = "North or south latitude"},
};
constexpr const char *DisplayItems[] = {"Julian", "Standard", "Universal"};

constexpr Control Controls[] = {
    // Wide enough for the longest long date (a Wednesday in September).
    {.kind = ControlKind::Date, .name = "MoonDate", .rect = {182, 6, 200, 24}, .hint = "Select or enter a date.",
     .earliest = "1583-01-01"},
    {.kind = ControlKind::Time, .name = "MoonTime", .rect = {386, 6, 88, 24}, .hint = "Set the time."},
    {.kind = ControlKind::Choice, .name = "DisplayDropDown", .label = "Time display:",
     .labelRect = {476, 6, 70, 24}, .rect = {548, 6, 84, 24}, .items = DisplayItems, .start = 2},
    {.kind = ControlKind::Radios, .name = "EastWestGroup", .rect = {318, 57, 134, 38}, .buttons = WestEast,
     .layout = Layout::TwoColumns},
    {.kind = ControlKind::Radios, .name = "NorthSouthGroup", .rect = {318, 95, 134, 38}, .buttons = NorthSouth,
     .layout = Layout::TwoColumns},
};

constexpr Note Notes[] = {
    {.name = "MoonDateLabel", .text = "Date:", .rect = {146, 6, 34, 24}, .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "EarthLocListLabel", .text = "Location:", .rect = {146, 34, 60, 24}, .colour = Colour::ConversionText, .align = Align::Left},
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
    {.name = "PerigeeLabel", .text = "Next Perigee:", .rect = {6, 120, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "Perigee", .text = "", .rect = {108, 120, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "ApogeeLabel", .text = "Next Apogee:", .rect = {6, 133, 100, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
    {.name = "Apogee", .text = "", .rect = {108, 133, 196, 13}, .parent = "DistanceGroup", .colour = Colour::ConversionText, .align = Align::Left},
};

const FrameOptions MoonShineFrame{
    .className = "TMoonShine",
    .caption = QStringLiteral("Lunar Data"),
    .helpButton = QStringLiteral("MoonHelpBtn"),
    .cancelButton = QStringLiteral("MoonCloseBtn"),
    .copyButton = QStringLiteral("MoonCopyBtn"),
    .printButton = QStringLiteral("MoonPrint"),
    .clearButton = QString(),
    .popupMenu = QStringLiteral("MoonPop"),
    // A small face, so the many results fit the window as designed.
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls, .checks = Checks, .pixels = 11,
               .labelColour = Colour::ConversionText},
    .centreOnShow = true,
    // The form takes the list colour when it paints, as its labels' colour
    // was chosen for in every scheme.
    .paintBackground = &ListColor,
};

// The local moment the date and time entries show.
DateTimeNumber localMoment(const Sheet &s)
{
    const QDate date = s.date("MoonDate");
    return datePart(fromQDateTime(QDateTime(date, QTime(0, 0)))) +
           timePart(fromQDateTime(QDateTime(date, s.time("MoonTime"))));
}

} // namespace

const design::Design &lunarDataDesign()
{
    return MoonShineFrame.design;
}

TMoonShine::TMoonShine(QWidget *owner)
    : CalculatorFrame(owner, MoonShineFrame)
    , m_coords(LocationCoords)
    , m_rules(LocationRest)
{
    onReport([this](const FieldTexts &shown) {
        FieldTexts t = shown;
        const Sheet &s = sheet();
        const QLocale locale;
        t.set(QStringLiteral("MoonDate"), shortDateText(s.date("MoonDate"), locale));
        t.set(QStringLiteral("MoonTime"), locale.toString(s.time("MoonTime"), longTimeFormat(locale)));
        if (!m_shownPlace.exact)
            t.set(QStringLiteral("EarthLocList"), m_nearestText);
        return lunarDataReport(t);
    });
    EarthLocList = new QComboBox(this);
    EarthLocList->setObjectName(QStringLiteral("EarthLocList"));
    EarthLocList->setGeometry(208, 34, 244, 24);
    EarthLocList->setToolTip(QStringLiteral("Select a location"));
    MoonShow = new moon::TMoon(control("MoonShineBox"));
    MoonShow->setObjectName(QStringLiteral("MoonShow"));
    MoonShow->move(33, 20);

    // The picture and the place box show what the last handler found.
    onShown([this](const Sheet &) {
        MoonShow->Mirrored = m_mirrored;
        MoonShow->setDate(m_universal);
        showPlace();
    });

    // The saved choices, the current moment (the date and time entries start
    // at it) and this computer's zone until the opener has filled the place box.
    m_settings = readLunarSettings(IniFileName);
    m_listIndex = m_settings.listIndex;
    m_coordinatesSaved = IniFile(IniFileName).valueExists(QStringLiteral("Moon"), QStringLiteral("MoonLat"));
    run([this](Sheet &s) {
        const LunarSettings &saved = m_settings;
        s.setIndex("DisplayDropDown", static_cast<int>(moonDisplayTypeFromText(saved.displayType)));
        // A saved number outside its field's range is shown and refused like a typed one.
        s.type("MoonLong", QString::number(saved.longitude));
        s.type("MoonLongMin", QString::number(saved.longitudeMinutes));
        s.type("MoonLat", QString::number(saved.latitude));
        s.type("MoonLatMin", QString::number(saved.latitudeMinutes));
        s.setIndex("EastWestGroup", saved.eastWest == QLatin1String("West") ? 0 : 1);
        s.setIndex("NorthSouthGroup", saved.northSouth == QLatin1String("North") ? 0 : 1);
        s.markAllWritten();   // typed values are shown only when written
        refresh(s);
    });

    // Typed coordinates name the place there, or the nearest one.
    const auto coordinates = [this](Sheet &s) { coordinatesChanged(s); };
    onKeyUp({"MoonLong", "MoonLat", "MoonLongMin", "MoonLatMin"}, coordinates);
    onChange({"EastWestGroup", "NorthSouthGroup"}, coordinates);
    onChange({"DisplayDropDown", "MoonDate", "MoonTime"}, [this](Sheet &s) { refresh(s); });
    connect(EarthLocList, &QComboBox::activated, this,
            [this](int index) { run([this, index](Sheet &s) { choosePlace(s, index); }); });
    // The opener fills the place box after creating the window: the box then
    // names the place of the saved coordinates (or the nearest), or, the first
    // time, the saved place with its coordinates.
    connect(EarthLocList->model(), &QAbstractItemModel::rowsInserted, this, [this] { placesListed(); });
    connect(this, &QDialog::finished, this, [] {
        LocationCoords.clear();
        LocationRest.clear();
    });

    auto *clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("MoonTimer"));
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, [this] {
        setWindowTitle(lunarDataCaption(fromQDateTime(services().clock->now()), QLocale()));
    });
    clock->start();
}

void TMoonShine::refresh(Sheet &s)
{
    const DateTimeNumber local = localMoment(s);
    LunarDataInput in;
    in.date = datePart(local);
    in.time = timePart(local);
    const bool placed = lunarCoordinates(s, in);
    in.zone = m_computerZone ? PlaceZone(computerZoneSource()(yearOf(local))) : m_zone;
    in.display = static_cast<MoonDisplayType>(s.index("DisplayDropDown"));
    in.decimalSeparator = userDecimalSeparator();
    in.locale = QLocale();
    const LunarDataResult r = lunarDataRefresh(in);
    showLunarData(s, r, placed);
    m_mirrored = r.mirrored;
    m_universal = r.universal;
    if (!r.error.isEmpty())
        showApplicationError(this, r.error);
}

void TMoonShine::choosePlace(Sheet &s, int index)
{
    const std::optional<LunarPlace> place = lunarPlace(m_coords, m_rules, index);
    if (!place)
        return;
    putLunarPlace(s, *place);
    m_shownPlace = {index, true, 0};
    m_listIndex = index;
    takePlaceZone(index);
    refresh(s);
}

// The place box names the place at the coordinates, or the nearest place and
// its distance, and the clock is that place's; coordinates that are no place
// on the globe name none.
void TMoonShine::coordinatesChanged(Sheet &s)
{
    if (m_placeCount > 0) {
        LunarDataInput in;
        m_shownPlace = lunarCoordinates(s, in) ? lunarPlaceOf(m_coords, in, m_listIndex) : LunarPlaceMatch{};
        if (m_shownPlace.index >= 0) {
            takePlaceZone(m_shownPlace.index);
            m_listIndex = m_shownPlace.index;
        }
    }
    refresh(s);
}

void TMoonShine::placesListed()
{
    m_placeCount = EarthLocList->count();
    if (m_placeCount == 0)
        return;
    m_listIndex = m_listIndex >= 0 && m_listIndex < m_placeCount ? m_listIndex : 0;
    if (m_coordinatesSaved)
        run([this](Sheet &s) { coordinatesChanged(s); });
    else   // nothing saved yet: the saved place with its own coordinates
        run([this](Sheet &s) { choosePlace(s, m_listIndex); });
}

void TMoonShine::showPlace()
{
    if (EarthLocList->count() == 0)
        return;
    const QSignalBlocker block(EarthLocList);
    if (m_shownPlace.exact) {
        EarthLocList->setCurrentIndex(m_shownPlace.index);
        EarthLocList->setPlaceholderText(QString());
        m_nearestText.clear();
        return;
    }
    // The nearest place reads as plainly as a chosen one, not greyed.
    QPalette palette = EarthLocList->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    EarthLocList->setPalette(palette);
    QString text;
    if (m_shownPlace.index >= 0 && m_shownPlace.index < EarthLocList->count()) {
        // The place's whole name where it fits the box, else its city.
        const QString name = EarthLocList->itemText(m_shownPlace.index);
        text = lunarNearestPlaceText(name, m_shownPlace.kilometres);
        QStyleOptionComboBox option;
        option.initFrom(EarthLocList);
        const int room =
            EarthLocList->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, EarthLocList).width();
        if (EarthLocList->fontMetrics().horizontalAdvance(text) > room)
            text = lunarNearestPlaceText(name.section(QLatin1Char(','), 0, 0), m_shownPlace.kilometres);
    }
    // The text first: a box without one goes back to its first item when its
    // text is emptied.
    EarthLocList->setPlaceholderText(text);
    EarthLocList->setCurrentIndex(-1);
    m_nearestText = text;
}

void TMoonShine::takePlaceZone(int index)
{
    if (const std::optional<LunarPlace> place = lunarPlace(m_coords, m_rules, index)) {
        m_computerZone = place->computerZone;
        m_zone = place->zone;
    }
}

void TMoonShine::saveSettings()
{
    // A field that holds no number keeps what was saved before.
    const Sheet &s = sheet();
    LunarSettings kept = m_settings;
    const auto whole = [&s](const char *name, int &into) {
        if (const Number n = s[name])
            into = static_cast<int>(*n);
    };
    whole("MoonLong", kept.longitude);
    whole("MoonLat", kept.latitude);
    whole("MoonLongMin", kept.longitudeMinutes);
    whole("MoonLatMin", kept.latitudeMinutes);
    kept.listIndex = m_listIndex;
    kept.eastWest = s.index("EastWestGroup") == 1 ? QStringLiteral("East") : QStringLiteral("West");
    kept.northSouth = s.index("NorthSouthGroup") == 1 ? QStringLiteral("South") : QStringLiteral("North");
    kept.displayType = s.text("DisplayDropDown");
    writeLunarSettings(IniFileName, kept);
    m_settings = kept;
}

void TMoonShine::changeEvent(QEvent *event)
{
    CalculatorFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_savingSettings)
        return;
    // Each deactivation keeps the coordinates, place, sides and display type,
    // in the texts the settings have always held ("East", "Universal").
    m_savingSettings = true;
    try {
        saveSettings();
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
    m_savingSettings = false;
}

} // namespace velmar::earth
