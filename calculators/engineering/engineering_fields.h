#pragma once
// What the engineering calculators share: their numeric fields as the window
// shows them, and the shown texts that reports are built from.
//
// The logic of a calculator keeps every numeric field's value as the field
// shows it: a written value is rounded to the field's decimals, so a later step
// that reads the field uses the rounded number, as the window would. A key
// released in a field hands the logic the value typed there (setTyped); the
// handler then writes other fields, and the window copies the written fields
// (takeWritten) into its controls.
//
// A result that has no finite value (a division by zero, a root of a negative)
// empties its field; reading an empty field gives NaN, so every result computed
// from it is emptied too and never shows as a stale or made-up figure.

#include "core/report.h"
#include "platform/number_format.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velmar::engineering {

using velmar::FieldTexts;

class Fields {
public:
    struct Field {
        QString name;
        int decimals = 2;
        long double value = 0;   // as shown; NaN when the field is empty
        // A value too small for the decimals is shown in exponent form (six
        // significant digits) instead of rounding away to zero.
        bool exponentWhenTiny = false;
    };

    Fields(std::initializer_list<std::pair<const char *, int>> namesAndDecimals);

    void setExponentWhenTiny(const QString &name);

    // The shown value; NaN for an empty field.
    long double operator[](const QString &name) const { return find(name).value; }
    bool isEmpty(const QString &name) const;
    int decimals(const QString &name) const { return find(name).decimals; }
    // The text the field shows with `separator`; empty for an empty field.
    QString text(const QString &name, QChar separator = QLatin1Char('.')) const;

    // Writes a value as the field shows it (rounded); not finite: empty.
    void set(const QString &name, long double value);
    // Takes a typed value as it stands (the field shows what was typed, so it
    // is not among the written fields).
    void setTyped(const QString &name, long double value);
    void setAll(long double value);

    // The fields written since the last call, in field order, each once.
    QStringList takeWritten();
    // All shown texts by name.
    FieldTexts texts(QChar separator = QLatin1Char('.')) const;
    const std::vector<Field> &fields() const { return m_fields; }

private:
    const Field &find(const QString &name) const;
    Field &find(const QString &name);

    std::vector<Field> m_fields;
    std::vector<bool> m_written;
};

// The value a field of `decimals` places shows (see platform/number_format.h).
using velmar::shownValue;

// The text a field of `decimals` places shows for v with `separator`; with
// `exponentWhenTiny`, a non-zero value that would round to zero is written in
// exponent form with six significant digits. Empty when v is not finite.
QString fieldText(long double v, int decimals, QChar separator = QLatin1Char('.'),
                  bool exponentWhenTiny = false);

// A number from a field's text ("." or the user's separator); false when the
// text holds none.
bool readFieldText(const QString &text, long double &value);

// The report form of a shown text: the general number format (at most 15
// significant digits, no trailing zeros, exponent below 0.00001, the user's
// separator). An empty text (an empty result field) stays empty.
QString reportNumber(const QString &shownText);

// Whether a value is known in the sense of the solvers: shown, and not 0.
inline bool known(long double v) { return v == v && v != 0; }

} // namespace velmar::engineering
