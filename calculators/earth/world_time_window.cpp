#include "calculators/earth/world_time_window.h"

#include "calculators/earth/world_time.h"
#include "core/global.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QEvent>
#include <QTimer>

namespace velmar::earth {

namespace {

const FrameOptions WTimeFrame{
    .className = "TWTimeDlg",
    .caption = QStringLiteral("Time"),
    .helpButton = QStringLiteral("WTimeHelpBtn"),
    .cancelButton = QStringLiteral("WTimeCloseBtn"),
    .copyButton = QStringLiteral("WTimeCopyBtn"),
    .printButton = QStringLiteral("WTimePrintBtn"),
    .clearButton = QString(),
    .exitCaption = QStringLiteral("E&xit"),
    .design = worldTimeDesign(),
    .centreOnShow = true,
};

} // namespace

TWTimeDlg::TWTimeDlg(QWidget *owner)
    : CalculatorFrame(owner, WTimeFrame)
    , m_rules(LocationRest)
{
    onReport(worldTimeSheetReport);
    m_place = readWorldTimePlace(IniFileName);

    for (const char *name : {"WTimeDate", "WTimeTime"})
        dateTime(name).onChange([this](Sheet &s) { entered(s, WorldClock::Local); });
    dateTime("GMT").onChange([this](Sheet &s) { entered(s, WorldClock::Universal); });
    for (const char *name : {"WorldDate", "WorldTime"})
        dateTime(name).onChange([this](Sheet &s) { entered(s, WorldClock::World); });
    choice("EarthLocList").onChange([this](Sheet &s) {
        // The box filling up as the opener lists the places is no choice.
        const int index = s.index("EarthLocList");
        if (index < 0)
            return;
        m_place = {index, s.text("EarthLocList")};
        entered(s, WorldClock::Local);
    });
    choice("EarthLocList").onEntries([this](Sheet &s) { placesListed(s); });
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
void TWTimeDlg::placesListed(Sheet &s)
{
    const int index = worldPlaceIndex(m_place, s.items("EarthLocList"));
    s.setIndex("EarthLocList", index);
    if (index >= 0)
        entered(s, WorldClock::Local);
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
