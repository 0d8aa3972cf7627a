#include "calculators/household/due_date_window.h"

#include "calculators/household/health_window.h"

#include "platform/numeric_edit.h"
#include "platform/services.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>

#include <cmath>

namespace velmar::health {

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
     .unitRect = {84, 20, 60, 24}},
    {.name = "Luteal", .parent = "LutealGroup", .rect = {8, 20, 70, 24}, .decimals = 0, .maxValue = 25,
     .unit = "Days", .unitRect = {84, 20, 60, 24}},
    {.name = "AgeWeeks", .parent = "AgeGroup", .rect = {8, 20, 56, 24}, .decimals = 0, .kind = Kind::Result,
     .unit = "Weeks and", .unitRect = {70, 20, 70, 24}},
    {.name = "AgeDays", .parent = "AgeGroup", .rect = {144, 20, 56, 24}, .decimals = 0, .kind = Kind::Result,
     .unit = "Days", .unitRect = {206, 20, 60, 24}},
    {.name = "GestationWeeks", .parent = "GestationGroup", .rect = {8, 20, 56, 24}, .decimals = 0,
     .kind = Kind::Result, .unit = "Weeks and", .unitRect = {70, 20, 70, 24}},
    {.name = "GestationDays", .parent = "GestationGroup", .rect = {144, 20, 56, 24}, .decimals = 0,
     .kind = Kind::Result, .unit = "Days", .unitRect = {206, 20, 60, 24}},
};

// The result labels, one a line under the groups.
constexpr int ResultTop = 276;
constexpr int ResultStep = 15;
constexpr Note Notes[] = {
    {.name = "EstimatedLabel", .text = "An estimated", .rect = {8, 218, 84, 22}},
    {.name = "CompleteLabel", .text = "of your pregnancy is complete.", .rect = {8, 242, 280, 22}},
    {.name = "Trimester", .text = "Trimester", .rect = {8, ResultTop, 567, 16}, .align = Align::Centre},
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
    .design = {.boxes = Boxes, .fields = Fields, .notes = Notes},
    .report = dueDateReport,
    .firstFocus = "DatePicker",
    .focusWhen = FocusWhen::EveryActivation,
};

QLineEdit *addDateResult(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(8, 20, 264, 24);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, Qt::blue);
    edit->setPalette(p);
    return edit;
}

} // namespace

TDueDateDlg::TDueDateDlg(QWidget *owner)
    : CalculatorFrame(owner, DueDateFrame)
    , Cycle(field("Cycle"))
    , Luteal(field("Luteal"))
    , Trimester(control<QLabel>("Trimester"))
{
    DatePicker = new QDateEdit(today(), control("PeriodGroup"));
    DatePicker->setObjectName(QStringLiteral("DatePicker"));
    DatePicker->setGeometry(8, 20, 264, 24);
    DatePicker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    DatePicker->setCalendarPopup(true);
    QWidget::setTabOrder(DatePicker, Cycle);   // the date first
    Conception = addDateResult(control("ConceptionGroup"), "Conception");
    Due = addDateResult(control("DueGroup"), "Due");
    PregComplete = new QProgressBar(this);
    PregComplete->setObjectName(QStringLiteral("PregComplete"));
    PregComplete->setGeometry(96, 218, 192, 22);
    PregComplete->setRange(0, 100);
    PregComplete->setValue(0);
    for (const char *name : {"AgeWeeks", "AgeDays", "GestationWeeks", "GestationDays"}) {
        QPalette p = field(name)->palette();
        p.setColor(QPalette::Text, Qt::blue);
        field(name)->setPalette(p);
    }
    styleLabel(Trimester, Qt::blue, false);
    Cycle->setValue(28);
    Luteal->setValue(14);

    // Every key recomputes, as does a change of the date.
    onKeyUp({"Cycle", "Luteal"}, [this] { SetData(); });
    connect(DatePicker, &QDateEdit::dateChanged, this, [this] { guarded([this] { SetData(); }); });
    onClear([this] {
        const QSignalBlocker quiet(DatePicker);
        DatePicker->setDate(today());
        Cycle->setValue(28);
        Luteal->setValue(14);
        Conception->clear();
        Due->clear();
    });
}

QDate TDueDateDlg::today() const
{
    return services().clock->now().date();
}

void TDueDateDlg::SetData()
{
    const DueDateResult r = dueDate(DatePicker->date(), Cycle->value(), Luteal->value(), today());
    if (!r.valid) {
        // Lengths no calendar can hold: no figure stays as if current.
        Conception->clear();
        Due->clear();
        for (const char *name : {"AgeWeeks", "AgeDays", "GestationWeeks", "GestationDays"})
            field(name)->setValue(NAN);
        PregComplete->setValue(0);
        for (const auto &[name, initial] : DueDateInitialTexts)
            control<QLabel>(name)->setText(QString());
        return;
    }
    Conception->setText(r.conception);
    Due->setText(r.due);
    field("AgeWeeks")->setValue(r.ageWeeks);
    field("AgeDays")->setValue(r.ageDays);
    field("GestationWeeks")->setValue(r.gestationWeeks);
    field("GestationDays")->setValue(r.gestationDays);
    PregComplete->setValue(r.percentComplete);
    Trimester->setText(r.trimester);
    styleLabel(Trimester, r.overdue ? QColor(Qt::red) : QColor(Qt::blue), r.overdue);
    control<QLabel>("Heartbeat")->setText(r.heartbeat);
    control<QLabel>("Quickening")->setText(r.quickening);
    control<QLabel>("Viability")->setText(r.viability);
    control<QLabel>("Birthstone")->setText(r.birthstone);
    control<QLabel>("Chinese")->setText(r.chinese);
    control<QLabel>("Flower")->setText(r.flower);
    control<QLabel>("Astro")->setText(r.astro);
}

Report TDueDateDlg::report() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("DatePicker"), longDateText(DatePicker->date()));
    long double v = 0;
    t.set(QStringLiteral("Cycle"), Cycle->tryValue(v) ? shortNumberText(v) : Cycle->text());
    t.set(QStringLiteral("Luteal"), Luteal->tryValue(v) ? shortNumberText(v) : Luteal->text());
    t.set(QStringLiteral("PregComplete"), QString::number(PregComplete->value()));
    return dueDateReport(t);
}

} // namespace velmar::health
