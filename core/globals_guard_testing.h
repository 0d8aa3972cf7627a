#pragma once
// Test support (tests only): GlobalsGuard saves every shared variable of
// core/global.h when it is made and puts each back when it goes, so a test or a
// fixture may set whatever it needs without resetting it by hand afterwards.
// keep() adds variables of a library's own shared state to the same guard.
//
//   class CalculationWindowTest : public ::testing::Test {
//       GlobalsGuard globals;          // restores Global after each test
//       void SetUp() override { HideUnusedForms = false; }
//   };

#include "core/global.h"
#include "core/logic_globals_guard_testing.h"

namespace velmar::testing {

// The file locations, the conversion globals and the central settings are kept
// by the logic's guard, the rest of Global here.
class GlobalsGuard : public LogicGlobalsGuard {
public:
    GlobalsGuard()
    {
#define KEEP(name) keepNamed(#name, name)
        KEEP(FontFail); KEEP(DoNoRestore); KEEP(DoNoMax); KEEP(DoNoColor); KEEP(DoNoSysInfo);
        KEEP(CalculatorOpen); KEEP(CalculatorCreated); KEEP(CalcFromTray); KEEP(HotButtonBusy);
#undef KEEP
    }
};

} // namespace velmar::testing
