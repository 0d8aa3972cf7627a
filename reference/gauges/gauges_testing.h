#pragma once
// Test support of the gauge library's windows (tests only).

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace velmar::gauges::testing {

// Clicks the entry `text` of a list box, as the user does.
inline void clickEntry(QListWidget *list, const char *text)
{
    const QList<QListWidgetItem *> items = list->findItems(QString::fromLatin1(text), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text;
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

} // namespace velmar::gauges::testing
