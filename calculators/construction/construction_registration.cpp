#include "calculators/construction/construction_registration.h"

#include "calculators/construction/concrete_window.h"
#include "core/module_table.h"

namespace velmar {

void registerConstructionWindows()
{
    registerWindow(QStringLiteral("TConcrete"), [](QWidget *owner) -> QDialog * { return new TConcrete(owner); });
}

} // namespace velmar
