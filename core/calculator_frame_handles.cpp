// The handles of the controls of a calculator window's table by kind
// (TableControl in calculator_frame.h; a list's and a choice's entries are in
// calculator_frame_lists.cpp).

#include "core/calculator_frame.h"

#include "core/calculator_frame_kinds.h"
#include "platform/numeric_edit.h"

#include <QAbstractButton>

#include <algorithm>
#include <utility>

namespace velmar {

template <class Handle>
Handle CalculatorFrame::handle(const char *name, std::initializer_list<const frame::KindAdapter *> kinds,
                               const char *what)
{
    QWidget *widget = control(name);   // a name the window has not stops the program
    const frame::KindAdapter *kind = m_controls.value(QString::fromLatin1(name)).second;
    // A button or numeric field the window made beside its table: the kind of its widget.
    if (!kind && qobject_cast<QAbstractButton *>(widget))
        kind = &frame::ButtonKind;
    else if (!kind && qobject_cast<NumericEdit *>(widget))
        kind = &frame::NumberKind;
    else if (!kind)
        qFatal("%s: the control \"%s\" is not a %s", m_options.className, name, what);
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        qFatal("%s: the control \"%s\" is a %s, not a %s", m_options.className, name, kind->kind, what);
    return Handle(*m_hooks, name, widget, kind);
}

ButtonControl CalculatorFrame::buttonControl(const char *name)
{
    return handle<ButtonControl>(name, {&frame::ButtonKind}, "button");
}

CheckControl CalculatorFrame::checkBox(const char *name)
{
    return handle<CheckControl>(name, {&frame::adapterOf(design::ControlKind::Check)}, "check box");
}

ChoosingControl CalculatorFrame::radioGroup(const char *name)
{
    return handle<ChoosingControl>(name, {&frame::adapterOf(design::ControlKind::Radios)}, "radio group");
}

ChoiceControl CalculatorFrame::choice(const char *name)
{
    return handle<ChoiceControl>(name, {&frame::ChoiceKind}, "choice");
}

ListControl CalculatorFrame::list(const char *name)
{
    return handle<ListControl>(name, {&frame::ListKind, &frame::MultiListKind}, "list");
}

ChangingControl CalculatorFrame::spinBox(const char *name)
{
    return handle<ChangingControl>(name, {&frame::SpinKind}, "spin box");
}

ChangingControl CalculatorFrame::dateTime(const char *name)
{
    return handle<ChangingControl>(name, {&frame::MomentKind}, "date or time");
}

ChangingControl CalculatorFrame::slider(const char *name)
{
    return handle<ChangingControl>(name, {&frame::adapterOf(design::ControlKind::Slider)}, "slider");
}

ChangingControl CalculatorFrame::grid(const char *name)
{
    return handle<ChangingControl>(name, {&frame::GridKind}, "grid");
}

ChangingControl CalculatorFrame::pages(const char *name)
{
    return handle<ChangingControl>(name, {&frame::adapterOf(design::BoxKind::Pages)}, "page control");
}

NumberControl CalculatorFrame::numberField(const char *name)
{
    return handle<NumberControl>(name, {&frame::NumberKind}, "numeric field");
}

LineControl CalculatorFrame::line(const char *name)
{
    return handle<LineControl>(name, {&frame::LineKind}, "line of text");
}

void TableControl::onClick(SheetHandler handler) const
{
    frame::FrameHooks *window = m_window;
    QObject::connect(static_cast<QAbstractButton *>(m_control), &QAbstractButton::clicked, window->window(),
                     [window, handler = std::move(handler)] { window->run(nullptr, handler); });
}

void TableControl::onEdit(SheetHandler handler) const
{
    frame::FrameHooks *window = m_window;
    const auto edited = [window, handler = std::move(handler)] { window->run(nullptr, handler); };
    if (!m_kind->edit || !m_kind->edit(m_control, window->window(), edited))
        qFatal("%s: \"%s\" is no line of text or editable choice", window->className(), m_name);
}

void TableControl::selectText() const
{
    if (!m_kind->select || (!m_window->running() && !m_kind->select(m_control, frame::Selection::Whole)))
        qFatal("%s: \"%s\" holds no text to select", m_window->className(), m_name);
    if (m_window->running())
        m_window->selectAfterRun(m_control);
}

void ButtonControl::onCompute(SheetHandler handler, AfterChange afterChange) const
{
    m_window->addCompute(static_cast<QAbstractButton *>(m_control), handler, afterChange);
}

void ChangingControl::onChange(SheetHandler handler) const
{
    if (m_kind->change) {
        m_kind->change(m_control, std::move(handler), *m_window);
        return;
    }
    frame::FrameHooks *window = m_window;
    m_kind->watch(m_control, window->window(),
                  [window, handler = std::move(handler)] { window->run(nullptr, handler); });
}

void ChoosingControl::computeOnChange(const ButtonControl &compute, const SheetHandler &handler) const
{
    frame::FrameHooks *window = m_window;
    if (!window->isCompute(QString::fromLatin1(compute.name())))
        qFatal("%s: \"%s\" is no compute button", window->className(), compute.name());
    auto *button = static_cast<QAbstractButton *>(widgetOf(compute));
    m_kind->watch(m_control, window->window(), [window, handler, button] {
        // The change is computed at once: the figures of the last compute
        // stay for it to work from (the amount beside the year changed), as
        // they do for a click of the button.
        if (handler)
            window->runBeforeCompute(handler);
        button->click();
    });
}

void NumberControl::onLeft(SheetHandler handler) const
{
    frame::FrameHooks *window = m_window;
    QObject::connect(static_cast<NumericEdit *>(m_control), &NumericEdit::left, window->window(),
                     [window, handler = std::move(handler)] { window->run(nullptr, handler); });
}

} // namespace velmar
