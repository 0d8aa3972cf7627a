#pragma once
// Test support (tests only): a guard of the shared variables that also keeps the
// conversion library's own state of the run (the custom conversions and what the
// Axis Limits window remembers), so a conversion test may leave any of it
// changed. The logic's tests keep the globals they read (ConversionStateGuard),
// the windows' tests every global (conversion_window_testing.h).

#include "conversion/conversion_graph.h"
#include "conversion/custom_conversions.h"
#include "core/conversion_globals.h"
#include "core/logic_globals_guard_testing.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest shows a QString in its messages as quoted text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace velmar::testing {

template <typename Guard>
class WithConversionState : public Guard {
public:
    WithConversionState() { this->keep(CustomConversions, CustomIndex, CustomStList, axisLimitsMemory()); }
};

using ConversionStateGuard = WithConversionState<LogicGlobalsGuard>;

// A fixture for the conversion logic: 15 decimals as the program's default, no unit
// chosen by Find, and every shared variable it reads put back after each test.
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
