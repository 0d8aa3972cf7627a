#pragma once
// Test support (tests only): the guard of the conversion windows' tests, which
// keeps every shared variable of Global and the conversion library's own state.

#include "conversion/conversion_state_testing.h"
#include "core/globals_guard_testing.h"

namespace velmar::testing {

using ConversionWindowGuard = WithConversionState<GlobalsGuard>;

} // namespace velmar::testing
