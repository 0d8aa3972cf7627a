#pragma once
// Test support for the money windows (tests only): a calculator window whose tape
// receives their lines beside the shown window, and clicks on their radio
// groups, lists and buttons.

#include "core/calculator_frame_testing.h"
#include "popup_calculator/calculator_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace velmar::financial {

template <class Window>
class MoneyWindowTest : public ::testing::Test {
protected:
    testing::CalculatorTestEnvironment env;
    Tcalculator1 calculator;   // its tape receives the lines (calculator1)
    Window window;

    MoneyWindowTest() { calculator1 = &calculator; }
    ~MoneyWindowTest() override { calculator1 = nullptr; }

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    NumericEdit *f(const char *name) { return testing::field(window, QString::fromLatin1(name)); }
    QString text(const char *name) { return f(name)->text(); }
    QComboBox *list(const char *name) { return window.template findChild<QComboBox *>(QString::fromLatin1(name)); }
    QSpinBox *spin(const char *name) { return window.template findChild<QSpinBox *>(QString::fromLatin1(name)); }
    QStringList tape() const { return calculator.tapeLines(); }

    void click(const char *button)
    {
        auto *b = window.template findChild<QAbstractButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Clicks choice `item` of a radio group.
    void radio(const char *group, int item)
    {
        auto *b = window.template findChild<QAbstractButton *>(QString::fromLatin1(group) + QStringLiteral("Item%1").arg(item));
        ASSERT_NE(b, nullptr) << group << item;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Picks an entry of a list as the user does (the list's activation).
    void choose(const char *name, const QString &entry)
    {
        QComboBox *box = list(name);
        ASSERT_NE(box, nullptr) << name;
        const int i = box->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
};

} // namespace velmar::financial
