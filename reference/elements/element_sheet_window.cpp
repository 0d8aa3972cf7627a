#include "reference/elements/element_sheet_window.h"

#include "reference/elements/element_file.h"
#include "reference/elements/element_frame.h"
#include "reference/elements/periodic_table.h"

#include "core/global.h"
#include "core/launcher.h"
#include "platform/file_utils.h"
#include "platform/number_format.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <utility>

namespace velmar::elements {

namespace {

Report sheetReport(const FieldTexts &t)
{
    return elementReport(t);
}

const FrameOptions SheetFrame = [] {
    FrameOptions o = elementFrame("TElementForm", QStringLiteral("Elements"));
    o.printHint = QStringLiteral("Print conversion result");
    o.report = sheetReport;
    o.reportFont = QStringLiteral("Times New Roman");
    o.paintBackground = &DataBack;
    return o;
}();

// The six values: caption and component name, in reading order.
struct ValueBox {
    const char *caption;
    const char *name;
};
constexpr ValueBox Values[] = {
    {"Atomic Number:", "ElAtNo"},           {"Atomic Weight:", "ElAtWt"},
    {"Oxidation States:", "ElOxidation"},   {"Density, g/cm³, 20 °C:", "ElDensity"},
    {"Melting Point, °C:", "ElMP"},         {"Boiling Point, °C:", "ElBP"},
};

// The browse buttons: component name, glyph, hint.
struct BrowseButton {
    const char *name;
    const char *caption;
    const char *hint;
};
constexpr BrowseButton Browse[] = {
    {"FirstBtn", "|<", "Go to first element"},
    {"BackBtn", "<", "Go back one element"},
    {"ForwardBtn", ">", "Go forward one element"},
    {"LastBtn", ">|", "Go to last element"},
};

QPointer<TElementForm> shownSheet;

void setColours(QWidget *w, int background, int text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colorFromSetting(background));
    p.setColor(QPalette::Base, colorFromSetting(background));
    p.setColor(QPalette::WindowText, colorFromSetting(text));
    p.setColor(QPalette::Text, colorFromSetting(text));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFont timesFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace

TElementForm::TElementForm(QWidget *owner)
    : CalculatorFrame(owner, SheetFrame)
{
    shownSheet = this;

    // The framed title: name and symbol.
    auto *title = new QFrame(this);
    title->setObjectName(QStringLiteral("ElTitlePanel"));
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setGeometry(8, 8, 528, 44);
    for (const auto &[name, rect] : {std::pair{"ElName", QRect(6, 4, 330, 36)}, std::pair{"ElSymbol", QRect(340, 4, 182, 36)}}) {
        auto *label = new QLabel(title);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(rect);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(timesFont(24, false));
    }

    // Six captions over their values, two rows of three.
    for (int i = 0; i < 6; ++i) {
        const int x = 8 + (i % 3) * 180;
        const int y = 60 + (i / 3) * 52;
        const QString name = QString::fromLatin1(Values[i].name);
        auto *caption = new QLabel(QString::fromUtf8(Values[i].caption), this);
        caption->setObjectName(name + QStringLiteral("Label"));
        caption->setGeometry(x, y, 168, 18);
        caption->setAlignment(Qt::AlignCenter);
        auto *value = new QLabel(this);
        value->setObjectName(name);
        value->setGeometry(x, y + 20, 168, 26);
        value->setAlignment(Qt::AlignCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }

    ElementMemo = new QPlainTextEdit(this);
    ElementMemo->setObjectName(QStringLiteral("ElementMemo"));
    ElementMemo->setGeometry(8, 166, 528, 174);
    ElementMemo->setReadOnly(true);
    ElementMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ElementMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ElementMemo->setFont(timesFont(14, true));

    // The browse buttons, side by side above the button row.
    constexpr int BrowseWidth = 44;
    constexpr int BrowseGap = 6;
    const int left = (designSize().width() - 4 * BrowseWidth - 3 * BrowseGap) / 2;
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(Browse[i].caption), this);
        b->setObjectName(QString::fromLatin1(Browse[i].name));
        b->setToolTip(QString::fromLatin1(Browse[i].hint));
        b->setAutoDefault(false);
        b->setGeometry(left + i * (BrowseWidth + BrowseGap), 346, BrowseWidth, 28);
    }
    connect(control<QPushButton>("FirstBtn"), &QPushButton::clicked, this, &TElementForm::firstClicked);
    connect(control<QPushButton>("BackBtn"), &QPushButton::clicked, this, &TElementForm::backClicked);
    connect(control<QPushButton>("ForwardBtn"), &QPushButton::clicked, this, &TElementForm::forwardClicked);
    connect(control<QPushButton>("LastBtn"), &QPushButton::clicked, this, &TElementForm::lastClicked);
    // The browse buttons come first in the Tab order, before the button row.
    QWidget::setTabOrder(control("LastBtn"), button(FrameButton::Print));
    QWidget::setTabOrder(ElementMemo, control("FirstBtn"));

    // Home closes the window that opened the sheet too.
    connect(button(FrameButton::Home), &QPushButton::clicked, this, [] { SheetHomeClicked = true; });

    applySheetColours();
    GetElement();
}

void TElementForm::applySheetColours()
{
    QWidget *title = control("ElTitlePanel");
    setColours(title, DataBack, DataText);
    for (const char *name : {"ElName", "ElSymbol"})
        setColours(control(name), DataBack, DataText);
    for (const ValueBox &v : Values) {
        setColours(control((QByteArray(v.name) + "Label").constData()), DataBack, DataText);
        setColours(control(v.name), DataValueBack, DataText);
    }
    setColours(ElementMemo, PropertiesBack, PropertiesText);
}

void TElementForm::GetElement()
{
    // Found without regard to case: setup installs it as "Elements.sto".
    const QString path = findFileNoCase(ProgramDir, ElementFileName);
    QString error;
    const std::optional<ElementRecord> read = readElementRecord(path, ElementNumber, &error);
    if (!read) {
        if (!std::exchange(m_errorShown, true))
            showApplicationError(this, QStringLiteral("Cannot read %1: %2").arg(path, error));
        return;
    }
    m_errorShown = false;
    const ElementRecord r = shownRecord(*read, userDecimalSeparator());
    control<QLabel>("ElAtNo")->setText(r.atomicNumber);
    control<QLabel>("ElName")->setText(r.name);
    control<QLabel>("ElAtWt")->setText(r.atomicWeight);
    control<QLabel>("ElSymbol")->setText(r.symbol);
    control<QLabel>("ElOxidation")->setText(r.oxidationStates);
    control<QLabel>("ElDensity")->setText(r.density);
    control<QLabel>("ElMP")->setText(r.meltingPoint);
    control<QLabel>("ElBP")->setText(r.boilingPoint);

    ElementMemo->setUpdatesEnabled(false);
    ElementMemo->setPlainText(QStringList(r.lines.begin(), r.lines.end()).join(QLatin1Char('\n')));
    ElementMemo->moveCursor(QTextCursor::Start);
    ElementMemo->verticalScrollBar()->setValue(0);
    ElementMemo->setUpdatesEnabled(true);
}

void TElementForm::browseTo(int number)
{
    ElementNumber = number;
    m_errorShown = false;
    GetElement();
}

void TElementForm::firstClicked()
{
    browseTo(firstElement());
}

void TElementForm::backClicked()
{
    browseTo(previousElement(ElementNumber));
}

void TElementForm::forwardClicked()
{
    browseTo(nextElement(ElementNumber));
}

void TElementForm::lastClicked()
{
    browseTo(lastElement());
}

bool TElementForm::event(QEvent *event)
{
    // Every activation reads the record again.
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = CalculatorFrame::event(event);
        GetElement();
        return handled;
    }
    return CalculatorFrame::event(event);
}

void TElementForm::keyPressEvent(QKeyEvent *event)
{
    // Esc presses Home, the first of the two cancel buttons.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        button(FrameButton::Home)->click();
        return;
    }
    CalculatorFrame::keyPressEvent(event);
}

TElementForm *shownElementSheet()
{
    return shownSheet;
}

void openElementSheet(QDialog *caller, int number, bool fromPicker)
{
    if (number >= 1 && number <= ElementCount)
        ElementNumber = number;
    TableFlag = fromPicker;
    SheetHomeClicked = false;
    LaunchSteps steps;
    steps.hide = caller;
    if (fromPicker) {
        // The picker steps aside while the sheet is shown, whatever Clean Screen says.
        steps.beforeShow = [caller](QDialog *) { caller->hide(); };
        steps.afterClose = [caller] {
            if (!SheetHomeClicked)
                caller->show();
        };
    }
    launchWindow(caller, QStringLiteral("TElementForm"), std::move(steps));
    if (std::exchange(SheetHomeClicked, false)) {
        // Home on the sheet: the picker (TableFlag) or the table closes as well.
        goHome(caller);
    }
}

} // namespace velmar::elements
