#include "app/help_key.h"

#include "core/global.h"
#include "core/module_table.h"

#include "platform/help_viewer.h"

#include <QMetaObject>
#include <QWidget>

namespace velmar {

namespace {

// The module-table context of a window, found by its form name (its objectName)
// or its class name.
int moduleContext(const QWidget *window)
{
    QString className = QString::fromLatin1(window->metaObject()->className());
    className = className.mid(className.lastIndexOf(QLatin1Char(':')) + 1);
    const QString name = window->objectName();
    for (const ModuleEntry &e : moduleTable()) {
        if (e.helpContext <= 0)
            continue;
        if ((!name.isEmpty() && name == QLatin1String(e.formName)) || className == QLatin1String(e.className))
            return e.helpContext;
    }
    return 0;
}

} // namespace

int helpContextFor(QWidget *focus)
{
    if (!focus)
        return 0;
    if (const int context = controlHelpContext(focus))
        return context;
    // The window, then the windows it was opened from (a message box, a
    // sub-window without a context of its own).
    for (QWidget *w = focus->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (const int context = controlHelpContext(w))
            return context;
        if (const int context = moduleContext(w))
            return context;
    }
    return 0;
}

void installProgramHelpKey()
{
    installHelpKey([] { return HelpFile; }, helpContextFor);
}

} // namespace velmar
