#include "calculators/earth/date_finder_window.h"

#include "calculators/earth/date_finder.h"
#include "calculators/earth/world_time_texts.h"

#include "core/global.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("DateTitlePanel", "Date Calculation", {8, 6, 552, 30}),
    panel("Panel1", {8, 42, 552, 316}),
    group("TimeGroupBox", " Time to Add ", {356, 8, 188, 300}, "Panel1", Fill::ListColour),
};

constexpr Field Fields[] = {
    {.name = "DaysBetweenEdit", .parent = "Panel1", .rect = {148, 214, 96, 24}, .decimals = 0, .kind = Kind::Result,
     .hint = "Days between dates displayed."},
    {.name = "WeeksBetweenEdit", .parent = "Panel1", .rect = {148, 246, 96, 24}, .decimals = 0, .kind = Kind::Result,
     .hint = "Weeks between dates displayed."},
};

constexpr Note Notes[] = {
    {.name = "DirectionLabel", .text = "Direction to calculate:", .rect = {4, 12, 140, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "StartDateLabel", .text = "Beginning date:", .rect = {4, 50, 140, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "StartTimeLabel", .text = "Beginning time:", .rect = {4, 82, 140, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "EndDateLabel", .text = "Ending date:", .rect = {4, 130, 140, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "EndTimeLabel", .text = "Ending time:", .rect = {4, 162, 140, 24}, .parent = "Panel1",
     .colour = Colour::ConversionText, .align = Align::Right},
    {.name = "DaysBetweenLabel", .text = "Between Dates:", .rect = {4, 214, 140, 24}, .parent = "Panel1",
     .align = Align::Right},
    {.name = "DaysLabel", .text = "Days", .rect = {250, 214, 60, 24}, .parent = "Panel1"},
    {.name = "WeeksLabel", .text = "Weeks", .rect = {250, 246, 60, 24}, .parent = "Panel1"},
};

constexpr const char *Directions[] = {"Forward in time", "Back in time"};

// Whole numbers of at most 4 (years, months, weeks) or 5 characters typed,
// negative ones too.
constexpr Control amount(const char *name, const char *label, int row, int min, int max)
{
    return {.kind = ControlKind::Spin, .name = name, .parent = "TimeGroupBox", .label = label,
            .labelRect = {6, 26 + row * 38, 66, 24}, .rect = {76, 26 + row * 38, 100, 24}, .min = min, .max = max};
}

constexpr Control Controls[] = {
    {.kind = ControlKind::Choice, .name = "DirectionCombo", .parent = "Panel1", .rect = {148, 12, 200, 24},
     .items = Directions},
    amount("YearsEdit", "Years:", 0, -999, 9999),
    amount("MonthsEdit", "Months:", 1, -999, 9999),
    amount("WeeksEdit", "Weeks:", 2, -999, 9999),
    amount("DaysEdit", "Days:", 3, -9999, 99999),
    amount("HoursEdit", "Hours:", 4, -9999, 99999),
    amount("MinutesEdit", "Minutes:", 5, -9999, 99999),
    amount("SecondsEdit", "Seconds:", 6, -9999, 99999),
};

const FrameOptions DateFrame{
    .className = "TDateDlg",
    .caption = QStringLiteral("Date Finder"),
    .helpButton = QStringLiteral("DateHelpBtn"),
    .cancelButton = QStringLiteral("DateCloseBtn"),
    .copyButton = QStringLiteral("DateCopyBtn"),
    .printButton = QStringLiteral("DatePrintBtn"),
    .clearButton = QStringLiteral("DateClearBtn"),
    .popupMenu = QStringLiteral("DatePop"),
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls},
    .report = dateFinderReport,
    .firstFocus = "StartDatePick",
    .onSheet = true,
};

QString longTimeFormat()
{
    // The locale's long time form without the zone name.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

QString timeText(const QTime &t)
{
    return QLocale().toString(t, longTimeFormat());
}

} // namespace

const design::Design &dateFinderDesign()
{
    return DateFrame.design;
}

TDateDlg::TDateDlg(QWidget *owner)
    : CalculatorFrame(owner, DateFrame)
{
    QWidget *panel = control("Panel1");
    auto datePick = [&](const char *name, int y) {
        auto *pick = new QDateEdit(panel);
        pick->setObjectName(QString::fromLatin1(name));
        pick->setGeometry(148, y, 200, 24);
        pick->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
        pick->setCalendarPopup(true);
        pick->setToolTip(QStringLiteral("Calculation date"));
        // One day before the earliest date the window takes shows nothing: a
        // moment that could not be computed.
        pick->setDateRange(FirstAcceptedDate.addDays(-1), QDate(9999, 12, 31));
        pick->setSpecialValueText(QStringLiteral(" "));
        return pick;
    };
    auto timePick = [&](const char *name, int y) {
        auto *pick = new QTimeEdit(panel);
        pick->setObjectName(QString::fromLatin1(name));
        pick->setGeometry(148, y, 200, 24);
        pick->setDisplayFormat(longTimeFormat());
        pick->setToolTip(QStringLiteral("Calculation time"));
        return pick;
    };
    StartDatePick = datePick("StartDatePick", 50);
    StartTimePick = timePick("StartTimePick", 82);
    EndDatePick = datePick("EndDatePick", 130);
    EndTimePick = timePick("EndTimePick", 162);

    // The amounts in the colours of the conversion fields.
    for (const char *name : DateAmountNames) {
        QWidget *spin = control(name);
        QPalette p = spin->palette();
        p.setColor(QPalette::Base, colorFromSetting(ConversionEditWindow));
        p.setColor(QPalette::Text, colorFromSetting(ConversionEditText));
        spin->setPalette(p);
    }

    onShown([this](const Sheet &) { showMoments(); });
    const auto now = [] {
        const QDateTime t = services().clock->now();
        return Moment{t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second())};
    };
    run([this, now](Sheet &s) { dateFinderReset(s, m_moments, now()); });
    onClear([this, now](Sheet &s) { dateFinderReset(s, m_moments, now()); });

    // A picker changed: the reset keeping the dates, then the days and weeks between.
    for (QDateTimeEdit *pick : {static_cast<QDateTimeEdit *>(StartDatePick), static_cast<QDateTimeEdit *>(StartTimePick),
                                static_cast<QDateTimeEdit *>(EndDatePick), static_cast<QDateTimeEdit *>(EndTimePick)})
        connect(pick, &QDateTimeEdit::dateTimeChanged, this, [this] {
            m_moments.upper = {StartDatePick->date(), StartTimePick->time()};
            m_moments.lower = {EndDatePick->date(), EndTimePick->time()};
            run([this](Sheet &s) {
                dateFinderReset(s, m_moments, std::nullopt);
                dateFinderShowDaysBetween(s, m_moments);
            });
        });
    for (const char *name : DateAmountNames)
        onChange(name, [this](Sheet &s) { tell(dateFinderCompute(s, m_moments)); });
    onChange("DirectionCombo", [this](Sheet &s) { tell(dateFinderDirectionChanged(s, m_moments)); });
}

void TDateDlg::tell(const QString &message)
{
    if (!message.isEmpty())
        messages().information(this, message, QStringLiteral("Date Finder"));
}

void TDateDlg::showMoments()
{
    const QSignalBlocker a(StartDatePick), b(StartTimePick), c(EndDatePick), d(EndTimePick);
    StartDatePick->setDate(m_moments.upper.date);
    StartTimePick->setTime(m_moments.upper.time);
    EndDatePick->setDate(m_moments.lowerShown ? m_moments.lower.date : EndDatePick->minimumDate());
    EndTimePick->setTime(m_moments.lower.time);
    control<QGroupBox>("TimeGroupBox")->setTitle(m_moments.groupCaption);
}

Report TDateDlg::report() const
{
    FieldTexts t = shownTexts();
    const Sheet &s = sheet();
    t.set(QStringLiteral("TimeGroupBox"), m_moments.groupCaption);
    t.set(QStringLiteral("StartDatePick"), shortDateText(m_moments.upper.date, QLocale()));
    t.set(QStringLiteral("StartTimePick"), timeText(m_moments.upper.time));
    t.set(QStringLiteral("EndDatePick"), m_moments.lowerShown ? shortDateText(m_moments.lower.date, QLocale()) : QString());
    t.set(QStringLiteral("EndTimePick"), m_moments.lowerShown ? timeText(m_moments.lower.time) : QString());
    for (const char *name : DateAmountNames)
        t.set(QString::fromLatin1(name), QString::number(s.index(QLatin1String(name))));
    return dateFinderReport(t);
}

} // namespace velmar::earth
