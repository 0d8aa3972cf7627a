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
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace velmar::earth {

namespace {

const FrameOptions MoonShineFrame{
    .className = "TMoonShine",
    .caption = QStringLiteral("Lunar Data"),
    .helpButton = QStringLiteral("MoonHelpBtn"),
    .cancelButton = QStringLiteral("MoonCloseBtn"),
    .copyButton = QStringLiteral("MoonCopyBtn"),
    .printButton = QStringLiteral("MoonPrint"),
    .clearButton = QString(),
    .popupMenu = QStringLiteral("MoonPop"),
    .design = lunarDataDesign(),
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
    });
    // The figures are worked out once the opener has listed the places (their
    // clock is the place's), or when the window shows without them.

    // Typed coordinates name the place there, or the nearest one.
    const auto coordinates = [this](Sheet &s) { coordinatesChanged(s); };
    onKeyUp({"MoonLong", "MoonLat", "MoonLongMin", "MoonLatMin"}, coordinates);
    for (const char *name : {"EastWestGroup", "NorthSouthGroup"})
        radioGroup(name).onChange(coordinates);
    const auto refreshed = [this](Sheet &s) { refresh(s); };
    choice("DisplayDropDown").onChange(refreshed);
    for (const char *name : {"MoonDate", "MoonTime"})
        dateTime(name).onChange(refreshed);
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

void TMoonShine::showEvent(QShowEvent *event)
{
    if (!m_computed)
        run([this](Sheet &s) { refresh(s); });
    CalculatorFrame::showEvent(event);
}

void TMoonShine::refresh(Sheet &s)
{
    m_computed = true;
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

bool TMoonShine::event(QEvent *event)
{
    // Each time the window is left, and as it closes (hidden while active),
    // the coordinates, place, sides and display type are kept, in the texts
    // the settings have always held ("East", "Universal"), in the same write
    // as the window's place.
    const bool leaving = event->type() == QEvent::WindowDeactivate || (event->type() == QEvent::Hide && isActiveWindow());
    if (!leaving || m_savingSettings)
        return CalculatorFrame::event(event);
    m_savingSettings = true;
    bool handled = false;
    try {
        IniFile::ChangeSet changes;
        saveSettings();
        handled = CalculatorFrame::event(event);
        changes.commit();
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
    m_savingSettings = false;
    return handled;
}

} // namespace velmar::earth
