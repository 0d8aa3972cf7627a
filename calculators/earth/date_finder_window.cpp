#include "calculators/earth/date_finder_window.h"

#include "calculators/earth/date_finder.h"

#include "platform/message_service.h"
#include "platform/services.h"

#include <QDateTime>

namespace velmar::earth {

namespace {

// Tab reads the window from the top: the direction, the dates and times
// below it, the time to add beside them, then the buttons. (The first focus
// stays on the beginning date.)
constexpr const char *DateTabOrder[] = {"DirectionCombo", "StartDatePick", "StartTimePick", "EndDatePick",
                                        "EndTimePick"};

const FrameOptions DateFrame{
    .className = "TDateDlg",
    .caption = QStringLiteral("Date Finder"),
    .helpButton = QStringLiteral("DateHelpBtn"),
    .cancelButton = QStringLiteral("DateCloseBtn"),
    .copyButton = QStringLiteral("DateCopyBtn"),
    .printButton = QStringLiteral("DatePrintBtn"),
    .clearButton = QStringLiteral("DateClearBtn"),
    .popupMenu = QStringLiteral("DatePop"),
    .design = dateFinderDesign(),
    .firstFocus = "StartDatePick",
    .tabOrder = DateTabOrder,
};

Moment now()
{
    const QDateTime t = services().clock->now();
    return Moment{t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second())};
}

} // namespace

TDateDlg::TDateDlg(QWidget *owner)
    : CalculatorFrame(owner, DateFrame)
{
    onReport(dateFinderSheetReport);
    run([](Sheet &s) { dateFinderReset(s, now()); });
    onClear([](Sheet &s) { dateFinderReset(s, now()); });
    // A picker changed: the reset keeping the dates, then the days and weeks between.
    for (const char *name : {"StartDatePick", "StartTimePick", "EndDatePick", "EndTimePick"})
        dateTime(name).onChange([](Sheet &s) {
            dateFinderReset(s, std::nullopt);
            dateFinderShowDaysBetween(s);
        });
    // An amount that is no number takes every result with it, from the first
    // key after opening: the ending moment and the days and weeks between.
    for (const char *name : DateAmountNames) {
        spinBox(name).onChange([this](Sheet &s) { tell(dateFinderCompute(s, now())); });
        spinBox(name).writes({QStringLiteral("EndDatePick"), QStringLiteral("EndTimePick"),
                              QStringLiteral("DaysBetweenEdit"), QStringLiteral("WeeksBetweenEdit")});
    }
    choice("DirectionCombo").onChange([this](Sheet &s) { tell(dateFinderDirectionChanged(s, now())); });
}

void TDateDlg::tell(const QString &message)
{
    if (!message.isEmpty())
        messages().information(this, message, QStringLiteral("Date Finder"));
}

} // namespace velmar::earth
