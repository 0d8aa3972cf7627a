#pragma once
// A logic test's sheet: made by hand, typed into as a key in the window does,
// and read whole.

#include "core/field_sheet.h"

#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>

namespace velmar::testing {

// Types `text` (or a number) into the field `name` and runs `handler(s)` while
// that field is the one being typed in, as the window does on the key's release.
template <class Text, class Handler>
void typeAndRun(Sheet &s, const char *name, const Text &text, Handler &&handler)
{
    const QString field = QString::fromLatin1(name);
    s.type(field, text);
    s.typing(field);
    std::forward<Handler>(handler)(s);
    s.typing(QString());
}

// A sheet of numeric fields by hand: name and decimals.
inline Sheet numbers(std::initializer_list<std::pair<const char *, int>> fields)
{
    Sheet s;
    for (const auto &[name, decimals] : fields)
        s.addNumber(QString::fromLatin1(name), decimals);
    return s;
}

// Every entry's text by name.
inline QHash<QString, QString> texts(const Sheet &s)
{
    QHash<QString, QString> all;
    for (const QString &name : s.names())
        all.insert(name, s.text(name));
    return all;
}

} // namespace velmar::testing
