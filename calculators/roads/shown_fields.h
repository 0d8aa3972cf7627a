#pragma once
// The numeric fields of the road windows as the window shows them.
//
// Every value a handler writes is kept rounded to its field's decimals, so a
// later step that reads the field uses the number the window shows, as the
// user sees it. The window copies the fields into the logic before a handler
// (setTyped / set) and shows the fields the handler wrote (takeWritten) after.
//
// quotient(a, b) is the division of these windows: a divisor of 0 gives 0 (the
// field computed from it shows 0), never "inf" or "nan".

#include "core/report.h"
#include "platform/number_format.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velmar::roads {

class ShownFields {
public:
    ShownFields() = default;
    ShownFields(std::initializer_list<std::pair<const char *, int>> namesAndDecimals);

    // Adds a field (all start at 0).
    void add(const QString &name, int decimals);
    bool contains(const QString &name) const { return m_index.contains(name); }

    // The value shown; NaN for a field that shows nothing.
    long double operator[](const QString &name) const { return find(name).value; }
    long double operator[](const char *name) const { return (*this)[QString::fromLatin1(name)]; }
    int decimals(const QString &name) const { return find(name).decimals; }
    // The text shown, with `separator`; empty when the field shows nothing.
    QString text(const QString &name, QChar separator = QLatin1Char('.')) const;

    // Writes a value as the field shows it (rounded to its decimals; a value
    // that is not finite empties the field).
    void set(const QString &name, long double value);
    void set(const char *name, long double value) { set(QString::fromLatin1(name), value); }
    // Takes a value as typed: the field keeps the user's text, so it is not
    // among the written fields.
    void setTyped(const QString &name, long double value);

    // The fields written since the last call, in the order they were added.
    QStringList takeWritten();
    QStringList names() const;
    FieldTexts texts(QChar separator = QLatin1Char('.')) const;

private:
    struct Field {
        QString name;
        int decimals = 2;
        long double value = 0;
        bool written = false;
    };
    const Field &find(const QString &name) const;
    Field &find(const QString &name);

    std::vector<Field> m_fields;
    QHash<QString, int> m_index;
};

// a / b, or 0 when b is 0 (or the quotient is not finite).
long double quotient(long double a, long double b);

// The value a field of `decimals` places shows (see platform/number_format.h).
using velmar::shownValue;
// The text a field of `decimals` places shows for v; empty when v is not finite.
QString shownText(long double v, int decimals, QChar separator = QLatin1Char('.'));

} // namespace velmar::roads
