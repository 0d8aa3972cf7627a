#pragma once
// What the construction calculators share: their numeric fields as the window
// shows them, and the general number texts their reports are made of.
//
// The logic keeps every numeric field's value as shown: a written value is
// rounded to the field's decimals, so a later step that reads the field uses
// the rounded number, as the window would. Before a handler the window copies
// what its fields show into a ConstructionSheet (a field holding no number reads as NaN);
// the handler writes results into the sheet; afterwards the window shows the
// fields that were written. A written value that is not finite empties its field.

#include "platform/number_format.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velmar::construction {

// The value a field of `decimals` places shows (see platform/number_format.h).
using velmar::shownValue;
// The text such a field shows ("0.00"); empty when v is not finite.
QString fieldText(long double v, int decimals, QChar separator = QLatin1Char('.'));
// The general number text of a report for a field's shown text (3.000 gives 3,
// 0.25 stays 0.25), with the user's decimal separator; a text that is not a
// number is given back as it is.
QString generalText(const QString &shown);

// A value as whole units and a part in smaller units (partsPerWhole of them in
// a whole), the part rounded to `partDecimals` and a full whole carried, both
// with the value's sign: 26.999 degrees is 27 degrees 0 minutes, 9.99999896 ft
// is 10 ft 0.00 in. NaN for both when the value is not finite.
struct WholeAndPart {
    long double whole;
    long double part;
};
WholeAndPart splitCarried(long double value, long double partsPerWhole, int partDecimals);

class ConstructionSheet {
public:
    ConstructionSheet() = default;
    ConstructionSheet(std::initializer_list<std::pair<const char *, int>> namesAndDecimals);

    // Adds a field (name, decimals, starting value).
    void add(const QString &name, int decimals, long double value = 0);

    // The shown value; NaN for a field holding no number.
    long double operator[](const char *name) const { return find(QString::fromLatin1(name)).value; }
    long double operator[](const QString &name) const { return find(name).value; }
    int decimals(const QString &name) const { return find(name).decimals; }
    QString text(const QString &name, QChar separator = QLatin1Char('.')) const;

    // Writes a value as the field shows it (rounded).
    void set(const char *name, long double value) { set(QString::fromLatin1(name), value); }
    void set(const QString &name, long double value);
    // Takes a value as it stands (what the field shows already), not marked written.
    void setTyped(const QString &name, long double value);
    void setAll(long double value);

    // Names of the fields written since the last call, in field order.
    QStringList takeWritten();
    QStringList names() const;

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

} // namespace velmar::construction
