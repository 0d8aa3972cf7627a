#include "main_window.h"

#include "main_window_logic.h"

#include "global.h"
#include "launcher.h"
#include "module_table.h"
#include "service_doubles.h"
#include "settings.h"
#include "window_geometry.h"

#include "ini_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

QString dataFile(const QString &name)
{
    return QCoreApplication::applicationDirPath() + "/" + name;
}

class MainWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ServiceDoubles doubles;
    std::unique_ptr<TClassListMain> main;

    void SetUp() override
    {
        setFileLocations(dir.path(), dir.path());
        readCentralSettings();
        clearRegistrations();
        QFile::copy(dataFile("CHEMICAL.ttf"), dir.filePath("CHEMICAL.ttf"));
    }
    void TearDown() override
    {
        main.reset();
        clearRegistrations();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TClassListMain &open()
    {
        main = std::make_unique<TClassListMain>(dir.path());
        main->show();
        QCoreApplication::processEvents();
        return *main;
    }
    template <typename T>
    T *child(const char *name)
    {
        T *c = main->findChild<T *>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    IniFile ini() const { return IniFile(IniFileName); }
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }
};

TEST_F(MainWindowTest, SpeedButtonsSwitchSizeAtAWidthOf500)
{
    open();
    auto *print = child<QToolButton>("SpeedButton3");
    auto *help = child<QToolButton>("SpeedButton1");
    auto *minimize = child<QToolButton>("SpeedButton6");
    main->resize(499, 457);
    QCoreApplication::processEvents();
    EXPECT_EQ(print->geometry(), QRect(16, 0, 16, 16));
    EXPECT_EQ(child<QToolButton>("SpeedButton5")->geometry(), QRect(48, 0, 16, 16));
    EXPECT_EQ(help->geometry().right() + 1, main->width() - 8);
    EXPECT_EQ(main->centralWidget()->childAt(help->geometry().center()), help) << "nothing covers the button";
    main->resize(500, 457);
    QCoreApplication::processEvents();
    EXPECT_EQ(print->geometry(), QRect(28, 0, 28, 24));
    EXPECT_EQ(child<QToolButton>("SpeedButton2")->geometry(), QRect(0, 0, 28, 24));
    EXPECT_EQ(help->geometry(), QRect(500 - 28 - 8, 0, 28, 24));
    EXPECT_EQ(minimize->geometry(), QRect(500 - 56 - 8, 0, 28, 24));
}

TEST_F(MainWindowTest, SpeedButtonsAndTheTimeLabelFollowTheSwitch)
{
    open();
    auto *label = child<QLabel>("Label2");
    child<QAction>("ShowSpeedButtons")->trigger();
    EXPECT_FALSE(SpeedButtonsState);
    EXPECT_FALSE(child<QToolButton>("SpeedButton1")->isVisible());
    EXPECT_FALSE(child<QAction>("ShowSpeedButtonsPop")->isChecked()) << "the twin follows";
    const int hiddenTop = label->y();
    child<QAction>("ShowSpeedButtonsPop")->trigger();
    EXPECT_TRUE(SpeedButtonsState);
    EXPECT_TRUE(child<QToolButton>("SpeedButton1")->isVisible());
    EXPECT_TRUE(child<QAction>("ShowSpeedButtons")->isChecked());
    EXPECT_GT(label->y(), hiddenTop) << "24 with the buttons, 12 without, at design scale";

    // A later resize keeps the new place.
    main->resize(700, 500);
    QCoreApplication::processEvents();
    const qreal ry = qreal(main->centralWidget()->height()) / 378;
    EXPECT_NEAR(label->y(), 24 * ry, 1.0);
}

TEST_F(MainWindowTest, TheDecimalPlacesCaptionFollowsTheSetting)
{
    open();
    auto *prefs = child<QMenu>("Preferences1");
    emit prefs->aboutToShow();
    EXPECT_EQ(child<QAction>("DecimalPlaces1")->text(), "&Decimal Places  (15)");
    DecimalPlaces = 4;
    emit prefs->aboutToShow();
    EXPECT_EQ(child<QAction>("DecimalPlaces1")->text(), "&Decimal Places  (4)");
}

TEST_F(MainWindowTest, ShowDateTimeFillsTheClockWithinASecond)
{
    open();
    auto *time = child<QLabel>("Label2");
    EXPECT_FALSE(time->isVisible()) << "ShowDT is off by default";
    child<QAction>("ShowDate")->trigger();
    EXPECT_TRUE(ShowDT);
    EXPECT_TRUE(time->isVisible());
    EXPECT_TRUE(child<QAction>("ShowDatePop")->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !time->text().isEmpty(); }, 1200));
    const ClockTexts expected = clockTexts(doubles.clock.time);
    EXPECT_EQ(time->text(), expected.time);
    EXPECT_EQ(child<QLabel>("Label3")->text(), expected.weekday);
    EXPECT_EQ(child<QLabel>("Label4")->text(), expected.date);
}

TEST_F(MainWindowTest, ButtonsWaitForTheirWindows)
{
    open();
    auto *length = child<QPushButton>("LengthButt");
    auto *misc = child<QPushButton>("MiscButt");
    EXPECT_FALSE(length->isEnabled()) << "no Calculation window yet";
    EXPECT_FALSE(misc->isEnabled());
    EXPECT_FALSE(child<QAction>("Custom1")->isEnabled());

    static std::vector<int> opened;
    opened.clear();
    setCategoryOpener([](QWidget *, int category) { opened.push_back(category); });
    registerWindow("TMiscSelect", [](QWidget *owner) -> QDialog * {
        auto *d = new QDialog(owner);
        QTimer::singleShot(0, d, &QDialog::reject);
        return d;
    });
    main->updateAvailability();
    EXPECT_TRUE(length->isEnabled());
    EXPECT_TRUE(misc->isEnabled());
    EXPECT_FALSE(child<QPushButton>("PeriodicTableButt")->isEnabled());
    length->click();
    child<QPushButton>("CustomButt")->click();
    child<QPushButton>("ViscosityButt")->click();
    EXPECT_EQ(opened, (std::vector<int>{15, 6, 27}));
    misc->click();
    EXPECT_TRUE(main->isVisible()) << "back at the main window after the menu window";
}

TEST_F(MainWindowTest, CleanScreenHidesTheMainWindowForConstants)
{
    static bool mainVisibleDuring = true;
    registerWindow("TConstant1N", [](QWidget *owner) -> QDialog * {
        auto *d = new QDialog(owner);
        QTimer::singleShot(0, d, [d] {
            mainVisibleDuring = mainWindow()->isVisible();
            d->reject();
        });
        return d;
    });
    open();
    HideUnusedForms = true;
    child<QPushButton>("VolumeUnitTimeButt")->click();
    EXPECT_FALSE(mainVisibleDuring);
    EXPECT_TRUE(main->isVisible());
    HideUnusedForms = false;
    child<QPushButton>("VolumeUnitTimeButt")->click();
    EXPECT_TRUE(mainVisibleDuring);
}

TEST_F(MainWindowTest, HintsGoToTheStatusBarWhileHintsAreOn)
{
    open();
    QStatusTipEvent tip("LENGTH - Distance");
    QCoreApplication::sendEvent(main.get(), &tip);
    EXPECT_EQ(main->statusBar()->currentMessage(), "  LENGTH - Distance");
    child<QAction>("HintMenu")->trigger();
    EXPECT_FALSE(HintOn);
    QStatusTipEvent other("AREA - Surface measure");
    QCoreApplication::sendEvent(main.get(), &other);
    EXPECT_EQ(main->statusBar()->currentMessage(), "  LENGTH - Distance") << "the status bar keeps its last text";
}

// Answers the convert.txt question as a real box does: the box takes the
// activation from the main window while it is open.
class BoxTakingActivation : public RecordingMessages {
public:
    QWidget *window = nullptr;
    MessageAnswer ask(QWidget *parent, const MessageRequest &request) override
    {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(window, &deactivate);
        return RecordingMessages::ask(parent, request);
    }
};

TEST_F(MainWindowTest, TheConvertTxtQuestionComesOncePerActivation)
{
    open();
    {
        QFile f(dir.filePath("convert.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(150001, 'x'));
    }
    BoxTakingActivation box;
    box.window = main.get();
    QEvent activate(QEvent::WindowActivate);
    QEvent deactivate(QEvent::WindowDeactivate);

    box.answer(QMessageBox::No);
    QCoreApplication::sendEvent(main.get(), &activate);
    ASSERT_EQ(box.requests.size(), 1u);
    EXPECT_TRUE(box.requests[0].text.startsWith("The size of your convert.txt file is becoming excessive."));
    // The box closes and the main window becomes active again: no new question.
    QCoreApplication::sendEvent(main.get(), &activate);
    EXPECT_EQ(box.requests.size(), 1u);
    // The user comes back to the window: the question again.
    box.answer(QMessageBox::Yes);
    QCoreApplication::sendEvent(main.get(), &deactivate);
    QCoreApplication::sendEvent(main.get(), &activate);
    EXPECT_EQ(box.requests.size(), 2u);
    EXPECT_FALSE(QFile::exists(dir.filePath("convert.txt"))) << "Yes deletes it";
    setMessageService(&doubles.messages);
}

TEST_F(MainWindowTest, SwitchingThePromptOnChecksAtOnce)
{
    DeleteTxt = false;
    open();
    QFile f(dir.filePath("convert.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(150001, 'x'));
    f.close();
    doubles.messages.answer(QMessageBox::No);
    child<QAction>("DeleteFileConPop")->trigger();
    EXPECT_TRUE(DeleteTxt);
    EXPECT_TRUE(child<QAction>("DeleteFileCon")->isChecked());
    EXPECT_EQ(doubles.messages.requests.size(), 1u);
}

TEST_F(MainWindowTest, RestoreAndMaximizeAskAndCanBeSilenced)
{
    open();
    main->move(3, 4);
    main->resize(700, 520);

    // No: nothing happens.
    doubles.messages.answer(QMessageBox::No);
    child<QAction>("MaxWinPop")->trigger();
    ASSERT_EQ(doubles.messages.requests.size(), 1u);
    EXPECT_EQ(doubles.messages.requests[0].title, "Maximize All Windows?");
    EXPECT_EQ(doubles.messages.requests[0].text,
              "This will maximize all windows in Velmar to full screen height and width and may take several "
              "seconds.  Are you sure?");
    EXPECT_EQ(doubles.messages.requests[0].checkBoxText, "Don't ask me again.");
    EXPECT_FALSE(ini().sectionExists("Location"));

    // Yes with the box ticked: restored, and never asked again.
    doubles.messages.answer(QMessageBox::Yes, true);
    child<QAction>("RestoreDefaultWindowSizes")->trigger();
    ASSERT_EQ(doubles.messages.requests.size(), 2u);
    EXPECT_EQ(doubles.messages.requests[1].title, "Restore All Window Sized To Default?");
    EXPECT_EQ(doubles.messages.requests[1].text,
              "This will restore all windows in Velmar to their default height and width and position and may "
              "take several seconds.  Are you sure?");
    EXPECT_TRUE(DoNoRestore);
    EXPECT_TRUE(ini().readBool("DoNotAsk", "DoNoRestore", false));
    EXPECT_EQ(ini().readSection("Location").size(), 103 * 5 + 4 * 2);
    EXPECT_EQ(ini().readInteger("Location", "Calc1Width", 0), 566);
    EXPECT_EQ(main->size(), QSize(640, 457));
    EXPECT_EQ(main->pos(), QPoint((screen().width() - 640) / 2, (screen().height() - 457) / 2));

    child<QAction>("RestorePop")->trigger();
    EXPECT_EQ(doubles.messages.requests.size(), 2u) << "silenced";

    // Maximize: only the Max keys change.
    ini().writeInteger("Location", "Calc1Width", 600);
    doubles.messages.answer(QMessageBox::Yes);
    child<QAction>("MaximizeAllWindows1")->trigger();
    EXPECT_EQ(ini().readString("Location", "Calc1Max", ""), "1");
    EXPECT_EQ(ini().readInteger("Location", "Calc1Width", 0), 600);
    EXPECT_FALSE(ini().readBool("DoNotAsk", "DoNoMax", false)) << "the box was not ticked";
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->isMaximized(); }, 1000));
}

TEST_F(MainWindowTest, LastConversionToFileAndToPrinter)
{
    open();
    LastFromValue = "1";
    LastFromUnit = "mile";
    LastToValue = "1.609344";
    LastToUnit = "kilometer";
    child<QAction>("Tofile1")->trigger();
    QFile f(dir.filePath("convert.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), " \n" + QByteArray(48, '*') + "\n \n1 mile\nConverts To\n1.609344 kilometer\n");

    child<QToolButton>("SpeedButton3")->click();
    ASSERT_EQ(doubles.prints.printed.size(), 1u);
    EXPECT_TRUE(doubles.prints.printed[0].outputFile.isEmpty()) << "straight to the printer";
    EXPECT_EQ(doubles.prints.printed[0].job.lines,
              (QStringList{"1 mile", "Converts To", "1.609344 kilometer"}));
    EXPECT_EQ(doubles.prints.printed[0].job.font.pointSize(), 10);
    EXPECT_EQ(doubles.prints.dialogCount, 0) << "no print dialog";
    child<QAction>("Printersetup1")->trigger();
    EXPECT_EQ(doubles.prints.setupCount, 1);
}

TEST_F(MainWindowTest, HelpContexts)
{
    open();
    child<QToolButton>("SpeedButton1")->click();
    child<QAction>("HelpMain")->trigger();
    child<QAction>("TrayHelp")->trigger();
    ASSERT_EQ(doubles.help.shown.size(), 3u);
    EXPECT_EQ(doubles.help.shown[0], std::make_pair(dir.path() + "/pvelmar.hlp", 2));
    EXPECT_EQ(doubles.help.shown[1].second, 65);
    EXPECT_EQ(doubles.help.shown[2].second, 65);
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsAndEndsEvenWhenTheFileIsRefused)
{
    open();
    ShowDT = true;
    main->close();
    EXPECT_EQ(doubles.applicationEnds, 1);
    EXPECT_TRUE(ini().readBool("DateTime", "ShowDT", false));
    EXPECT_EQ(ini().readInteger("Location", "ClassListMainWidth", 0), main->width());

    main.reset();
    IniFileName = dir.filePath("missing/custom.ini");
    open();
    doubles.messages.requests.clear();
    main->close();
    ASSERT_EQ(doubles.messages.requests.size(), 1u);
    EXPECT_EQ(doubles.messages.requests[0].text, "Unable to write to " + IniFileName);
    EXPECT_EQ(doubles.applicationEnds, 2) << "the program still ends";
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, ClosingMaximizedKeepsTheLastNormalPlace)
{
    CenterAll = false;
    open();
    main->move(30, 40);
    main->resize(600, 420);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(main.get(), &deactivate);
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->isMaximized(); }, 1000));
    main->close();
    EXPECT_EQ(ini().readString("Location", "ClassListMainMax", ""), "1");
    EXPECT_EQ(ini().readInteger("Location", "ClassListMainLeft", 0), 30);
    EXPECT_EQ(ini().readInteger("Location", "ClassListMainTop", 0), 40);
    EXPECT_EQ(ini().readInteger("Location", "ClassListMainWidth", 0), 600);
    EXPECT_EQ(ini().readInteger("Location", "ClassListMainHeight", 0), 420);
}

TEST_F(MainWindowTest, TheChemicalFontIsAddedOrItsFailureNoticed)
{
    open();
    EXPECT_TRUE(main->chemicalFontAdded());
    EXPECT_TRUE(doubles.messages.requests.empty());
    EXPECT_TRUE(QFontDatabase::families().contains("Chemical"));
    // The code points of the font draw the chemical signs.
    const QRawFont raw = QRawFont::fromFont(QFont("Chemical", 20));
    const auto glyphPath = [&](char16_t c) {
        const QList<quint32> g = raw.glyphIndexesForString(QString(QChar(c)));
        return g.isEmpty() ? QRectF() : raw.pathForGlyph(g.first()).boundingRect();
    };
    EXPECT_EQ(glyphPath(0x00E7), glyphPath(0x2081)) << "0xE7: subscript 1";
    EXPECT_EQ(glyphPath(0x00F0), glyphPath(0x2080)) << "0xF0: subscript 0";
    EXPECT_EQ(glyphPath(0x00F6), glyphPath(0x2076)) << "0xF6: superscript 6";
    EXPECT_EQ(glyphPath(0x00B2), glyphPath(0x207B)) << "0xB2: superscript minus";
    EXPECT_NE(glyphPath(0x00F2), glyphPath(0x00B2)) << "0xF2: superscript 2, not the minus";
    EXPECT_FALSE(glyphPath(0x2022).isEmpty()) << "0x95: the hydrate dot";
    main.reset();

    QFile::remove(dir.filePath("CHEMICAL.ttf"));
    doubles.messages.answer(QMessageBox::Ok, true);
    open();
    EXPECT_FALSE(main->chemicalFontAdded());
    ASSERT_EQ(doubles.messages.requests.size(), 1u);
    EXPECT_EQ(doubles.messages.requests[0].title, "Failed to install font.");
    EXPECT_EQ(doubles.messages.requests[0].text, "The Chemical.ttf font resource could not be loaded.");
    EXPECT_EQ(doubles.messages.requests[0].checkBoxText, "Don't notify me again");
    main.reset();
    open();
    EXPECT_EQ(doubles.messages.requests.size(), 1u) << "silenced for good";
    EXPECT_TRUE(FontFail);
}

TEST_F(MainWindowTest, TheColoursShowInTheWindow)
{
    ShowDT = true;
    MainButtonBackground = 0x804000;   // 0x00BBGGRR: dark blue
    MainBackground = 0x808080;
    setCategoryOpener([](QWidget *, int) {});
    open();
    main->Timer1Timer();
    QStatusTipEvent tip("LENGTH - Distance");
    QCoreApplication::sendEvent(main.get(), &tip);
    QCoreApplication::processEvents();
    const QImage image = main->grab().toImage();
    image.save("/tmp/velmar_main_window.png");
    const qreal dpr = image.devicePixelRatio();
    const auto pixel = [&](QWidget *w, QPoint p) {
        const QPoint at = w->mapTo(main.get(), p) * dpr;
        return image.pixelColor(at).rgb() & 0xFFFFFF;
    };
    auto *panel = child<QWidget>("Panel1");
    // Between the first two buttons of the first column.
    EXPECT_EQ(pixel(panel, QPoint(panel->width() / 6, child<QWidget>("AccelButt")->geometry().bottom() + 1)),
              QColor(0, 0x40, 0x80).rgb() & 0xFFFFFF);
    // Left of the panel.
    EXPECT_EQ(pixel(main->centralWidget(), QPoint(2, main->centralWidget()->height() / 2)),
              QColor(0x80, 0x80, 0x80).rgb() & 0xFFFFFF);
}

} // namespace
