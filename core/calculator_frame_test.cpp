// The calculator dialog frame, tested once for all calculators through a small
// window built on it.

#include "core/calculator_frame.h"
#include "core/calculator_frame_testing.h"

#include "core/global.h"
#include "platform/ini_file.h"
#include "core/launcher.h"
#include "core/window_geometry.h"

#include "platform/numeric_edit.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::testing;

namespace {

FrameSpec testSpec(const char *className)
{
    return FrameSpec{.className = className,
                     .caption = "Test Calculator",
                     .helpButton = "TestHelpBtn",
                     .cancelButton = "TestCloseBtn",
                     .copyButton = "TestCopyBtn",
                     .printButton = "TestPrintBtn",
                     .clearButton = "TestClearBtn"};
}

// A calculator with one input and one result (twice the input), and a report
// whose four line sets all differ.
class TestCalculator : public CalculatorFrame {
public:
    explicit TestCalculator(FrameSpec frameSpec, QWidget *owner = nullptr)
        : CalculatorFrame(owner, std::move(frameSpec))
    {
        title = addTitlePanel(this, "TestTitle", "Test Title", QRect(8, 8, 300, 30));
        panel = addFramePanel(this, "TestPanel", QRect(8, 45, 300, 120));
        input = addNumericField(panel, "InEdit", QRect(10, 10, 100, 22), 2, "Enter a value");
        output = addNumericField(panel, "OutEdit", QRect(10, 40, 100, 22), 3, "Read the result",
                                 FieldKind::Result);
        onKeyUp(input, [this](int) {
            ++recalculations;
            output->setValue(input->value() * 2);
        });
        finishDesign();
    }

    CalculatorReport report() const override
    {
        ++reports;
        CalculatorReport r;
        r.clipboardLines = {" TEST", " In: " + input->text(), " Out: " + output->text()};
        r.fileLines = {"Test Results", " ", " In: " + input->text()};
        r.printLines = {" -- TEST --", " ", " In: " + input->text()};
        r.textFileLines = {" TEST", " ", " In: " + input->text()};
        r.leadIn = leadIn;
        return r;
    }

    void activated() override { ++activations; }

    QLabel *title;
    QWidget *panel;
    NumericEdit *input;
    NumericEdit *output;
    LeadIn leadIn = LeadIn::Standard;
    int recalculations = 0;
    int activations = 0;
    mutable int reports = 0;
};

class Frame : public ::testing::Test {
protected:
    CalculatorTestEnvironment env;

    static void showActive(QWidget &w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void writeIni(const QString &section, const QString &key, int value)
    {
        IniFile(IniFileName).writeInteger(section, key, value);
    }
    int readIni(const QString &section, const QString &key) const
    {
        return IniFile(IniFileName).readInteger(section, key, -1);
    }
};

// ---- Components ------------------------------------------------------------------------

TEST_F(Frame, ButtonsMenuAndIdentityFollowTheSpecAndTheModuleTable)
{
    FrameSpec frameSpec = testSpec("TConcrete");
    frameSpec.copyHint = "Copy concrete data to clipboard and file";
    frameSpec.exitCaption = "E&xit";
    TestCalculator w(frameSpec);
    EXPECT_EQ(w.objectName(), "Concrete") << "the form name of the table row";
    EXPECT_EQ(w.windowTitle(), "Test Calculator");
    EXPECT_EQ(w.geometryPrefix(), "Concrete");
    EXPECT_EQ(w.helpContext(), 75);
    EXPECT_EQ(w.designSize(), QSize(511, 317));

    struct Expected {
        FrameButton which;
        const char *name, *caption, *hint;
    };
    const Expected buttons[] = {
        {FrameButton::Help, "TestHelpBtn", "&Help", "Get help"},
        {FrameButton::Cancel, "TestCloseBtn", "C&ancel", "Exit this window"},
        {FrameButton::Home, "CloseToClassBtn", "Ho&me", "Return to home"},
        {FrameButton::Copy, "TestCopyBtn", "&Copy", "Copy concrete data to clipboard and file"},
        {FrameButton::Print, "TestPrintBtn", "&Print", "Print data"},
        {FrameButton::Clear, "TestClearBtn", "C&lear", "Clear all values"},
    };
    for (const Expected &e : buttons) {
        QPushButton *b = w.button(e.which);
        ASSERT_NE(b, nullptr) << e.name;
        EXPECT_EQ(b->objectName(), e.name);
        EXPECT_EQ(b->text(), e.caption);
        EXPECT_EQ(b->toolTip(), e.hint);
        EXPECT_FALSE(b->autoDefault()) << e.name << ": Enter in a field must press no button";
        EXPECT_EQ(w.findChild<QPushButton *>(e.name), b);
        EXPECT_LE(b->geometry().bottom(), w.designSize().height()) << "the row stands inside the window";
    }
    EXPECT_EQ(w.popupMenu()->objectName(), "PopupMenu1");
    EXPECT_EQ(w.exitAction()->objectName(), "Exit1");
    EXPECT_EQ(w.exitAction()->text(), "E&xit");
    EXPECT_EQ(w.popupMenu()->actions().size(), 1);

    FrameSpec noClear = testSpec("TResistDlg");
    noClear.clearButton.clear();
    TestCalculator resist(noClear);
    EXPECT_EQ(resist.button(FrameButton::Clear), nullptr);
}

// ---- Help -------------------------------------------------------------------------------

TEST_F(Frame, HelpOpensTheWindowsContextAndF1TheFocusedControls)
{
    TestCalculator w(testSpec("TBloodSugarDlg"));
    showActive(w);
    w.button(FrameButton::Help)->click();
    ASSERT_EQ(env.help.shown.size(), 1u);
    EXPECT_EQ(env.help.shown[0].first, HelpFile);
    EXPECT_EQ(env.help.shown[0].second, 140);

    w.input->setFocus();
    QTest::keyClick(w.input, Qt::Key_F1);
    ASSERT_EQ(env.help.shown.size(), 2u);
    EXPECT_EQ(env.help.shown[1].second, 140) << "a control without its own context takes the window's";

    w.panel->setProperty("helpContext", 137);
    QTest::keyClick(w.input, Qt::Key_F1);
    ASSERT_EQ(env.help.shown.size(), 3u);
    EXPECT_EQ(env.help.shown[2].second, 137) << "the nearest parent with a context";
}

// ---- Cancel, Esc, Home, Exit ------------------------------------------------------------

TEST_F(Frame, CancelAndEscCloseTheWindow)
{
    {
        TestCalculator w(testSpec("TConcrete"));
        showActive(w);
        w.button(FrameButton::Cancel)->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    {
        TestCalculator w(testSpec("TConcrete"));
        showActive(w);
        w.input->setFocus();
        QTest::keyClick(w.input, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible()) << "Esc presses Cancel, also from a field";
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
}

TEST_F(Frame, HomeClosesTheWindowAndItsMenuWindowOnly)
{
    QDialog misc1, misc2;
    setFormVariable("MiscSelect", &misc1);
    setFormVariable("MiscSelect2", &misc2);
    misc1.show();
    misc2.show();

    TestCalculator w(testSpec("TConcrete"));   // listed in Miscellaneous I
    w.show();
    w.button(FrameButton::Home)->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(misc1.isVisible()) << "Home returns to the main window";
    EXPECT_TRUE(misc2.isVisible()) << "the other menu window is not the one it came from";

    // Opened through Go to: the menu variable is empty and Home closes only the window.
    setFormVariable("MiscSelect2", nullptr);
    TestCalculator paint(testSpec("TPaintDlg"));   // listed in Miscellaneous II
    paint.show();
    paint.button(FrameButton::Home)->click();
    EXPECT_FALSE(paint.isVisible());
    EXPECT_TRUE(misc2.isVisible());
}

TEST_F(Frame, ExitVariantsEndTheProgramTheirWay)
{
    struct Case {
        const char *className;
        bool closesWindow;
        bool closesMain;
        bool savesGeometryFirst;
    };
    const Case cases[] = {
        {"TBloodSugarDlg", false, false, false},   // end at once
        {"TConcrete", true, true, false},          // close, close the main window, end
        {"TPaintDlg", true, true, true},           // save the geometry, then as above
        {"TMoonShine", false, true, false},        // close the main window, end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        QFile::remove(IniFileName);
        QWidget main;
        setFormVariable("ClassListMain", &main);
        main.show();
        const int endsBefore = env.applicationEnds;

        TestCalculator w(testSpec(c.className));
        w.show();
        w.move(40, 50);
        w.exitAction()->trigger();

        EXPECT_EQ(env.applicationEnds, endsBefore + 1) << "every variant asks the application to end";
        EXPECT_EQ(!w.isVisible(), c.closesWindow);
        EXPECT_EQ(!main.isVisible(), c.closesMain);
        const QString prefix = w.geometryPrefix();
        EXPECT_EQ(IniFile(IniFileName).valueExists("Location", prefix + "Left"), c.savesGeometryFirst);
        if (c.savesGeometryFirst) {
            EXPECT_EQ(readIni("Location", prefix + "Left"), 40);
        }
        setFormVariable("ClassListMain", nullptr);
    }
}

TEST_F(Frame, ThePopupMenuIsTheWindowsContextMenu)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &event);
    EXPECT_TRUE(w.popupMenu()->isVisible());
    w.popupMenu()->close();
}

// ---- Geometry ---------------------------------------------------------------------------

TEST_F(Frame, GeometryKeysAreReadAtCreationAndWrittenAtDeactivation)
{
    writeIni("Location", "ConcreteTop", 33);
    writeIni("Location", "ConcreteLeft", 44);
    writeIni("Location", "ConcreteHeight", 400);
    writeIni("Location", "ConcreteWidth", 600);
    TestCalculator w(testSpec("TConcrete"));
    const WindowGeometry g = windowGeometry("Concrete");
    EXPECT_EQ(g.top, 33);
    EXPECT_EQ(g.left, 44);
    EXPECT_EQ(g.height, 400);
    EXPECT_EQ(g.width, 600);
    EXPECT_FALSE(g.max);

    showActive(w);
    w.setGeometry(70, 80, 520, 330);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    EXPECT_EQ(readIni("Location", "ConcreteTop"), w.y());
    EXPECT_EQ(readIni("Location", "ConcreteLeft"), w.x());
    EXPECT_EQ(readIni("Location", "ConcreteHeight"), 330);
    EXPECT_EQ(readIni("Location", "ConcreteWidth"), 520);
    EXPECT_EQ(readIni("Location", "ConcreteMax"), 0);

    // Left maximised: Max is stored and the normal place and size stay.
    w.showMaximized();
    QApplication::sendEvent(&w, &deactivate);
    EXPECT_EQ(readIni("Location", "ConcreteMax"), 1);
    EXPECT_EQ(readIni("Location", "ConcreteWidth"), 520);
}

TEST_F(Frame, WithoutKeysTheWindowOpensAtTheDefaultsAndAMaximisedOneReopensMaximised)
{
    {
        TestCalculator w(testSpec("TConcrete"));
        const WindowGeometry g = windowGeometry("Concrete");
        EXPECT_EQ(g.top, 0);
        EXPECT_EQ(g.left, 0);
        EXPECT_EQ(g.height, 317);
        EXPECT_EQ(g.width, 511);
        EXPECT_FALSE(g.max);
    }
    writeIni("Location", "ConcreteMax", 1);
    TestCalculator w(testSpec("TConcrete"));
    placeWindow(&w, "Concrete");
    w.show();
    QTRY_VERIFY(w.isMaximized());
}

TEST_F(Frame, ControlsScaleWithTheWindow)
{
    TestCalculator w(testSpec("TConcrete"));
    w.show();
    const QRect design = w.input->geometry();
    const QRect panel = w.panel->geometry();
    w.resize(w.designSize() * 2);
    EXPECT_EQ(w.panel->geometry(), QRect(panel.topLeft() * 2, panel.size() * 2));
    EXPECT_EQ(w.input->geometry(), QRect(design.topLeft() * 2, design.size() * 2));
    const QRect copy = w.button(FrameButton::Copy)->geometry();
    w.resize(w.designSize());
    EXPECT_EQ(w.button(FrameButton::Copy)->geometry().topLeft() * 2, copy.topLeft());
}

TEST_F(Frame, AWindowThatCentresItselfIgnoresTheSavedPlace)
{
    writeIni("Location", "AltTop", 5);
    writeIni("Location", "AltLeft", 7);
    FrameSpec frameSpec = testSpec("TAltitudeDlg");
    frameSpec.centreOnShow = true;
    TestCalculator w(frameSpec);
    placeWindow(&w, "Alt");   // CenterAll is off: the saved place
    w.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.x(), (screen.width() - w.width()) / 2);
    EXPECT_EQ(w.y(), (screen.height() - w.height()) / 2);
    EXPECT_EQ(w.size(), QSize(589, 440)) << "the size stays the saved one";

    TestCalculator placed(testSpec("TAltitudeDlg"));
    placeWindow(&placed, "Alt");
    placed.show();
    EXPECT_EQ(placed.pos(), QPoint(7, 5)) << "without the option the opener's place holds";
}

// ---- Colours ------------------------------------------------------------------------------

TEST_F(Frame, ColourSettingsAreAppliedWhenShown)
{
    TestCalculator w(testSpec("TConcrete"));
    EXPECT_NE(w.palette().color(QPalette::Window), colorFromSetting(ListBackground)) << "not before showing";
    w.show();
    EXPECT_EQ(w.palette().color(QPalette::Window), colorFromSetting(ListBackground));
    EXPECT_EQ(w.title->palette().color(QPalette::Window), colorFromSetting(ListColor));
    EXPECT_EQ(w.title->palette().color(QPalette::WindowText), colorFromSetting(TitleText));
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), colorFromSetting(ListColor));
    EXPECT_TRUE(w.title->autoFillBackground());

    // Settings changed since are taken at the next display.
    ListBackground = 0x123456;
    w.hide();
    w.show();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
}

TEST_F(Frame, APaintTimeBackgroundReplacesTheShowBackground)
{
    FrameSpec frameSpec = testSpec("TAltitudeDlg");
    frameSpec.paintBackground = &MainBackground;
    TestCalculator w(frameSpec);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();
    EXPECT_EQ(w.palette().color(QPalette::Window), colorFromSetting(MainBackground));
    EXPECT_EQ(w.title->palette().color(QPalette::WindowText), colorFromSetting(TitleText));
}

// ---- Keys ----------------------------------------------------------------------------------

TEST_F(Frame, KeyReleasesRecalculateAndABadFieldShowsTheConversionError)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    typeInto(w.input, "12.5");
    EXPECT_EQ(w.output->text(), "25.000");
    EXPECT_EQ(w.recalculations, 4);

    // Deleting every digit leaves 0 in the field, which is computed.
    w.input->setFocus();
    w.input->selectAll();
    QTest::keyClick(w.input, Qt::Key_Backspace);
    EXPECT_EQ(w.input->text(), "0");
    EXPECT_EQ(w.output->text(), "0.000");
    EXPECT_TRUE(env.messages.requests.empty());

    // A field that holds no number all the same (its text set by code): the handler
    // stops in the error box and the result keeps its value.
    typeInto(w.input, "12.5");
    w.input->setText("");
    QTest::keyClick(w.input, Qt::Key_Shift);
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "'' is not a valid floating point value.");
    EXPECT_EQ(env.messages.requests[0].title, "Velmar");
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Error);
    EXPECT_EQ(w.output->text(), "25.000");
    EXPECT_TRUE(w.isVisible()) << "the window stays open and usable";
}

TEST_F(Frame, AcceleratorsActOnlyWithAlt)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);

    // Plain letters typed in a field or on a button press nothing.
    typeInto(w.input, "3");
    QTest::keyClicks(w.input, "cplm");
    w.button(FrameButton::Help)->setFocus();
    QTest::keyClicks(w.button(FrameButton::Help), "cpa");
    QTest::qWait(200);   // a pressed accelerator clicks its button after a short delay
    EXPECT_EQ(env.prints.dialogCount, 0);
    EXPECT_TRUE(env.clipboard.content.isEmpty());
    EXPECT_EQ(w.input->text(), "3") << "Clear was not pressed";
    EXPECT_TRUE(w.isVisible()) << "Cancel was not pressed";

    // Alt and the letter press the button, also from within a field.
    QTest::keyClick(w.input, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(env.prints.dialogCount, 1);
    QTest::keyClick(w.input, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!env.clipboard.content.isEmpty());
    QTest::keyClick(w.input, Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(w.input->text(), QString("0.00"));
}

TEST_F(Frame, WithoutTheAltRuleALetterOnAButtonPressesItsButton)
{
    FrameSpec frameSpec = testSpec("TFurnaceDlg");
    frameSpec.altOnlyAccelerators = false;
    TestCalculator w(frameSpec);
    showActive(w);
    typeInto(w.input, "3");
    QTest::keyClicks(w.input, "p");
    EXPECT_EQ(env.prints.dialogCount, 0) << "a field keeps its letters";
    w.button(FrameButton::Help)->setFocus();
    QTest::keyClick(w.button(FrameButton::Help), Qt::Key_P);
    EXPECT_EQ(env.prints.dialogCount, 1);
}

TEST_F(Frame, ActivationRunsTheWindowsActivationStep)
{
    TestCalculator w(testSpec("TBloodSugarDlg"));
    showActive(w);
    EXPECT_GE(w.activations, 1);
}

// ---- Clear ---------------------------------------------------------------------------------

TEST_F(Frame, ClearSetsEveryNumericFieldToZeroWithItsDecimals)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    typeInto(w.input, "7");
    w.button(FrameButton::Clear)->click();
    EXPECT_EQ(w.input->text(), "0.00");
    EXPECT_EQ(w.output->text(), "0.000");
}

// ---- Copy ------------------------------------------------------------------------------------

TEST_F(Frame, CopyPutsTheReportOnTheClipboardAndAppendsItToConvertTxt)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    typeInto(w.input, "4");
    w.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.clipboardText(), " TEST\n In: 4\n Out: 8.000\n");
    EXPECT_TRUE(env.clipboard.richContent.isEmpty());
    const std::string stars(48, '*');
    const std::string first = " \n" + stars + "\n \nTest Results\n \n In: 4\n";
    EXPECT_EQ(env.convertTxt(), first);

    // Each Copy appends again, behind the window's own lead-in.
    w.leadIn = LeadIn::ThreeSpaces;
    w.button(FrameButton::Copy)->click();
    EXPECT_EQ(env.convertTxt(), first + "   \n" + stars + "\n \nTest Results\n \n In: 4\n");
    w.leadIn = LeadIn::None;
    w.button(FrameButton::Copy)->click();
    EXPECT_TRUE(QString::fromStdString(env.convertTxt()).endsWith("\n In: 4\nTest Results\n \n In: 4\n"));
    EXPECT_TRUE(env.messages.requests.empty());
}

TEST_F(Frame, CopyIntoAnUnwritableWorkingFolderStillFillsTheClipboard)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    typeInto(w.input, "4");

    WorkDir = env.folder + "missing/";   // a folder where no file can be created
    w.button(FrameButton::Copy)->click();
    ASSERT_EQ(env.messages.requests.size(), 1u);
    EXPECT_EQ(env.messages.requests[0].text, "Error. Cannot create file convert.txt.");
    EXPECT_EQ(env.messages.requests[0].kind, MessageKind::Error);
    EXPECT_EQ(env.messages.requests[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(env.clipboardText(), " TEST\n In: 4\n Out: 8.000\n");

    // An existing convert.txt that cannot be opened for appending.
    WorkDir = env.folder;
    ASSERT_TRUE(QDir(env.folder).mkdir("convert.txt"));
    env.clipboard.content.clear();
    w.button(FrameButton::Copy)->click();
    ASSERT_EQ(env.messages.requests.size(), 2u);
    EXPECT_EQ(env.messages.requests[1].text, "Error. Cannot open file convert.txt.");
    EXPECT_EQ(env.clipboardText(), " TEST\n In: 4\n Out: 8.000\n");
}

TEST_F(Frame, ChemicalCopyPutsRichTextInTheChemicalFontAndAPlainTwin)
{
    class ChemicalCalculator : public TestCalculator {
    public:
        using TestCalculator::TestCalculator;
        CalculatorReport report() const override
        {
            CalculatorReport r;
            r.clipboardLines = {" EMISSION", QString(" Chemical formula: SO") + QChar(0xE8)};
            return r;
        }
    };
    FrameSpec frameSpec = testSpec("TEmissionDlg");
    frameSpec.clipboard = ClipboardForm::ChemicalRichText;
    frameSpec.reportFont = "Chemical";
    ChemicalCalculator w(frameSpec);
    showActive(w);
    w.button(FrameButton::Copy)->click();
    EXPECT_TRUE(env.clipboard.richContent.contains("font-family:'Chemical'"));
    EXPECT_TRUE(env.clipboard.richContent.contains(QString("SO") + QChar(0xE8)));
    EXPECT_EQ(env.clipboardText(), " EMISSION\n Chemical formula: SO₂\n");
    EXPECT_TRUE(QString::fromStdString(env.convertTxt()).endsWith(QString("SO") + QChar(0xE8) + "\n"))
        << "the file keeps the codes";
}

// ---- Print ------------------------------------------------------------------------------------

TEST_F(Frame, PrintToANewTxtFileWritesTheTextFileLinesAndPrintsNothing)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    typeInto(w.input, "4");
    env.prints.dialogAnswer = {true, true};
    env.fileDialogs.saveName = env.folder + "report.txt";
    w.button(FrameButton::Print)->click();
    EXPECT_EQ(env.fileDialogs.requests.size(), 1u);
    EXPECT_EQ(CalculatorTestEnvironment::readFile(env.folder + "report.txt"), " TEST\n \n In: 4\n");
    EXPECT_TRUE(env.prints.printed.empty()) << "a .txt print never reaches the printer";

    // An existing .txt file (the save dialog asked before replacing it) is overwritten.
    typeInto(w.input, "5");
    w.button(FrameButton::Print)->click();
    EXPECT_EQ(CalculatorTestEnvironment::readFile(env.folder + "report.txt"), " TEST\n \n In: 5\n");

    // The next Print to the printer prints normally.
    env.prints.dialogAnswer = {true, false};
    w.button(FrameButton::Print)->click();
    ASSERT_EQ(env.prints.printed.size(), 1u);
    EXPECT_TRUE(env.prints.printed[0].outputFile.isEmpty());
    EXPECT_EQ(linesPaintedBy(env.prints.printed[0].job), (QStringList{" -- TEST --", " ", " In: 5"}));
    EXPECT_EQ(env.prints.printed[0].job.font.family(), "Arial");
    EXPECT_EQ(env.prints.printed[0].job.font.pointSize(), 10);
}

TEST_F(Frame, ACancelledPrintDialogPrintsNothing)
{
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    env.prints.dialogAnswer = {false, false};
    w.button(FrameButton::Print)->click();
    EXPECT_EQ(env.prints.dialogCount, 1);
    EXPECT_TRUE(env.prints.printed.empty());
    EXPECT_TRUE(env.fileDialogs.requests.empty());
}

TEST_F(Frame, TheReportIsTakenWhenPrintIsPressedBeforeAnyDialogOpens)
{
    // A window that resets its fields whenever it is activated again (as when
    // the print dialog closes) still prints what the user saw.
    class ResettingPrints : public RecordingPrints {
    public:
        std::function<void()> whileOpen;
        PrintDialogAnswer printDialog(QWidget *parent) override
        {
            if (whileOpen)
                whileOpen();
            return RecordingPrints::printDialog(parent);
        }
    };
    TestCalculator w(testSpec("TConcrete"));
    showActive(w);
    typeInto(w.input, "6");
    ResettingPrints prints;
    prints.dialogAnswer = {true, false};
    prints.whileOpen = [&w] { w.input->setValue(0); };
    w.button(FrameButton::Print)->click();
    ASSERT_EQ(prints.printed.size(), 1u);
    EXPECT_EQ(linesPaintedBy(prints.printed[0].job).last(), " In: 6");
    EXPECT_EQ(w.reports, 1);
}

// ---- Through the module table -----------------------------------------------------------------

QDialog *makeTestConcrete(QWidget *owner)
{
    return new TestCalculator(testSpec("TConcrete"), owner);
}

TEST_F(Frame, TheLauncherOpensThePlacedWindowModallyAndCancelEndsIt)
{
    ASSERT_TRUE(registerWindow("TConcrete", makeTestConcrete));
    writeIni("Location", "ConcreteTop", 20);
    writeIni("Location", "ConcreteLeft", 30);
    QWidget opener;
    QPoint shownAt;
    QString shownName;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<CalculatorFrame *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        shownAt = w->pos();
        shownName = w->objectName();
        EXPECT_EQ(formVariable("Concrete"), w);
        w->button(FrameButton::Cancel)->click();
    });
    EXPECT_EQ(launchWindow(&opener, "TConcrete"), QDialog::Rejected);
    EXPECT_EQ(shownName, "Concrete");
    EXPECT_EQ(shownAt, QPoint(30, 20));
    clearRegistrations();
}

} // namespace
