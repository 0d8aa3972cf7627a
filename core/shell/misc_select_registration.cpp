/*
 * Ties four window names to factories stamped from one template, which builds each window on the
 * heap with the given owner widget, so that the module table can open them by name.
 */
#include "misc_select_registration.h"

#include "find_dialog.h"
#include "goto_dialog.h"
#include "misc_select.h"
#include "misc_select2.h"

#include "module_table.h"

namespace velmar {

namespace {

template <typename Window>
QDialog *create(QWidget *owner)
{
    return new Window(owner);
}

} // namespace

void registerMenuWindows()
{
    registerWindow(QStringLiteral("TMiscSelect"), create<TMiscSelect>);
    registerWindow(QStringLiteral("TMiscSelect2"), create<TMiscSelect2>);
    registerWindow(QStringLiteral("TFindDlg"), create<TFindDlg>);
    registerWindow(QStringLiteral("TGoToDlg"), create<TGoToDlg>);
}

} // namespace velmar
