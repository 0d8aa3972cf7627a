#include "calculators/earth/earth_registration.h"

#include "calculators/earth/lunar_data_window.h"
#include "calculators/earth/world_time_window.h"
#include "core/module_table.h"

namespace velmar {

void registerEarthWindows()
{
    registerWindow(QStringLiteral("TMoonShine"), [](QWidget *owner) -> QDialog * { return new TMoonShine(owner); });
    registerWindow(QStringLiteral("TWTimeDlg"), [](QWidget *owner) -> QDialog * { return new TWTimeDlg(owner); });
}

} // namespace velmar
