#include "core/calculator_frame_kinds.h"

#include "platform/field_number.h"
#include "platform/incremental_list.h"
#include "platform/numeric_edit.h"
#include "platform/page_control.h"
#include "platform/services.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>

namespace velmar {

namespace frame {

namespace {

using namespace design;

QString utf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

QStringList itemsOf(const Control &row)
{
    QStringList items;
    for (const char *item : row.items)
        items.append(utf8(item));
    return items;
}

// ---- Numeric fields ---------------------------------------------------------------------

void pullNumber(QWidget *w, Sheet &s, const QString &name)
{
    auto *edit = static_cast<NumericEdit *>(w);
    if (edit->decimals() != s.decimals(name))
        s.setDecimals(name, edit->decimals());
    // A value the window set is kept unrounded; an empty field is empty
    // whoever emptied it (the user, after a text the sheet still holds).
    if (edit->showsSetValue() && !edit->text().isEmpty())
        return;
    const QString typed = edit->text().trimmed();
    // A sign or a separator without a digit yet holds no value; anything else
    // is what the user typed, a number or not ("2,5" is none: it is invalid).
    const char sep = edit->decimalSeparator().toLatin1();
    const bool noDigit = typedShape(typed.toStdString(), sep, groupSeparatorFor(sep)) == TypedShape::Beginning;
    s.type(name, noDigit ? QString() : typed);
}

void pushNumber(QWidget *w, const Sheet &s, const QString &name)
{
    auto *edit = static_cast<NumericEdit *>(w);
    // A handler gave the field other decimals: its value is shown with them below.
    edit->setDecimals(s.decimals(name));
    if (name == s.typingField() || edit->isTextHeld())
        return;
    switch (s.state(name)) {
    case FieldState::Computed:
        edit->setValue(*s[name]);
        break;
    case FieldState::Empty:
        edit->clearValue();
        break;
    case FieldState::Typed:
    case FieldState::Invalid:
        if (edit->text() != s.text(name))
            edit->setText(s.text(name));
        break;
    }
}

// ---- Labels and captions ------------------------------------------------------------------

void pullLabel(QWidget *w, Sheet &s, const QString &name)
{
    s.setText(name, static_cast<QLabel *>(w)->text());
}

void pushLabel(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<QLabel *>(w)->setText(s.text(name));
}

void pullButton(QWidget *w, Sheet &s, const QString &name)
{
    s.setText(name, static_cast<QAbstractButton *>(w)->text());
}

void pushButton(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<QAbstractButton *>(w)->setText(s.text(name));
}

void pullCaption(QWidget *w, Sheet &s, const QString &name)
{
    s.setText(name, static_cast<QGroupBox *>(w)->title());
}

void pushCaption(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<QGroupBox *>(w)->setTitle(s.text(name));
}

// ---- Page controls --------------------------------------------------------------------------

void pullPages(QWidget *w, Sheet &s, const QString &name)
{
    s.setIndex(name, static_cast<PageControl *>(w)->currentIndex());
}

void pushPages(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<PageControl *>(w)->setCurrentIndex(s.index(name));
}

void watchPages(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<PageControl *>(w), &PageControl::currentChanged, context, changed);
}

// ---- Choices (drop-down lists) ------------------------------------------------------------

QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

QWidget *buildChoice(const Control &row, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    if (row.editable) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    const QStringList items = itemsOf(row);
    box->addItems(items);
    box->setCurrentIndex(row.start < items.size() ? row.start : 0);
    return box;
}

void pullChoice(QWidget *w, Sheet &s, const QString &name)
{
    auto *box = static_cast<QComboBox *>(w);
    s.setIndex(name, box->currentIndex());
    if (box->isEditable() && box->currentText() != s.text(name))
        s.setEditText(name, box->currentText());
}

void pushChoice(QWidget *w, const Sheet &s, const QString &name)
{
    auto *box = static_cast<QComboBox *>(w);
    if (comboItems(box) != s.items(name)) {
        box->clear();
        box->addItems(s.items(name));
    }
    box->setCurrentIndex(s.index(name));
    if (box->isEditable() && box->currentText() != s.text(name))
        box->setEditText(s.text(name));
}

void watchChoice(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<QComboBox *>(w), &QComboBox::currentIndexChanged, context, changed);
}

// ---- Spin boxes and sliders -----------------------------------------------------------------

QWidget *buildSpin(const Control &row, QWidget *parent)
{
    auto *spin = new NumericSpinBox(parent);
    spin->setRange(row.min, row.max);
    spin->setValue(row.start);
    // The arrows at every size: the style would drop them from a box too
    // narrow for its text and arrows.
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setMinimumWidth(0);
    spin->setKeyboardTracking(!row.countsWhenLeft);
    return spin;
}

void pullSpin(QWidget *w, Sheet &s, const QString &name)
{
    auto *spin = static_cast<NumericSpinBox *>(w);
    // A number being typed into a box that counts it once it is left is not
    // the box's number yet (what the box held when it got the focus is).
    const auto *line = spin->findChild<QLineEdit *>();
    if (!spin->keyboardTracking() && spin->hasFocus() && line && line->isModified()) {
        s.setIndex(name, spin->value());
        return;
    }
    // The text typed, read as a field's is: a whole number in the range, or
    // no number (the box Invalid, its text kept).
    s.typeWholeNumber(name, spin->typedText());
}

void pushSpin(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<QSpinBox *>(w)->setValue(s.index(name));
}

void watchSpin(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    auto *spin = static_cast<NumericSpinBox *>(w);
    QObject::connect(spin, &QSpinBox::valueChanged, context, changed);
    // A text typed that holds no new number counts too (its results go);
    // in a box that counts once it is left, when it is left.
    if (spin->keyboardTracking())
        QObject::connect(spin, &NumericSpinBox::typedWithoutValue, context, changed);
    QObject::connect(spin, &NumericSpinBox::committed, context, [spin, changed] {
        int v = 0;
        if (!spin->keyboardTracking() && !spin->readsWholeNumber(v))
            changed();
    });
}

QWidget *buildSlider(const Control &row, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(row.min, row.max);
    slider->setPageStep(std::max(1, row.step));
    slider->setValue(row.start);
    return slider;
}

void pullSlider(QWidget *w, Sheet &s, const QString &name)
{
    s.setIndex(name, static_cast<QSlider *>(w)->value());
}

void pushSlider(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<QSlider *>(w)->setValue(s.index(name));
}

void watchSlider(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<QSlider *>(w), &QSlider::valueChanged, context, changed);
}

// ---- Check boxes ------------------------------------------------------------------------------

QWidget *buildCheck(const Control &row, QWidget *parent)
{
    auto *check = new QCheckBox(utf8(row.caption), parent);
    check->setChecked(row.start != 0);
    return check;
}

void pullCheck(QWidget *w, Sheet &s, const QString &name)
{
    s.setOn(name, static_cast<QCheckBox *>(w)->isChecked());
}

void pushCheck(QWidget *w, const Sheet &s, const QString &name)
{
    static_cast<QCheckBox *>(w)->setChecked(s.isOn(name));
}

void watchCheck(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<QCheckBox *>(w), &QCheckBox::toggled, context, changed);
}

// ---- Radio groups ------------------------------------------------------------------------------

QList<QRadioButton *> radiosOf(const QWidget *group)
{
    return group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

// Tab stops at the chosen button of a group (the arrows move among them), at
// the first while none is chosen.
void setRadioTabStop(QWidget *group)
{
    const QList<QRadioButton *> radios = radiosOf(group);
    const bool chosen = std::any_of(radios.begin(), radios.end(), [](auto *b) { return b->isChecked(); });
    for (QRadioButton *b : radios)
        b->setFocusPolicy(b->isChecked() || (!chosen && b == radios.first()) ? Qt::StrongFocus : Qt::ClickFocus);
}

QWidget *buildRadios(const Control &row, QWidget *parent)
{
    auto *group = new QGroupBox(utf8(row.caption), parent);
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        const Item &item = row.buttons[i];
        auto *radio = new QRadioButton(utf8(item.caption), group);
        radio->setObjectName(QString::fromLatin1(item.name));
        const Rect r = radioRect(row, int(i), row.rect.width, row.rect.height);
        radio->setGeometry(r.x, r.y, r.width, r.height);
        radio->setToolTip(utf8(item.hint));
        radio->setChecked(int(i) == row.start);
    }
    for (QRadioButton *radio : radiosOf(group))
        QObject::connect(radio, &QRadioButton::toggled, group, [group] { setRadioTabStop(group); });
    setRadioTabStop(group);
    return group;
}

void pullRadios(QWidget *w, Sheet &s, const QString &name)
{
    const QList<QRadioButton *> radios = radiosOf(w);
    int chosen = -1;
    for (int i = 0; i < radios.size(); ++i)
        if (radios.at(i)->isChecked())
            chosen = i;
    s.setIndex(name, chosen);
}

void pushRadios(QWidget *w, const Sheet &s, const QString &name)
{
    // Quietly: what the sheet shows is no choice of the user's. A button of a
    // group is unchecked only while it is not exclusive, so that index -1
    // leaves the group with no choice.
    const int index = s.index(name);
    const QStringList captions = s.items(name);
    const QList<QRadioButton *> radios = radiosOf(w);
    for (int i = 0; i < radios.size(); ++i) {
        QRadioButton *radio = radios.at(i);
        const QSignalBlocker quiet(radio);
        // The captions a handler gave (setItems).
        if (i < captions.size() && radio->text() != captions.at(i))
            radio->setText(captions.at(i));
        if (i == index) {
            radio->setChecked(true);
        } else if (radio->isChecked()) {
            const bool exclusive = radio->autoExclusive();
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(exclusive);
        }
    }
    setRadioTabStop(w);
}

void watchRadios(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    for (QRadioButton *radio : radiosOf(w))
        QObject::connect(radio, &QRadioButton::toggled, context, [changed](bool on) {
            if (on)
                changed();
        });
}

// ---- Lists ---------------------------------------------------------------------------------------

QStringList listItems(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

QWidget *buildList(const Control &row, QWidget *parent)
{
    auto *list = row.typeAhead ? new IncrementalListBox(parent) : new QListWidget(parent);
    list->addItems(itemsOf(row));
    if (row.start < list->count())
        list->setCurrentRow(row.start);
    return list;
}

void pullList(QWidget *w, Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    s.setItems(name, listItems(list), list->currentRow());
}

void pushList(QWidget *w, const Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    if (listItems(list) != s.items(name)) {
        list->clear();
        list->addItems(s.items(name));
    }
    list->setCurrentRow(s.index(name));
}

void watchList(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<QListWidget *>(w), &QListWidget::currentRowChanged, context, changed);
}

QWidget *buildMultiList(const Control &row, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->addItems(itemsOf(row));
    if (row.start >= 0 && row.start < list->count())
        list->item(row.start)->setSelected(true);
    return list;
}

void pullMultiList(QWidget *w, Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    QList<int> chosen;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            chosen.append(i);
    if (listItems(list) != s.items(name))
        s.setItems(name, listItems(list));
    s.setChosen(name, chosen);
}

void pushMultiList(QWidget *w, const Sheet &s, const QString &name)
{
    auto *list = static_cast<QListWidget *>(w);
    if (listItems(list) != s.items(name)) {
        list->clear();
        list->addItems(s.items(name));
    }
    const QList<int> chosen = s.chosen(name);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(chosen.contains(i));
}

void watchMultiList(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<QListWidget *>(w), &QListWidget::itemSelectionChanged, context, changed);
}

// ---- Lines and pages of text -------------------------------------------------------------------

QWidget *buildLine(const Control &row, QWidget *parent)
{
    auto *line = new QLineEdit(parent);
    if (row.max > 0)
        line->setMaxLength(row.max);
    line->setReadOnly(row.readOnly);
    if (row.readOnly)
        line->setFocusPolicy(Qt::ClickFocus);
    return line;
}

void pullLine(QWidget *w, Sheet &s, const QString &name)
{
    s.setText(name, static_cast<QLineEdit *>(w)->text());
}

void pushLine(QWidget *w, const Sheet &s, const QString &name)
{
    auto *line = static_cast<QLineEdit *>(w);
    if (line->text() == s.text(name))
        return;
    if (name != s.typingField()) {
        line->setText(s.text(name));
        return;
    }
    // The window rewrote the line being typed in: the caret stays by the
    // characters after it.
    const int fromEnd = int(line->text().size()) - line->cursorPosition();
    line->setText(s.text(name));
    line->setCursorPosition(std::max(0, int(line->text().size()) - fromEnd));
}

QWidget *buildText(const Control &row, QWidget *parent)
{
    auto *text = new QPlainTextEdit(parent);
    text->setReadOnly(row.readOnly);
    text->setTabChangesFocus(true);
    if (row.readOnly)
        text->setFocusPolicy(Qt::ClickFocus);
    if (row.max > 0) {
        const int most = row.max;
        QObject::connect(text, &QPlainTextEdit::textChanged, text, [text, most] {
            const QString t = text->toPlainText();
            if (t.size() <= most)
                return;
            QTextCursor caret = text->textCursor();
            const int at = caret.position();
            text->setPlainText(t.left(most));
            caret.setPosition(std::min(at, most));
            text->setTextCursor(caret);
        });
    }
    return text;
}

void pullText(QWidget *w, Sheet &s, const QString &name)
{
    s.setText(name, static_cast<QPlainTextEdit *>(w)->toPlainText());
}

void pushText(QWidget *w, const Sheet &s, const QString &name)
{
    auto *text = static_cast<QPlainTextEdit *>(w);
    if (text->toPlainText() == s.text(name))
        return;
    if (name != s.typingField()) {
        text->setPlainText(s.text(name));
        return;
    }
    const int fromEnd = int(text->toPlainText().size()) - text->textCursor().position();
    text->setPlainText(s.text(name));
    QTextCursor caret = text->textCursor();
    caret.setPosition(std::max(0, int(text->toPlainText().size()) - fromEnd));
    text->setTextCursor(caret);
}

// ---- Dates and times ----------------------------------------------------------------------------

QDateTime now()
{
    return services().clock ? services().clock->now() : QDateTime::currentDateTime();
}

QTime toTheSecond(const QTime &t)
{
    return QTime(t.hour(), t.minute(), t.second());
}

QWidget *buildMoment(const Control &row, QWidget *parent)
{
    QDateTimeEdit *edit = nullptr;
    switch (row.kind) {
    case ControlKind::Date:
        edit = new QDateEdit(parent);
        break;
    case ControlKind::Time:
        edit = new QTimeEdit(parent);
        break;
    default:
        edit = new QDateTimeEdit(parent);
        break;
    }
    const QLocale locale;
    const QString date = locale.dateFormat(QLocale::LongFormat);
    const QString time = locale.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    edit->setDisplayFormat(row.format ? utf8(row.format)
                           : row.kind == ControlKind::Date ? date
                           : row.kind == ControlKind::Time ? time
                                                           : date + QStringLiteral("  ") + time);
    if (row.kind != ControlKind::Time) {
        edit->setCalendarPopup(true);
        const QDate earliest = row.earliest ? QDate::fromString(utf8(row.earliest), Qt::ISODate) : QDate(1601, 1, 1);
        const QDate latest = row.latest ? QDate::fromString(utf8(row.latest), Qt::ISODate) : QDate(9999, 12, 31);
        edit->setDateRange(earliest, latest);
    }
    const QDateTime start = now();
    edit->setDateTime(QDateTime(start.date(), toTheSecond(start.time())));
    return edit;
}

// A date or time the sheet has emptied shows nothing: the box stands at its
// least value, shown as a blank.
bool showsNoMoment(const QDateTimeEdit *edit)
{
    return !edit->specialValueText().isEmpty() && edit->dateTime() == edit->minimumDateTime();
}

void pullMoment(QWidget *w, Sheet &s, const QString &name)
{
    auto *edit = static_cast<QDateTimeEdit *>(w);
    if (showsNoMoment(edit)) {
        s.clear(name);
        return;
    }
    if (qobject_cast<QTimeEdit *>(edit)) {
        s.setTime(name, edit->time());
    } else if (qobject_cast<QDateEdit *>(edit)) {
        s.setDate(name, edit->date());
    } else {
        s.setDate(name, edit->date());
        s.setTime(name, edit->time());
    }
}

void pushMoment(QWidget *w, const Sheet &s, const QString &name)
{
    auto *edit = static_cast<QDateTimeEdit *>(w);
    const bool hasDate = !qobject_cast<QTimeEdit *>(edit);
    const bool hasTime = !qobject_cast<QDateEdit *>(edit);
    if ((hasDate && !s.date(name).isValid()) || (hasTime && !s.time(name).isValid())) {
        edit->setSpecialValueText(QStringLiteral(" "));
        edit->setDateTime(edit->minimumDateTime());
        return;
    }
    edit->setSpecialValueText(QString());
    if (hasDate)
        edit->setDate(s.date(name));
    if (hasTime)
        edit->setTime(s.time(name));
}

void watchMoment(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<QDateTimeEdit *>(w), &QDateTimeEdit::dateTimeChanged, context, changed);
}

// ---- The table of kinds -----------------------------------------------------------------------

const KindAdapter Number{"numeric field", nullptr, pullNumber, pushNumber, nullptr};
const KindAdapter Label{"label", nullptr, pullLabel, pushLabel, nullptr};
const KindAdapter Caption{"group box", nullptr, pullCaption, pushCaption, nullptr};
const KindAdapter ButtonCaption{"button", nullptr, pullButton, pushButton, nullptr};
const KindAdapter Pages{"page control", nullptr, pullPages, pushPages, watchPages};

const KindAdapter Choice{"choice", buildChoice, pullChoice, pushChoice, watchChoice};
const KindAdapter Spin{"spin box", buildSpin, pullSpin, pushSpin, watchSpin};
const KindAdapter Check{"check box", buildCheck, pullCheck, pushCheck, watchCheck};
const KindAdapter Radios{"radio group", buildRadios, pullRadios, pushRadios, watchRadios};
const KindAdapter List{"list", buildList, pullList, pushList, watchList};
const KindAdapter MultiList{"list of several choices", buildMultiList, pullMultiList, pushMultiList,
                            watchMultiList};
const KindAdapter Line{"line of text", buildLine, pullLine, pushLine, nullptr};
const KindAdapter Text{"text", buildText, pullText, pushText, nullptr};
const KindAdapter Slider{"slider", buildSlider, pullSlider, pushSlider, watchSlider};
const KindAdapter Moment{"date or time", buildMoment, pullMoment, pushMoment, watchMoment};

} // namespace

const KindAdapter &adapterOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Choice:
        return Choice;
    case ControlKind::Spin:
        return Spin;
    case ControlKind::Check:
        return Check;
    case ControlKind::Radios:
        return Radios;
    case ControlKind::List:
        return List;
    case ControlKind::MultiList:
        return MultiList;
    case ControlKind::Line:
        return Line;
    case ControlKind::Text:
        return Text;
    case ControlKind::Slider:
        return Slider;
    case ControlKind::Date:
    case ControlKind::Time:
    case ControlKind::DateTime:
        return Moment;
    }
    return Choice;
}

const KindAdapter &numberAdapter()
{
    return Number;
}

const KindAdapter &labelAdapter()
{
    return Label;
}

const KindAdapter &captionAdapter()
{
    return Caption;
}

const KindAdapter &buttonAdapter()
{
    return ButtonCaption;
}

const KindAdapter &pagesAdapter()
{
    return Pages;
}

Rect radioRect(const Control &row, int index, int width, int height)
{
    const int n = int(row.buttons.size());
    int columns = 1;
    switch (row.layout) {
    case Layout::Placed:
        return row.buttons[std::size_t(index)].rect;
    case Layout::OneColumn:
        columns = 1;
        break;
    case Layout::TwoColumns:
        columns = 2;
        break;
    case Layout::Row:
        columns = std::max(1, n);
        break;
    }
    const int rows = std::max(1, (n + columns - 1) / columns);
    // Below the caption, within the frame.
    constexpr int Side = 8;
    constexpr int Top = 18;
    constexpr int Bottom = 4;
    const int cellWidth = std::max(1, (width - 2 * Side) / columns);
    const int cellHeight = std::max(1, (height - Top - Bottom) / rows);
    const int buttonHeight = std::min(cellHeight, 22);
    const int column = index % columns;
    const int line = index / columns;
    return {Side + column * cellWidth, Top + line * cellHeight + (cellHeight - buttonHeight) / 2, cellWidth - 4,
            buttonHeight};
}

} // namespace frame

} // namespace velmar
