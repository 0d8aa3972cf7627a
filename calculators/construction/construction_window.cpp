#include "calculators/construction/construction_window.h"

#include "platform/numeric_edit.h"

#include <algorithm>
#include <limits>

namespace velmar::construction {

const std::vector<std::pair<QString, NumericEdit *>> &SheetBinding::edits()
{
    if (m_edits.empty())
        for (const QString &name : m_sheet->names())
            m_edits.emplace_back(name, m_window->field(name.toLatin1().constData()));
    return m_edits;
}

void SheetBinding::pull()
{
    for (const auto &[name, edit] : edits()) {
        long double v = 0;
        m_sheet->setTyped(name, edit->tryValue(v) ? v : std::numeric_limits<long double>::quiet_NaN());
    }
}

void SheetBinding::push()
{
    const auto &all = edits();
    for (const QString &name : m_sheet->takeWritten()) {
        const auto it = std::find_if(all.begin(), all.end(), [&name](const auto &e) { return e.first == name; });
        NumericEdit *edit = it->second;
        if (edit->isTextHeld())
            continue;
        edit->setText(m_sheet->text(name, edit->decimalSeparator()));
    }
}

void SheetBinding::run(const std::function<void()> &work)
{
    pull();
    work();
    push();
}

void SheetBinding::keyRelease(const char *name, std::function<void(int key)> work)
{
    m_window->onKeyRelease(name, [this, work = std::move(work)](int key) { run([&] { work(key); }); });
}

void SheetBinding::keyUp(std::initializer_list<const char *> names, const std::function<void()> &work)
{
    for (const char *name : names)
        keyRelease(name, [work](int) { work(); });
}

} // namespace velmar::construction

#include <QLabel>

namespace velmar::construction {

void renameLabels(CalculatorFrame *window, std::span<const std::pair<const char *, const char *>> names)
{
    for (const auto &[from, to] : names)
        window->control<QLabel>(from)->setObjectName(QString::fromLatin1(to));
}

} // namespace velmar::construction
