// The calculator frame's steps beyond the changes of its kinds (calculator_frame.h):
// activations of lists and choices, edits and selections of texts, the frame's
// buttons, help topics of controls, layouts the window computes.

#include "core/calculator_frame.h"

#include "core/calculator_frame_kinds.h"

#include <QPushButton>

namespace velmar {

void CalculatorFrame::onActivate(const char *name, SheetHandler handler)
{
    const auto bound = m_controls.value(QString::fromLatin1(name));
    if (!bound.first || !bound.second->activate)
        qFatal("%s: \"%s\" is no list or choice", m_options.className, name);
    bound.second->activate(bound.first, this, [this, handler = std::move(handler)] { runOnSheet(nullptr, handler); });
}

void CalculatorFrame::onEdit(const char *name, SheetHandler handler)
{
    const auto bound = m_controls.value(QString::fromLatin1(name));
    if (!bound.first || !bound.second->edit
        || !bound.second->edit(bound.first, this, [this, handler = std::move(handler)] { runOnSheet(nullptr, handler); }))
        qFatal("%s: \"%s\" is no line of text or editable choice", m_options.className, name);
}

void CalculatorFrame::onButton(FrameButton which, std::function<void()> step)
{
    QPushButton *own = button(which);
    if (!own)
        qFatal("%s: the window has no such button of the frame's", m_options.className);
    disconnect(own, &QPushButton::clicked, this, nullptr);
    connect(own, &QPushButton::clicked, this, std::move(step));
}

void CalculatorFrame::selectText(const char *name)
{
    const auto [control, kind] = m_controls.value(QString::fromLatin1(name));
    if (!control || !kind->select || (m_running == 0 && !kind->select(control)))
        qFatal("%s: \"%s\" holds no text to select", m_options.className, name);
    if (m_running > 0)
        m_selectAfterRun.append(control);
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

void CalculatorFrame::placeControl(const char *name, const QRect &rect)
{
    control(name)->setGeometry(rect);
}

} // namespace velmar
