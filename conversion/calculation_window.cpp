#include "conversion/calculation_window.h"

#include "conversion/conversion_graph_window.h"
#include "conversion/conversion_table_window.h"

#include "platform/elastic_form.h"
#include "platform/field_number.h"
#include "platform/numeric_edit.h"
#include "core/global.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "conversion/conversion_input.h"
#include "conversion/unit_factors.h"
#include "core/reports.h"
#include "platform/services.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"
#include "core/window_geometry.h"
#include "conversion/window_helpers.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace velmar {

namespace {

const QString GeometryPrefixCalc1 = QStringLiteral("Calc1");
const QString CalculationFormName = QStringLiteral("Calc1");
constexpr int Silver = 0xC0C0C0;   // colour number

// Design coordinates of the window's controls.
constexpr int ButtonTop = 425;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 27;

// Spreads a row of buttons of equal width evenly from `left` to `right`: the
// first starts at `left`, the last ends at `right`.
void spreadButtons(std::initializer_list<QWidget *> buttons, int left, int right)
{
    const int count = int(buttons.size());
    if (count < 2)
        return;
    const int width = (*buttons.begin())->width();
    const double step = double(right - left - width) / (count - 1);
    int i = 0;
    for (QWidget *b : buttons)
        b->move(left + int(std::lround(i++ * step)), b->y());
}

} // namespace

// ---- CalcValueEdit ------------------------------------------------------------

CalcValueEdit::CalcValueEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // No length limit cuts what is typed or pasted: a text longer than a
    // number may be is kept, converts nothing and is told of on leaving.
    // Letters stay as typed (the reader takes "e" and "E" alike); a pasted
    // line break does not stay in the line.
    keepOnOneLine(this);
}

void CalcValueEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}

void CalcValueEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}

void CalcValueEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);   // selects the word under the pointer
    emit doubleClicked();
}

// ---- TCalc1 ---------------------------------------------------------------------

TCalc1::TCalc1(QWidget *owner)
    : QDialog(owner)
    , m_calc(0, userDecimalSeparator(), userDigitGroupSeparator())
{
    setObjectName(CalculationFormName);
    setWindowTitle(QStringLiteral("Calculation"));
    setFont(arialFont(13, true));
    setBackgroundColor(this, Silver);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    buildControls();

    // FormCreate: the geometry keys; maximising follows when the window is shown.
    m_geometry = new GeometryKeeper(this, GeometryPrefixCalc1);
    m_elasticForm = new ElasticForm(this);
}

TCalc1::~TCalc1()
{
    // FormDestroy.
    ValueToCalculation = 0;
    closeMenuWindowOfOrigin();
}

void TCalc1::buildControls()
{
    resize(DesignWidth, DesignHeight);

    m_groupBox1 = new QGroupBox(QStringLiteral("  From  "), this);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    m_groupBox1->setGeometry(6, 4, 272, 412);

    m_maskEdit1 = new CalcValueEdit(m_groupBox1);
    m_maskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    m_maskEdit1->setToolTip(QStringLiteral("Enter value to convert . . ."));
    m_maskEdit1->setFont(arialFont(16, true));
    m_maskEdit1->setGeometry(10, 22, 252, 28);

    m_convertFromList = new QListWidget(m_groupBox1);
    m_convertFromList->setObjectName(QStringLiteral("ConvertFromList"));
    m_convertFromList->setToolTip(QStringLiteral("Select the unit to convert from."));
    m_convertFromList->setGeometry(10, 58, 252, 344);

    m_groupBox2 = new QGroupBox(QStringLiteral("  To  "), this);
    m_groupBox2->setObjectName(QStringLiteral("GroupBox2"));
    m_groupBox2->setGeometry(286, 4, 272, 412);

    m_maskEdit2 = new CalcValueEdit(m_groupBox2);
    m_maskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    m_maskEdit2->setToolTip(QStringLiteral("Enter value to convert . . ."));
    m_maskEdit2->setFont(arialFont(16, true));
    m_maskEdit2->setGeometry(10, 22, 252, 28);

    m_convertToList = new QListWidget(m_groupBox2);
    m_convertToList->setObjectName(QStringLiteral("ConvertToList"));
    m_convertToList->setGeometry(10, 58, 252, 306);

    // The fields paint their whole rectangle in their own colour, corners included.
    for (QWidget *field : std::initializer_list<QWidget *>{m_maskEdit1, m_maskEdit2, m_convertFromList,
                                                             m_convertToList})
        field->setAutoFillBackground(true);

    m_bitBtn1 = makeButton(m_groupBox2, "BitBtn1", QStringLiteral("A&dd"), QStringLiteral("Add conversion to table."),
                           QRect(10, 372, 120, 30));
    m_tableBtn = makeButton(m_groupBox2, "TableBtn", QStringLiteral("&Table"), QStringLiteral("Show table."),
                            QRect(142, 372, 120, 30));

    m_closeBtn = makeButton(this, "CloseBtn", QStringLiteral("C&ancel"), QStringLiteral("Exit this window"),
                            QRect(6, ButtonTop, ButtonWidth, ButtonHeight));
    m_closeBtn->hide();
    m_graphBtn = makeButton(this, "GraphBtn", QStringLiteral("&Graph"), QStringLiteral("Display graph"),
                            QRect(87, ButtonTop, ButtonWidth, ButtonHeight));
    m_clearBtn = makeButton(this, "ClearBtn", QStringLiteral("C&lear"), QStringLiteral("Clear the value for conversion"),
                            QRect(166, ButtonTop, ButtonWidth, ButtonHeight));
    m_printBtn = makeButton(this, "PrintBtn", QStringLiteral("&Print"), QStringLiteral("Print conversion result"),
                            QRect(245, ButtonTop, ButtonWidth, ButtonHeight));
    m_copyBtn = makeButton(this, "CopyBtn", QStringLiteral("&Copy"),
                           QStringLiteral("Copy conversion to clipboard and file"),
                           QRect(324, ButtonTop, ButtonWidth, ButtonHeight));
    m_closetoClass = makeButton(this, "ClosetoClass", QStringLiteral("Ho&me"), QStringLiteral("Return to home"),
                                QRect(403, ButtonTop, ButtonWidth, ButtonHeight));
    m_helpBtn = makeButton(this, "HelpBtn", QStringLiteral("&Help"), QStringLiteral("Get help"),
                           QRect(481, ButtonTop, ButtonWidth, ButtonHeight));

    // Opened from the main window, Cancel stays hidden: the other six close up
    // and spread under the two groups, from the From group's left edge to the
    // To group's right edge, so no hole is left where Cancel would stand. A
    // menu window's opener puts the seven in their row (arrangeForMenuWindow).
    spreadButtons({m_graphBtn, m_clearBtn, m_printBtn, m_copyBtn, m_closetoClass, m_helpBtn}, m_groupBox1->x(),
                  m_groupBox2->x() + m_groupBox2->width());

    m_editClip = new QLineEdit(this);
    m_editClip->setObjectName(QStringLiteral("EditClip"));
    m_editClip->setFont(reportFont());
    m_editClip->hide();

    m_popupMenu1 = new QMenu(this);
    m_popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *exit1 = m_popupMenu1->addAction(QStringLiteral("Exit"));
    exit1->setObjectName(QStringLiteral("Exit1"));
    connect(exit1, &QAction::triggered, this, &TCalc1::Exit1Click);

    connect(m_maskEdit1, &CalcValueEdit::keyReleased, this, [this] { fieldKeyReleased(m_maskEdit1, m_maskEdit2); });
    connect(m_maskEdit2, &CalcValueEdit::keyReleased, this, [this] { fieldKeyReleased(m_maskEdit2, m_maskEdit1); });
    // A text that is no number, or a value or result beyond the range, is told
    // of when the field is left (after the focus has moved) or on Enter.
    for (CalcValueEdit *field : {m_maskEdit1, m_maskEdit2}) {
        connect(field, &CalcValueEdit::left, this, [this, field] {
            QTimer::singleShot(0, this, [this, field] {
                if (isVisible() && !m_closed)
                    tellOnLeaving(field);
            });
        });
        connect(field, &QLineEdit::returnPressed, this, [this, field] { tellOnLeaving(field); });
    }
    connect(m_maskEdit1, &CalcValueEdit::doubleClicked, this, &TCalc1::MaskEdit1DblClick);
    connect(m_maskEdit2, &CalcValueEdit::doubleClicked, this, &TCalc1::MaskEdit2DblClick);

    // A click, or a row chosen with the arrow keys, runs the list's handler once.
    connect(m_convertFromList, &QListWidget::currentRowChanged, this, [this] {
        m_fromRowChangedByPress = true;
        ConvertFromListClick();
    });
    connect(m_convertFromList, &QListWidget::itemClicked, this, [this] {
        if (!std::exchange(m_fromRowChangedByPress, false))
            ConvertFromListClick();
    });
    connect(m_convertToList, &QListWidget::currentRowChanged, this, [this] {
        m_toRowChangedByPress = true;
        ConvertToListClick();
    });
    connect(m_convertToList, &QListWidget::itemClicked, this, [this] {
        if (!std::exchange(m_toRowChangedByPress, false))
            ConvertToListClick();
    });
    m_convertFromList->viewport()->installEventFilter(this);
    m_convertToList->viewport()->installEventFilter(this);

    connect(m_clearBtn, &QPushButton::clicked, this, &TCalc1::ClearBtnClick);
    connect(m_copyBtn, &QPushButton::clicked, this, &TCalc1::CopyBtnClick);
    connect(m_printBtn, &QPushButton::clicked, this, &TCalc1::PrintBtnClick);
    connect(m_bitBtn1, &QPushButton::clicked, this, &TCalc1::BitBtn1Click);
    connect(m_tableBtn, &QPushButton::clicked, this, &TCalc1::TableBtnClick);
    connect(m_graphBtn, &QPushButton::clicked, this, &TCalc1::GraphBtnClick);
    connect(m_closetoClass, &QPushButton::clicked, this, &TCalc1::ClosetoClassClick);
    connect(m_closeBtn, &QPushButton::clicked, this, &TCalc1::CloseBtnClick);
    connect(m_helpBtn, &QPushButton::clicked, this, &TCalc1::HelpBtnClick);
}

void TCalc1::openCategory(int categoryId)
{
    m_calc = Calculation(categoryId, userDecimalSeparator(), userDigitGroupSeparator());
    if (const ConversionCategoryInfo *info = m_calc.category())
        setWindowTitle(QString::fromUtf8(info->windowCaption.data(), qsizetype(info->windowCaption.size())));
    const QSignalBlocker blockFrom(m_convertFromList);
    const QSignalBlocker blockTo(m_convertToList);
    m_convertFromList->clear();
    m_convertFromList->addItems(m_calc.fromItems());
    m_convertToList->clear();
}

void TCalc1::setFromList(const QStringList &items)
{
    m_calc.setFromItems(items);
    const QSignalBlocker blockFrom(m_convertFromList);
    const QSignalBlocker blockTo(m_convertToList);
    m_convertFromList->clear();
    m_convertFromList->addItems(items);
    m_convertToList->clear();
}

void TCalc1::arrangeForMenuWindow()
{
    m_graphBtn->move(7, ButtonTop);
    m_clearBtn->move(86, ButtonTop);
    m_printBtn->move(165, ButtonTop);
    m_copyBtn->move(244, ButtonTop);
    m_closetoClass->move(323, ButtonTop);
    m_closeBtn->move(402, ButtonTop);
    m_closeBtn->show();
    m_helpBtn->move(481, ButtonTop);
    for (QWidget *w : {static_cast<QWidget *>(m_graphBtn), static_cast<QWidget *>(m_clearBtn),
                       static_cast<QWidget *>(m_printBtn), static_cast<QWidget *>(m_copyBtn),
                       static_cast<QWidget *>(m_closetoClass), static_cast<QWidget *>(m_closeBtn),
                       static_cast<QWidget *>(m_helpBtn)})
        m_elasticForm->setDesignFromCurrent(w);
}

// ---- Events ---------------------------------------------------------------------

bool TCalc1::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    switch (e->type()) {
    case QEvent::WindowActivate:
        FormActivate();
        break;
    case QEvent::Resize:
        // FormResize: the From field is shown and takes the focus.
        if (m_maskEdit1) {
            m_maskEdit1->show();
            m_maskEdit1->setFocus();
        }
        break;
    default:
        break;
    }
    return handled;
}

void TCalc1::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCalc1::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Esc presses Cancel while it is shown; otherwise it does nothing.
        if (m_closeBtn->isVisible())
            m_closeBtn->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TCalc1::eventFilter(QObject *watched, QEvent *e)
{
    // A new press starts a new click: see the lists' connections.
    if (e->type() == QEvent::MouseButtonPress) {
        if (watched == m_convertFromList->viewport())
            m_fromRowChangedByPress = false;
        else if (watched == m_convertToList->viewport())
            m_toRowChangedByPress = false;
    }
    return QDialog::eventFilter(watched, e);
}

void TCalc1::contextMenuEvent(QContextMenuEvent *e)
{
    m_popupMenu1->popup(e->globalPos());
    e->accept();
}

void TCalc1::FormShow()
{
    const int row = FindUnitIndex;
    if (row != -1 && row >= 0 && row < m_convertFromList->count()) {
        {
            const QSignalBlocker block(m_convertFromList);
            m_convertFromList->setCurrentRow(row);
        }
        ConvertFromListClick();
        m_convertFromList->scrollToItem(m_convertFromList->item(row), QAbstractItemView::PositionAtTop);
    }
    applyColors();
}

void TCalc1::applyColors()
{
    setBackgroundColor(this, ConversionBackground);
    setBackgroundColor(m_groupBox1, ConversionBackground);
    setBackgroundColor(m_groupBox2, ConversionBackground);
    setFieldColors(m_maskEdit1, ConversionEditWindow, ConversionEditText);
    setFieldColors(m_maskEdit2, ConversionEditWindow, ConversionEditText);
    setFieldColors(m_convertFromList, ConversionListBackground, ConversionListText);
    setFieldColors(m_convertToList, ConversionListBackground, ConversionListText);
}

void TCalc1::FormActivate()
{
    applySavedMaximized(this, GeometryPrefixCalc1);
    m_maskEdit1->show();
    m_maskEdit1->setFocus();
    if (ValueToCalculation != 0) {
        m_maskEdit1->setText(m_calc.calculatorValueText(ValueToCalculation));
        m_maskEdit1->repaint();
        MaskEdit1KeyUp();
    }
}

void TCalc1::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    QDialog::done(result);
}

void TCalc1::FormClose()
{
    ValueToCalculation = 0;
    const LastConversion last = m_calc.lastConversion();
    LastFromValue = last.fromValue;
    LastToValue = last.toValue;
    LastFromUnit = last.fromUnit;
    LastToUnit = last.toUnit;
    m_maskEdit1->clear();
    m_maskEdit2->clear();
    FindUnitIndex = -1;
}

// ---- Conversion -----------------------------------------------------------------

void TCalc1::showMessage(FieldUpdate::Message message, const QString &fieldMessage)
{
    const bool notANumber = message == FieldUpdate::Message::NotANumber || message == FieldUpdate::Message::TooLong;
    const QString text = notANumber ? fieldMessage
                         : QLatin1String(message == FieldUpdate::Message::ValueOutOfRange ? kValueOutOfRangeMessage
                                         : message == FieldUpdate::Message::BelowAbsoluteZero
                                             ? kBelowAbsoluteZeroMessage
                                             : kResultOutOfRangeMessage);
    const auto answer = messages().show(this, {MessageKind::Information, QStringLiteral("Information"), text,
                                               QMessageBox::Ok | QMessageBox::Help});
    if (answer == QMessageBox::Help)
        services().help->showContext(this, HelpFile, notANumber ? HelpContext : RangeHelpContext);
}

void TCalc1::applyUpdate(const FieldUpdate &update, CalcValueEdit *typed, CalcValueEdit *other)
{
    if (!update.factorProblem.isEmpty())
        messages().error(this, update.factorProblem);
    if (update.message != FieldUpdate::Message::None)
        showMessage(update.message, update.messageText);
    if (update.setTyped) {
        typed->setText(update.typedText);
        m_setText[fieldIndex(typed)] = update.typedText;
        if (update.cursor >= 0)
            typed->setCursorPosition(update.cursor);
    }
    if (update.setOther) {
        other->setText(update.otherText);
        m_setText[fieldIndex(other)] = update.otherText;
    }
}

void TCalc1::MaskEdit1KeyUp()
{
    convertFrom(m_maskEdit1, m_maskEdit2, true);
}

void TCalc1::MaskEdit2KeyUp()
{
    convertFrom(m_maskEdit2, m_maskEdit1, true);
}

void TCalc1::fieldKeyReleased(CalcValueEdit *typed, CalcValueEdit *other)
{
    // The release of a key whose press took the focus elsewhere (Tab, Shift+Tab)
    // still converts, but leaves the focus where the key sent it.
    convertFrom(typed, other, typed->hasFocus(), true);
}

namespace {

// A text the field keeps as typed, converting nothing: no number (a letter, a
// misplaced sign, "E" first), or a number beyond the range. What the Calculation
// would do with it (drop the character, empty the field) would lose keys.
bool keptAsTyped(const ConversionInput &input)
{
    using Action = ConversionInput::Action;
    return input.action == Action::TooLong || input.action == Action::RemoveCharacter
           || input.action == Action::Refuse || input.action == Action::EmptyBoth || (input.action == Action::Convert && input.outOfRange);
}

} // namespace

void TCalc1::convertFrom(CalcValueEdit *typed, CalcValueEdit *other, bool takeFocus, bool typing)
{
    const QString text = typed->text();
    const int i = fieldIndex(typed);
    if (text != m_told[i])
        m_told[i].clear();
    if (keptAsTyped(readConversionInput(text, userDecimalSeparator(), userDigitGroupSeparator()))) {
        other->clear();
        return;
    }
    FieldUpdate u = typed == m_maskEdit1 ? m_calc.convertFromField(text) : m_calc.convertToField(text);
    m_resultOutOfRange[i] = u.message == FieldUpdate::Message::ResultOutOfRange;
    if (typing) {
        // While typing: the text stays, the messages wait for the field to be left.
        if (m_resultOutOfRange[i]) {
            u.setTyped = false;
            u.otherText.clear();
        }
        u.message = FieldUpdate::Message::None;
    } else if (u.message != FieldUpdate::Message::None) {
        m_told[i] = text;   // told now, not again when the field is left
    }
    applyUpdate(u, typed, other);
    if (u.complete && takeFocus)
        typed->setFocus();
}

FieldUpdate::Message TCalc1::messageOnLeaving(CalcValueEdit *field) const
{
    using Action = ConversionInput::Action;
    const QString text = field->text();
    const ConversionInput input = readConversionInput(text, userDecimalSeparator(), userDigitGroupSeparator());
    // A digit group still open ("2,5" where "," groups) is no number once the
    // field is left.
    if (input.action == Action::TooLong)
        return FieldUpdate::Message::TooLong;
    if (keptAsTyped(input) || (input.action == Action::EmptyOther && !text.trimmed().isEmpty()))
        return input.outOfRange ? FieldUpdate::Message::ValueOutOfRange : FieldUpdate::Message::NotANumber;
    if (input.action != Action::Convert)
        return FieldUpdate::Message::None;
    if (m_resultOutOfRange[fieldIndex(field)])
        return FieldUpdate::Message::ResultOutOfRange;
    const bool forward = field == m_maskEdit1;
    const ConversionState &state = m_calc.state();
    if (m_calc.fromUnitChosen() && m_calc.toUnitChosen()
        && heldAtAbsoluteZero(ConversionFactors{state.ConversionKind, state.FromFactor, state.ToFactor}, input.value,
                              forward ? Direction::Forward : Direction::Back))
        return FieldUpdate::Message::BelowAbsoluteZero;
    return FieldUpdate::Message::None;
}

void TCalc1::tellOnLeaving(CalcValueEdit *field)
{
    const int i = fieldIndex(field);
    const QString text = field->text();
    // What the window wrote itself (a result with blanks between its groups
    // of digits) is no typing to tell of.
    if (text == m_setText[i])
        return;
    const FieldUpdate::Message message = messageOnLeaving(field);
    if (message == FieldUpdate::Message::None || text == m_told[i])
        return;
    m_told[i] = text;
    const QString label = field == m_maskEdit1 ? QStringLiteral("From") : QStringLiteral("To");
    showMessage(message, message == FieldUpdate::Message::TooLong
                             ? QStringLiteral("%1 takes at most %2 characters.").arg(label).arg(kValueFieldLimit)
                             : notANumberMessage(label, text, userDecimalSeparator()));
}

void TCalc1::fillToList()
{
    const QSignalBlocker block(m_convertToList);
    m_convertToList->clear();
    m_convertToList->addItems(m_calc.toItems());
    m_convertToList->setCurrentRow(m_calc.toRow());
}

void TCalc1::ConvertFromListClick()
{
    m_calc.chooseFromRow(m_convertFromList->currentRow());
    fillToList();
    MaskEdit1KeyUp();
    m_convertFromList->setFocus();
}

void TCalc1::ConvertToListClick()
{
    m_calc.chooseToRow(m_convertToList->currentRow());
    MaskEdit1KeyUp();
    m_convertToList->setFocus();
}

// ---- Buttons --------------------------------------------------------------------

void TCalc1::handOver(CalcValueEdit *field)
{
    if (const auto value = handOverValue(field->text(), userDecimalSeparator(), userDigitGroupSeparator()))
        ValueToCalculator = *value;
}

void TCalc1::MaskEdit1DblClick()
{
    if (m_maskEdit1->hasSelectedText())
        services().clipboard->setText(m_maskEdit1->selectedText());
    handOver(m_maskEdit1);
}

void TCalc1::MaskEdit2DblClick()
{
    if (m_maskEdit2->hasSelectedText())
        services().clipboard->setText(m_maskEdit2->selectedText());
    handOver(m_maskEdit2);
}

void TCalc1::ClearBtnClick()
{
    ValueToCalculation = 0;
    m_calc.clearTableRows();
    m_maskEdit1->clear();
    m_maskEdit2->clear();
    m_maskEdit1->setFocus();
}

void TCalc1::CopyBtnClick()
{
    const QString from = m_maskEdit1->text();
    const QString to = m_maskEdit2->text();
    const auto line = m_calc.clipboardLine(from, to);
    const auto lines = m_calc.reportLines(from, to);
    if (!line || !lines)
        return;
    handOver(m_maskEdit2);
    m_editClip->setText(*line);
    copyReport(this, Report{.clipboard = {m_editClip->text()}, .file = *lines,
                            .clipboardEnd = ClipboardEnd::BetweenLines});
    m_editClip->clear();
}

void TCalc1::PrintBtnClick()
{
    const auto lines = m_calc.reportLines(m_maskEdit1->text(), m_maskEdit2->text());
    if (!lines)
        return;
    printReport(this, Report{.clipboard = *lines}, m_editClip->font());
}

void TCalc1::TableBtnClick()
{
    // An empty table would say nothing: what to do first is said instead.
    if (m_calc.tableRows().isEmpty()) {
        messages().information(this, QLatin1String(kEmptyTableMessage), QStringLiteral("Information"));
        return;
    }
    showConversionTable(this);
}

void TCalc1::GraphBtnClick()
{
    if (m_convertToList->count() == 0 || m_convertToList->currentRow() < 0) {
        messages().information(this, QLatin1String(kNoGraphUnitsMessage), QStringLiteral("Information"));
        return;
    }
    const int fromRow = m_convertFromList->currentRow();
    const int toRow = m_convertToList->currentRow();
    runConversionGraph(this);
    {
        const QSignalBlocker blockFrom(m_convertFromList);
        const QSignalBlocker blockTo(m_convertToList);
        m_convertFromList->setCurrentRow(fromRow);
        m_convertToList->setCurrentRow(toRow);
    }
    FindUnitIndex = -1;
    // Convert again from the field typed last, as a key release there does.
    if (m_calc.state().LastEditFrom)
        MaskEdit1KeyUp();
    else
        MaskEdit2KeyUp();
}

void TCalc1::BitBtn1Click()
{
    m_calc.addTableRow(m_maskEdit2->text());
}

void TCalc1::closeMenuWindowOfOrigin()
{
    const auto closeMenu = [](const QString &formName) {
        if (QWidget *menu = formVariable(formName)) {
            if (auto *dialog = qobject_cast<QDialog *>(menu))
                dialog->reject();
            else
                menu->close();
            menu->deleteLater();
        }
    };
    if (CalcFromMisc1) {
        closeMenu(QStringLiteral("MiscSelect"));
        CalcFromMisc1 = false;
    }
    if (CalcFromMisc2) {
        closeMenu(QStringLiteral("MiscSelect2"));
        CalcFromMisc2 = false;
    }
}

void TCalc1::ClosetoClassClick()
{
    WindowGeometry &g = windowGeometry(GeometryPrefixCalc1);
    g.top = y();
    g.left = x();
    ValueToCalculation = 0;
    closeMenuWindowOfOrigin();
    reject();
}

void TCalc1::CloseBtnClick()
{
    reject();
}

void TCalc1::HelpBtnClick()
{
    services().help->showContext(this, HelpFile, HelpContext);
}

void TCalc1::Exit1Click()
{
    captureWindowGeometry(this, GeometryPrefixCalc1);
    exitProgram(this, ExitVariant::CloseBoth);
}

// ---- Opening --------------------------------------------------------------------

TCalc1 *Calc1()
{
    return qobject_cast<TCalc1 *>(formVariable(CalculationFormName));
}

void ShowCalc(TCalc1 *calc)
{
    if (!calc)
        return;
    QPointer<TCalc1> window = calc;
    const WindowGeometry &g = windowGeometry(GeometryPrefixCalc1);
    window->move(g.left, g.top);
    placeWindow(window, GeometryPrefixCalc1);
    QPointer<QWidget> main = mainWindow();
    if (HideUnusedForms && main)
        main->hide();
    runModal(window);
    if (window)
        window->deleteLater();
    if (HideUnusedForms && !CalcFromMisc1 && !CalcFromMisc2 && main)
        main->show();
    CalcFromMisc1 = false;
    CalcFromMisc2 = false;
}

} // namespace velmar
