#include "core/calculator_frame_kinds.h"

#include "core/design_texts.h"

#include "core/window_fonts.h"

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
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

#include <algorithm>
#include <optional>

namespace velmar {

namespace frame {

namespace {

using namespace design;

QRect toRect(const Rect &r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

Qt::Alignment toAlignment(Align a)
{
    switch (a) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Centre:
        return Qt::AlignCenter;
    case Align::TopLeft:
        return Qt::AlignLeft | Qt::AlignTop;
    case Align::BottomCentre:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case Align::Left:
    case Align::Design:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// How a control of the table takes the focus, where its row says otherwise
// than its kind.
void setFocusRule(QWidget *control, Focus focus)
{
    if (focus == Focus::Click)
        control->setFocusPolicy(Qt::ClickFocus);
    else if (focus == Focus::None)
        control->setFocusPolicy(Qt::NoFocus);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &rect,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(alignment);
    return label;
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
    if (row.visibleItems > 0)
        box->setMaxVisibleItems(row.visibleItems);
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
    slider->setPageStep(1);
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
    if (row.align != Align::Design)
        line->setAlignment(toAlignment(row.align));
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

// A key that types a character the row does not take (design::Control::accepts):
// it goes in with a beep, and is told of when the line is left or on Enter.
bool refusesKey(const Control &row, const QKeyEvent *press)
{
    const QString typed = press->text();
    return row.accepts && typed.size() == 1 && typed.at(0).isPrint()
           && !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
           && !QString::fromUtf8(row.accepts).contains(typed);
}

// The first character of a text that the row does not take.
QString strayCharacter(const Control &row, const QString &text)
{
    if (!row.accepts)
        return {};
    const QString accepted = QString::fromUtf8(row.accepts);
    for (const QChar c : text)
        if (!accepted.contains(c) && c != QLatin1Char('\n'))
            return QString(c);
    return {};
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
    edit->setDisplayFormat(row.kind == ControlKind::Date   ? date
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

// ---- What a control the window made outside its table shows (its report text) -------------

bool shownNumber(const QWidget *w, QString &text)
{
    const auto *number = qobject_cast<const NumericEdit *>(w);
    if (number)
        text = number->showsSetValue() ? number->setValueText() : number->text();
    return number;
}

bool shownLine(const QWidget *w, QString &text)
{
    const auto *edit = qobject_cast<const QLineEdit *>(w);
    if (edit)
        text = edit->text();
    return edit;
}

bool shownList(const QWidget *w, QString &text)
{
    const auto *list = qobject_cast<const QListWidget *>(w);
    if (list)
        text = list->currentItem() ? list->currentItem()->text() : QString();
    return list;
}

bool shownLabel(const QWidget *w, QString &text)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    if (label)
        text = label->text();
    return label;
}

bool shownChoice(const QWidget *w, QString &text)
{
    const auto *box = qobject_cast<const QComboBox *>(w);
    if (box)
        text = box->currentText();
    return box;
}

bool shownCheck(const QWidget *w, QString &text)
{
    const auto *check = qobject_cast<const QAbstractButton *>(w);
    if (!check || !check->isCheckable())
        return false;
    text = check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return true;
}

bool shownSpin(const QWidget *w, QString &text)
{
    const auto *spin = qobject_cast<const QSpinBox *>(w);
    if (spin)
        text = QString::number(spin->value());
    return spin;
}

bool shownPages(const QWidget *w, QString &text)
{
    const auto *pages = qobject_cast<const PageControl *>(w);
    if (pages)
        text = pages->currentPage() ? pages->currentPage()->objectName() : QString();
    return pages;
}

bool shownText(const QWidget *w, QString &text)
{
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w)) {
        text = plain->toPlainText();
        return true;
    }
    if (const auto *rich = qobject_cast<const QTextEdit *>(w)) {
        text = rich->toPlainText();
        return true;
    }
    return false;
}

// ---- Boxes: titles, panels, group boxes, page controls, pages, rules ------------------------

void buildTitle(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    QLabel *title = makeLabel(b.parentFor(box.parent), name, utf8(box.caption), toRect(box.rect), Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setFont(arialFont(21, true));
    const KindAdapter &adapter = adapterOf(BoxKind::Title);
    b.bind(title, adapter);
    b.look(title, &adapter, Colour::Design, Colour::Design, {.pixels = box.pixels}, false, SettingColours::Title);
}

void buildPanel(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *panel = new QFrame(b.parentFor(box.parent));
    panel->setObjectName(name);
    panel->setGeometry(toRect(box.rect));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    b.look(panel, nullptr, Colour::Design, box.background, {});
}

void buildGroup(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *group = new QGroupBox(utf8(box.caption), b.parentFor(box.parent));
    group->setObjectName(name);
    group->setGeometry(toRect(box.rect));
    const KindAdapter &adapter = adapterOf(BoxKind::Group);
    b.bind(group, adapter);
    b.look(group, &adapter, box.colour, box.background, {.pixels = box.pixels});
}

void buildPages(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *pages = new PageControl(b.parentFor(box.parent), name, toRect(box.rect));
    b.bind(pages, adapterOf(BoxKind::Pages));
    letter(pages->tabBar(), {.pixels = box.pixels});
}

void buildPage(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    QWidget *pages = b.parentFor(box.parent);
    auto *control = qobject_cast<PageControl *>(pages);
    if (!control)
        qFatal("%s: the control \"%s\" is not a %s", b.className(), box.parent, "velmar::PageControl");
    control->addPage(name, utf8(box.caption));
}

void buildRule(const Box &box, Building &b)
{
    const QString name = b.newName(box.name);
    auto *line = new QFrame(b.parentFor(box.parent));
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(toRect(box.rect));
}

// ---- Fields, notes and buttons -------------------------------------------------------------

void buildField(const Field &f, const char *parentName, Rect rect, Rect labelRect, Rect unitRect, int labelPixels,
                Building &b)
{
    const QString name = b.newName(f.name);
    QWidget *parent = b.parentFor(parentName);
    const Colour labelColour = f.labelColour != Colour::Design ? f.labelColour : b.labelColour;
    if (f.label)
        b.label(parent, name + QStringLiteral("Label"), f.label, labelRect, &rect, {.pixels = labelPixels},
                labelColour)
            ->setWordWrap(f.labelWraps);
    auto *edit = new NumericEdit(parent, f.decimals);
    edit->setObjectName(name);
    edit->setGeometry(toRect(rect));
    edit->setToolTip(utf8(f.hint));
    if (f.maxLength > 0)
        edit->setTypingLimit(f.maxLength);
    if (f.kind == Kind::Result) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
    } else {
        b.inputs.append(name);
    }
    if (f.align != Align::Design)
        edit->setAlignment(toAlignment(f.align));
    setFocusRule(edit, f.focus);
    b.bind(edit, numberAdapter());
    b.look(edit, &numberAdapter(), f.colour, f.background, {.face = f.face, .pixels = f.pixels, .bold = f.bold});
    if (f.setting.isSet())
        b.settings.append({f.setting, name});
    if (f.unit)
        b.label(parent, name + QStringLiteral("Unit"), f.unit, unitRect, nullptr, {.pixels = labelPixels},
                labelColour);
}

void buildNote(const Note &note, Building &b)
{
    QLabel *label = makeLabel(b.parentFor(note.parent), b.newName(note.name), utf8(note.text), toRect(note.rect),
                              toAlignment(note.align));
    label->setWordWrap(!note.oneLine);
    if (note.hint)
        label->setToolTip(utf8(note.hint));
    if (note.indent > 0)
        label->setIndent(note.indent);
    if (note.edge != Edge::None)
        label->setFrameStyle(QFrame::Panel | (note.edge == Edge::Sunken ? QFrame::Sunken : QFrame::Raised));
    b.bind(label, labelAdapter());
    b.look(label, &labelAdapter(), note.colour, note.background,
           {note.face, note.pixels, note.underline, note.bold, note.italic}, note.shownWithText);
}

void buildButton(const Button &row, Building &b)
{
    // Made as the frame's own buttons are (CalculatorFrame::makeButton).
    auto *button = new QPushButton(utf8(row.caption), b.parentFor(row.parent));
    button->setObjectName(b.newName(row.name));
    button->setToolTip(utf8(row.hint));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(toRect(row.rect));
    setFocusRule(button, row.focus);
    button->setAutoRepeat(row.repeats);
    b.bind(button, buttonAdapter());
    b.look(button, &buttonAdapter(), row.colour, row.background,
           {.pixels = row.pixels, .underline = row.underline, .bold = row.bold, .italic = row.italic});
}

void buildControl(const Control &c, Building &b)
{
    const QString name = b.newName(c.name);
    QWidget *parent = b.parentFor(c.parent);
    if (c.label)
        b.label(parent, name + QStringLiteral("Label"), c.label, c.labelRect, &c.rect, {}, b.labelColour);
    const KindAdapter &adapter = adapterOf(c.kind);
    QWidget *w = adapter.build(c, parent);
    w->setObjectName(name);
    w->setGeometry(toRect(c.rect));
    w->setToolTip(utf8(c.hint));
    setFocusRule(w, c.focus);
    b.bind(w, adapter);
    b.look(w, &adapter, c.colour, c.background, {.face = c.face, .pixels = c.pixels, .bold = c.bold});
    b.controlRows.insert(name, &c);
    if (!c.readOnly)
        b.inputs.append(name);
    if (c.setting.isSet())
        b.settings.append({c.setting, name});
}

// ---- The table of kinds -----------------------------------------------------------------------

const KindAdapter Number{
    .kind = "numeric field", .pull = pullNumber, .push = pushNumber, .surface = Surface::Editor, .shown = shownNumber};
const KindAdapter Label{.kind = "label", .pull = pullLabel, .push = pushLabel, .shown = shownLabel};
const KindAdapter ButtonCaption{.kind = "button", .pull = pullButton, .push = pushButton, .surface = Surface::Button};

const KindAdapter Title{.kind = "title", .buildBox = buildTitle, .pull = pullLabel, .push = pushLabel};
const KindAdapter Panel{.kind = "panel", .buildBox = buildPanel};
const KindAdapter Group{.kind = "group box", .buildBox = buildGroup, .pull = pullCaption, .push = pushCaption};
const KindAdapter Pages{.kind = "page control", .buildBox = buildPages, .pull = pullPages, .push = pushPages,
                        .watch = watchPages, .shown = shownPages};
const KindAdapter Page{.kind = "page", .buildBox = buildPage};
const KindAdapter Rule{.kind = "rule", .buildBox = buildRule};

const KindAdapter Choice{.kind = "choice", .build = buildChoice, .pull = pullChoice, .push = pushChoice,
                         .watch = watchChoice, .surface = Surface::Editor, .shown = shownChoice};
const KindAdapter Spin{.kind = "spin box", .build = buildSpin, .pull = pullSpin, .push = pushSpin, .watch = watchSpin,
                       .surface = Surface::Editor, .shown = shownSpin};
const KindAdapter Check{.kind = "check box", .build = buildCheck, .pull = pullCheck, .push = pushCheck,
                        .watch = watchCheck, .surface = Surface::Button, .shown = shownCheck};
const KindAdapter Radios{
    .kind = "radio group", .build = buildRadios, .pull = pullRadios, .push = pushRadios, .watch = watchRadios};
const KindAdapter List{.kind = "list", .build = buildList, .pull = pullList, .push = pushList, .watch = watchList,
                       .surface = Surface::Editor, .shown = shownList};
const KindAdapter MultiList{.kind = "list of several choices", .build = buildMultiList, .pull = pullMultiList,
                            .push = pushMultiList, .watch = watchMultiList, .surface = Surface::Editor};
const KindAdapter Line{.kind = "line of text", .build = buildLine, .pull = pullLine, .push = pushLine,
                       .surface = Surface::Editor, .shown = shownLine, .typedIn = true, .refuses = refusesKey,
                       .stray = strayCharacter};
const KindAdapter Text{.kind = "text", .build = buildText, .pull = pullText, .push = pushText,
                       .surface = Surface::Editor, .shown = shownText, .typedIn = true, .refuses = refusesKey,
                       .stray = strayCharacter};
const KindAdapter Slider{
    .kind = "slider", .build = buildSlider, .pull = pullSlider, .push = pushSlider, .watch = watchSlider};
const KindAdapter Moment{.kind = "date or time", .build = buildMoment, .pull = pullMoment, .push = pushMoment,
                         .watch = watchMoment, .surface = Surface::Editor};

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

const KindAdapter &adapterOf(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Title:
        return Title;
    case BoxKind::Panel:
        return Panel;
    case BoxKind::Group:
        return Group;
    case BoxKind::Pages:
        return Pages;
    case BoxKind::Page:
        return Page;
    case BoxKind::Rule:
        return Rule;
    }
    return Panel;
}

const KindAdapter &numberAdapter()
{
    return Number;
}

const KindAdapter &labelAdapter()
{
    return Label;
}

const KindAdapter &buttonAdapter()
{
    return ButtonCaption;
}

// ---- Building a window's table ----------------------------------------------------------------

Building::Building(QWidget *window, const char *className, Colour labelColour)
    : labelColour(labelColour)
    , m_window(window)
    , m_className(className)
{
}

QWidget *Building::parentFor(const char *name) const
{
    if (!name)
        return m_window;
    QWidget *w = m_window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!w)
        qFatal("%s: the window has no control named \"%s\"", m_className, name);
    return w;
}

QString Building::newName(const char *name) const
{
    if (!name || m_window->findChild<QWidget *>(QString::fromLatin1(name)))
        qFatal("%s: the design names \"%s\" twice (or not at all)", m_className, name ? name : "");
    return QString::fromLatin1(name);
}

void Building::bind(QWidget *control, const KindAdapter &adapter)
{
    bound.append({control, &adapter});
}

void Building::look(QWidget *control, const KindAdapter *adapter, Colour colour, Colour background,
                    const Lettering &lettering, bool shownWithText, SettingColours settings)
{
    letter(control, lettering);
    looks.append(Look{control, adapter ? adapter->surface : Surface::Plain, colour, background, shownWithText,
                      settings, control->palette()});
}

QLabel *Building::label(QWidget *parent, const QString &name, const char *text, const Rect &rect, const Rect *field,
                        const Lettering &lettering, Colour colour)
{
    // A label on the field's line, left of it, stands right-aligned by it.
    const bool before = field && rect.y == field->y && rect.x + rect.width <= field->x;
    QLabel *label = makeLabel(parent, name, utf8(text), toRect(rect),
                              before ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    bind(label, labelAdapter());
    look(label, &labelAdapter(), colour, Colour::Design, lettering);
    return label;
}

void buildDesign(const Design &d, Building &window)
{
    for (const Box &box : d.boxes) {
        adapterOf(box.kind).buildBox(box, window);
        if (box.hint)
            window.parentFor(box.name)->setToolTip(utf8(box.hint));
    }
    forEachField(d, [&window](const Field &f, const char *parent, Rect rect, Rect labelRect, Rect unitRect,
                              int labelPixels) { buildField(f, parent, rect, labelRect, unitRect, labelPixels, window); });
    for (const Note &note : d.notes)
        buildNote(note, window);
    for (const Button &button : d.buttons)
        buildButton(button, window);
    for (const Control &c : d.controls)
        buildControl(c, window);
}

std::optional<QString> shownOutsideTable(const QWidget *control)
{
    // The kinds a widget may be of, the more particular first (a numeric field
    // is a line of text, a list of several choices a list).
    for (const KindAdapter *adapter : {&Number, &Line, &List, &Label, &Choice, &Check, &Spin, &Pages, &Text}) {
        QString text;
        if (adapter->shown(control, text))
            return text;
    }
    return std::nullopt;
}

bool isLabel(const KindAdapter *adapter)
{
    return adapter == &Label || adapter == &Title;
}

void holdText(QWidget *control, bool hold)
{
    if (auto *edit = qobject_cast<NumericEdit *>(control))
        edit->holdText(hold);
}

bool isRadioButton(const QWidget *control)
{
    return qobject_cast<const QRadioButton *>(control);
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
