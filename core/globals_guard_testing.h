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

// The file locations and the conversion globals are kept by the logic's guard,
// the rest of Global here.
class GlobalsGuard : public LogicGlobalsGuard {
public:
    GlobalsGuard()
    {
#define KEEP(name) keepNamed(#name, name)
        KEEP(SplashStat);
        KEEP(MinimizeOnStart); KEEP(SpeedButtonsState); KEEP(CenterAll); KEEP(HintOn); KEEP(NumLock);
        KEEP(AnimateIcon); KEEP(PersistentCalculator); KEEP(WhichAnimation); KEEP(RemoveIcon);
        KEEP(DeleteTxt); KEEP(ShowDT); KEEP(HotButtons);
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
        KEEP(CalculatorCreated); KEEP(CalcFromTray); KEEP(HotButtonBusy);
#undef KEEP
    }
};

} // namespace velmar::testing
