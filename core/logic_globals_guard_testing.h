#pragma once
// Test support (tests only): LogicGlobalsGuard saves the shared variables that
// logic without widgets reads (the file locations, the conversion globals and
// the central settings)
// when it is made, and puts each back when it goes. keep() adds variables of a
// library's own state to the same guard. GlobalsGuard (globals_guard_testing.h)
// keeps every shared variable of core/global.h besides.
//
//   class CalculationTest : public ::testing::Test {
//       LogicGlobalsGuard globals;     // restores them after each test
//       void SetUp() override { DecimalPlaces = 15; }
//   };

#include "core/conversion_globals.h"
#include "core/file_locations.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmar::testing {

class LogicGlobalsGuard {
public:
    LogicGlobalsGuard()
    {
#define KEEP(name) keepNamed(#name, name)
        KEEP(IniFileName); KEEP(ProgramDir); KEEP(WorkDir); KEEP(HelpFile); KEEP(UserSettingsDir);
        KEEP(UserDataDir);
        KEEP(LastFromValue); KEEP(LastFromUnit);
        KEEP(LastToValue); KEEP(LastToUnit); KEEP(CalcFromMisc1); KEEP(CalcFromMisc2); KEEP(MiscSwitch);
        KEEP(FindCategory); KEEP(FindUnitIndex); KEEP(GoToModule); KEEP(ValueToCalculation);
        KEEP(ValueToCalculator);
        // Every central setting, from its declaration.
#define KEEP_SETTING(type, variable, ...) KEEP(variable);
#define KEEP_COLOUR(variable, defaultValue) KEEP(variable);
#define KEEP_CUSTOM_COLOURS(variable) KEEP(variable);
        VELMAR_CENTRAL_SETTINGS(KEEP_SETTING, KEEP_COLOUR, KEEP_CUSTOM_COLOURS)
#undef KEEP_SETTING
#undef KEEP_COLOUR
#undef KEEP_CUSTOM_COLOURS
#undef KEEP
    }

    ~LogicGlobalsGuard()
    {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }

    LogicGlobalsGuard(const LogicGlobalsGuard &) = delete;
    LogicGlobalsGuard &operator=(const LogicGlobalsGuard &) = delete;

    // Saves these variables too, with their present values.
    template <typename... T>
    void keep(T &...variables)
    {
        (keepNamed(std::string(), variables), ...);
    }

    // The names of the shared variables that the guard keeps.
    const std::vector<std::string> &globalNames() const { return m_names; }

protected:
    template <typename T>
    void keepNamed(std::string name, T &variable)
    {
        if (!name.empty())
            m_names.push_back(std::move(name));
        m_restore.push_back([&variable, saved = variable] { variable = saved; });
    }

private:
    std::vector<std::function<void()>> m_restore;
    std::vector<std::string> m_names;
};

} // namespace velmar::testing
