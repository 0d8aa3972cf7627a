#pragma once
// Test support for calculator windows (tests only): an environment with the
// service doubles, a temporary working folder and settings file, typing helpers,
// and a reader of what a print job paints.
//
//   CalculatorTestEnvironment env;          // in the test or its fixture
//   TConcrete window;
//   window.show();
//   typeInto(field(window, "WFeetEdit"), "10");
//   EXPECT_EQ(field(window, "CubicYardsEdit")->text(), "2.59");
//   window.button(FrameButton::Copy)->click();
//   EXPECT_EQ(env.clipboardText(), "...");
//   EXPECT_EQ(env.convertTxt(), "...");

#include "core/calculator_frame.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/service_doubles.h"

#include "platform/numeric_edit.h"
#include "platform/print_service.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>

#include <string>

#include <gtest/gtest.h>

namespace velmar::testing {

// The service doubles installed (Exit's ending of the application counted instead
// of done), a temporary working folder holding custom.ini (IniFileName) and
// convert.txt (WorkDir), and the colour and placement settings at their defaults.
class CalculatorTestEnvironment : public ServiceDoubles {
public:
    CalculatorTestEnvironment()
        : m_saved{IniFileName, WorkDir, HelpFile, CenterAll, HideUnusedForms,
                  ListBackground, ListColor, TitleText, MainBackground, ConversionText}
    {
        folder = dir.path() + QLatin1Char('/');
        IniFileName = folder + QStringLiteral("custom.ini");
        WorkDir = folder;
        HelpFile = folder + QStringLiteral("pvelmar.hlp");
        CenterAll = false;
        HideUnusedForms = false;
        ListBackground = 10930344;
        ListColor = 12632256;
        TitleText = 128;
        MainBackground = 0x00FFFF;
        ConversionText = 0;
    }
    ~CalculatorTestEnvironment()
    {
        for (const char *form : {"MiscSelect", "MiscSelect2", "ClassListMain"})
            setFormVariable(QString::fromLatin1(form), nullptr);
        IniFileName = m_saved.ini;
        WorkDir = m_saved.work;
        HelpFile = m_saved.help;
        CenterAll = m_saved.centerAll;
        HideUnusedForms = m_saved.hide;
        ListBackground = m_saved.listBackground;
        ListColor = m_saved.listColor;
        TitleText = m_saved.titleText;
        MainBackground = m_saved.mainBackground;
        ConversionText = m_saved.conversionText;
    }

    // Text of convert.txt, or empty when it does not exist. (Texts are compared
    // as std::string, which a failing test prints readably.)
    std::string convertTxt() const { return readFile(folder + QStringLiteral("convert.txt")); }
    static std::string readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    // The plain text on the clipboard.
    std::string clipboardText() const { return clipboard.content.toStdString(); }

private:
    struct Saved {
        QString ini, work, help;
        bool centerAll, hide;
        int listBackground, listColor, titleText, mainBackground, conversionText;
    } m_saved;

public:
    QTemporaryDir dir;
    QString folder;   // with trailing "/"
};

// The numeric field `name` of a window (null when there is none).
inline NumericEdit *field(const QWidget &window, const QString &name)
{
    return window.findChild<NumericEdit *>(name);
}

// A fixture for one calculator window in the test environment, shown and active.
//   using ConcreteWindow = CalculatorWindowTest<TConcrete>;
//   TEST_F(ConcreteWindow, ...) { typeInto(f("WFeetEdit"), "10"); EXPECT_EQ(text("CubicYardsEdit"), "..."); }
template <class Window>
class CalculatorWindowTest : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;
    Window window;

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    NumericEdit *f(const char *name) { return field(window, QString::fromLatin1(name)); }
    QString text(const char *name) { return f(name)->text(); }
};

// Gives the field the focus, selects its text and types `text` key by key, as
// the user does; every key release runs the field's handler.
inline void typeInto(QWidget *control, const QString &text)
{
    control->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    QTest::keyClicks(control, text);
}

// The text lines a print job paints (a job without a painter: its lines).
inline QStringList linesPaintedBy(const PrintJob &job)
{
    if (!job.paint)
        return job.lines;

    class RecordingEngine : public QPaintEngine {
    public:
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { lines.append(item.text()); }
        Type type() const override { return QPaintEngine::User; }
        QStringList lines;
    };
    class RecordingDevice : public QPaintDevice {
    public:
        QPaintEngine *paintEngine() const override { return &engine; }
        int metric(PaintDeviceMetric m) const override
        {
            switch (m) {
            case PdmWidth: return 800;
            case PdmHeight: return 1100;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
            default: return 1;
            }
        }
        mutable RecordingEngine engine;
    };

    RecordingDevice device;
    {
        QPainter painter(&device);
        job.paint(painter, QRect(0, 0, 800, 1100));
    }
    return device.engine.lines;
}

} // namespace velmar::testing
