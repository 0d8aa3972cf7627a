#include "calculator_registration.h"

#include "button_help_window.h"
#include "calculator_launch.h"
#include "calculator_window.h"
#include "module_table.h"

namespace velmar {

void registerCalculatorWindows()
{
    registerWindow(QStringLiteral("Tcalculator1"), [](QWidget *owner) -> QDialog * { return new Tcalculator1(owner); });
    registerWindow(QStringLiteral("THelpForm"), [](QWidget *owner) -> QDialog * { return new THelpForm(owner); });
    setPopupCalculatorFactory([](QWidget *owner) -> PopupCalculator * {
        return (new Tcalculator1(owner))->launchView();
    });
}

} // namespace velmar
