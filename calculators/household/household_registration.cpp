#include "calculators/household/household_registration.h"

#include "calculators/household/blood_sugar_window.h"
#include "core/module_table.h"

namespace velmar {

void registerHouseholdWindows()
{
    registerWindow(QStringLiteral("TBloodSugarDlg"),
                   [](QWidget *owner) -> QDialog * { return new TBloodSugarDlg(owner); });
}

} // namespace velmar
