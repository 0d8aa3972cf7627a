#include "calculators/earth/day_week_window.h"

#include "calculators/earth/day_week.h"

#include "platform/message_service.h"

#include <QFontMetrics>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace velmar::earth {

namespace {

const FrameOptions DayWeekFrame{
    .className = "TDayWeekDlg",
    .caption = QStringLiteral("Weekday/Week"),
    .helpButton = QStringLiteral("DayWeekHelpBtn"),
    .cancelButton = QStringLiteral("DayWeekCloseBtn"),
    .copyButton = QStringLiteral("DayWeekCopyBtn"),
    .printButton = QStringLiteral("DayWeekPrintBtn"),
    .clearButton = QStringLiteral("DayWeekClearBtn"),
    .popupMenu = QStringLiteral("DayofWeekPopMenu"),
    .exitItem = QStringLiteral("DayofWeekPop"),
    .exitCaption = QStringLiteral("E&xit"),
    .design = dayWeekDesign(),
    .firstFocus = "DayWeekEdit",
    // Enter in the date displays, as the Display button does.
    .computeButton = "DayWeekBtn",
};

} // namespace

TDayWeekDlg::TDayWeekDlg(QWidget *owner)
    : CalculatorFrame(owner, DayWeekFrame)
{
    onReport(dayWeekReport);
    // The second Display button stands in the gap the help text leaves for it.
    const QRect help = controlRect("DayWeekHelpLabel");
    const QFontMetrics metrics(controlFont("DayWeekHelpLabel"));
    const QString text = sheet().text(QStringLiteral("DayWeekHelpLabel"));
    const int gapStart = int(text.indexOf(QStringLiteral("press ")) + 6);
    const int gapEnd = int(text.indexOf(QStringLiteral("to calculate")));
    const int x = help.x() + metrics.horizontalAdvance(text.left(gapStart));
    const int width = metrics.horizontalAdvance(text.mid(gapStart, gapEnd - gapStart));
    // It ends where the first line of text ends, so the second line stays in sight.
    placeControl("BitBtn2", QRect(x + 2, help.y() - 5, std::max(40, width - 6), metrics.height() + 5));

    choice("DateFormat").onChange(dayWeekFormatChosen);
    onKeyUp("DayWeekEdit", [](Sheet &s, const KeyUp &up) {
        // A change of the date empties the results; Enter (which displays), Tab
        // and the keys that only move the caret do not.
        static const QSet<int> Unchanging = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,   Qt::Key_Backtab,
                                             Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Alt, Qt::Key_Left,
                                             Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,  Qt::Key_Home,
                                             Qt::Key_End,    Qt::Key_F1,    0};
        if (!Unchanging.contains(up.key))
            dayWeekDateTyped(s);
    });
    for (const char *button : {"DayWeekBtn", "BitBtn2"})
        buttonControl(button).onClick([this](Sheet &s) {
            const QString message = dayWeekDisplay(s);
            if (!message.isEmpty())
                messages().error(this, message);
        });
    // Clear: the date typed again from its first position.
    onClear([this](Sheet &s) {
        dayWeekCleared(s);
        s.setCaret("DayWeekEdit", 0);
        focusControl("DayWeekEdit");
    });
    // The date field's edit mask is the layout's.
    run(dayWeekFormatChosen);
}

} // namespace velmar::earth
