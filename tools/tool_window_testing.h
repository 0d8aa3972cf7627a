#pragma once
// Test support for the tools' windows (tests only): a window shown under a
// dark colour scheme, looked at twice as large.

#include "core/calculator_frame_testing.h"

namespace velmar::tools {

// The colour settings as a dark scheme sets them (0x00BBGGRR), in the test
// environment, before the window is made.
struct DarkScheme {
    velmar::testing::CalculatorTestEnvironment env;
    DarkScheme()
    {
        ListBackground = 0x302820;
        ListColor = 0x483C30;
        TitleText = 0xF0E0C0;
    }
};

template <class Window>
class DarkSchemeWindowTest : public ::testing::Test {
protected:
    DarkScheme scheme;
    Window window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // At twice the design size: a picture `name` for whoever looks, the
    // scheme's background, and no caption cut.
    void lookAtDoubleSize(const QString &name)
    {
        window.resize(window.designSize() * 2);
        QApplication::processEvents();
        velmar::saveScreenshot(&window, name);
        EXPECT_EQ(window.palette().color(QPalette::Window), colorFromSetting(ListBackground));
        EXPECT_EQ(velmar::labelsCutShort(window).join(QStringLiteral(", ")).toStdString(), "");
    }
};

} // namespace velmar::tools
