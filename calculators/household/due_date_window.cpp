#include "calculators/household/due_date_window.h"

#include "calculators/household/due_date.h"

#include "platform/message_service.h"
#include "platform/services.h"

#include <QProgressBar>

namespace velmar::household {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("DueTitle", "Pregnancy Calculator", {8, 6, 567, 30}),
    group("PeriodGroup", " Select Date of Last Menstrual Period ", {8, 42, 280, 52}),
    group("CycleGroup", " Average Length of Menstrual Cycle ", {296, 42, 279, 52}),
    group("ConceptionGroup", " Conception Date (Estimated) ", {8, 98, 280, 52}),
    group("LutealGroup", " Average Length of Luteal Phase ", {296, 98, 279, 52}),
    group("DueGroup", " Due Date (Estimated) ", {8, 154, 280, 52}),
    group("AgeGroup", " Fetal Age (Estimated) ", {296, 154, 279, 52}),
    group("GestationGroup", " Length of Gestation (Estimated) ", {296, 210, 279, 52}),
};

constexpr Field Fields[] = {
    {.name = "Cycle", .parent = "CycleGroup", .rect = {8, 20, 70, 24}, .decimals = 0, .unit = "Days",
     .unitRect = {84, 20, 60, 24}, .min = 1, .max = MostCycleDays, .start = 28,
     .what = "The average length of the menstrual cycle"},
    {.name = "Luteal", .parent = "LutealGroup", .rect = {8, 20, 70, 24}, .decimals = 0,
     .unit = "Days", .unitRect = {84, 20, 60, 24}, .min = 1, .max = MostLutealDays, .start = 14,
     .what = "The average length of the luteal phase"},
    {.name = "AgeWeeks", .parent = "AgeGroup", .rect = {8, 20, 56, 24}, .decimals = 0, .kind = Kind::Result,
     .unit = "Weeks and", .unitRect = {70, 20, 70, 24}, .colour = Colour::Blue},
    {.name = "AgeDays", .parent = "AgeGroup", .rect = {144, 20, 56, 24}, .decimals = 0, .kind = Kind::Result,
     .unit = "Days", .unitRect = {206, 20, 60, 24}, .colour = Colour::Blue},
    {.name = "GestationWeeks", .parent = "GestationGroup", .rect = {8, 20, 56, 24}, .decimals = 0,
     .kind = Kind::Result, .unit = "Weeks and", .unitRect = {70, 20, 70, 24}, .colour = Colour::Blue},
    {.name = "GestationDays", .parent = "GestationGroup", .rect = {144, 20, 56, 24}, .decimals = 0,
     .kind = Kind::Result, .unit = "Days", .unitRect = {206, 20, 60, 24}, .colour = Colour::Blue},
};

// The result labels, one a line under the groups.
constexpr int ResultTop = 276;
constexpr int ResultStep = 15;
constexpr Note Notes[] = {
    {.name = "EstimatedLabel", .text = "An estimated", .rect = {8, 218, 84, 22}},
    {.name = "CompleteLabel", .text = "of your pregnancy is complete.", .rect = {8, 242, 280, 22}},
    {.name = "Trimester", .text = "Trimester", .rect = {8, ResultTop, 567, 16}, .colour = Colour::Blue,
     .align = Align::Centre},
    {.name = "Heartbeat", .text = "Heartbeat", .rect = {8, ResultTop + ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Quickening", .text = "Quickening", .rect = {8, ResultTop + 2 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Viability", .text = "Viability", .rect = {8, ResultTop + 3 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Birthstone", .text = "Birthstone", .rect = {8, ResultTop + 4 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Chinese", .text = "Chinese", .rect = {8, ResultTop + 5 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Flower", .text = "Flower", .rect = {8, ResultTop + 6 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
    {.name = "Astro", .text = "Astrological Sign", .rect = {8, ResultTop + 7 * ResultStep, 567, 16},
     .colour = Colour::Blue, .align = Align::Centre},
};

// The date of the last period (the user's long form, today at the start);
// the two dates found are plain texts the window writes.
constexpr Control Controls[] = {
    {.kind = ControlKind::Date, .name = "DatePicker", .parent = "PeriodGroup", .rect = {8, 20, 264, 24},
     .what = "The date of the last menstrual period"},
    {.kind = ControlKind::Line, .name = "Conception", .parent = "ConceptionGroup", .rect = {8, 20, 264, 24},
     .readOnly = true, .colour = Colour::Blue},
    {.kind = ControlKind::Line, .name = "Due", .parent = "DueGroup", .rect = {8, 20, 264, 24}, .readOnly = true,
     .colour = Colour::Blue},
};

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
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes, .controls = Controls},
    .firstFocus = "DatePicker",
};

} // namespace

const design::Design &dueDateDesign()
{
    return DueDateFrame.design;
}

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
    onChange("DatePicker", recompute);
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
