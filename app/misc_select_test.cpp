#include "app/misc_select.h"
#include "app/misc_select2.h"
#include "app/misc_select_buttons.h"
#include "app/misc_select_testing.h"

#include "conversion/calculation_window.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

namespace {

using MenuWindowTest = NavigationTest;

// Column by column, the captions of a menu window's launch buttons top to bottom,
// each button found by its caption (a window added later takes a free place).
void expectColumns(MenuSelectWindow &w, const std::vector<std::vector<const char *>> &columns,
                   const std::vector<int> &lefts, const std::set<std::pair<int, int>> &oneLower = {})
{
    for (int c = 0; c < int(columns.size()); ++c) {
        for (int r = 0; r < int(columns[c].size()); ++r) {
            SCOPED_TRACE(columns[c][r]);
            QAbstractButton *b = nullptr;
            for (QAbstractButton *candidate : w.launchButtons())
                if (candidate->text() == QString::fromUtf8(columns[c][r]))
                    b = candidate;
            ASSERT_TRUE(b) << "no button";
            const int top = 7 + 25 * r + (oneLower.count({c + 1, r + 1}) ? 1 : 0);
            EXPECT_EQ(b->geometry(), QRect(lefts[c], top, 193, 25));
            EXPECT_TRUE(b->font().bold());
        }
    }
}

} // namespace

TEST_F(MenuWindowTest, MiscellaneousIButtonsCaptionsAndPlaces)
{
    TMiscSelect w;
    EXPECT_EQ(w.windowTitle(), "Miscellaneous I");
    expectColumns(w,
                  {{"Abbreviations", "Air Properties", "Altitude", "Angle/Pitch of Roof", "ASCII Converter",
                    "Atmospheric Sound", "Blood Sugar", "Body Mass Index", "Body Surface Area", "Caloric Consumption",
                    "Concentrating", "Concrete", "Conductors"},
                   {"Cost of Ownership", "Cricket Chirps", "Data Transfer Rate", "Data Size", "Date Finder",
                    "Depth of Field", "Due Date", "Earth Distance", "  Electrical Symbols", "Electricity",
                    "Emergent Stem", "Emission Factors", "Exchange Rates"},
                   {"Formula Weight", "Fractions", "Fuel Economy", "Function Parser", "Furnace Efficiency",
                    "Gradation", "Grade Point", "Hydrometry", "Ideal Body Weight", "Inorganic Chemicals",
                    "Irrigation", "Lean Body Weight", "Lumber"}},
                  {11, 211, 411});
    EXPECT_EQ(w.launchButton("AtmosSoundBtn")->toolTip(), "Calculation of atmospheric sound absorption (attenuation)");
    EXPECT_EQ(w.launchButton("DataSizeBtn")->toolTip(), "Calculate data storage size.");

    const struct {
        const char *name, *caption, *hint;
        int left;
    } bottom[] = {{"GoMisc2", "M&isc II", "Go to Miscellaneous II.", 382},
                  {"CloseBtn", "Ho&me", "Return to home", 465},
                  {"MiscSelHelp", "&Help", "Get help", 548}};
    for (const auto &b : bottom) {
        QPushButton *p = button(&w, b.name);
        EXPECT_EQ(p->text(), b.caption);
        EXPECT_EQ(p->toolTip(), b.hint);
        EXPECT_EQ(p->geometry(), QRect(b.left, 346, 75, 25));
        EXPECT_FALSE(p->font().bold());
    }
    QPushButton *pipe = button(&w, "PipeBtn");
    EXPECT_EQ(pipe->text(), "            Steel Pipe Data");
    EXPECT_EQ(pipe->geometry(), QRect(15, 895, 10, 25));
    EXPECT_EQ(w.patienceLabel()->text(), "Please be patient. This may take a moment...");
    EXPECT_EQ(w.patienceLabel()->pos(), QPoint(39, 349));
    EXPECT_TRUE(w.patienceLabel()->isHidden());
}

TEST_F(MenuWindowTest, MiscellaneousIIButtonsCaptionsAndPlaces)
{
    TMiscSelect2 w;
    EXPECT_EQ(w.windowTitle(), "Miscellaneous II");
    expectColumns(w,
                  {{"Map Scale", "Material Density", "Mechanical Advantage", "Metal Hardness", "Meteorology",
                    "Metric Prefix", "Mixed Densities", "Moon Phase", "Morse Code", "Number Base", "Numbers by Name",
                    "Nutrition", "Ocean Viewing Distance"},
                   {"Paint", "Paper", "Permeability", "Phone Number to Alpha", "Random Numbers",
                    "Resistor/Capacitor", "Ring Size", "Road Materials", "Roman Numerals", "Shoe Size", "Sieve Size",
                    "Solutions", "Sound Level", "World Time"},
                   {"System Information", "Tank Volume", "Temperature Interval", "Thermal Expansion", "Tire/Gear",
                    "Traffic Marking", "Twist Drill Sizes", "Ventilation", "VOC Content", "Water Pressure",
                    "Week Day/Number", "Weight Maintenance", "Wire/Sheet Gauge"}},
                  {9, 211, 412}, {{3, 5}, {3, 6}, {3, 7}, {3, 8}});
    EXPECT_TRUE(w.launchButton("ThermExpBtn")->toolTip().isEmpty());
    EXPECT_EQ(button(&w, "GoMisc1Btn")->text(), "M&isc I");
    EXPECT_EQ(button(&w, "GoMisc1Btn")->geometry(), QRect(381, 376, 75, 25));
    EXPECT_EQ(button(&w, "CloseBtn")->geometry(), QRect(464, 376, 75, 25));
    EXPECT_EQ(button(&w, "MiscSelHelp")->geometry(), QRect(547, 376, 75, 25));
    EXPECT_EQ(w.patienceLabel()->pos(), QPoint(1, 381));
    EXPECT_EQ(w.findChild<QObject *>("ElasticFormMisc2Select") != nullptr, true);
}

TEST(MenuButtonTablesTest, ComboChoicesFollowTheSettingExactly)
{
    EXPECT_EQ(gallonChoice("US Gallons").index, 0);
    EXPECT_EQ(gallonChoice("us gallons").text, "UK Gallons");
    EXPECT_EQ(gallonChoice("").index, 1);
}

// Esc closes "Miscellaneous I" like Home, but not "Miscellaneous II".
TEST_F(MenuWindowTest, EscClosesOnlyMiscellaneousI)
{
    openMain();
    {
        ModalScript script;
        script.then("MiscSelect", [](QDialog *w) { QTest::keyClick(w, Qt::Key_Escape); });
        button(main.get(), "MiscButt")->click();
    }
    bool stillOpen = false;
    {
        ModalScript script;
        script.then("MiscSelect2", [&](QDialog *w) {
            QTest::keyClick(w, Qt::Key_Escape);
            QCoreApplication::processEvents();
            stillOpen = w->isVisible();
            button(w, "CloseBtn")->click();
        });
        button(main.get(), "Misc2Butt")->click();
    }
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(main->isVisible());
}

// I -> II -> I and then Home: the main window never shows in between and is back
// at the end.
TEST_F(MenuWindowTest, SwitchingBetweenTheMenusKeepsTheMainWindowHidden)
{
    openMain();
    int mainShows = 0;
    struct ShowCounter : QObject {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &mainShows;
    main->installEventFilter(&counter);

    std::vector<bool> mainVisible;
    ModalScript script;
    script.then("MiscSelect", [&](QDialog *w) {
              mainVisible.push_back(main->isVisible());
              button(w, "GoMisc2")->click();
          })
        .then("MiscSelect2", [&](QDialog *w) {
            mainVisible.push_back(main->isVisible());
            button(w, "GoMisc1Btn")->click();
        })
        .then("MiscSelect", [&](QDialog *w) {
            mainVisible.push_back(main->isVisible());
            button(w, "CloseBtn")->click();
        });
    button(main.get(), "MiscButt")->click();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(mainVisible, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(mainShows, 1) << "shown once, at the end";
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(MiscSwitch);
    main->removeEventFilter(&counter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(formVariable("MiscSelect"), nullptr);
    EXPECT_EQ(formVariable("MiscSelect2"), nullptr);
}

// A launch button opens its window owned by the menu window, which hides while the
// window is shown; Home in that window returns to the main window.
TEST_F(MenuWindowTest, LaunchButtonsOpenRegisteredWindows)
{
    QWidget *owner = nullptr;
    bool menuVisibleDuring = true;
    standIn("TAbbreviation", [&](QDialog *w) {
        owner = w->parentWidget();
        menuVisibleDuring = formVariable("MiscSelect")->isVisible();
    });
    openMain();
    bool menuVisibleAfter = false;
    bool airEnabled = true;
    ModalScript script;
    script.then("MiscSelect", [&](QDialog *w) {
        auto *menu = static_cast<TMiscSelect *>(w);
        EXPECT_TRUE(menu->launchButton("AbbBtn")->isEnabled());
        airEnabled = menu->launchButton("AirBtn")->isEnabled();
        EXPECT_TRUE(menu->launchButton("DataRateBtn")->isEnabled());
        menu->launchButton("AbbBtn")->click();
        menuVisibleAfter = menu->isVisible();
        // Home in the opened window closes the menu window too.
        hooks()["Abbreviation"] = [](QDialog *abb) { goHome(abb); };
        menu->launchButton("AbbBtn")->click();
    });
    button(main.get(), "MiscButt")->click();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(owner->objectName(), "MiscSelect");
    EXPECT_FALSE(menuVisibleDuring);
    EXPECT_TRUE(menuVisibleAfter);
    EXPECT_FALSE(airEnabled) << "a window that is not part of the build";
    EXPECT_TRUE(main->isVisible());
}

// The fuel-economy window gets its unit choice right after creation; the
// solution window keeps its own (the menu changes nothing there).
TEST_F(MenuWindowTest, FuelAndSolutionChoices)
{
    IniFile(IniFileName).writeString("Fuel Type", "Type", "us gallons");
    IniFile(IniFileName).writeString("Solution", "Type", "Imperial");
    // The combo boxes are made by the stand-ins at creation.
    static QString chosen;
    registerWindow("TFuelEconomy", [](QWidget *owner) -> QDialog * {
        auto *w = new StandInWindow(owner, "TFuelEconomy");
        auto *c = new QComboBox(w);
        c->setObjectName("GalType");
        c->addItems({"US Gallons", "UK Gallons"});
        QTimer::singleShot(0, w, [w, c] {
            chosen = c->currentText();
            w->reject();
        });
        return w;
    });
    registerWindow("TSolutionDlg", [](QWidget *owner) -> QDialog * {
        auto *w = new StandInWindow(owner, "TSolutionDlg");
        auto *c = new QComboBox(w);
        c->setObjectName("TypeCombo");
        c->addItems({"Imperial", "Metric"});
        c->setCurrentIndex(1);
        QTimer::singleShot(0, w, [w, c] {
            chosen = c->currentText();
            w->reject();
        });
        return w;
    });
    {
        TMiscSelect menu;
        menu.launchButton("FuelEconBtn")->click();
        EXPECT_EQ(chosen, "UK Gallons") << "a setting that differs in case only";
    }
    {
        TMiscSelect2 menu;
        menu.launchButton("SolutionBtn")->click();
        EXPECT_EQ(chosen, "Metric") << "the window's own choice";
    }
}

// The conversion lists open the Calculation window: Cancel returns to the menu
// window, Home to the main window.
TEST_F(MenuWindowTest, ConversionListsThroughTheCalculationWindow)
{
    openMain();
    QString dataSize, quarter, caption1, caption2;
    bool cancelShown = false, menuBackAfterCancel = false, mainHiddenAfterCancel = false;
    const auto convert = [](QDialog *w, const char *from, const char *to, const char *value) {
        auto *calc = static_cast<TCalc1 *>(w);
        auto *fromList = calc->findChild<QListWidget *>("ConvertFromList");
        fromList->setCurrentItem(fromList->findItems(QString::fromUtf8(from), Qt::MatchExactly).value(0));
        auto *toList = calc->findChild<QListWidget *>("ConvertToList");
        toList->setCurrentItem(toList->findItems(QString::fromUtf8(to), Qt::MatchExactly).value(0));
        calc->fromField()->setFocus();
        QTest::keyClicks(calc->fromField(), QString::fromUtf8(value));
        return calc->toField()->text();
    };
    ModalScript script;
    script.then("MiscSelect", [](QDialog *w) { button(w, "DataSizeBtn")->click(); })
        .then("Calc1", [&](QDialog *w) {
            caption1 = w->windowTitle();
            QPushButton *cancel = button(w, "CloseBtn");
            // The bottom row reads Graph, Clear, Print, Copy, Home, Cancel, Help.
            cancelShown = cancel->isVisible() && button(w, "ClosetoClass")->x() < cancel->x()
                          && cancel->x() < button(w, "HelpBtn")->x() && button(w, "GraphBtn")->x() < 20;
            dataSize = convert(w, "terabyte", "gigabyte", "1");
            saveScreenshot(w, QStringLiteral("calc_from_menu"));
            cancel->click();
        })
        .then("MiscSelect", [&](QDialog *w) {
            menuBackAfterCancel = w->isVisible();
            mainHiddenAfterCancel = !main->isVisible();
            button(w, "GoMisc2")->click();
        })
        .then("MiscSelect2", [](QDialog *w) { button(w, "NumberNameBtn")->click(); })
        .then("Calc1", [&](QDialog *w) {
            caption2 = w->windowTitle();
            quarter = convert(w, "Quarter", "One", "1");
            button(w, "ClosetoClass")->click();
        });
    button(main.get(), "MiscButt")->click();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(caption1, "Calculation for Data Size Units");
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(dataSize, "1024.00000000000");
    EXPECT_TRUE(menuBackAfterCancel);
    EXPECT_TRUE(mainHiddenAfterCancel);
    EXPECT_EQ(caption2, "Calculation for Numbers by Name");
    EXPECT_EQ(quarter, "4.00000000000000");
    EXPECT_TRUE(main->isVisible()) << "Home returns to the main window";
    EXPECT_FALSE(CalcFromMisc1 || CalcFromMisc2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(formVariable("MiscSelect2"), nullptr);
}

// The world-time window gets every place but the first; a missing place list
// opens nothing.
TEST_F(MenuWindowTest, PlaceListForTheWorldTimeWindow)
{
    QStringList offered;
    registerWindow("TWTimeDlg", [](QWidget *owner) -> QDialog * {
        auto *w = new StandInWindow(owner, "TWTimeDlg");
        auto *box = new QComboBox(w);
        box->setObjectName("EarthLocList");
        return w;
    });
    TMiscSelect2 menu;
    menu.show();
    menu.launchButton("WTimeBtn")->click();
    ASSERT_EQ(doubles.messages.requests.size(), 1u);
    EXPECT_TRUE(doubles.messages.requests[0].text.startsWith("Cannot open file")) << "no LatLong.sto yet";
    EXPECT_EQ(formVariable("WTimeDlg"), nullptr) << "nothing was created";

    QFile f(dir.filePath("LatLong.sto"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("Greenwich     N51°28' W0°00'" + QString(QChar(0xFF)) + "0\n"
                    "Paris     N48°52' E2°20'" + QString(QChar(0xFF)) + "1\n")
                .toUtf8());
    f.close();
    ModalScript script;
    script.then("WTimeDlg", [&](QDialog *w) {
        auto *box = w->findChild<QComboBox *>("EarthLocList");
        offered.clear();
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        w->reject();
    });
    menu.launchButton("WTimeBtn")->click();
    EXPECT_EQ(offered, QStringList{"Paris "});
    EXPECT_EQ(LocationCoords, QStringList{QString::fromUtf8("N48°52' E2°20'")});
    EXPECT_EQ(LocationRest, QStringList{"1"});
}

TEST_F(MenuWindowTest, HotButtonsHelpAndExit)
{
    TMiscSelect menu;
    menu.show();
    QAbstractButton *abb = menu.launchButtons()[0];
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), abb->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(abb, &move);
    EXPECT_EQ(menu.highlightedButton(), 0) << "HotButtons is off";

    HotButtons = true;
    QCoreApplication::sendEvent(abb, &move);
    EXPECT_EQ(menu.highlightedButton(), 1);
    EXPECT_TRUE(abb->font().italic());
    EXPECT_TRUE(button(&menu, "CloseBtn")->font().bold()) << "the buttons below turn bold too";
    QCoreApplication::sendEvent(menu.launchButtons()[1], &move);
    EXPECT_EQ(menu.highlightedButton(), 1) << "one change per tick of the main window's timer";
    HotButtonBusy = false;
    QCoreApplication::sendEvent(menu.launchButtons()[1], &move);
    EXPECT_EQ(menu.highlightedButton(), 2);
    EXPECT_FALSE(abb->font().italic());

    button(&menu, "MiscSelHelp")->click();
    TMiscSelect2 menu2;
    button(&menu2, "MiscSelHelp")->click();
    ASSERT_EQ(doubles.help.shown.size(), 2u);
    EXPECT_EQ(doubles.help.shown[0].second, 66);
    EXPECT_EQ(doubles.help.shown[1].second, 110);

    // "Miscellaneous II" ends the program at once; "Miscellaneous I" closes first.
    menu2.findChild<QAction *>("Exit1")->trigger();
    EXPECT_EQ(doubles.applicationEnds, 1);
    menu.findChild<QAction *>("Exit1")->trigger();
    EXPECT_EQ(doubles.applicationEnds, 2);
    EXPECT_FALSE(menu.isVisible());
}

// "Miscellaneous II" at its design coordinates: three columns at Left 9, 211
// and 412 of 13, 14 and 13 buttons, rows from Top 7 in steps of 25 with no gap,
// the third column's rows 5 to 8 one pixel lower; each column from its first
// to its last button in alphabetical order of captions.
TEST(MenuWindowLayout, MiscellaneousIIColumnsLineUp)
{
    const struct {
        int left, count;
        const char *first, *last;
    } columns[] = {
        {9, 13, "MapScaleBtn", "OceanBtn"},
        {211, 14, "PaintBtn", "WTimeBtn"},
        {412, 13, "SysInfoBtn", "GageBtn"},
    };
    std::map<int, std::vector<std::pair<QRect, const MenuButton *>>> byColumn;
    for (const MenuButton &b : misc2Buttons())
        byColumn[misc2ButtonRect(b).left()].push_back({misc2ButtonRect(b), &b});
    ASSERT_EQ(byColumn.size(), 3u);
    for (const auto &c : columns) {
        SCOPED_TRACE(c.left);
        auto &column = byColumn[c.left];
        ASSERT_GE(int(column.size()), c.count);
        std::sort(column.begin(), column.end(), [](const auto &a, const auto &b) { return a.first.top() < b.first.top(); });
        EXPECT_STREQ(column.front().second->name, c.first);
        EXPECT_STREQ(column[size_t(c.count) - 1].second->name, c.last);
        for (int k = 0; k < int(column.size()); ++k) {
            const bool lower = c.left == 412 && k >= 4 && k <= 7;   // Top 108, 133, 158, 183
            EXPECT_EQ(column[k].first, QRect(c.left, 7 + 25 * k + (lower ? 1 : 0), 193, 25))
                << column[k].second->name;
            if (k > 0) {
                EXPECT_LT(QString::fromLatin1(column[k - 1].second->caption)
                              .compare(QLatin1String(column[k].second->caption), Qt::CaseInsensitive),
                          0)
                    << column[k].second->caption;
            }
        }
    }
}

TEST_F(MenuWindowTest, Screenshots)
{
    TMiscSelect menu;
    TMiscSelect2 menu2;
    for (QDialog *w : {static_cast<QDialog *>(&menu), static_cast<QDialog *>(&menu2)}) {
        w->show();
        QCoreApplication::processEvents();
        const QImage image = w->grab().toImage();
        EXPECT_FALSE(image.isNull());
        saveScreenshot(image, w->objectName());
    }
}

