// The adapters of the boxes typed into or stepped with their arrows: spin
// boxes of whole numbers, dates and times (calculator_frame_kinds.h).

#include "core/calculator_frame.h"
#include "core/calculator_frame_kinds.h"

#include "core/design_texts.h"

#include "platform/numeric_edit.h"
#include "platform/services.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>

#include <algorithm>
#include <memory>
#include <optional>

namespace velmar::frame {

namespace {

using namespace design;

using Handler = FrameHooks::Handler;

// ---- Spin boxes -------------------------------------------------------------------------------

QWidget *buildSpin(const SpinBox &row, QWidget *parent)
{
    auto *spin = new NumericSpinBox(parent);
    spin->setRange(row.min, row.max);
    spin->setValue(row.value);
    // The arrows at every size: the style would drop them from a box too
    // narrow for its text and arrows.
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setMinimumWidth(0);
    return spin;
}

void pullSpin(QWidget *w, Sheet &s, const QString &name)
{
    auto *spin = static_cast<NumericSpinBox *>(w);
    // A number being typed into a box that counts it once it is left is not
    // the box's number yet (what the box held when it got the focus is).
    // A text that is no number it takes is no number at once.
    const auto *line = spin->findChild<QLineEdit *>();
    int typed = 0;
    if (!spin->keyboardTracking() && spin->hasFocus() && line && line->isModified()
        && spin->readsWholeNumber(typed)) {
        s.setIndex(name, spin->value());
        return;
    }
    // The text typed, read as a field's is: a whole number in the range, or
    // no number (the box Invalid, its text kept).
    s.typeWholeNumber(name, spin->typedText());
}

void pushSpin(QWidget *w, const Sheet &s, const QString &name)
{
    auto *spin = static_cast<QSpinBox *>(w);
    // The limits a handler gave it; a number being typed into it stands.
    const FieldRange limits = s.range(name);
    if (spin->minimum() != int(limits.min) || spin->maximum() != int(limits.max))
        spin->setRange(int(limits.min), int(limits.max));
    if (name != s.typingField())
        spin->setValue(s.index(name));
}

void watchSpin(QWidget *w, QObject *context, const std::function<void()> &changed)
{
    auto *spin = static_cast<NumericSpinBox *>(w);
    QObject::connect(spin, &QSpinBox::valueChanged, context, changed);
    // A text typed that holds no new number counts too (its results go). A
    // box that counts once it is left counts a new number then, but a text
    // that is no number it takes (typed or pasted) takes the results away at
    // once: none stands beside it. Its number typed back and left counts
    // again, though the box's value never changed.
    if (spin->keyboardTracking()) {
        QObject::connect(spin, &NumericSpinBox::typedWithoutValue, context, changed);
        return;
    }
    auto emptiedAt = std::make_shared<std::optional<int>>();
    QObject::connect(spin, &NumericSpinBox::typedWithoutValue, context, [spin, changed, emptiedAt] {
        int v = 0;
        if (!spin->readsWholeNumber(v)) {
            *emptiedAt = spin->value();
            changed();
        }
    });
    QObject::connect(spin, &QSpinBox::valueChanged, context, [emptiedAt] { emptiedAt->reset(); });
    QObject::connect(spin, &NumericSpinBox::committed, context, [spin, changed, emptiedAt] {
        int v = 0;
        if (!spin->readsWholeNumber(v) || (*emptiedAt && **emptiedAt == v)) {
            emptiedAt->reset();
            changed();
        }
    });
}

QString spinText(const QSpinBox *spin)
{
    return QString::number(spin->value());
}

// ---- Dates and times ----------------------------------------------------------------------------

QWidget *buildMoment(const Control &row, QWidget *parent)
{
    QDateTimeEdit *edit = nullptr;
    const ControlKind kind = kindOf(row);
    if (kind == ControlKind::Date)
        edit = new QDateEdit(parent);
    else if (kind == ControlKind::Time)
        edit = new QTimeEdit(parent);
    else
        edit = new QDateTimeEdit(parent);
    const QLocale locale;
    const QString date = locale.dateFormat(QLocale::LongFormat);
    const QString time = locale.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    edit->setDisplayFormat(kind == ControlKind::Date   ? date
                           : kind == ControlKind::Time ? time
                                                       : date + QStringLiteral("  ") + time);
    std::visit(
        [edit](const auto &r) {
            if constexpr (requires { r.earliest; }) {
                edit->setCalendarPopup(true);
                edit->setDateRange(r.earliest ? QDate::fromString(utf8(r.earliest), Qt::ISODate) : QDate(1601, 1, 1),
                                   r.latest ? QDate::fromString(utf8(r.latest), Qt::ISODate) : QDate(9999, 12, 31));
            }
        },
        row);
    const QDateTime start = clockNow();
    const QTime at = start.time();
    edit->setDateTime(QDateTime(start.date(), QTime(at.hour(), at.minute(), at.second())));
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
    if (!qobject_cast<QTimeEdit *>(edit))
        s.setDate(name, edit->date());
    if (!qobject_cast<QDateEdit *>(edit))
        s.setTime(name, edit->time());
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

// ---- Typing into a box ------------------------------------------------------------------------

// What a box with handlers of the window's keeps: the handlers, whether a
// number is being typed into it key by key, and (a spin box) the numeric
// fields, dates and times its handlers wrote, emptied while a spin box of the
// window holds a text that is no number it takes.
class BoxMemory final : public QObject {
public:
    explicit BoxMemory(QObject *box)
        : QObject(box)
    {
    }
    QList<Handler> handlers;
    bool typing = false;
    QSet<QString> results;
};

// The window's handlers of a box's change, run as after a step: the box is no
// longer typed in.
void runBoxHandlers(QWidget *box, FrameHooks &window)
{
    window.dropMessages(box->objectName());
    const QList<Handler> handlers = keptFor<BoxMemory>(box).handlers;
    window.run(nullptr, [&handlers](Sheet &s) {
        for (const Handler &handler : handlers)
            handler(s);
    });
}

// The keys of a box with handlers: which key is typing a number into it.
bool boxKeys(QWidget *box, QEvent *event, FrameHooks &window)
{
    BoxMemory *kept = keptBy<BoxMemory>(box);
    if (!kept)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        // Enter: the spin box itself tells of its value again, now with messages.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            kept->typing = false;
            break;
        }
        // A digit, a sign, Backspace, Delete, a paste, a cut, Undo or Redo
        // edits the number; an arrow or a page key steps it.
        const bool edits = key == Qt::Key_Backspace || key == Qt::Key_Delete || press->matches(QKeySequence::Paste)
                           || press->matches(QKeySequence::Cut) || press->matches(QKeySequence::Undo)
                           || press->matches(QKeySequence::Redo)
                           || (!press->text().isEmpty() && press->text().at(0).isPrint()
                               && !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
        kept->typing = edits;
        break;
    }
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            kept->typing = false;
        break;
    case QEvent::FocusOut:
        kept->typing = false;
        if (window.holdsMessages(box->objectName()) && leftForAnother(event))
            whenIdle(window, box, [&window](QWidget *left) { runBoxHandlers(left, window); });
        break;
    default:
        break;
    }
    return true;
}

// A handler of a box's change: at each change, its messages held while a
// number is typed into it, as in a field.
void changeBox(QWidget *box, Handler handler, FrameHooks &window,
               void (*watch)(QWidget *, QObject *, const std::function<void()> &))
{
    box->installEventFilter(window.window());
    BoxMemory &kept = keptFor<BoxMemory>(box);
    kept.handlers.append(handler);
    watch(box, window.window(), [&window, &kept, box, handler = std::move(handler)] {
        const bool typing = kept.typing;
        window.run(typing ? box : nullptr, handler, typing);
    });
}

// While a spin box holds a text that is no number it takes, what the boxes'
// handlers wrote from their last numbers is emptied instead (a result never
// stands beside a number it was not computed from); the numeric fields and
// the dates and times they write are their results.
Handler followsWholeNumber(QWidget *box, Handler handler, FrameHooks &window)
{
    return [&window, &kept = keptFor<BoxMemory>(box), handler = std::move(handler)](Sheet &s) {
        if (holdsStaleNumber(window, s)) {
            // What the handlers of every box of the window wrote.
            QSet<QString> results;
            const QList<QObject *> all = window.window()->findChildren<QObject *>();
            for (const QObject *o : all)
                if (const auto *other = dynamic_cast<const BoxMemory *>(o))
                    results.unite(other->results);
            for (const QString &name : std::as_const(results))
                s.clear(name);
            return;
        }
        handler(s);
        for (const QString &name : s.names()) {
            const KindAdapter *kind = window.kindOf(name);
            if ((kind == &NumberKind || kind == &MomentKind) && s.wasWritten(name))
                kept.results.insert(name);
        }
    };
}

void changeSpin(QWidget *box, Handler handler, FrameHooks &window)
{
    changeBox(box, followsWholeNumber(box, std::move(handler), window), window, watchSpin);
}

void changeMoment(QWidget *box, Handler handler, FrameHooks &window)
{
    changeBox(box, std::move(handler), window, watchSignal<QDateTimeEdit, &QDateTimeEdit::dateTimeChanged>);
}

// A spin box holding a text that is no number it takes is told of when it
// is left or Enter is pressed in it, after the focus has moved. A number
// typed or stepped there takes the figures of the last compute with it, as a
// field's does (a box with handlers of its own follows through them).
void bindSpin(QWidget *w, FrameHooks &window)
{
    auto *spin = static_cast<NumericSpinBox *>(w);
    QWidget *context = window.window();
    QObject::connect(spin, &NumericSpinBox::committed, context, [&window, spin] {
        whenIdle(window, spin, [&window](QWidget *box) {
            window.pull();
            window.tellInvalid(box->objectName());
        });
    });
    const auto followed = [&window, spin] {
        if (window.computed() && !keptBy<BoxMemory>(spin))
            window.run(nullptr, [](Sheet &) {});
    };
    QObject::connect(spin, &QSpinBox::valueChanged, context, followed);
    QObject::connect(spin, &NumericSpinBox::typedWithoutValue, context, followed);
}

} // namespace

const KindAdapter SpinKind{.kind = "spin box", .build = built<SpinBox, buildSpin>, .pull = pullSpin, .push = pushSpin,
                           .watch = watchSpin, .surface = Surface::Editor, .shown = shownAs<QSpinBox, spinText>,
                           .bind = bindSpin, .keys = boxKeys, .change = changeSpin};
const KindAdapter MomentKind{.kind = "date or time", .build = buildMoment, .pull = pullMoment, .push = pushMoment,
                             .watch = watchSignal<QDateTimeEdit, &QDateTimeEdit::dateTimeChanged>,
                             .surface = Surface::Editor, .keys = boxKeys, .change = changeMoment};

bool holdsStaleNumber(const FrameHooks &window, const Sheet &s)
{
    const QStringList &inputs = window.inputs();
    return std::any_of(inputs.cbegin(), inputs.cend(), [&window, &s](const QString &input) {
        return window.kindOf(input) == &SpinKind && s.state(input) == FieldState::Invalid;
    });
}

} // namespace velmar::frame

namespace velmar {

void ChangingControl::writes(const QStringList &results) const
{
    if (m_kind != &frame::SpinKind)
        qFatal("%s is no spin box: only a spin box's results are declared", m_name);
    for (const QString &name : results)
        frame::keptFor<frame::BoxMemory>(m_control).results.insert(name);
}

} // namespace velmar
