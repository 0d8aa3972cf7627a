#pragma once
// Test helpers of the road windows (tests only).

#include "core/service_doubles.h"
#include "platform/page_control.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmar::roads::testing {

// A value typed into a field, and a text a field is to show.
struct Key {
    const char *field;
    long double value;
};
struct Shown {
    const char *field;
    const char *text;
};

// Types the keys one after another into a window's logic (each runs its field's handler).
template <class Logic>
void typeKeys(Logic &logic, const std::vector<Key> &keys)
{
    for (const Key &k : keys)
        logic.type(QString::fromLatin1(k.field), k.value);
}

template <class Logic>
void expectShown(const Logic &logic, const std::vector<Shown> &shown, const std::string &context)
{
    for (const Shown &s : shown)
        EXPECT_EQ(logic.fields().text(QString::fromLatin1(s.field)).toStdString(), s.text) << context << ": " << s.field;
}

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
