#pragma once
// The calculator frame's row kinds (part of the frame, calculator_frame.h):
// one adapter per kind of row of the design -- title, panel, group box, page
// control, page, rule, numeric field, note and label, button, and the thirteen
// control kinds -- the only place of the frame that knows a kind's widget
// (beside the handles of the kinds, TableControl, which work their own
// widgets, and a button let up when a window's step takes its click). What an
// adapter does is its slots' (KindAdapter); what it asks of the window (run a
// handler, tell a message) goes through FrameHooks. A row's entry on the
// sheet is made without widgets (designSheet), so the logic and its tests have
// it too. Which file holds which kinds' adapters, and what a kind's entry
// gives its report and its setting: docs/calculator-window.md ("The design
// table").
//
// A new kind of control is one adapter here, one ControlKind and one row of
// its own in the design's Control (calculator_design.h); the frame's loops go
// through the adapters.

#include "core/calculator_design.h"
#include "core/calculator_frame_looks.h"
#include "core/field_sheet.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QAbstractButton;
class QEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace velmar {
struct ButtonCaption;
enum class AfterChange;
}

namespace velmar::frame {

class Building;
class FrameHooks;

// What the select step of a kind does with a control's text.
enum class Selection { Whole, None };

struct KindAdapter {
    // The kind's name in messages.
    const char *kind = "";
    // The control of a row of the design's controls (buildDesign names it,
    // places it, gives it its hint and label).
    QWidget *(*build)(const design::Control &row, QWidget *parent) = nullptr;
    // The control of a row of the design's boxes (title, panel, group box,
    // page control, page, rule).
    void (*buildBox)(const design::Box &row, Building &window) = nullptr;
    // What the control shows into the sheet.
    void (*pull)(QWidget *control, Sheet &sheet, const QString &name) = nullptr;
    // The sheet's entry shown by the control.
    void (*push)(QWidget *control, const Sheet &sheet, const QString &name) = nullptr;
    // Calls `changed` whenever the user changes the control; null for a kind
    // that has no change of its own (a note, a field: its keys are watched).
    void (*watch)(QWidget *control, QObject *context, const std::function<void()> &changed) = nullptr;
    // The look: where the control shows the colours its row or a handler gives it.
    Surface surface = Surface::Plain;
    // The report text of a control of this kind that the window made outside
    // its table (the sheet has no entry for it); false for a widget of another kind.
    bool (*shown)(const QWidget *control, QString &text) = nullptr;
    // What the kind watches of a control of the table once it is built: its
    // keys (the window filters its events, which run its key-up handlers, and
    // passes them to `keys` first), its leaving, the runs it is in. Null: nothing.
    void (*bind)(QWidget *control, FrameHooks &window) = nullptr;
    // An event of a control the window filters, before the window's own steps
    // (key releases run its key-up handlers); true: the control's keys are
    // its kind's alone, the window's steps are left out.
    bool (*keys)(QWidget *control, QEvent *event, FrameHooks &window) = nullptr;
    // Runs a handler of the window at each change of the control (onChange);
    // null: on the sheet at each change `watch` reports.
    void (*change)(QWidget *control, std::function<void(Sheet &)> handler, FrameHooks &window) = nullptr;
    // Empties the entry of a control a compute wrote as one of its results,
    // when an input changes after it; null for a kind that is no result.
    void (*empty)(Sheet &sheet, const QString &name) = nullptr;
    // Calls `edited` at each change TableControl::onEdit runs its handler at;
    // false (or null) for a control whose text is not typed.
    bool (*edit)(QWidget *control, QObject *context, const std::function<void()> &edited) = nullptr;
    // Selects the whole text of the control, or (Selection::None) leaves
    // nothing of it selected, now if it has the focus, else as the focus next
    // comes to it; false (or null) for a control that holds no text the user types.
    bool (*select)(QWidget *control, Selection how) = nullptr;
};

// A kind's watch (KindAdapter::watch) that is one signal of its widget.
template <class Widget, auto Signal>
void watchSignal(QWidget *control, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(static_cast<Widget *>(control), Signal, context, changed);
}

// A kind's report text (KindAdapter::shown) of a widget of its class, as
// `Text` (a function or a member function of the widget's) gives it.
template <class Widget, auto Text>
bool shownAs(const QWidget *control, QString &text)
{
    const auto *widget = qobject_cast<const Widget *>(control);
    if (widget)
        text = std::invoke(Text, widget);
    return widget;
}

// A kind's build (KindAdapter::build) from its own row.
template <class Row, QWidget *(*Build)(const Row &, QWidget *)>
QWidget *built(const design::Control &row, QWidget *parent)
{
    return Build(std::get<Row>(row), parent);
}

// Selects the whole text of a line (KindAdapter::select), or leaves nothing of it selected.
bool selectLine(QWidget *line, Selection how);

// The window's controls lose the focus to a message box or a menu of their
// own: that is no leaving.
bool leftForAnother(const QEvent *focusOut);
// Runs `step` on `control` once the events of the moment are done (the focus
// has moved, so a message box does not stand in its way), if the control is
// still there and the window idle.
void whenIdle(FrameHooks &window, QWidget *control, const std::function<void(QWidget *)> &step);

// The key filter of a line of text or an editable choice whose row gives the
// texts it holds (its `pattern`; null: none).
void takeOnlyPattern(QWidget *control, const char *pattern);

// What an adapter asks of the window its control is in (CalculatorFrame gives
// it): the window keeps the sheet, the handlers and the messages. What a kind
// remembers of a control between two events the control keeps (keptBy).
class FrameHooks {
public:
    using Handler = std::function<void(Sheet &)>;
    virtual ~FrameHooks() = default;

    // The window: the context of connections and timers, and its focus.
    virtual QWidget *window() const = 0;
    // Shown, not being closed, and no handler running.
    virtual bool idle() const = 0;
    virtual bool running() const = 0;
    // Runs `work` on the sheet as a handler runs. `typedIn`: the control a key
    // is being typed in; `held`: its messages wait until it is left.
    virtual void run(QWidget *typedIn, const Handler &work, bool held = false) = 0;
    // A key released in a control (KeyUp): its key-up handler runs.
    virtual void keyReleased(QWidget *control, int key, bool keypad) = 0;
    // A field left: a text it holds that is no valid value is told of, or the
    // handler that held a message while it was typed in runs again.
    virtual void left(QWidget *field) = 0;
    // Tells of an entry that holds no valid value, as the controls stand now
    // (once for a text); whether it told.
    virtual bool tellInvalid(const QString &name) = 0;
    // The window's warning box.
    virtual void tell(const QString &message) = 0;
    // An entry's name in messages (its row's, else its label's).
    virtual QString fieldName(const QString &name) const = 0;
    // The sheet, and the controls copied into it (not while a handler runs).
    virtual const Sheet &sheet() const = 0;
    virtual void pull() = 0;
    // Whether a handler's message waits for the control typed in to be left;
    // forgetting it.
    virtual bool holdsMessages(const QString &name) const = 0;
    virtual void dropMessages(const QString &name) = 0;
    // Results of a compute are shown (a change of an input takes them with it).
    virtual bool computed() const = 0;
    virtual const design::Design &design() const = 0;
    // The entries the user changes, in table order.
    virtual const QStringList &inputs() const = 0;
    // The kind of a control of the table, and its row where it is one of the
    // design's controls; null for none.
    virtual const KindAdapter *kindOf(const QString &name) const = 0;
    virtual const design::Control *row(const QString &name) const = 0;
    // The window's class, in the messages that stop the program.
    virtual const char *className() const = 0;
    // A compute button (ButtonControl::onCompute) and its handler, which runs
    // at each click of the button; whether a button is one.
    virtual void addCompute(QAbstractButton *button, const Handler &handler, AfterChange afterChange) = 0;
    virtual bool isCompute(const QString &button) const = 0;
    // Runs `work` as a handler of a change that a compute follows at once:
    // the figures of the last compute stay for it to work from.
    virtual void runBeforeCompute(const Handler &work) = 0;
    // Selects the whole text of `control` once the running handler's writes
    // are shown.
    virtual void selectAfterRun(QWidget *control) = 0;
};

// What a kind remembers of one of its controls between events: an object of
// the kind's own (`Memory`, a QObject whose constructor takes the control as
// its parent), gone with the control. keptBy: null while the kind has kept
// nothing of it; keptFor: made the first time it is asked for.
template <class Memory>
Memory *keptBy(const QObject *control)
{
    for (QObject *child : control->children())
        if (auto *kept = dynamic_cast<Memory *>(child))
            return kept;
    return nullptr;
}
template <class Memory>
Memory &keptFor(QObject *control)
{
    Memory *kept = keptBy<Memory>(control);
    return kept ? *kept : *new Memory(control);
}

// A window's table being built, and what it made for the frame to keep.
class Building {
public:
    // `labelColour`: of the labels of fields and controls that have none of their own.
    Building(QWidget *window, const char *className, design::Colour labelColour);

    // The control a row names as its parent; the window for none.
    QWidget *parentFor(const char *name) const;
    // A row's name, new in the window (a name repeated or missing stops the program).
    QString newName(const char *name);
    bool gave(const QString &name) const { return m_given.contains(name); }
    // A control on the sheet, by its adapter.
    void bind(QWidget *control, const KindAdapter &adapter);
    // The look a row asks for (the control's lettering is given at once).
    void look(QWidget *control, const KindAdapter *adapter, design::Colour colour, design::Colour background,
              const Lettering &lettering, bool shownWithText = false, bool titleColours = false);
    // The label before or above a field or control (`<name>Label`) and after a field (`<name>Unit`).
    // `field` (null for a unit): a label on the field's line, left of it, stands right-aligned by it.
    QLabel *label(QWidget *parent, const QString &name, const char *text, const design::Rect &rect,
                  const design::Rect *field, const Lettering &lettering, design::Colour colour);

    const char *className() const { return m_className; }

    // The controls on the sheet, by name, with their adapters, in table order.
    QList<std::pair<QWidget *, const KindAdapter *>> bound;
    QList<Look> looks;
    QStringList inputs;   // the entries the user changes, in table order
    QList<std::pair<design::Setting, QString>> settings;
    QHash<QString, const design::Control *> controlRows;
    design::Colour labelColour;

private:
    QWidget *m_window;
    const char *m_className;
    // The names the window's widgets had before, the names the rows give, and
    // the parents found by name, so that a row's name and parent are not
    // looked for through the whole window again at every row.
    QSet<QString> m_before;
    QSet<QString> m_given;
    mutable QHash<QString, QPointer<QWidget>> m_parents;
};

// Builds every row of the design in `window`, in the table's order (boxes,
// fields, notes, buttons, controls), so that a parent comes first.
void buildDesign(const design::Design &d, Building &window);

// The adapter of a design row's kind.
const KindAdapter &adapterOf(design::ControlKind kind);
const KindAdapter &adapterOf(design::BoxKind kind);
// The adapters of the other rows (numeric fields, notes and the labels of
// fields and controls, the table's buttons), and of the kinds the handles and
// the frame tell apart.
extern const KindAdapter NumberKind, LabelKind, ButtonKind, ChoiceKind, ListKind, MultiListKind, LineKind, TextKind,
    SpinKind, MomentKind, GridKind;

// The report text of a control the window made outside its table, by the
// first kind it is of; none for a widget of no kind (a panel, a frame).
std::optional<QString> shownOutsideTable(const QWidget *control);

// Holds a numeric field's text while its key-up handler runs (`held`), or lets
// it go: the handler's writes to it are not shown (no other kind holds its text).
void holdText(QWidget *control, bool held);

// Runs `work`, then puts back every numeric field among the inputs that held
// a text the user typed that it cannot take (Invalid), and every line that
// held more characters than it takes, that has lost it.
void keepingInvalidFields(Sheet &s, const FrameHooks &window, const std::function<void()> &work);

// A spin box among the inputs holds a text that is no number it takes: it
// still has its last number, which a compute must not run from.
bool holdsStaleNumber(const FrameHooks &window, const Sheet &s);

// The alignment of a text a row asks for.
Qt::Alignment toAlignment(design::Align align);

// One of the frame's own buttons, with the caption and focus the window's
// options give it where they differ (`own`, null: none differs).
QPushButton *makeFrameButton(QWidget *window, const QString &name, const char *caption, const QString &hint,
                             const ButtonCaption *own);

// The entries that choose what a compute of the window solves for
// (design::Unknown): radio groups, and the boxes of runs of which one at most
// is ticked. A design whose unknowns or runs name another kind of control
// stops the program with a message naming it.
QSet<QString> unknownChoosers(const FrameHooks &window);

} // namespace velmar::frame
