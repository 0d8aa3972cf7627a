#include "core/calculator_launch.h"

#include "core/global.h"

#include "platform/color_dialog.h"
#include "platform/elastic_form.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmar;

namespace {

struct Flags {
    bool created = false;
    bool fromTray = false;
    bool open = false;
    CalculatorLaunchFlags refs() { return {created, fromTray, open}; }
};

// Stands in for the calculator window: the parts the launcher touches, and the
// flags its creation and close set.
class FakeCalculator : public QDialog, public PopupCalculator {
public:
    FakeCalculator(QWidget *owner, Flags &flags)
        : QDialog(owner)
        , m_flags(flags)
    {
        resize(401, 454);
        m_panel = new QWidget(this);
        m_panel->setGeometry(0, 0, 182, 454);
        m_tape = new QPlainTextEdit(this);
        m_tape->setGeometry(182, 10, 209, 430);
        m_display = new QPlainTextEdit(m_panel);
        m_display->setGeometry(8, 8, 166, 40);
        m_scaling = new ElasticForm(this);
        flags.created = true;
        if (PersistentCalculator)
            setAttribute(Qt::WA_DeleteOnClose);
    }
    QWidget *window() override { return this; }
    QWidget *keyPanel() override { return m_panel; }
    QWidget *tape() override { return m_tape; }
    QWidget *display() override { return m_display; }
    ElasticForm *elasticForm() override { return m_scaling; }
    QRect savedGeometry() const override { return QRect(30, 20, 401, 454); }

protected:
    void done(int r) override
    {
        m_flags.created = false;
        m_flags.open = false;
        QDialog::done(r);
    }
    void closeEvent(QCloseEvent *e) override
    {
        m_flags.created = false;
        m_flags.open = false;
        QDialog::closeEvent(e);
    }

private:
    Flags &m_flags;
    QWidget *m_panel;
    QPlainTextEdit *m_tape;
    QPlainTextEdit *m_display;
    ElasticForm *m_scaling;
};

class CalculatorLaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        PersistentCalculator = false;
        HideUnusedForms = true;
        CenterAll = false;
        ShowTape = true;
        CalculatorBack = 0x808000;
        CalcTapeBack = 0xFFFFFF;
        CalcTapeText = 0x000000;
        DisplayBack = 0x000000;
        DisplayText = 0x00FF80;
        setPopupCalculatorFactory([this](QWidget *owner) -> PopupCalculator * {
            ++created;
            last = new FakeCalculator(owner, flags);
            return last;
        });
        mainWindow.resize(640, 457);
        mainWindow.show();
    }
    void TearDown() override
    {
        setPopupCalculatorFactory({});
        QApplication::processEvents();
    }
    // Runs `check` once the modal calculator shows, then closes it.
    void whenShown(std::function<void()> check)
    {
        QTimer::singleShot(0, [this, check] {
            if (!last || !last->isVisible()) {
                whenShown(check);
                return;
            }
            check();
            last->reject();
        });
    }

    QWidget mainWindow;
    Flags flags;
    int created = 0;
    QPointer<FakeCalculator> last;
};

TEST(CalculatorLaunchRules, WidthFromTheTapeAndPlacement)
{
    EXPECT_EQ(calculatorWidthForTape(182, 209, true), 407);
    EXPECT_EQ(calculatorWidthForTape(182, 209, false), 191);
    const QRect saved(30, 20, 401, 454);
    EXPECT_EQ(calculatorPlacement(saved, QSize(1024, 768), false), saved);
    EXPECT_EQ(calculatorPlacement(saved, QSize(1024, 768), true), QRect(311, 157, 401, 454));
    // Halves truncate toward zero, also on a screen smaller than the window.
    EXPECT_EQ(calculatorPlacement(saved, QSize(400, 451), true), QRect(0, -1, 401, 454));
}

TEST_F(CalculatorLaunch, ModalUnderCleanScreenHidesTheMainWindowMeanwhile)
{
    bool mainVisibleMeanwhile = true;
    QColor panel, tapeBase, displayText;
    int designWidth = 0;
    whenShown([&] {
        mainVisibleMeanwhile = mainWindow.isVisible();
        panel = last->keyPanel()->palette().color(QPalette::Window);
        tapeBase = last->tape()->palette().color(QPalette::Base);
        displayText = last->display()->palette().color(QPalette::Text);
        designWidth = last->elasticForm()->designSize().width();
        EXPECT_TRUE(flags.open);
        EXPECT_TRUE(flags.created);
    });
    launchCalculator(&mainWindow, flags.refs());
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(mainVisibleMeanwhile);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(panel, colorFromNumber(0x808000));
    EXPECT_EQ(tapeBase, QColor(255, 255, 255));
    EXPECT_EQ(displayText, colorFromNumber(0x00FF80));
    EXPECT_EQ(designWidth, 407);
    EXPECT_FALSE(flags.open);
    // Released once the loop runs again.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull());
}

TEST_F(CalculatorLaunch, WithoutTheTapeTheWindowIsNarrow)
{
    ShowTape = false;
    HideUnusedForms = false;
    bool mainVisibleMeanwhile = false;
    int designWidth = 0;
    whenShown([&] {
        mainVisibleMeanwhile = mainWindow.isVisible();
        designWidth = last->elasticForm()->designSize().width();
    });
    launchCalculator(&mainWindow, flags.refs());
    EXPECT_TRUE(mainVisibleMeanwhile);
    EXPECT_EQ(designWidth, 191);
}

TEST_F(CalculatorLaunch, PersistentStaysBesideTheMainWindowAndASecondLaunchDoesNothing)
{
    PersistentCalculator = true;
    launchCalculator(&mainWindow, flags.refs());
    ASSERT_FALSE(last.isNull());
    EXPECT_TRUE(last->isVisible());
    EXPECT_FALSE(last->isModal());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(flags.open);

    launchCalculator(&mainWindow, flags.refs());
    EXPECT_EQ(created, 1);

    last->close();   // releases itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull());
    EXPECT_FALSE(flags.created);
    launchCalculator(&mainWindow, flags.refs());
    EXPECT_EQ(created, 2);
    last->close();
}

TEST_F(CalculatorLaunch, FromTheTrayWhileHiddenTheMainWindowStaysHidden)
{
    PersistentCalculator = true;   // ignored while the main window is in the tray
    mainWindow.hide();
    bool fromTrayMeanwhile = false;
    bool modal = false;
    bool told = false;
    bool visibleWhenTold = true;
    whenShown([&] {
        fromTrayMeanwhile = flags.fromTray;
        modal = last->isModal();
    });
    launchCalculatorFromTray(&mainWindow, flags.refs(), [&](QWidget *calculator) {
        told = calculator == last.data();
        visibleWhenTold = calculator->isVisible();
    });
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(fromTrayMeanwhile);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(flags.fromTray);
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(told) << "the calculator is told that it comes from the tray";
    EXPECT_FALSE(visibleWhenTold) << "before it shows";

    // A calculator that exists already: nothing opens, nobody is told.
    told = false;
    flags.created = true;
    launchCalculatorFromTray(&mainWindow, flags.refs(), [&](QWidget *) { told = true; });
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(told);
    EXPECT_FALSE(flags.fromTray);
}

TEST_F(CalculatorLaunch, CentredWhenCenterAllIsOn)
{
    CenterAll = true;
    HideUnusedForms = false;
    QPoint place;
    whenShown([&] { place = last->pos(); });
    launchCalculator(&mainWindow, flags.refs());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(place, QPoint((screen.width() - 401) / 2, (screen.height() - 454) / 2));
}

TEST_F(CalculatorLaunch, NothingRegisteredOpensNothing)
{
    setPopupCalculatorFactory({});
    launchCalculator(&mainWindow, flags.refs());
    EXPECT_FALSE(flags.open);
    EXPECT_TRUE(mainWindow.isVisible());
}

} // namespace
