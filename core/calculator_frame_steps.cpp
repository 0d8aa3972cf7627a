// The calculator frame's steps beyond the changes of its kinds (calculator_frame.h):
// a compute button's click, the frame's buttons, help topics of controls,
// layouts the window computes; fields, lines, check boxes and buttons as the
// user works them, with any of the mouse's buttons; the cursors of a window at
// work; the button row, the Tab order and accelerators.

#include "core/calculator_frame.h"

#include "core/calculator_frame_kinds.h"

#include "platform/page_control.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace velmar {

void CalculatorFrame::onButton(FrameButton which, std::function<void()> step)
{
    QPushButton *own = button(which);
    if (!own)
        qFatal("%s: the window has no such button of the frame's", m_options.className);
    disconnect(own, &QPushButton::clicked, this, nullptr);
    connect(own, &QPushButton::clicked, this, std::move(step));
}

void CalculatorFrame::helpFor(std::initializer_list<const char *> names, int context)
{
    for (const char *name : names)
        control(name)->setProperty("helpContext", context);
}

QRect CalculatorFrame::controlRect(const char *name) const
{
    return control(name)->geometry();
}

QFont CalculatorFrame::controlFont(const char *name) const
{
    return control(name)->font();
}

QSize CalculatorFrame::fittedSize(const char *name) const
{
    const QWidget *shown = control(name);
    shown->ensurePolished();
    return shown->sizeHint();
}

void CalculatorFrame::placeControl(const char *name, const QRect &rect)
{
    control(name)->setGeometry(rect);
}

// ---- Fields, lines, check boxes and buttons as the user works them -------------------------

namespace {

// Runs a window's step in place of a control's response to a click of one of
// the mouse's `buttons` released over it.
class MouseClickStep final : public QObject {
public:
    MouseClickStep(QWidget *control, Qt::MouseButtons buttons, std::function<void(Qt::MouseButton)> step)
        : QObject(control)
        , m_buttons(buttons)
        , m_step(std::move(step))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *control = static_cast<QWidget *>(watched);
        if (!(m_buttons & mouse->button()) || !control->rect().contains(mouse->position().toPoint()))
            return false;
        // The press showed the button down; the release is the step's.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setDown(false);
        m_step(mouse->button());
        return true;
    }

private:
    Qt::MouseButtons m_buttons;
    std::function<void(Qt::MouseButton)> m_step;
};

} // namespace

void CalculatorFrame::onMouseClick(const char *name, std::function<void(Qt::MouseButton)> step,
                                   Qt::MouseButtons buttons)
{
    QWidget *clicked = control(name);
    if (buttons & Qt::RightButton)
        clicked->setContextMenuPolicy(Qt::PreventContextMenu);
    new MouseClickStep(clicked, buttons, std::move(step));
}

void CalculatorFrame::showBusy(bool busy)
{
    for (QWidget *w : std::as_const(m_busyArrows))
        w->unsetCursor();
    m_busyArrows.clear();
    if (!busy) {
        unsetCursor();
        return;
    }
    setCursor(Qt::WaitCursor);
    QList<QWidget *> controls(std::begin(m_buttons), std::end(m_buttons));
    for (const auto &bound : std::as_const(m_controls))
        controls.append(bound.first);
    // Notes, boxes and panels take no input: they show the wait cursor.
    for (QWidget *w : std::as_const(controls))
        if (w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !w->testAttribute(Qt::WA_SetCursor)) {
            w->setCursor(Qt::ArrowCursor);
            m_busyArrows.append(w);
        }
}

void CalculatorFrame::compute(const QString &button, const SheetHandler &handler)
{
    if (m_closing)
        return;
    // An input that holds nothing valid is told of first (once, as on
    // leaving it); its results stay empty.
    pullSheet();
    for (const QString &input : std::as_const(m_inputs))
        if (m_sheet.contains(input) && tellInvalid(input))
            break;
    // A spin box holding no number it takes still has its last one: the
    // compute does not run from that, and its results go.
    if (frame::holdsStaleNumber(*m_hooks, m_sheet)) {
        runOnSheet(nullptr, [this](Sheet &s) { emptyComputed(s); });
        m_last = {};
        return;
    }
    LastCompute last = std::exchange(m_last, {});
    const QStringList written = runOnSheet(nullptr, handler);
    if (written.isEmpty() && !last.button.isEmpty()) {
        // Nothing found (the compute said what it needs): the figures of
        // the last one stand as they were, and go as they would have.
        m_last = std::move(last);
        return;
    }
    m_last = {button, written};
    for (const QString &name : written)
        m_last.shown.insert(name, m_sheet.text(name));
    m_last.from = inputTexts();
}

void CalculatorFrame::raiseOverRadioGroups()
{
    // A field or note standing in a radio group's box (the amount a choice
    // names, a choice's second line) stands above the box, to be seen and
    // clicked: the box is made after them.
    QSet<QString> over;
    design::forEachField(m_options.design, [&over](const design::Field &f, auto &&...) {
        const QString name = QString::fromLatin1(f.name);
        over << name << name + QStringLiteral("Label") << name + QStringLiteral("Unit");
    });
    for (const design::Note &note : m_options.design.notes)
        over << QString::fromLatin1(note.name);
    for (const design::Control &row : m_options.design.controls) {
        if (design::kindOf(row) != design::ControlKind::Radios)
            continue;
        QWidget *group = control(design::nameOf(row));
        const QObjectList siblings = group->parentWidget()->children();
        for (QObject *sibling : siblings)
            if (auto *w = qobject_cast<QWidget *>(sibling);
                w && over.contains(w->objectName()) && w->geometry().intersects(group->geometry()))
                w->raise();
    }
}

// ---- The button row, the Tab order and accelerators -----------------------------------------

namespace {

// Places the button row at the foot of a window of `window` (design
// coordinates): every button of the row is as wide as the frame's, but a
// button of the design whose rectangle is wider (a longer caption) keeps its
// width; the gaps between them are equal.
void placeButtonRow(const QList<QWidget *> &row, const design::Design &d, const QSize &window)
{
    QList<int> widths;
    int total = 0;
    for (QWidget *b : row) {
        int width = CalculatorFrame::ButtonWidth;
        for (const design::Button &r : d.buttons)
            if (b->objectName() == QLatin1String(r.name))
                width = std::max(width, r.rect.width);
        widths.append(width);
        total += width;
    }
    const int n = int(row.size());
    const int gap = (window.width() - total) / (n + 1);
    const int top = window.height() - CalculatorFrame::ButtonHeight - CalculatorFrame::ButtonBottomMargin;
    for (int i = 0, x = gap; i < n; x += widths[i] + gap, ++i)
        row[i]->setGeometry(x, top, widths[i], CalculatorFrame::ButtonHeight);
}

// A letter or digit typed without Alt, Ctrl or Meta where the focus is on no
// control that takes typing: clicks the shown, enabled button or box of
// `window` whose caption has it as its accelerator (marked by "&"); whether
// there was one. Alt+letter goes its usual way; a letter typed into a control
// that takes typing is the control's.
bool clickAccelerator(QWidget *window, const QKeyEvent *event)
{
    const QString typed = event->text();
    const QWidget *focus = window->focusWidget();
    if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) || typed.size() != 1
        || !typed.at(0).isLetterOrNumber() || (focus && focus->testAttribute(Qt::WA_InputMethodEnabled)))
        return false;
    const QString mnemonic = QLatin1Char('&') + typed.toLower();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->isEnabled() && b->text().toLower().contains(mnemonic)) {
            b->click();
            return true;
        }
    }
    return false;
}

// The controls of `window` that take a place in its Tab order, but `others`,
// in reading order: the controls of a group, panel or page together, groups
// and controls side by side from left to right, rows from top to bottom,
// pages in their order. Every button of a radio group keeps its place (the
// chosen one is the group's Tab stop).
QList<QWidget *> inReadingOrder(const QWidget *window, const QList<QWidget *> &others)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        const bool stop = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QRadioButton *>(w);
        if (stop && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !w->isWindow() && !others.contains(w))
            controls.append(w);
    }
    // By the places of a control and its parents up to the window: a page by
    // its number in its page control, any other by its row and column.
    auto path = [window](const QWidget *w) {
        std::vector<std::pair<int, int>> steps;
        for (const QWidget *a = w; a && a != window; a = a->parentWidget()) {
            int page = -1;
            for (const QWidget *up = a->parentWidget(); up && up != window && page < 0; up = up->parentWidget())
                if (const auto *pages = qobject_cast<const PageControl *>(up)) {
                    page = pages->indexOf(a);
                    break;
                }
            steps.emplace_back(page >= 0 ? std::pair(page, 0) : std::pair(a->y(), a->x()));
        }
        std::reverse(steps.begin(), steps.end());
        return steps;
    };
    // Each control's path worked out once, not at every comparison.
    std::vector<std::pair<std::vector<std::pair<int, int>>, QWidget *>> keyed;
    keyed.reserve(size_t(controls.size()));
    for (QWidget *w : std::as_const(controls))
        keyed.emplace_back(path(w), w);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < controls.size(); ++i)
        controls[i] = keyed[size_t(i)].second;
    return controls;
}

// Order of the button row, left to right.
constexpr FrameButton ButtonOrder[] = {FrameButton::Clear, FrameButton::Print, FrameButton::Copy,
                                       FrameButton::Home,  FrameButton::Cancel, FrameButton::Help};

} // namespace

void CalculatorFrame::buildButtonRow()
{
    // Made in this order (the focus chain's until the Tab order is set).
    const std::tuple<FrameButton, QString, const char *, QString, void (CalculatorFrame::*)()> own[] = {
        {FrameButton::Help, m_options.helpButton, "&Help", m_options.helpHint, &CalculatorFrame::helpClicked},
        {FrameButton::Cancel, m_options.cancelButton, "C&ancel", "Exit this window", &CalculatorFrame::cancelClicked},
        {FrameButton::Home, m_options.homeButton, "Ho&me", "Return to home", &CalculatorFrame::homeClicked},
        {FrameButton::Copy, m_options.copyButton, "&Copy", m_options.copyHint, &CalculatorFrame::copyClicked},
        {FrameButton::Print, m_options.printButton, "&Print", m_options.printHint, &CalculatorFrame::printClicked},
        {FrameButton::Clear, m_options.clearButton, "C&lear", m_options.clearHint, &CalculatorFrame::clearClicked}};
    for (const auto &[which, name, caption, hint, clicked] : own) {
        if (which == FrameButton::Clear && name.isEmpty())
            continue;   // the window has no Clear
        const auto own = std::find_if(m_options.captions.begin(), m_options.captions.end(),
                                      [which](const ButtonCaption &c) { return c.button == which; });
        m_buttons[int(which)] =
            frame::makeFrameButton(this, name, caption, hint, own != m_options.captions.end() ? &*own : nullptr);
        connect(button(which), &QPushButton::clicked, this, clicked);
    }
    // A button of the frame's that the row leaves out is not the window's.
    const QList<QWidget *> row = rowButtons();
    for (QPushButton *b : m_buttons)
        if (b && !row.contains(b))
            b->hide();
    placeButtonRow(row, m_options.design, m_designSize);
}

QPushButton *CalculatorFrame::button(FrameButton which) const
{
    return m_buttons[int(which)];
}

QList<QWidget *> CalculatorFrame::rowButtons() const
{
    QList<QWidget *> row;
    if (!m_options.buttonRow.empty()) {
        for (const char *name : m_options.buttonRow)
            row.append(control(name));
    } else {
        for (FrameButton b : ButtonOrder)
            if (QPushButton *pb = button(b))
                row.append(pb);
    }
    return row;
}

QList<QWidget *> CalculatorFrame::readingOrder() const
{
    // The window's own order first, then the others in reading order; the
    // buttons of the row come last, in the row's order.
    const QList<QWidget *> row = rowButtons();
    QList<QWidget *> controls = inReadingOrder(this, row);
    QList<QWidget *> order;
    for (const char *name : m_options.tabOrder) {
        QWidget *w = control(name);
        controls.removeOne(w);
        order.append(w);
    }
    return order + controls + row;
}

void CalculatorFrame::keyPressEvent(QKeyEvent *event)
{
    if (!m_options.altOnlyAccelerators && clickAccelerator(this, event))
        return;
    QDialog::keyPressEvent(event);
}

} // namespace velmar
