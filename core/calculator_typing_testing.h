#pragma once
// Test support for calculator windows (tests only): an environment with the
// service doubles, a temporary working folder and settings file, a fixture of
// one shown window, and typing into its controls as the user does. Window tests
// include core/calculator_frame_testing.h, which includes this.

#include "core/calculator_frame.h"
#include "core/global.h"
#include "core/service_doubles.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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
                  ListBackground, ListColor, TitleText, MainBackground, ConversionText, ConversionBackground}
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
        ConversionBackground = 0xFFFF00;   // the program's own default, as a start reads it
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
        ConversionBackground = m_saved.conversionBackground;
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
        int listBackground, listColor, titleText, mainBackground, conversionText, conversionBackground;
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

// Shows a window and waits until it is the active one.
inline void showActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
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
    PageControl::showPageOf(control);
    control->setFocus(Qt::TabFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        spin->selectAll();
    QTest::keyClicks(control, text);
}

// Gives the field the focus, selects its text and pastes `text` over it with
// Ctrl+V, as the user does.
inline void pasteInto(QWidget *control, const QString &text)
{
    PageControl::showPageOf(control);
    QGuiApplication::clipboard()->setText(text);
    control->setFocus(Qt::TabFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        spin->selectAll();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

// Clicks into the field with the mouse, as the user does, then types `text`.
inline void clickAndType(QWidget *control, const QString &text)
{
    PageControl::showPageOf(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
    QTest::keyClicks(control, text);
}

// Empties a field as the user does: a click into it, Ctrl+A, Backspace.
inline void emptyByKeys(QWidget *field)
{
    PageControl::showPageOf(field);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
}

// Presses Tab in `control` and releases it where the focus went, as a user's Tab
// does (so the release runs the handler of the field Tab moved to).
inline void pressTab(QWidget *control)
{
    QTest::keyPress(control, Qt::Key_Tab);
    QWidget *now = QApplication::focusWidget();
    QTest::keyRelease(now ? now : control, Qt::Key_Tab);
}

// A click of `button` in the middle of `control` as the platform sends it: a
// right button's press asks for the control's menu too.
inline void clickWith(QWidget *control, Qt::MouseButton button)
{
    const QPoint at = control->rect().center();
    QTest::mousePress(control, button, {}, at);
    if (button == Qt::RightButton) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &menu);
    }
    QTest::mouseRelease(control, button, {}, at);
}

// True when a text shows "nan" or "inf" as a word.
inline bool showsNanOrInf(const QString &text)
{
    static const QRegularExpression bad(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
    return bad.match(text).hasMatch();
}

// True when text drawn in `font` stands in columns: its letters and digits share
// one advance, and it is drawn in a family the font database knows as fixed
// pitch (not whatever face the desktop calls "monospace").
inline bool drawsInFixedPitch(const QFont &font)
{
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(QStringLiteral("iiii"));
    return advance == metrics.horizontalAdvance(QStringLiteral("MMMM"))
           && advance == metrics.horizontalAdvance(QStringLiteral("0000"))
           && QFontDatabase::isFixedPitch(QFontInfo(font).family());
}

} // namespace velmar::testing
