// The steps the frame takes on a control of its table through the control's
// kind (calculator_frame_kinds.h): a click, the default button, a field left,
// the page a control stands on; and the accessors of a field and a page control.

#include "core/calculator_frame.h"

#include "core/calculator_frame_kinds.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QAbstractButton>
#include <QPushButton>

namespace velmar {

NumericEdit *CalculatorFrame::field(const char *name) const
{
    return control<NumericEdit>(name);
}

PageControl *CalculatorFrame::pageControl(const char *name) const
{
    return control<PageControl>(name);
}

namespace frame {

void clickedButton(QWidget *control, QObject *context, const std::function<void()> &clicked)
{
    QObject::connect(static_cast<QAbstractButton *>(control), &QAbstractButton::clicked, context, clicked);
}

void makeDefaultButton(QWidget *control)
{
    static_cast<QPushButton *>(control)->setDefault(true);
}

void leftNumber(QWidget *control, QObject *context, const std::function<void()> &left)
{
    QObject::connect(static_cast<NumericEdit *>(control), &NumericEdit::left, context, left);
}

void revealPage(QWidget *control, const QWidget *inside)
{
    auto *pages = static_cast<PageControl *>(control);
    for (const QWidget *w = inside; w; w = w->parentWidget())
        if (w->parentWidget() == pages)
            if (const int i = pages->indexOf(w); i >= 0)
                pages->setCurrentIndex(i);
}

namespace {

const KindAdapter &kindWith(const BoundControls &controls, const char *className, const char *name, bool has,
                            const char *type)
{
    const auto &[control, kind] = controls.value(QString::fromLatin1(name));
    if (!control)
        qFatal("%s: the window has no control named \"%s\"", className, name);
    if (!has)
        qFatal("%s: the control \"%s\" is a %s, not a %s", className, name, kind->kind, type);
    return *kind;
}

} // namespace

void makeDefault(const BoundControls &controls, const char *className, const char *name)
{
    const std::pair<QWidget *, const KindAdapter *> bound = controls.value(QString::fromLatin1(name));
    kindWith(controls, className, name, bound.second && bound.second->makeDefault, "button").makeDefault(bound.first);
}

void revealPageOf(const BoundControls &controls, const QWidget *control)
{
    for (const auto &[pages, kind] : controls)
        if (kind->reveal)
            kind->reveal(pages, control);
}

} // namespace frame

} // namespace velmar
