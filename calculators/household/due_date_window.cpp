#include "calculators/household/due_date_window.h"

#include "calculators/household/due_date.h"

#include "platform/message_service.h"
#include "platform/services.h"

#include <QProgressBar>

namespace velmar::household {

namespace {

const FrameOptions DueDateFrame{
    .className = "TDueDateDlg",
    .caption = QStringLiteral("Due Date"),
    .helpButton = QStringLiteral("DueHelpBtn"),
    .cancelButton = QStringLiteral("DueCancelBtn"),
    .copyButton = QStringLiteral("DueCopyBtn"),
    .printButton = QStringLiteral("DuePrintBtn"),
    .clearButton = QStringLiteral("DueClearBtn"),
    .popupMenu = QStringLiteral("DueDatePop"),
    .copyHint = QStringLiteral("Copy pregnancy data to clipboard and file"),
    .printHint = QStringLiteral("Print pregnancy data"),
    .design = dueDateDesign(),
    .firstFocus = "DatePicker",
};

} // namespace

TDueDateDlg::TDueDateDlg(QWidget *owner)
    : CalculatorFrame(owner, DueDateFrame)
{
    onReport(dueDateSheetReport);
    // The share complete: a gauge, which the table does not make.
    auto *gauge = new QProgressBar(this);
    gauge->setObjectName(QStringLiteral("PregComplete"));
    gauge->setGeometry(96, 218, 192, 22);
    gauge->setRange(0, 100);
    gauge->setValue(0);

    // Every key in a length recomputes, as does a change of the date.
    // A period after today is told (when the date is left, while its digits
    // are typed), and leaves every result empty.
    const auto recompute = [this](Sheet &s) {
        if (const QString message = dueDateRecompute(s, today()); !message.isEmpty())
            messages().warning(this, message, windowTitle());
    };
    onKeyUp({"Cycle", "Luteal"}, recompute);
    dateTime("DatePicker").onChange(recompute);
    // Clear: the date back to today (the lengths go back to their start and
    // the two dates empty with the frame's Clear; the labels stay).
    onClear([](Sheet &s) {
        s.clear({"Conception", "Due"});
        s.setDate("DatePicker", today());
    });
    onShown([gauge](const Sheet &s) { gauge->setValue(percentComplete(s)); });
}

QDate TDueDateDlg::today()
{
    return services().clock->now().date();
}

} // namespace velmar::household
