#include "household_registration.h"

#include "blood_sugar_window.h"
#include "module_table.h"

namespace velmar {

void registerHouseholdWindows()
{
    registerWindow(QStringLiteral("TBloodSugarDlg"),
                   [](QWidget *owner) -> QDialog * { return new TBloodSugarDlg(owner); });
}

} // namespace velmar
