#include "calculators/earth/world_time_window.h"

#include "calculators/earth/world_time.h"
#include "core/global.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QComboBox>
#include <QEvent>
#include <QTimer>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("WTimeTitle", "World Time", {8, 6, 588, 30}),
    panel("Panel1", {8, 42, 588, 268}),
    rule("Splitter2", {10, 88, 568, 4}, "Panel1"),
    rule("Splitter1", {10, 166, 568, 4}, "Panel1"),
};

constexpr Note Notes[] = {
    {.name = "WTimeDateLabel", .text = "Local Date:", .rect = {4, 10, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WTimeTimeLabel", .text = "Local Time:", .rect = {4, 38, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "LocalDST", .text = "", .rect = {10, 66, 568, 18}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Centre},
    {.name = "GMTLabel", .text = "Greenwich Mean Time (GMT):", .rect = {4, 100, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "EarthLocListLabel", .text = "World Location:", .rect = {4, 138, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WorldDateLabel", .text = "World Date:", .rect = {4, 178, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WorldTimeLabel", .text = "World Time:", .rect = {4, 206, 190, 22}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "WorldDST", .text = "", .rect = {10, 234, 568, 18}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Centre},
};

// The clocks take the dates a date-time number holds.
constexpr const char *Earliest = "1601-01-01";
constexpr const char *Latest = "9998-12-31";

constexpr Control clockRow(ControlKind kind, const char *name, Rect rect, const char *hint = nullptr)
{
    return {.kind = kind, .name = name, .parent = "Panel1", .rect = rect, .hint = hint, .earliest = Earliest,
            .latest = Latest};
}

constexpr Control Controls[] = {
    clockRow(ControlKind::Date, "WTimeDate", {200, 10, 220, 22}, "Date at your location."),
    clockRow(ControlKind::Time, "WTimeTime", {200, 38, 130, 22}, "Time at your location."),
    // Universal time carries its own date, so a universal moment near midnight
    // is never taken on the wrong day.
    clockRow(ControlKind::DateTime, "GMT", {200, 100, 300, 22}),
    // The opener fills the place box after creating the window.
    {.kind = ControlKind::Choice, .name = "EarthLocList", .parent = "Panel1", .rect = {200, 138, 300, 22},
     .hint = "Select a world location."},
    clockRow(ControlKind::Date, "WorldDate", {200, 178, 220, 22}),
    clockRow(ControlKind::Time, "WorldTime", {200, 206, 130, 22}),
};

const FrameOptions WTimeFrame{
    .className = "TWTimeDlg",
    .caption = QStringLiteral("Time"),
    .helpButton = QStringLiteral("WTimeHelpBtn"),
    .cancelButton = QStringLiteral("WTimeCloseBtn"),
    .copyButton = QStringLiteral("WTimeCopyBtn"),
    .printButton = QStringLiteral("WTimePrintBtn"),
    .clearButton = QString(),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .notes = Notes, .controls = Controls, .labelColour = Colour::ConversionText},
    .centreOnShow = true,
};

} // namespace

const design::Design &worldTimeDesign()
{
    return WTimeFrame.design;
}

TWTimeDlg::TWTimeDlg(QWidget *owner)
    : CalculatorFrame(owner, WTimeFrame)
    , m_rules(LocationRest)
{
    onReport(worldTimeSheetReport);
    m_place = readWorldTimePlace(IniFileName);

    onChange({"WTimeDate", "WTimeTime"}, [this](Sheet &s) { entered(s, WorldClock::Local); });
    onChange("GMT", [this](Sheet &s) { entered(s, WorldClock::Universal); });
    onChange({"WorldDate", "WorldTime"}, [this](Sheet &s) { entered(s, WorldClock::World); });
    onChange("EarthLocList", [this](Sheet &s) {
        // The box filling up as the opener lists the places is no choice.
        const int index = s.index("EarthLocList");
        if (index < 0)
            return;
        m_place = {index, s.text("EarthLocList")};
        entered(s, WorldClock::Local);
    });
    auto *places = control<QComboBox>("EarthLocList");
    connect(places->model(), &QAbstractItemModel::rowsInserted, this, [this, places] {
        QStringList names;
        for (int i = 0; i < places->count(); ++i)
            names << places->itemText(i);
        placesListed(names);
    });
    connect(this, &QDialog::finished, this, [] {
        LocationCoords.clear();
        LocationRest.clear();
    });

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(500);
    connect(timer, &QTimer::timeout, this, [this] {
        setWindowTitle(worldTimeCaption(fromQDateTime(services().clock->now()), QLocale()));
    });
    timer->start();

    run([this](Sheet &s) { entered(s, WorldClock::Local); });
}

// The saved place is chosen in the places listed: it stays as it was read
// until the user chooses, as the opener may list the places in more than one step.
void TWTimeDlg::placesListed(const QStringList &places)
{
    run([this, places](Sheet &s) {
        const int index = worldPlaceIndex(m_place, places);
        s.setItems("EarthLocList", places, index);
        if (index >= 0)
            entered(s, WorldClock::Local);
    });
}

void TWTimeDlg::entered(Sheet &s, WorldClock changed)
{
    const int index = s.index("EarthLocList");
    const std::optional<PlaceZone> place = index >= 0 ? worldPlaceZone(m_rules, index) : std::nullopt;
    if (worldTimeEntered(s, changed, computerZoneSource(), place))
        messages().warning(this, NonexistentTimeWarning);
}

void TWTimeDlg::changeEvent(QEvent *event)
{
    CalculatorFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_savingSettings)
        return;
    m_savingSettings = true;
    try {
        const Sheet &s = sheet();
        if (s.index("EarthLocList") >= 0)
            m_place = {s.index("EarthLocList"), s.text("EarthLocList")};
        writeWorldTimePlace(IniFileName, m_place);
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
    m_savingSettings = false;
}

} // namespace velmar::earth
