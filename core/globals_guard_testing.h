#pragma once
// Test support (tests only): GlobalsGuard saves every shared variable of
// core/global.h when it is made and puts each back when it goes, so a test or a
// fixture may set whatever it needs without resetting it by hand afterwards.
// keep() adds variables of a library's own shared state to the same guard.
//
//   class CalculationTest : public ::testing::Test {
//       GlobalsGuard globals;          // restores Global after each test
//       void SetUp() override { DecimalPlaces = 15; }
//   };

#include "core/global.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmar::testing {

class GlobalsGuard {
public:
    GlobalsGuard()
    {
#define KEEP(name) keepNamed(#name, name)
        KEEP(IniFileName); KEEP(ProgramDir); KEEP(WorkDir); KEEP(HelpFile); KEEP(SplashStat);
        KEEP(MinimizeOnStart); KEEP(SpeedButtonsState); KEEP(CenterAll); KEEP(HintOn); KEEP(NumLock);
        KEEP(AnimateIcon); KEEP(PersistentCalculator); KEEP(WhichAnimation); KEEP(RemoveIcon);
        KEEP(DeleteTxt); KEEP(DecimalPlaces); KEEP(ThousandsSeparator); KEEP(ShowDT); KEEP(HotButtons);
        KEEP(HideUnusedForms); KEEP(ShowTape); KEEP(MainBackground); KEEP(MainButtonBackground);
        KEEP(MainButtonText); KEEP(MainButtonTextHilite); KEEP(HintBackground); KEEP(TimeText);
        KEEP(TitleText); KEEP(ListBackground); KEEP(ConversionBackground); KEEP(ConversionText);
        KEEP(ConversionEditWindow); KEEP(ConversionEditText); KEEP(ConversionListBackground);
        KEEP(ConversionListText); KEEP(TableBackground); KEEP(DataValueBack); KEEP(DataBack); KEEP(DataText);
        KEEP(PropertiesBack); KEEP(PropertiesText); KEEP(CustomBackground); KEEP(CustomEditBackground);
        KEEP(CustomEditText); KEEP(CustomText); KEEP(MatDenBack); KEEP(MatDenTitleBack);
        KEEP(MatDenTitleText); KEEP(MatDenHeaderBack); KEEP(MatDenHeaderText); KEEP(MatDenUnitLabelText);
        KEEP(MatDenValueText); KEEP(GeometryBack); KEEP(GeometryNoteText); KEEP(ConstantBack);
        KEEP(ConstantNoteText); KEEP(ListColor); KEEP(CalculatorBack); KEEP(DisplayBack); KEEP(DisplayText);
        KEEP(CalcTapeBack); KEEP(CalcTapeText); KEEP(CalcFinancialBack); KEEP(CustomColors); KEEP(FontFail);
        KEEP(DoNoRestore); KEEP(DoNoMax); KEEP(DoNoColor); KEEP(DoNoSysInfo); KEEP(CalculatorOpen);
        KEEP(CalculatorCreated); KEEP(CalcFromTray); KEEP(HotButtonBusy); KEEP(LastFromValue);
        KEEP(LastFromUnit); KEEP(LastToValue); KEEP(LastToUnit); KEEP(CalcFromMisc1); KEEP(CalcFromMisc2); KEEP(MiscSwitch); KEEP(FindCategory);
        KEEP(FindUnitIndex); KEEP(GoToModule); KEEP(ValueToCalculation); KEEP(ValueToCalculator);
#undef KEEP
    }

    ~GlobalsGuard()
    {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }

    GlobalsGuard(const GlobalsGuard &) = delete;
    GlobalsGuard &operator=(const GlobalsGuard &) = delete;

    // Saves these variables too, with their present values.
    template <typename... T>
    void keep(T &...variables)
    {
        (keepNamed(std::string(), variables), ...);
    }

    // The names of the variables of Global that the guard keeps.
    const std::vector<std::string> &globalNames() const { return m_names; }

private:
    template <typename T>
    void keepNamed(std::string name, T &variable)
    {
        if (!name.empty())
            m_names.push_back(std::move(name));
        m_restore.push_back([&variable, saved = variable] { variable = saved; });
    }

    std::vector<std::function<void()>> m_restore;
    std::vector<std::string> m_names;
};

} // namespace velmar::testing
