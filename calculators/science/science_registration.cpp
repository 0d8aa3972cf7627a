#include "science_registration.h"

#include "altitude_window.h"
#include "module_table.h"

namespace velmar {

void registerScienceWindows()
{
    registerWindow(QStringLiteral("TAltitudeDlg"), [](QWidget *owner) -> QDialog * { return new TAltitudeDlg(owner); });
}

} // namespace velmar
