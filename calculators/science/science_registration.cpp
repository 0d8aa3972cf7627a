#include "calculators/science/science_registration.h"

#include "calculators/science/altitude_window.h"
#include "core/module_table.h"

namespace velmar {

void registerScienceWindows()
{
    registerWindow(QStringLiteral("TAltitudeDlg"), [](QWidget *owner) -> QDialog * { return new TAltitudeDlg(owner); });
}

} // namespace velmar
