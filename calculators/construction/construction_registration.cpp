#include "construction_registration.h"

#include "concrete_window.h"
#include "module_table.h"

namespace velmar {

void registerConstructionWindows()
{
    registerWindow(QStringLiteral("TConcrete"), [](QWidget *owner) -> QDialog * { return new TConcrete(owner); });
}

} // namespace velmar
