#pragma once
// Test helpers of the road windows (window tests only).

#include "core/service_doubles.h"
#include "platform/page_control.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmar::roads::testing {

// Pictures of every page of a window's page control, at its size and half again.
inline void savePagePictures(QWidget &window, const char *pagesName, const QString &picture)
{
    auto *pages = window.findChild<PageControl *>(QLatin1String(pagesName));
    ASSERT_NE(pages, nullptr);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        saveScreenshot(&window, QStringLiteral("%1_page%2").arg(picture).arg(i + 1));
        const QSize size = window.size();
        window.resize(size * 3 / 2);
        saveScreenshot(&window, QStringLiteral("%1_page%2_large").arg(picture).arg(i + 1));
        window.resize(size);
    }
}

} // namespace velmar::roads::testing
