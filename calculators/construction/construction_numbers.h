#pragma once
// Number texts of the construction reports.

#include <QString>

namespace velmar::construction {

// The general number text of a report for a field's shown text (3.000 gives 3,
// 0.25 stays 0.25), with the user's decimal separator; a text that is not a
// number (an empty field) is given back as it is.
QString generalText(const QString &shown);

// A value as whole units and a part in smaller units (partsPerWhole of them in
// a whole), the part rounded to `partDecimals` and a full whole carried, both
// with the value's sign: 26.999 degrees is 27 degrees 0 minutes, 9.99999896 ft
// is 10 ft 0.00 in. The value must be finite.
struct WholeAndPart {
    long double whole;
    long double part;
};
WholeAndPart splitCarried(long double value, long double partsPerWhole, int partDecimals);

} // namespace velmar::construction
