#pragma once
// Test support of the chemistry and physics windows (tests only).

#include "core/field_sheet_testing.h"
#include "core/field_sheet.h"

#include <QString>

#include <string>

namespace velmar::science {

// The line of 48 asterisks that separates entries in convert.txt.
inline std::string stars()
{
    return std::string(48, '*');
}

// The sheet of a window's design as it opens, its numbers written with "." (the
// tests' texts).
inline Sheet openingSheet(const design::Design &design)
{
    Sheet s = designSheet(design);
    s.setSeparator(QLatin1Char('.'));
    return s;
}

// Types `text` into the numeric field `name` of a window's sheet and runs the
// field's handler, as a key release in the field does.
template <class Handler>
void typeOn(Sheet &s, const char *name, const QString &text, Handler &&handler)
{
    ::velmar::testing::typeAndRun(s, name, text, std::forward<Handler>(handler));
}

} // namespace velmar::science
