#include "calculators/earth/day_week_window.h"

#include "calculators/earth/day_week.h"
#include "calculators/earth/earth_window_support.h"

#include "platform/message_service.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

namespace velmar {

namespace {

using namespace design;

constexpr Box Boxes[] = {
    title("DayWeekTitle", "Day of Week & Week Number", {8, 6, 487, 30}),
    panel("Panel2", {8, 42, 487, 180}),
    panel("DayWeekHelpPanel", {8, 228, 487, 76}),
};

constexpr Note Notes[] = {
    {.name = "EnterDateLabel", .text = "Enter date:", .rect = {10, 12, 150, 24}, .parent = "Panel2",
     .align = Align::Right},
    {.name = "DateFormatLabel", .text = "Select date format:", .rect = {10, 44, 150, 24}, .parent = "Panel2",
     .align = Align::Right},
    {.name = "DayofWeekLabel", .text = "Day of Week:", .rect = {10, 82, 150, 24}, .parent = "Panel2",
     .align = Align::Right},
    {.name = "DayofYearLabel", .text = "Day of Year:", .rect = {10, 112, 150, 24}, .parent = "Panel2",
     .align = Align::Right},
    {.name = "WeekNoLabel", .text = "Week Number:", .rect = {10, 142, 150, 24}, .parent = "Panel2",
     .align = Align::Right},
    {.name = "DayWeekHelpLabel",
     .text = "Select date format, then enter date and press                     to calculate the day of the week, "
             "day of the year, and the week number of the year.",
     .rect = {8, 6, 471, 64}, .parent = "DayWeekHelpPanel", .colour = Colour::Blue, .align = Align::TopLeft},
};

constexpr Button Buttons[] = {
    {.name = "DayWeekBtn", .caption = "&Display", .rect = {330, 10, 100, 28}, .parent = "Panel2"},
    {.name = "BitBtn2", .caption = "&Display", .rect = {296, 4, 84, 24}, .parent = "DayWeekHelpPanel"},
};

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
    .design = {.boxes = Boxes, .notes = Notes, .buttons = Buttons},
    .report = dayWeekReport,
    .firstFocus = "DayWeekEdit",
};

const QString DayWeekSection = QStringLiteral("Day/Week");
const QString FormatKey = QStringLiteral("Format");

// The edit mask of a layout in the field's own terms: 0 a digit that must be
// typed, 9 one that may be left blank, "_" shown for a blank position.
QString qtMask(int formatIndex)
{
    QString mask = dayWeekMask(formatIndex);
    mask.remove(QLatin1Char('!'));
    return mask.left(mask.indexOf(QLatin1Char(';'))) + QStringLiteral(";_");
}

QLineEdit *addResult(QWidget *parent, const char *name, int y, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(166, y, 160, 24);
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

} // namespace

TDayWeekDlg::TDayWeekDlg(QWidget *owner)
    : CalculatorFrame(owner, DayWeekFrame)
{
    m_format = readEarthSetting(DayWeekSection, FormatKey, DayWeekDefaultFormat);

    DayWeekEdit = new QLineEdit(control("Panel2"));
    DayWeekEdit->setObjectName(QStringLiteral("DayWeekEdit"));
    DayWeekEdit->setGeometry(166, 12, 120, 24);
    DateFormat = new QComboBox(control("Panel2"));
    DateFormat->setObjectName(QStringLiteral("DateFormat"));
    DateFormat->setGeometry(166, 44, 160, 24);
    DateFormat->setEditable(true);
    DateFormat->setInsertPolicy(QComboBox::NoInsert);
    DateFormat->addItems(dayWeekFormats());
    {
        // Aqua by the palette: a style sheet would fix the font of the box's text
        // and keep it from growing with the window.
        QPalette aqua = DateFormat->palette();
        aqua.setColor(QPalette::Base, QColor(0, 255, 255));
        aqua.setColor(QPalette::Button, QColor(0, 255, 255));
        DateFormat->setPalette(aqua);
    }
    DayofWeek = addResult(control("Panel2"), "DayofWeek", 82, true);
    DayofYear = addResult(control("Panel2"), "DayofYear", 112, false);
    WeekNo = addResult(control("Panel2"), "WeekNo", 142, true);
    // The second Display button stands in the gap the help text leaves for it.
    auto *help = control<QLabel>("DayWeekHelpLabel");
    help->setWordWrap(true);
    const QFontMetrics metrics(help->font());
    const QString text = help->text();
    const int gapStart = int(text.indexOf(QStringLiteral("press ")) + 6);
    const int gapEnd = int(text.indexOf(QStringLiteral("to calculate")));
    const int x = help->x() + help->contentsMargins().left() + metrics.horizontalAdvance(text.left(gapStart));
    const int width = metrics.horizontalAdvance(text.mid(gapStart, gapEnd - gapStart));
    // It ends where the first line of text ends, so the second line stays in sight.
    control("BitBtn2")->setGeometry(x + 2, help->y() - 5, std::max(40, width - 6), metrics.height() + 5);
    QWidget::setTabOrder(DayWeekEdit, DateFormat);

    // The saved layout (case matters); a text that is no item leaves the box as
    // typed text with the first layout's mask.
    const int saved = dayWeekFormats().indexOf(m_format);
    {
        const QSignalBlocker quiet(DateFormat);
        DateFormat->setCurrentIndex(saved);
        DateFormat->setEditText(saved >= 0 ? dayWeekFormats()[saved] : m_format);
    }
    DayWeekEdit->setInputMask(qtMask(std::max(saved, 0)));
    DayWeekEdit->clear();

    connect(DateFormat, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { DateFormatChange(); }); });
    connect(DayWeekEdit, &QLineEdit::textEdited, this, [this] { clearResults(); });
    onClick("DayWeekBtn", [this] { DayWeekBtnClick(); });
    onClick("BitBtn2", [this] { DayWeekBtnClick(); });
    onClear([this] {
        DayWeekEdit->clear();
        clearResults();
        focusDate();
    });
}

void TDayWeekDlg::clearResults()
{
    DayofWeek->clear();
    DayofYear->clear();
    WeekNo->clear();
}

void TDayWeekDlg::focusDate()
{
    DayWeekEdit->setFocus();
    DayWeekEdit->setCursorPosition(0);
}

void TDayWeekDlg::DateFormatChange()
{
    const int index = DateFormat->currentIndex();
    if (index >= 0) {
        DayWeekEdit->setInputMask(qtMask(index));
        m_format = dayWeekFormats()[index];
    }
    DayWeekEdit->clear();
    clearResults();
    focusDate();
}

QString TDayWeekDlg::typedDate() const
{
    // The field's ten characters with their slashes, a blank for each position left empty.
    QString t = DayWeekEdit->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

void TDayWeekDlg::DayWeekBtnClick()
{
    const DayWeekResult r = dayWeekOf(typedDate(), DateFormat->currentText());
    if (!r.valid) {
        clearResults();
        messages().error(this, ImproperDateMessage);
        return;
    }
    DayofWeek->setText(QLocale().dayName(r.weekday == 0 ? 7 : r.weekday, QLocale::LongFormat));
    WeekNo->setText(QString::number(r.week));
    DayofYear->setText(QString::number(r.dayOfYear));
    focusDate();
}

void TDayWeekDlg::changeEvent(QEvent *event)
{
    CalculatorFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_savingSettings)
        return;
    m_savingSettings = true;
    writeEarthSetting(DayWeekSection, FormatKey, m_format.left(10));
    m_savingSettings = false;
}

Report TDayWeekDlg::report() const
{
    FieldTexts t = shownTexts();
    t.set(QStringLiteral("DayWeekEdit"), DayWeekEdit->displayText().replace(QLatin1Char('_'), QLatin1Char(' ')));
    return dayWeekReport(t);
}

} // namespace velmar
