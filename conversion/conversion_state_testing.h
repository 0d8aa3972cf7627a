#pragma once
// Test support (tests only): a GlobalsGuard that also keeps the conversion
// library's own state of the run (the custom conversions and what the Axis Limits
// window remembers), so a conversion test may leave any of it changed.

#include "conversion/conversion_graph.h"
#include "conversion/custom_conversions.h"
#include "core/global.h"
#include "core/globals_guard_testing.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest shows a QString in its messages as quoted text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace velmar::testing {

class ConversionStateGuard : public GlobalsGuard {
public:
    ConversionStateGuard()
    {
        keep(CustomConversions, CustomIndex, CustomStList, axisLimitsMemory());
    }
};

// A fixture for the conversion logic: 15 decimals as the program's default, no unit
// chosen by Find, and every shared variable put back after each test.
class ConversionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        DecimalPlaces = 15;
        FindUnitIndex = -1;
    }

    ConversionStateGuard globals;
};

} // namespace velmar::testing
