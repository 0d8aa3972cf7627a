#include "calculators/engineering/engineering_window.h"

#include "platform/numeric_edit.h"

#include <limits>

namespace velmar::engineering {

void FieldsBinding::pull()
{
    for (const Fields::Field &f : m_fields->fields()) {
        long double v = 0;
        const NumericEdit *edit = m_window->field(f.name.toLatin1().constData());
        m_fields->setTyped(f.name, edit->tryValue(v) ? v : std::numeric_limits<long double>::quiet_NaN());
    }
}

void FieldsBinding::push()
{
    for (const QString &name : m_fields->takeWritten()) {
        NumericEdit *edit = m_window->field(name.toLatin1().constData());
        if (edit->isTextHeld())
            continue;
        edit->setText(m_fields->text(name, edit->decimalSeparator()));
    }
}

void FieldsBinding::run(const std::function<void()> &work)
{
    pull();
    work();
    push();
}

void FieldsBinding::keyUp(const char *name, std::function<void(long double)> handler)
{
    m_window->onKeyUp(name, [this, name, handler] { run([&] { handler((*m_fields)[QString::fromLatin1(name)]); }); });
}

} // namespace velmar::engineering
