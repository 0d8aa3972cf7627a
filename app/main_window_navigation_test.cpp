// The main window's roads to the navigation windows: Find, Go to, the two menu
// windows and the custom set-up, with every window of the build registered as at
// start.
#include "app/main_window.h"
#include "app/misc_select.h"
#include "app/misc_select_testing.h"
#include "app/startup.h"

#include "core/calculator_launch.h"

#if __has_include("popup_calculator/calculator_registration.h")
#include "popup_calculator/calculator_registration.h"
#define VELMAR_TEST_CALCULATOR 1
#endif

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

namespace {

class MainWindowNavigationTest : public NavigationTest {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        clearRegistrations();
        registerAllWindows();
    }
    void TearDown() override
    {
        setPopupCalculatorFactory({});
        NavigationTest::TearDown();
    }
    QAction *action(const char *name)
    {
        auto *a = main->findChild<QAction *>(QLatin1String(name));
        EXPECT_TRUE(a) << name;
        return a;
    }
};

} // namespace

// Each Find and Go to item opens its dialog owned by the main window, which stays
// visible; without the dialog in the build the items are disabled.
TEST_F(MainWindowNavigationTest, FindAndGoToItemsOpenTheirDialogs)
{
    const struct {
        const char *item;
        const char *form;
        const char *className;
    } items[] = {
        {"Find1", "FindDlg", "TFindDlg"},
        {"FindPop", "FindDlg", "TFindDlg"},
        {"GoTo1", "GoToDlg", "TGoToDlg"},
        {"GoToPop", "GoToDlg", "TGoToDlg"},
    };
    openMain();
    for (const auto &item : items) {
        SCOPED_TRACE(item.item);
        QAction *a = action(item.item);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled());
        QWidget *owner = nullptr;
        bool mainVisible = false;
        QString caption;
        ModalScript script;
        script.then(QLatin1String(item.form), [&](QDialog *w) {
            owner = w->parentWidget();
            mainVisible = main->isVisible();
            caption = w->windowTitle();
            w->close();
        });
        a->trigger();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(owner, main.get());
        EXPECT_TRUE(mainVisible) << "the main window stays visible";
        EXPECT_EQ(caption, QLatin1String(findModule(QLatin1String(item.className))->caption));
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(FindCategory, 0);
        EXPECT_EQ(GoToModule, -1);
    }

    clearRegistrations();
    main->updateAvailability();
    for (const auto &item : items)
        EXPECT_FALSE(action(item.item)->isEnabled()) << item.item;
}

// A unit picked in Find opens its category's Calculation window with the unit
// chosen; a row picked in Go to opens its module.
TEST_F(MainWindowNavigationTest, FindAndGoToOpenWhatWasPicked)
{
    openMain();
    QString findCaption, goToCaption, chosen;
    ModalScript script;
    script
        .then("FindDlg", [](QDialog *w) {
            auto *list = w->findChild<QListWidget *>("FindList");
            list->setCurrentItem(list->findItems("celo", Qt::MatchExactly).value(0));
            button(w, "FindOKBtn")->click();
        })
        .then("Calc1", [&](QDialog *w) {
            findCaption = w->windowTitle();
            auto *from = w->findChild<QListWidget *>("ConvertFromList");
            chosen = from->currentItem() ? from->currentItem()->text() : QString();
            w->reject();
        });
    action("Find1")->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(findCaption, "Calculation for Acceleration Units");
    EXPECT_EQ(chosen, "celo");

    ModalScript goTo;
    goTo.then("GoToDlg",
              [](QDialog *w) {
                  auto *list = w->findChild<QListWidget *>("GoToList");
                  list->setCurrentRow(goToRowOf("Length"));
                  button(w, "GoToOKBtn")->click();
              })
        .then("Calc1", [&](QDialog *w) {
            goToCaption = w->windowTitle();
            w->reject();
        });
    action("GoToPop")->trigger();
    EXPECT_TRUE(goTo.finished());
    EXPECT_EQ(goToCaption, "Calculation for Length Units");
    EXPECT_TRUE(main->isVisible());
}

#ifdef VELMAR_TEST_CALCULATOR
// Go to's "Calculator" row runs the main window's Calculator command: the pop-up
// calculator opens, under Clean Screen with the main window hidden.
TEST_F(MainWindowNavigationTest, GoToCalculatorRowOpensThePopUpCalculator)
{
    PersistentCalculator = false;
    CalculatorOpen = CalculatorCreated = CalcFromTray = false;
    openMain();
    bool calculatorShown = false, mainHidden = false, openMeanwhile = false;
    ModalScript script;
    script
        .then("GoToDlg", [](QDialog *w) {
            auto *list = w->findChild<QListWidget *>("GoToList");
            const int row = goToRowOf("Calculator");
            ASSERT_GE(row, 0);
            EXPECT_FALSE(list->item(row)->data(Qt::ForegroundRole).isValid()) << "not greyed";
            list->setCurrentRow(row);
            button(w, "GoToOKBtn")->click();
        })
        .then("calculator1", [&](QDialog *w) {
            calculatorShown = w->isVisible() && w->parentWidget() == main.get();
            mainHidden = !main->isVisible();
            openMeanwhile = CalculatorOpen && CalculatorCreated;
            w->close();
        });
    action("GoTo1")->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(calculatorShown);
    EXPECT_TRUE(mainHidden) << "Clean Screen";
    EXPECT_TRUE(openMeanwhile);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(CalculatorOpen);
    EXPECT_FALSE(CalculatorCreated);
}
#endif

// The two menu buttons and both Custom items open the registered windows; Home
// and the close box bring the user back to the main window.
TEST_F(MainWindowNavigationTest, MenuButtonsAndCustomOpenTheirWindows)
{
    openMain();
    const struct {
        const char *button;   // a large button, or else
        const char *item;     // a menu item
        const char *form;
    } roads[] = {
        {"MiscButt", nullptr, "MiscSelect"},
        {"Misc2Butt", nullptr, "MiscSelect2"},
        {nullptr, "Custom1", "CustomEntry"},
        {nullptr, "CustomPop", "CustomEntry"},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.form);
        bool shown = false;
        ModalScript script;
        script.then(QLatin1String(road.form), [&](QDialog *w) {
            shown = w->isVisible();
            if (QPushButton *home = w->findChild<QPushButton *>("CloseBtn"); home && home->isVisible())
                home->click();
            else
                w->close();
        });
        if (road.button) {
            QPushButton *b = button(main.get(), road.button);
            ASSERT_TRUE(b && b->isEnabled());
            b->click();
        } else {
            ASSERT_TRUE(action(road.item)->isEnabled());
            action(road.item)->trigger();
        }
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(shown);
        EXPECT_TRUE(main->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(formVariable(QLatin1String(road.form)), nullptr) << "released";
    }
}

// Under Clean Screen the menu window hides while a calculator window it opened is
// shown, and is still waiting for the user when that window closes: it shows again
// and Home returns to the main window.
TEST_F(MainWindowNavigationTest, CleanScreenKeepsTheMenuWindowWaitingBehindACalculator)
{
    if (!isAvailable("TConcrete"))
        standIn("TConcrete");
    openMain();
    bool menuHiddenMeanwhile = false, mainHiddenMeanwhile = false;
    bool menuBack = false, mainStillHidden = false;
    ModalScript script;
    script.then("MiscSelect", [](QDialog *w) { static_cast<TMiscSelect *>(w)->launchButton("ConcreteBtn")->click(); })
        .then("Concrete",
              [&](QDialog *w) {
                  menuHiddenMeanwhile = !formVariable("MiscSelect")->isVisible();
                  mainHiddenMeanwhile = !main->isVisible();
                  w->close();
              })
        .then("MiscSelect", [&](QDialog *w) {
            menuBack = w->isVisible() && w->isModal();
            mainStillHidden = !main->isVisible();
            button(w, "CloseBtn")->click();
        });
    button(main.get(), "MiscButt")->click();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(menuHiddenMeanwhile);
    EXPECT_TRUE(mainHiddenMeanwhile);
    EXPECT_TRUE(menuBack);
    EXPECT_TRUE(mainStillHidden);
    EXPECT_TRUE(main->isVisible()) << "Home returns to the main window";
}

// Shown on its own, a menu window waits through being hidden and ends with Home.
TEST_F(MainWindowNavigationTest, HidingAMenuWindowDoesNotEndItsWait)
{
    TMiscSelect menu;
    std::vector<std::string> steps;
    QTimer::singleShot(10, &menu, [&] {
        menu.hide();
        steps.push_back("hidden");
    });
    QTimer::singleShot(40, &menu, [&] {
        steps.push_back(menu.isVisible() ? "visible" : "still hidden");
        menu.show();
        button(&menu, "CloseBtn")->click();
    });
    const int result = menu.exec();
    steps.push_back("returned");
    EXPECT_EQ(steps, (std::vector<std::string>{"hidden", "still hidden", "returned"}));
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(menu.isClosing());
}

// Every category button of the main window opens the Calculation window with the
// category's whole unit list.
TEST_F(MainWindowNavigationTest, EveryCategoryButtonOpensItsWholeList)
{
    const struct {
        const char *button;
        const char *caption;
        int items;   // the From list, Capacity with its final blank item
    } categories[] = {
        {"AccelButt", "Calculation for Acceleration Units", 12},
        {"AngleButt", "Calculation for Angle Units", 20},
        {"AreaButt", "Calculation for Area Units", 142},
        {"CapacityButt", "Calculation for Capacity Units", 380},
        {"ConcButt", "Calculation for Concentration Units", 163},
        {"DensityButt", "Calculation for Density Units", 136},
        {"ElecMagButt", "Calculation for Electricity/Magnetism Units", 89},
        {"EnergyButt", "Calculation for Energy Units", 56},
        {"EnergyUnitAreaTimeButt", "Calculation for Energy per Unit Area Time Units", 12},
        {"FlowButt", "Calculation for Flow Units", 84},
        {"ForceButt", "Calculation for Force Units", 60},
        {"ForceUnitLengthButt", "Calculation for Force per Unit Length Units", 3},
        {"HeatButt", "Calculation for Heat Units", 45},
        {"LengthButt", "Calculation for Length Units", 311},
        {"LightButt", "Calculation for Light Units", 32},
        {"MassButt", "Calculation for Mass Units", 229},
        {"MassUnitAreaButt", "Calculation for Mass per Unit Area Units", 6},
        {"MassUnitLengthButt", "Calculation for Mass per Unit Length Units", 18},
        {"PowerButt", "Calculation for Power Units", 48},
        {"PressureButt", "Calculation for Pressure Units", 52},
        {"RadiationUnitsButt", "Calculation for Radiation Units", 8},
        {"TemperatureButt", "Calculation for Temperature Units", 5},
        {"TimeButt", "Calculation for Time Units", 47},
        {"TorqueButt", "Calculation for Torque Units", 12},
        {"VelocityButt", "Calculation for Velocity Units", 58},
        {"ViscosityButt", "Calculation for Viscosity Units", 25},
    };
    openMain();
    for (const auto &c : categories) {
        SCOPED_TRACE(c.button);
        auto *b = main->findChild<QPushButton *>(QLatin1String(c.button));
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled());
        QString caption;
        int items = -1;
        ModalScript script;
        script.then("Calc1", [&](QDialog *w) {
            caption = w->windowTitle();
            items = w->findChild<QListWidget *>("ConvertFromList")->count();
            w->reject();
        });
        b->click();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(caption, QLatin1String(c.caption));
        EXPECT_EQ(items, c.items);
    }
}

// Enter on a focused button presses it, as Space does: a category button opens
// its Calculation window, with Return or the keypad's Enter.
TEST_F(MainWindowNavigationTest, EnterOnAFocusedCategoryButtonOpensItsCalculationWindow)
{
    openMain();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    auto *b = main->findChild<QPushButton *>(QStringLiteral("LengthButt"));
    ASSERT_TRUE(b);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    for (const auto &press : presses) {
        SCOPED_TRACE(press.key);
        // The Calculation window closed by the last press took the activation with it.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b->hasFocus());
        QString caption;
        ModalScript script;
        script.then("Calc1", [&](QDialog *w) {
            caption = w->windowTitle();
            w->reject();
        });
        QTest::keyClick(b, press.key, press.modifiers);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(caption, QStringLiteral("Calculation for Length Units"));
    }
}
