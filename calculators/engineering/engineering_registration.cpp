#include "calculators/engineering/engineering_registration.h"

#include "calculators/engineering/colour_code_window.h"
#include "calculators/engineering/conductors_window.h"
#include "calculators/engineering/electricity_window.h"
#include "calculators/engineering/furnace_window.h"
#include "calculators/engineering/mechanical_advantage_window.h"
#include "calculators/engineering/mixed_densities_window.h"
#include "calculators/engineering/own_cost_window.h"
#include "calculators/engineering/permeability_window.h"
#include "calculators/engineering/ventilation_window.h"
#include "calculators/engineering/voc_window.h"
#include "core/module_table.h"

namespace velmar {

void registerEngineeringWindows()
{
    registerWindow(QStringLiteral("TOwnCostDlg"), [](QWidget *owner) -> QDialog * { return new TOwnCostDlg(owner); });
    registerWindow(QStringLiteral("TFurnaceDlg"), [](QWidget *owner) -> QDialog * { return new TFurnaceDlg(owner); });
    registerWindow(QStringLiteral("TPermeabilityDlg"),
                   [](QWidget *owner) -> QDialog * { return new TPermeabilityDlg(owner); });
    registerWindow(QStringLiteral("TVentilationDlg"),
                   [](QWidget *owner) -> QDialog * { return new TVentilationDlg(owner); });
    registerWindow(QStringLiteral("TMixDenDlg"), [](QWidget *owner) -> QDialog * { return new TMixDenDlg(owner); });
    registerWindow(QStringLiteral("TElectricityDlg"),
                   [](QWidget *owner) -> QDialog * { return new TElectricityDlg(owner); });
    registerWindow(QStringLiteral("TWorkDlg"), [](QWidget *owner) -> QDialog * { return new TWorkDlg(owner); });
    registerWindow(QStringLiteral("TResConDlg"), [](QWidget *owner) -> QDialog * { return new TResConDlg(owner); });
    registerWindow(QStringLiteral("TVOCDlg"), [](QWidget *owner) -> QDialog * { return new TVOCDlg(owner); });
    registerWindow(QStringLiteral("TResistDlg"), [](QWidget *owner) -> QDialog * { return new TResistDlg(owner); });
}

} // namespace velmar
