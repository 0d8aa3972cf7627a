#include "reference/elements/elements_window_support.h"

#include "core/global.h"
#include "core/launcher.h"

namespace velmar::elements {

Report noReport(const FieldTexts &)
{
    return {};
}

FrameOptions elementFrame(const char *className, const QString &caption)
{
    return FrameOptions{
        .className = className,
        .caption = caption,
        .helpButton = QStringLiteral("HelpBtn"),
        .cancelButton = QStringLiteral("CancelBtn"),
        .homeButton = QStringLiteral("HomeBtn"),
        .copyButton = QStringLiteral("CopyBtn"),
        .printButton = QStringLiteral("PrintBtn"),
        .firstFocus = "HomeBtn",
        .altOnlyAccelerators = false,
    };
}

void hideMainWindowOnShow()
{
    if (QWidget *main = mainWindow(); main && HideUnusedForms)
        main->hide();
}

void showMainWindowOnClose()
{
    if (QWidget *main = mainWindow(); main && HideUnusedForms)
        main->show();
}

} // namespace velmar::elements
