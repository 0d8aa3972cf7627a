// The handles of the controls of a calculator window's table by kind
// (TableControl in calculator_frame.h): each asked for where the window is
// built, refused there for a control of another kind, and giving the steps its
// kind has (a list's and a choice's entries are in calculator_frame_lists.cpp).

#include "core/calculator_frame.h"

#include "core/calculator_frame_kinds.h"
#include "platform/numeric_edit.h"

#include <QAbstractButton>

#include <algorithm>
#include <utility>

namespace velmar {

std::pair<QWidget *, const frame::KindAdapter *>
CalculatorFrame::boundOf(const char *name, std::initializer_list<const frame::KindAdapter *> kinds,
                         const char *what) const
{
    std::pair<QWidget *, const frame::KindAdapter *> bound = m_controls.value(QString::fromLatin1(name));
    if (!bound.first) {
        // A button or numeric field the window made beside its table: the kind of its widget.
        QWidget *own = findChild<QWidget *>(QString::fromLatin1(name));
        if (qobject_cast<QAbstractButton *>(own))
            bound = {own, &frame::buttonAdapter()};
        else if (qobject_cast<NumericEdit *>(own))
            bound = {own, &frame::numberAdapter()};
        else if (own)
            qFatal("%s: the control \"%s\" is not a %s", m_options.className, name, what);
    }
    if (!bound.first)
        qFatal("%s: the window has no control named \"%s\"", m_options.className, name);
    if (std::find(kinds.begin(), kinds.end(), bound.second) == kinds.end())
        qFatal("%s: the control \"%s\" is a %s, not a %s", m_options.className, name, bound.second->kind, what);
    return bound;
}

ButtonControl CalculatorFrame::buttonControl(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::buttonAdapter()}, "button");
    return ButtonControl(*this, name, control, kind);
}

CheckControl CalculatorFrame::checkBox(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::adapterOf(design::ControlKind::Check)}, "check box");
    return CheckControl(*this, name, control, kind);
}

ChoosingControl CalculatorFrame::radioGroup(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::adapterOf(design::ControlKind::Radios)}, "radio group");
    return ChoosingControl(*this, name, control, kind);
}

ChoiceControl CalculatorFrame::choice(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::choiceAdapter()}, "choice");
    return ChoiceControl(*this, name, control, kind);
}

ListControl CalculatorFrame::list(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::listAdapter(), &frame::multiListAdapter()}, "list");
    return ListControl(*this, name, control, kind);
}

ChangingControl CalculatorFrame::spinBox(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::spinAdapter()}, "spin box");
    return ChangingControl(*this, name, control, kind);
}

ChangingControl CalculatorFrame::dateTime(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::momentAdapter()}, "date or time");
    return ChangingControl(*this, name, control, kind);
}

ChangingControl CalculatorFrame::slider(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::adapterOf(design::ControlKind::Slider)}, "slider");
    return ChangingControl(*this, name, control, kind);
}

ChangingControl CalculatorFrame::grid(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::gridAdapter()}, "grid");
    return ChangingControl(*this, name, control, kind);
}

ChangingControl CalculatorFrame::pages(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::adapterOf(design::BoxKind::Pages)}, "page control");
    return ChangingControl(*this, name, control, kind);
}

NumberControl CalculatorFrame::numberField(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::numberAdapter()}, "numeric field");
    return NumberControl(*this, name, control, kind);
}

LineControl CalculatorFrame::line(const char *name)
{
    const auto [control, kind] = boundOf(name, {&frame::lineAdapter()}, "line of text");
    return LineControl(*this, name, control, kind);
}

void TableControl::onClick(SheetHandler handler) const
{
    m_window->clickStep(m_control, m_kind, std::move(handler));
}

void TableControl::onEdit(SheetHandler handler) const
{
    m_window->editStep(m_name, m_control, m_kind, std::move(handler));
}

void TableControl::selectText() const
{
    m_window->selectStep(m_name, m_control, m_kind);
}

void ButtonControl::onCompute(SheetHandler handler, AfterChange afterChange) const
{
    m_window->computeStep(m_name, m_control, m_kind, std::move(handler), afterChange);
}

void ChangingControl::onChange(SheetHandler handler) const
{
    m_window->changeStep(m_control, m_kind, std::move(handler));
}

void ChangingControl::writes(const QStringList &results) const
{
    if (m_kind != &frame::spinAdapter())
        qFatal("%s is no spin box: only a spin box's results are declared", m_name);
    frame::spinWrites(m_control, results);
}

void ChoosingControl::computeOnChange(const ButtonControl &compute, const SheetHandler &handler) const
{
    m_window->computeOnChangeStep(m_control, m_kind, compute.m_name, handler);
}

void NumberControl::onLeft(SheetHandler handler) const
{
    m_window->leftStep(m_control, m_kind, std::move(handler));
}

} // namespace velmar
