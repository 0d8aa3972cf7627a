#pragma once
// Test support for calculator windows (tests only): the conformance test every
// calculator window runs, an environment with the service doubles, a temporary
// working folder and settings file, typing helpers, and a reader of what a print
// job paints.
//
//   VELMAR_CALCULATOR_CONFORMANCE(TConcrete, registerConstructionWindows)
//
//   using ConcreteWindow = CalculatorWindowTest<TConcrete>;
//   TEST_F(ConcreteWindow, ...)
//   {
//       clickAndType(f("WFeetEdit"), "10");
//       EXPECT_EQ(text("CubicYardsEdit"), "2.59");
//       window.button(FrameButton::Copy)->click();
//       EXPECT_EQ(env.clipboardText(), "...");
//       EXPECT_EQ(env.convertTxt(), "...");
//   }

#include "core/calculator_frame.h"
#include "core/calculator_rules_testing.h"
#include "core/calculator_typing_testing.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/module_table.h"
#include "core/service_doubles.h"

#include "platform/numeric_edit.h"
#include "platform/page_control.h"
#include "platform/print_service.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextItem>
#include <QTimer>

#include <string>

#include <gtest/gtest.h>

namespace velmar::testing {

// A control of a window's table (or another child of the window) by name, as
// the widget class it is: a name the window does not have, or a control of
// another class, stops the program with a message naming it.
template <class T>
T *controlAs(const CalculatorFrame &w, const char *name)
{
    T *typed = qobject_cast<T *>(w.control(name));
    if (!typed)
        qFatal("%s: the control \"%s\" is not a %s", w.frameOptions().className, name,
               T::staticMetaObject.className());
    return typed;
}

// A numeric field and a page control of a window's table, by name.
inline NumericEdit *field(const CalculatorFrame &w, const char *name)
{
    return controlAs<NumericEdit>(w, name);
}
inline PageControl *pageControl(const CalculatorFrame &w, const char *name)
{
    return controlAs<PageControl>(w, name);
}
// The window's pop-up menu, the prefix of its geometry keys and its help
// context (of its row of the module table).
inline QMenu *popupMenu(const CalculatorFrame &w)
{
    return w.findChild<QMenu *>(w.frameOptions().popupMenu);
}
inline QString geometryPrefix(const CalculatorFrame &w)
{
    const ModuleEntry *row = findModule(QString::fromLatin1(w.frameOptions().className));
    return QString::fromLatin1(row->geometryPrefix ? row->geometryPrefix : "");
}
inline int helpContext(const CalculatorFrame &w)
{
    return findModule(QString::fromLatin1(w.frameOptions().className))->helpContext;
}

// The checks on a window opened through the module table (see below).
inline void checkOpenCalculator(CalculatorFrame &w, CalculatorTestEnvironment &env)
{
    const FrameOptions &options = w.frameOptions();
    EXPECT_EQ(w.windowTitle(), options.caption);
    // What the fields show on opening: Clear brings them back to 0 or to that
    // (a window whose Clear restores its starting values, such as a default
    // cycle length).
    QHash<QString, QString> opening;
    for (NumericEdit *edit : w.findChildren<NumericEdit *>())
        opening.insert(edit->objectName(), edit->text());

    // Every row of the table is a control with its component name.
    auto exists = [&w](const char *name) {
        EXPECT_NE(w.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << "no control " << name;
    };
    for (const design::Box &b : options.design.boxes)
        exists(b.name);
    for (const design::Note &n : options.design.notes)
        exists(n.name);
    for (const design::Button &b : options.design.buttons)
        exists(b.name);
    design::forEachField(options.design, [&](const design::Field &f, auto &&...) {
        auto *edit = w.findChild<NumericEdit *>(QString::fromLatin1(f.name));
        ASSERT_NE(edit, nullptr) << "no field " << f.name;
        EXPECT_EQ(edit->decimals(), f.decimals) << f.name;
        EXPECT_EQ(edit->isReadOnly(), f.kind == design::Kind::Result) << f.name;
        EXPECT_EQ(edit->toolTip(), QString::fromUtf8(f.hint ? f.hint : "")) << f.name;
    });
    for (const QString &name : {options.helpButton, options.cancelButton, options.homeButton, options.copyButton, options.printButton})
        EXPECT_NE(w.findChild<QPushButton *>(name), nullptr) << "no button " << name.toStdString();

    // Pictures for whoever looks at them, at the design size and half again.
    const QString picture = w.objectName();
    saveScreenshot(&w, picture);
    const QSize size = w.size();
    w.resize(size * 3 / 2);
    saveScreenshot(&w, picture + QStringLiteral("_large"));
    w.resize(size);

    QList<NumericEdit *> inputs;
    for (NumericEdit *edit : w.findChildren<NumericEdit *>())
        if (!edit->isReadOnly())
            inputs.append(edit);
    auto typeIntoAll = [&](const QString &text) {
        for (NumericEdit *edit : std::as_const(inputs)) {
            typeInto(edit, text);
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClick(edit, Qt::Key_Tab);   // leaving the field rounds what it holds
        }
    };
    // A list to choose from has no Copy in its button row (nor a report).
    const bool copies = w.button(FrameButton::Copy)->isVisibleTo(&w);

    // Before any input no result shows a figure.
    for (NumericEdit *edit : w.findChildren<NumericEdit *>()) {
        if (edit->isReadOnly()) {
            EXPECT_EQ(edit->text().toStdString(), "") << edit->objectName().toStdString() << " before any input";
        }
    }
    checkFieldRules(w, env);
    checkTypedNumbers(w, env);
    checkStrayKeys(w, env);
    checkLengths(w, env);
    if (options.design.unknowns.empty())
        checkComputedResults(w, env);
    else
        checkSolvedFields(w, env);
    checkCrossFieldPairs(w, env);
    checkMessagesNameWhatIsSeen(w, env);

    // Clear brings every field in sight back to 0 (or to what it showed on
    // opening; on the sheet a result may be empty), except the fields the window
    // keeps on Clear; a window with pages may clear only the page in front.
    typeIntoAll(QStringLiteral("7"));
    if (QPushButton *clear = w.button(FrameButton::Clear)) {
        clear->click();
        for (NumericEdit *edit : w.findChildren<NumericEdit *>())
            if (edit->isVisibleTo(&w) && !options.keptOnClear.contains(edit->objectName())
                && edit->text() != opening.value(edit->objectName())
                && !(edit->isReadOnly() && edit->text().isEmpty())) {
                EXPECT_EQ(edit->text(), edit->zeroText()) << edit->objectName().toStdString() << " after Clear";
            }
    }

    // Copy puts the window's report on the clipboard and appends it to convert.txt
    // (a window without Copy, such as a list to choose from, hides the button).
    if (!copies)
        return;
    QFile::remove(env.folder + QStringLiteral("convert.txt"));
    env.clipboard.content.clear();
    const Report report = w.report();
    EXPECT_FALSE(report.clipboardLines().isEmpty()) << "the report has lines";
    w.button(FrameButton::Copy)->click();
    const QString clipboard = options.clipboard == ClipboardForm::ChemicalRichText
                                  ? chemicalToUnicode(report.clipboardText())
                                  : report.clipboardText();
    EXPECT_EQ(env.clipboardText(), clipboard.toStdString());
    EXPECT_EQ(env.convertTxt(), joinReportLines(report.convertTxtEntry()).toStdString());
}

// Opens the window `className` through the module table, after the library's
// registration function has filled its slot, runs the checks above and closes it
// with Cancel.
template <class Window>
void checkCalculatorConformance(const char *className, void (*registerWindows)())
{
    CalculatorTestEnvironment env;
    registerWindows();
    ASSERT_TRUE(isAvailable(QString::fromLatin1(className))) << className << " is not registered";
    // Its row offers it (a Go to row, a menu button, or another window opens it)
    // and names the title of its help topic.
    const WindowRow &row = *findModule(QString::fromLatin1(className))->row;
    EXPECT_TRUE(row.goTo.name || row.button.name || row.openedByAnotherWindow)
        << className << ": no Go to row, no menu button, and no window opens it";
    EXPECT_TRUE(row.helpContext == 0 || (row.helpTitle && *row.helpTitle))
        << className << ": the row names no title of its help topic";
    EXPECT_TRUE(!row.button.name || row.menu != MenuWindow::None) << className << ": a button on no menu window";
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *w = qobject_cast<Window *>(modal);
        if (!w) {
            ADD_FAILURE() << className << " did not open as the modal window";
            if (modal)
                modal->close();
            return;
        }
        checkOpenCalculator(*w, env);
        checked = true;
        w->button(FrameButton::Cancel)->click();
    });
    QWidget opener;
    EXPECT_EQ(launchWindow(&opener, QString::fromLatin1(className)), QDialog::Rejected) << "Cancel closes it";
    EXPECT_TRUE(checked);
    clearRegistrations();
}

// The conformance test of a calculator window, in one line of its window test.
#define VELMAR_CALCULATOR_CONFORMANCE(Window, registerWindows)                                                  \
    TEST(Window##Conformance, OpensThroughTheModuleTableAndKeepsTheFrameRules)                                  \
    {                                                                                                            \
        ::velmar::testing::checkCalculatorConformance<Window>(#Window, registerWindows);                         \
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

// The options of a small window a frame test builds: its caption and design,
// the frame's buttons named after `stem` ("<stem>HelpBtn", "<stem>CloseBtn",
// "<stem>CopyBtn", "<stem>PrintBtn", and "<stem>ClearBtn" with `clear`).
inline FrameOptions smallWindowOptions(const QString &caption, const QString &stem, const design::Design &design,
                                       bool clear = false)
{
    return FrameOptions{.className = "TConcrete",
                        .caption = caption,
                        .helpButton = stem + QStringLiteral("HelpBtn"),
                        .cancelButton = stem + QStringLiteral("CloseBtn"),
                        .copyButton = stem + QStringLiteral("CopyBtn"),
                        .printButton = stem + QStringLiteral("PrintBtn"),
                        .clearButton = clear ? stem + QStringLiteral("ClearBtn") : QString(),
                        .design = design};
}

// The fixture of a frame test on a small window: the service doubles, and a
// named child of the window (a failure where it is missing).
class SmallWindowTest : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;

    template <class T>
    static T *child(const QWidget &w, const char *name)
    {
        auto *c = w.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

} // namespace velmar::testing
