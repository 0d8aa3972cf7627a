#include "calculators/earth/world_time_window.h"

#include "calculators/earth/world_time.h"
#include "calculators/earth/world_time_texts.h"
#include "core/global.h"
#include "core/place_lists.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("WTimeTitle", "World Time", {8, 6, 588, 30}),
    panel("Panel1", {8, 42, 588, 268}),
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

const FrameOptions WTimeFrame{
    .className = "TWTimeDlg",
    .caption = QStringLiteral("Time"),
    .helpButton = QStringLiteral("WTimeHelpBtn"),
    .cancelButton = QStringLiteral("WTimeCloseBtn"),
    .copyButton = QStringLiteral("WTimeCopyBtn"),
    .printButton = QStringLiteral("WTimePrintBtn"),
    .clearButton = QString(),
    .exitCaption = QStringLiteral("E&xit"),
    .design = {.boxes = Boxes, .notes = Notes},
    .report = worldTimeReport,
    .labels = LabelColour::ConversionText,
    .centreOnShow = true,
};

TimeZoneInformation computerZone(int year)
{
    return computerZoneSource()(year);
}

DateTimeNumber momentOf(const QDate &date, const QTime &time)
{
    return fromQDateTime(QDateTime(date, time));
}

void separator(QWidget *parent, const char *name, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(10, y, 568, 4);
}

} // namespace

TWTimeDlg::TWTimeDlg(QWidget *owner)
    : CalculatorFrame(owner, WTimeFrame)
    , m_coords(LocationCoords)
    , m_rules(LocationRest)
{
    QWidget *panel = control("Panel1");
    const QLocale locale;
    const auto dateEdit = [&](const char *name, int y, const char *hint) {
        auto *edit = new QDateEdit(panel);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(200, y, 220, 22);
        edit->setDisplayFormat(locale.dateFormat(QLocale::LongFormat));
        edit->setCalendarPopup(true);
        edit->setToolTip(QString::fromLatin1(hint));
        return edit;
    };
    const auto timeEdit = [&](const char *name, int y, const char *hint) {
        auto *edit = new QTimeEdit(panel);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(200, y, 130, 22);
        edit->setDisplayFormat(longTimeFormat(locale));
        edit->setToolTip(QString::fromLatin1(hint));
        return edit;
    };
    WTimeDate = dateEdit("WTimeDate", 10, "Date at your location.");
    WTimeTime = timeEdit("WTimeTime", 38, "Time at your location.");
    separator(panel, "Splitter2", 88);
    // Universal time carries its own date, so a universal moment near midnight
    // is never taken on the wrong day.
    GMT = new QDateTimeEdit(panel);
    GMT->setObjectName(QStringLiteral("GMT"));
    GMT->setGeometry(200, 100, 300, 22);
    GMT->setDisplayFormat(locale.dateFormat(QLocale::LongFormat) + QStringLiteral("  ") + longTimeFormat(locale));
    EarthLocList = new QComboBox(panel);
    EarthLocList->setObjectName(QStringLiteral("EarthLocList"));
    EarthLocList->setGeometry(200, 138, 300, 22);
    EarthLocList->setToolTip(QStringLiteral("Select a world location."));
    separator(panel, "Splitter1", 166);
    WorldDate = dateEdit("WorldDate", 178, "");
    WorldDate->setToolTip(QString());
    WorldTime = timeEdit("WorldTime", 206, "");
    WorldTime->setToolTip(QString());
    for (QDateTimeEdit *edit : {static_cast<QDateTimeEdit *>(WTimeDate), static_cast<QDateTimeEdit *>(WTimeTime), GMT,
                                static_cast<QDateTimeEdit *>(WorldDate), static_cast<QDateTimeEdit *>(WorldTime)})
        edit->setDateRange(QDate(1601, 1, 1), QDate(9998, 12, 31));

    m_place = readWorldTimePlace(IniFileName);
    const QDateTime now = services().clock->now();
    WTimeDate->setDate(now.date());
    WTimeTime->setTime(now.time());

    const auto guard = [this](void (TWTimeDlg::*entry)()) { return [this, entry] { guarded([&] { (this->*entry)(); }); }; };
    connect(WTimeDate, &QDateEdit::dateChanged, this, guard(&TWTimeDlg::FormClick));
    connect(WTimeTime, &QTimeEdit::timeChanged, this, guard(&TWTimeDlg::FormClick));
    connect(GMT, &QDateTimeEdit::dateTimeChanged, this, guard(&TWTimeDlg::GMTChange));
    connect(WorldDate, &QDateEdit::dateChanged, this, guard(&TWTimeDlg::WorldTimeChange));
    connect(WorldTime, &QTimeEdit::timeChanged, this, guard(&TWTimeDlg::WorldTimeChange));
    connect(EarthLocList, &QComboBox::activated, this, guard(&TWTimeDlg::EarthLocListChange));
    // The opener fills the place box after creating the window.
    connect(EarthLocList->model(), &QAbstractItemModel::rowsInserted, this, [this] { selectSavedPlace(); });
    connect(this, &QDialog::finished, this, [] {
        LocationCoords.clear();
        LocationRest.clear();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    guarded([this] { FormClick(); });
}

void TWTimeDlg::selectSavedPlace()
{
    QStringList places;
    for (int i = 0; i < EarthLocList->count(); ++i)
        places << EarthLocList->itemText(i);
    const int index = worldPlaceIndex(m_place, places);
    if (index < 0)
        return;
    {
        const QSignalBlocker block(EarthLocList);
        EarthLocList->setCurrentIndex(index);
    }
    // The saved choice stays as it was read until the user chooses: the opener
    // may fill the box in more than one step.
    guarded([this, index] {
        m_placeZone = worldPlaceZone(m_rules, index);
        FormClick();
    });
}

void TWTimeDlg::EarthLocListChange()
{
    m_place = {EarthLocList->currentIndex(), EarthLocList->currentText()};
    m_placeZone = worldPlaceZone(m_rules, m_place.index);
    FormClick();
}

void TWTimeDlg::FormClick()
{
    const WorldTimeResult r =
        worldTimeFromLocal(momentOf(WTimeDate->date(), WTimeTime->time()), computerZone, m_placeZone);
    showResult(r);
    if (r.warning)
        messages().warning(this, NonexistentTimeWarning);
}

void TWTimeDlg::GMTChange()
{
    showResult(worldTimeFromUniversal(momentOf(GMT->date(), GMT->time()), computerZone, m_placeZone));
}

void TWTimeDlg::WorldTimeChange()
{
    const WorldTimeResult r =
        worldTimeFromWorld(momentOf(WorldDate->date(), WorldTime->time()), computerZone, m_placeZone);
    if (r.warning)
        messages().warning(this, NonexistentTimeWarning);
    showResult(r);
}

void TWTimeDlg::showResult(const WorldTimeResult &r)
{
    // Fields set here are not entries: no conversion starts another.
    const QSignalBlocker b1(WTimeDate), b2(WTimeTime), b3(GMT), b4(WorldDate), b5(WorldTime);
    if (r.local) {
        const QDateTime local = toQDateTime(*r.local);
        WTimeDate->setDate(local.date());
        WTimeTime->setTime(local.time());
    }
    if (r.universal)
        GMT->setDateTime(toQDateTime(*r.universal));
    if (r.world) {
        const QDateTime world = toQDateTime(*r.world);
        WorldDate->setDate(world.date());
        WorldTime->setTime(world.time());
    }
    if (r.localDst)
        control<QLabel>("LocalDST")->setText(*r.localDst);
    if (r.worldDst)
        control<QLabel>("WorldDST")->setText(*r.worldDst);
}

void TWTimeDlg::Timer1Timer()
{
    setWindowTitle(worldTimeCaption(fromQDateTime(services().clock->now()), QLocale()));
}

void TWTimeDlg::changeEvent(QEvent *event)
{
    CalculatorFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_savingSettings)
        return;
    m_savingSettings = true;
    try {
        if (EarthLocList->currentIndex() >= 0)
            m_place = {EarthLocList->currentIndex(), EarthLocList->currentText()};
        writeWorldTimePlace(IniFileName, m_place);
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
    m_savingSettings = false;
}

Report TWTimeDlg::report() const
{
    FieldTexts t = shownTexts();
    const QLocale locale;
    const DateTimeNumber local = momentOf(WTimeDate->date(), WTimeTime->time());
    const DateTimeNumber universal = momentOf(GMT->date(), GMT->time());
    const DateTimeNumber world = momentOf(WorldDate->date(), WorldTime->time());
    t.set(QStringLiteral("WTimeDate"), shortDateText(local, locale));
    t.set(QStringLiteral("WTimeTime"), longTimeText(local, locale));
    t.set(QStringLiteral("GMT"), longTimeText(universal, locale));
    t.set(QStringLiteral("WorldDate"), shortDateText(world, locale));
    t.set(QStringLiteral("WorldTime"), longTimeText(world, locale));
    return worldTimeReport(t);
}

} // namespace velmar::earth
