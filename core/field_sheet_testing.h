#pragma once
// Typing into a window's sheet in a logic test, as a key in the window does.

#include "core/field_sheet.h"

#include <QHash>
#include <QString>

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

// Every entry's text by name.
inline QHash<QString, QString> texts(const Sheet &s)
{
    QHash<QString, QString> all;
    for (const QString &name : s.names())
        all.insert(name, s.text(name));
    return all;
}

} // namespace velmar::testing
