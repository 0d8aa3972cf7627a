#include "calculators/earth/date_finder_window.h"

#include "calculators/earth/date_finder.h"
#include "calculators/earth/world_time_texts.h"

#include "core/global.h"
#include "platform/message_service.h"
#include "platform/services.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>

namespace velmar::earth {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("DateTitlePanel", "Date Calculation", {8, 6, 552, 30}),
    panel("Panel1", {8, 42, 552, 316}),
    group("TimeGroupBox", " Time to Add ", {356, 8, 188, 300}, "Panel1", Fill::ListColour),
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

const FrameOptions DateFrame{
    .className = "TDateDlg",
    .caption = QStringLiteral("Date Finder"),
    .helpButton = QStringLiteral("DateHelpBtn"),
    .cancelButton = QStringLiteral("DateCloseBtn"),
    .copyButton = QStringLiteral("DateCopyBtn"),
    .printButton = QStringLiteral("DatePrintBtn"),
    .clearButton = QStringLiteral("DateClearBtn"),
    .popupMenu = QStringLiteral("DatePop"),
    .design = {.boxes = Boxes, .notes = Notes},
    .report = dateFinderReport,
    .firstFocus = "StartDatePick",
};

constexpr const char *AmountNames[7] = {"YearsEdit", "MonthsEdit", "WeeksEdit", "DaysEdit",
                                        "HoursEdit", "MinutesEdit", "SecondsEdit"};
constexpr const char *AmountLabels[7] = {"Years:", "Months:", "Weeks:", "Days:", "Hours:", "Minutes:", "Seconds:"};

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

TDateDlg::TDateDlg(QWidget *owner)
    : CalculatorFrame(owner, DateFrame)
{
    QWidget *panel = control("Panel1");
    DirectionCombo = new QComboBox(panel);
    DirectionCombo->setObjectName(QStringLiteral("DirectionCombo"));
    DirectionCombo->setGeometry(148, 12, 200, 24);
    DirectionCombo->addItems({QStringLiteral("Forward in time"), QStringLiteral("Back in time")});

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

    auto result = [&](const char *name, const char *hint, int y) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(148, y, 96, 24);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setToolTip(QString::fromLatin1(hint));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return edit;
    };
    DaysBetweenEdit = result("DaysBetweenEdit", "Days between dates displayed.", 214);
    WeeksBetweenEdit = result("WeeksBetweenEdit", "Weeks between dates displayed.", 246);

    QWidget *group = control("TimeGroupBox");
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(QString::fromLatin1(AmountLabels[i]), group);
        label->setObjectName(QString::fromLatin1(AmountNames[i]) + QStringLiteral("Label"));
        label->setGeometry(6, 26 + i * 38, 66, 24);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *spin = new QSpinBox(group);
        spin->setObjectName(QString::fromLatin1(AmountNames[i]));
        spin->setGeometry(76, 26 + i * 38, 100, 24);
        // Whole numbers of at most 4 (years, months, weeks) or 5 characters.
        if (i < 3)
            spin->setRange(-999, 9999);
        else
            spin->setRange(-9999, 99999);
        QPalette p = spin->palette();
        p.setColor(QPalette::Base, QColor(ConversionEditWindow & 0xFF, (ConversionEditWindow >> 8) & 0xFF,
                                          (ConversionEditWindow >> 16) & 0xFF));
        p.setColor(QPalette::Text, QColor(ConversionEditText & 0xFF, (ConversionEditText >> 8) & 0xFF,
                                          (ConversionEditText >> 16) & 0xFF));
        spin->setPalette(p);
        m_amounts[i] = spin;
        connect(spin, &QSpinBox::valueChanged, this, [this] { guarded([this] { YearsEditChange(); }); });
    }

    FormActivate(false);
    for (QDateTimeEdit *pick : {static_cast<QDateTimeEdit *>(StartDatePick), static_cast<QDateTimeEdit *>(StartTimePick),
                                static_cast<QDateTimeEdit *>(EndDatePick), static_cast<QDateTimeEdit *>(EndTimePick)})
        connect(pick, &QDateTimeEdit::dateTimeChanged, this, [this] { guarded([this] { StartDatePickChange(); }); });
    connect(DirectionCombo, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { DirectionComboChange(); }); });
    onClear([this] { FormActivate(false); });
}

Moment TDateDlg::upper() const
{
    return {StartDatePick->date(), StartTimePick->time()};
}

Moment TDateDlg::lower() const
{
    return {EndDatePick->date(), EndTimePick->time()};
}

void TDateDlg::setLabels()
{
    const auto labels =
        dateLabels(DirectionCombo->currentIndex() == 1 ? DateDirection::Back : DateDirection::Forward);
    control<QLabel>("StartDateLabel")->setText(labels[0]);
    control<QLabel>("StartTimeLabel")->setText(labels[1]);
    control<QLabel>("EndDateLabel")->setText(labels[2]);
    control<QLabel>("EndTimeLabel")->setText(labels[3]);
    control<QGroupBox>("TimeGroupBox")->setTitle(labels[4]);
}

void TDateDlg::FormActivate(bool keepDates)
{
    const QSignalBlocker a(StartDatePick), b(StartTimePick), c(EndDatePick), d(EndTimePick), e(DirectionCombo);
    if (!keepDates) {
        const QDateTime now = services().clock->now();
        StartDatePick->setDate(now.date());
        EndDatePick->setDate(now.date());
        StartTimePick->setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
        EndTimePick->setTime(StartTimePick->time());
    }
    DirectionCombo->setCurrentIndex(0);
    setLabels();
    bool anyAmount = false;
    for (QSpinBox *spin : m_amounts) {
        const QSignalBlocker quiet(spin);
        anyAmount = anyAmount || spin->value() != 0;
        spin->setValue(0);
    }
    // Amounts taken back bring the lower moment back to the upper one.
    if (anyAmount) {
        EndDatePick->setDate(StartDatePick->date());
        EndTimePick->setTime(StartTimePick->time());
    }
    DaysBetweenEdit->clear();
    WeeksBetweenEdit->clear();
}

void TDateDlg::StartDatePickChange()
{
    FormActivate(true);
    showDaysBetween();
}

void TDateDlg::showDaysBetween()
{
    const DaysBetween between = daysBetween(upper(), lower());
    DaysBetweenEdit->setText(QString::number(between.days));
    WeeksBetweenEdit->setText(QString::number(between.weeks));
}

void TDateDlg::showNoResult()
{
    const QSignalBlocker a(EndDatePick), b(EndTimePick);
    EndDatePick->setDate(EndDatePick->minimumDate());   // shows no date
    DaysBetweenEdit->clear();
    WeeksBetweenEdit->clear();
}

void TDateDlg::YearsEditChange()
{
    // A date outside the range, or amounts that carry the date out of it, are
    // reported; what the user entered stays, and no result stays on screen.
    if (!dateAccepted(StartDatePick->date())) {
        showNoResult();
        messages().information(this, DatePriorEntryMessage, QStringLiteral("Date Finder"));
        return;
    }
    DateAmounts amounts;
    amounts.years = m_amounts[0]->value();
    amounts.months = m_amounts[1]->value();
    amounts.weeks = m_amounts[2]->value();
    amounts.days = m_amounts[3]->value();
    amounts.hours = m_amounts[4]->value();
    amounts.minutes = m_amounts[5]->value();
    amounts.seconds = m_amounts[6]->value();
    const DateDirection direction = DirectionCombo->currentIndex() == 1 ? DateDirection::Back : DateDirection::Forward;
    const std::optional<Moment> result = applyAmounts(upper(), amounts, direction);
    if (!result || !dateAccepted(result->date)) {
        showNoResult();
        messages().information(this, DatePriorCalcMessage, QStringLiteral("Date Finder"));
        return;
    }
    {
        const QSignalBlocker a(EndDatePick), b(EndTimePick);
        EndDatePick->setDate(result->date);
        EndTimePick->setTime(result->time);
    }
    showDaysBetween();
}

void TDateDlg::DirectionComboChange()
{
    setLabels();
    YearsEditChange();
}

Report TDateDlg::report() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("TimeGroupBox"), control<QGroupBox>("TimeGroupBox")->title());
    t.set(QStringLiteral("StartDatePick"), shortDateText(StartDatePick->date(), QLocale()));
    t.set(QStringLiteral("StartTimePick"), timeText(StartTimePick->time()));
    const bool lowerShown = EndDatePick->date() != EndDatePick->minimumDate();
    t.set(QStringLiteral("EndDatePick"),
          lowerShown ? shortDateText(EndDatePick->date(), QLocale()) : QString());
    t.set(QStringLiteral("EndTimePick"), lowerShown ? timeText(EndTimePick->time()) : QString());
    for (int i = 0; i < 7; ++i)
        t.set(QString::fromLatin1(AmountNames[i]), QString::number(m_amounts[i]->value()));
    return dateFinderReport(t);
}

} // namespace velmar::earth
