#include "app/goto_dialog.h"
#include "app/goto_dialog_modules.h"
#include "platform/incremental_list.h"
#include "app/misc_select_testing.h"

#include "platform/ini_file.h"
#include "core/place_lists.h"
#include "core/window_rows_testing.h"
#include "tests/ohms_law/ohms_law_registration.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::testing;

// The test program's module table holds a window beyond the program's own, as
// the table of a later build holds one more: every test of this program finds
// Go to's rows, the menu windows' buttons and the windows by name.
VELMAR_TEST_WINDOW_ROWS(velmar::ohms_law::ohmsLawWindows)

TEST(GoToModulesTest, RowsHelpTopicsAndTabStops)
{
    const auto rows = goToRows();
    const auto indexOf = goToRowOf;
    const struct {
        const char *name;
        int help;
    } some[] = {
        {"Abbreviations", 86}, {"Calculator", 58}, {"Custom", 63},      {"Ocean Viewing Distance", 152},
        {"System Information", 89}, {"Ventilation", 153}, {"World Time", 116}, {"Velocity", 50},
        {"Viscosity", 51}, {"Ohm's Law", 901} /* the test window */,
    };
    for (const auto &s : some) {
        const int i = indexOf(s.name);
        ASSERT_GE(i, 0) << s.name;
        EXPECT_EQ(goToHelpTopic(i), s.help) << s.name;
    }
    // By name, but the two conversion categories last, and these pairs as listed.
    EXPECT_LT(indexOf("Abbreviations"), indexOf("Acceleration"));
    EXPECT_EQ(indexOf("Velocity"), int(rows.size()) - 2);
    EXPECT_EQ(indexOf("Viscosity"), int(rows.size()) - 1);
    EXPECT_LT(indexOf("Ventilation"), indexOf("World Time"));
    EXPECT_LT(indexOf("World Time"), indexOf("Velocity"));
    EXPECT_EQ(indexOf("Data Size"), indexOf("Data Transfer Rate") + 1);
    EXPECT_EQ(indexOf("Mass"), indexOf("Material Density") + 1);
    EXPECT_EQ(goToHelpTopic(-1), 122);
    EXPECT_EQ(goToHelpTopic(int(rows.size())), 122);
    EXPECT_EQ(goToRowText(rows[size_t(indexOf("Ventilation"))]),
              "Ventilation\tCalculation of air handler (fan) requirements.");

    for (int w = 540; w < 3000; ++w)
        ASSERT_EQ(goToTabStop(w), w < 640 ? 19 : 21) << w;

    EXPECT_EQ(goToListCaption(30), "Calculation for Metric Prefix Units");
    EXPECT_EQ(goToListCaption(33), "Calculation for Temperature Interval Units");
    EXPECT_EQ(goToListCaption(29), "Calculation for Data Size Units");
}

TEST(GoToModulesTest, DescriptionsStartAtATabStopClearOfTheName)
{
    struct Case { int nameWidth, gap, tab, start; };
    const Case cases[] = {
        {0, 4, 50, 50},    // an empty name still keeps the gap
        {30, 4, 50, 50},
        {46, 4, 50, 50},   // exactly the gap short of a stop
        {47, 4, 50, 100},  // a name ending just short of a stop moves on to the next
        {50, 4, 50, 100},
        {120, 4, 50, 150},
        {10, 0, 0, 10},    // a zero tab counts as one pixel
    };
    for (const Case &c : cases)
        EXPECT_EQ(descriptionStart(c.nameWidth, c.gap, c.tab), c.start) << c.nameWidth << "/" << c.tab;
}

// The dialog rows name windows of the module table, every window with a Go to
// listing once; those of "Miscellaneous I" stand before those of
// "Miscellaneous II".
TEST(GoToModulesTest, DialogRowsAgreeWithTheModuleTable)
{
    int dialogs = 0, categories = 0, lists = 0, commands = 0;
    int lastMisc1 = -1, firstMisc2 = -1;
    const auto rows = goToRows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const GoToRow &row = rows[size_t(i)];
        SCOPED_TRACE(row.name);
        switch (row.kind) {
        case GoToKind::Dialog: {
            ++dialogs;
            const ModuleEntry *entry = findModule(QLatin1String(row.target));
            ASSERT_TRUE(entry);
            if (entry->menu == MenuWindow::Misc1)
                lastMisc1 = i;
            else if (entry->menu == MenuWindow::Misc2 && firstMisc2 < 0)
                firstMisc2 = i;
            EXPECT_EQ(entry->helpContext, row.help) << "the topic of the window's own Help";
            break;
        }
        case GoToKind::Category: ++categories; break;
        case GoToKind::MenuList: ++lists; break;
        case GoToKind::MainCommand: ++commands; break;
        }
    }
    int listed = 0;
    for (const ModuleEntry &m : moduleTable())
        listed += m.row->goTo.name != nullptr;
    EXPECT_EQ(dialogs, listed);
    EXPECT_LT(lastMisc1, firstMisc2);
    EXPECT_EQ(categories, 27);
    EXPECT_EQ(lists, 6);
    EXPECT_EQ(commands, 5);
}

namespace {

class GoToDialogTest : public NavigationTest {
protected:
    static IncrementalListBox *list(QDialog *w) { return w->findChild<IncrementalListBox *>("GoToList"); }
    // Shows Go to, highlights `row` and presses OK.
    void goTo(ModalScript &script, int row)
    {
        script.then("GoToDlg", [row](QDialog *w) {
            list(w)->setCurrentRow(row);
            button(w, "GoToOKBtn")->click();
        });
    }
};

} // namespace

TEST_F(GoToDialogTest, TypeAheadHelpAndNoChoice)
{
    standIn("TVentilationDlg");   // Ventilation can be opened
    openMain();
    int afterV = -1, afterVel = -1, afterEsc = 0;
    QString shown;
    ModalScript script;
    script.then("GoToDlg", [&](QDialog *w) {
        EXPECT_EQ(w->windowTitle(), "Go To Module");
        IncrementalListBox *l = list(w);
        EXPECT_EQ(l->count(), int(goToRows().size()));
        EXPECT_EQ(l->item(goToRowOf("Abbreviations"))->text(),
                  "Abbreviations\tDatabase containing numerous abbreviations and acronyms.");
        QTest::keyClick(l, Qt::Key_V);
        afterV = l->currentRow();
        button(w, "GoToHelp")->click();
        QTest::keyClick(l, Qt::Key_Escape);
        QTest::keyClicks(l, "vel");
        afterVel = l->currentRow();
        shown = w->findChild<QLineEdit *>("GoToSearchStr")->text();
        QTest::keyClick(l, Qt::Key_Escape);
        afterEsc = l->selectedItems().size();
        button(w, "GoToHelp")->click();
        QTest::keyClick(w, Qt::Key_F1);
        button(w, "GoToOKBtn")->click();
    });
    GoTo1Click(main.get());
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(afterV, goToRowOf("Ventilation"));
    EXPECT_EQ(afterVel, goToRowOf("Velocity")) << "after World Time";
    EXPECT_EQ(shown, "VEL");
    EXPECT_EQ(afterEsc, 0);
    ASSERT_EQ(doubles.help.shown.size(), 3u);
    EXPECT_EQ(doubles.help.shown[0].second, 153);
    EXPECT_EQ(doubles.help.shown[1].second, 122) << "no row highlighted";
    EXPECT_EQ(doubles.help.shown[2].second, 122);
    EXPECT_EQ(GoToModule, -1);
}

// Keyboard only: F4 on the main window opens Go to; Esc first clears a typed
// search, then closes the dialog with nothing opened, from the list and from a
// button alike.
TEST_F(GoToDialogTest, F4OpensAndEscClosesWithoutAMouse)
{
    standIn("TVentilationDlg");
    openMain();
    QApplication::setActiveWindow(main.get());
    struct Seen {
        QString shownAfterFirstEsc;
        bool openAfterFirstEsc = false, openAfterSecondEsc = true;
    } fromList, fromButton;
    ModalScript script;
    script.then("GoToDlg", [&](QDialog *w) {
        IncrementalListBox *l = list(w);
        QTest::keyClicks(l, "ven");
        QTest::keyClick(l, Qt::Key_Escape);
        fromList.shownAfterFirstEsc = w->findChild<QLineEdit *>("GoToSearchStr")->text();
        fromList.openAfterFirstEsc = w->isVisible();
        QTest::keyClick(l, Qt::Key_Escape);
        fromList.openAfterSecondEsc = w->isVisible();
    });
    QTest::keyClick(main.get(), Qt::Key_F4);
    EXPECT_TRUE(script.finished()) << "F4 did not open Go to";
    EXPECT_TRUE(fromList.shownAfterFirstEsc.isEmpty());
    EXPECT_TRUE(fromList.openAfterFirstEsc) << "Esc with a search string only clears it";
    EXPECT_FALSE(fromList.openAfterSecondEsc) << "Esc in an empty search closes Go to";
    EXPECT_EQ(GoToModule, -1);
    EXPECT_EQ(formVariable("VentilationDlg"), nullptr) << "nothing opens";

    ModalScript again;
    again.then("GoToDlg", [&](QDialog *w) {
        QTest::keyClicks(list(w), "v");
        QPushButton *ok = button(w, "GoToOKBtn");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Escape);
        fromButton.openAfterFirstEsc = w->isVisible();
        QTest::keyClick(ok, Qt::Key_Escape);
        fromButton.openAfterSecondEsc = w->isVisible();
    });
    QApplication::setActiveWindow(main.get());
    QTest::keyClick(main.get(), Qt::Key_F4);
    EXPECT_TRUE(again.finished());
    EXPECT_TRUE(fromButton.openAfterFirstEsc);
    EXPECT_FALSE(fromButton.openAfterSecondEsc);
    EXPECT_EQ(GoToModule, -1);
    EXPECT_TRUE(main->isVisible());
}

// A menu window's list opens from the main window with Go to's caption, no menu
// window and no unit chosen.
TEST_F(GoToDialogTest, DataSizeOpensWithoutTheMenuWindow)
{
    openMain();
    QString caption;
    int chosenRow = 0;
    bool noMenu = false;
    ModalScript script;
    goTo(script, goToRowOf("Data Size"));
    script.then("Calc1", [&](QDialog *w) {
        caption = w->windowTitle();
        chosenRow = w->findChild<QListWidget *>("ConvertFromList")->currentRow();
        noMenu = formVariable("MiscSelect") == nullptr;
        button(w, "ClosetoClass")->click();
    });
    GoTo1Click(main.get());
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(caption, "Calculation for Data Size Units");
    EXPECT_EQ(chosenRow, -1);
    EXPECT_TRUE(noMenu);
    EXPECT_TRUE(main->isVisible());
}

// With Clean Screen, Lumber hides the main window; its Home closes only itself and
// the main window comes back, with no menu window shown.
TEST_F(GoToDialogTest, ADialogOwnedByTheMainWindow)
{
    QWidget *owner = nullptr;
    bool mainVisibleDuring = true;
    standIn("TLumber", [&](QDialog *w) {
        owner = w->parentWidget();
        mainVisibleDuring = mainWindow()->isVisible();
        goHome(w);
    });
    openMain();
    HideUnusedForms = true;
    openGoToModule(main.get(), goToRowOf("Lumber"));
    EXPECT_EQ(owner, main.get());
    EXPECT_FALSE(mainVisibleDuring);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(formVariable("MiscSelect"), nullptr);

    // A row whose window is not part of the build opens nothing.
    openGoToModule(main.get(), goToRowOf("Concrete"));
    EXPECT_EQ(formVariable("Concrete"), nullptr);
    // Nor does one outside the list.
    openGoToModule(main.get(), -1);
    openGoToModule(main.get(), int(goToRows().size()));
}

// System Information asks first: No opens nothing; Yes with the box ticked opens
// it and silences the question.
TEST_F(GoToDialogTest, SystemInformationQuestion)
{
    int opened = 0;
    standIn("Twnd_msi_Main", [&](QDialog *) { ++opened; });
    openMain();
    doubles.messages.answer(QMessageBox::No, true);
    openGoToModule(main.get(), goToRowOf("System Information"));
    ASSERT_EQ(doubles.messages.requests.size(), 1u);
    const MessageRequest &q = doubles.messages.requests[0];
    EXPECT_EQ(q.title, "Time to Query System Information");
    // The box asks the question that its Yes and No answer.
    EXPECT_EQ(q.text, "Please be patient. You will see a blank screen for a few moments while the system is queried. "
                      "Do you want to open System Information now?");
    EXPECT_EQ(q.kind, MessageKind::Warning);
    EXPECT_EQ(q.checkBoxText, "Don't ask me again.");
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(IniFile(IniFileName).valueExists("DoNotAsk", "DoNoSysInfo")) << "No writes nothing";

    doubles.messages.answer(QMessageBox::Yes, true);
    openGoToModule(main.get(), goToRowOf("System Information"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(IniFile(IniFileName).readString("DoNotAsk", "DoNoSysInfo", {}), "1");
    EXPECT_TRUE(DoNoSysInfo);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";

    openGoToModule(main.get(), goToRowOf("System Information"));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(doubles.messages.requests.size(), 2u) << "silenced";
}

// World Time offers every place of LatLong.sto but the first; a missing file is
// reported, the main window stays and nothing opens.
TEST_F(GoToDialogTest, WorldTimePlaces)
{
    static QStringList offered;
    offered.clear();
    registerWindow("TWTimeDlg", [](QWidget *owner) -> QDialog * {
        auto *w = new StandInWindow(owner, "TWTimeDlg");
        auto *box = new QComboBox(w);
        box->setObjectName("EarthLocList");
        QTimer::singleShot(0, w, [w, box] {
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            w->reject();
        });
        return w;
    });
    openMain();
    HideUnusedForms = true;
    openGoToModule(main.get(), goToRowOf("World Time"));
    ASSERT_EQ(doubles.messages.requests.size(), 1u);
    EXPECT_TRUE(doubles.messages.requests[0].text.startsWith("Cannot open file"));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(formVariable("WTimeDlg"), nullptr);

    QFile f(dir.filePath("LatLong.sto"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QString y(QChar(0xFF));
    f.write(QString("Greenwich     N51°28' W0°00'" + y + "0\nParis     N48°52' E2°20'" + y + "1\nRome     N41°54' E12°29'" + y + "1\n").toUtf8());
    f.close();
    openGoToModule(main.get(), goToRowOf("World Time"));
    EXPECT_EQ(offered, (QStringList{"Paris ", "Rome "}));
    EXPECT_EQ(LocationRest, (QStringList{"1", "1"}));
    EXPECT_TRUE(main->isVisible());
}

// The main window's own commands run its routines.
TEST_F(GoToDialogTest, MainWindowCommands)
{
    int opened = 0;
    standIn("TConstant1N", [&](QDialog *) { ++opened; });
    openMain();
    TGoToDlg dialog;
    dialog.updateAvailability(main.get());
    EXPECT_FALSE(dialog.list()->item(goToRowOf("Constants"))->data(Qt::ForegroundRole).isValid())
        << "Constants can be opened";
    EXPECT_TRUE(dialog.list()->item(goToRowOf("Concrete"))->data(Qt::ForegroundRole).isValid())
        << "Concrete is greyed";
    openGoToModule(main.get(), goToRowOf("Constants"));
    EXPECT_EQ(opened, 1);
}

TEST_F(GoToDialogTest, Screenshot)
{
    openMain();
    TGoToDlg w;
    w.updateAvailability(main.get());
    w.show();
    QCoreApplication::processEvents();
    QTest::keyClick(w.list(), Qt::Key_V);
    const QImage image = w.grab().toImage();
    EXPECT_FALSE(image.isNull());
    saveScreenshot(image, QStringLiteral("goto_dialog"));
    w.resize(960, 680);
    QCoreApplication::processEvents();
    saveScreenshot(w.grab().toImage(), QStringLiteral("goto_dialog_large"));
}

// Every description starts at the same x, clear of its own name, in the list's
// font and in a much larger one; read from the drawn pixels.
TEST_F(GoToDialogTest, DescriptionsLineUpWhateverTheFont)
{
    openMain();
    TGoToDlg w;
    w.updateAvailability(main.get());
    w.show();
    QCoreApplication::processEvents();
    IncrementalListBox *l = w.list();
    const int rows[] = {goToRowOf("Abbreviations"), goToRowOf("Angle"), goToRowOf("Angle/Pitch of Roof"),
                        goToRowOf("Area"), goToRowOf("Body Surface Area")};
    QFont large = l->font();
    large.setPixelSize(21);
    large.setBold(true);
    for (const QFont &font : {l->font(), large}) {
        SCOPED_TRACE(font.toString().toStdString());
        l->setFont(font);
        l->clearSelection();
        l->setCurrentIndex(QModelIndex());
        l->scrollToTop();
        QCoreApplication::processEvents();
        const QImage image = l->viewport()->grab().toImage();
        const QFontMetrics fm(font);
        std::vector<int> starts;
        for (int row : rows) {
            const QString name = l->item(row)->text().section(QLatin1Char('\t'), 0, 0);
            SCOPED_TRACE(name.toStdString());
            const QRect rect = l->visualItemRect(l->item(row));
            ASSERT_LT(rect.bottom(), image.height()) << "row on screen";
            const int nameEnd = rect.left() + TGoToDlg::RowIndent + fm.horizontalAdvance(name);
            const QRgb background = image.pixel(0, rect.center().y());
            int start = -1;
            for (int x = nameEnd + 1; x < image.width() && start < 0; ++x)
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 60) {
                        start = x;
                        break;
                    }
            ASSERT_GT(start, nameEnd + fm.horizontalAdvance(QLatin1Char(' ')) / 2) << "a gap after the name";
            starts.push_back(start);
        }
        const auto [lo, hi] = std::minmax_element(starts.begin(), starts.end());
        EXPECT_LE(*hi - *lo, 2) << "descriptions start at " << ::testing::PrintToString(starts);
    }
}

// OK, Enter and a double-click on a greyed row say that the module is not there
// and keep the dialog open; on a row that can be opened they choose it.
TEST_F(GoToDialogTest, AGreyedRowIsReportedNotChosen)
{
    openMain();
    TGoToDlg w;
    w.updateAvailability(main.get());
    w.show();
    QCoreApplication::processEvents();
    IncrementalListBox *l = w.list();
    const int concentration = goToRowOf("Concentration");
    ASSERT_FALSE(w.rowAvailable(goToRowOf("Concrete")));        // no window in this fixture
    ASSERT_FALSE(w.rowAvailable(goToRowOf("Concentrating")));
    ASSERT_TRUE(w.rowAvailable(concentration));                 // a conversion category

    const std::function<void()> ways[] = {
        [&] { button(&w, "GoToOKBtn")->click(); },
        [&] { QTest::keyClick(l, Qt::Key_Return); },
        [&] {
            const QPoint at = l->visualItemRect(l->currentItem()).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        },
    };
    for (const char *name : {"Concrete", "Concentrating"}) {
        const struct { int row; const char *name; } g = {goToRowOf(name), name};
        for (size_t way = 0; way < std::size(ways); ++way) {
            SCOPED_TRACE(std::string(g.name) + ", way " + std::to_string(way));
            doubles.messages.requests.clear();
            GoToModule = -1;
            l->setCurrentRow(g.row);
            l->setFocus();
            ways[way]();
            ASSERT_EQ(doubles.messages.requests.size(), 1u);
            const MessageRequest &m = doubles.messages.requests[0];
            EXPECT_EQ(m.title, "Go To Module");
            EXPECT_TRUE(m.text.contains(QLatin1String(g.name))) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains("not available")) << m.text.toStdString();
            EXPECT_TRUE(w.isVisible()) << "the dialog stays";
            EXPECT_EQ(w.result(), 0);
            EXPECT_EQ(GoToModule, -1);
        }
    }

    doubles.messages.requests.clear();
    l->setCurrentRow(concentration);
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_TRUE(doubles.messages.requests.empty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(GoToModule, concentration);
}

// Type-ahead goes to the first row that begins with the letters and can be
// opened; a greyed row only when nothing else matches. The list opens on the
// first row that can be opened.
TEST_F(GoToDialogTest, TypeAheadPrefersRowsThatCanBeOpened)
{
    openMain();
    struct Case { const char *keys; const char *row; const char *why; };
    auto run = [&](const std::vector<Case> &cases, const char *openRow) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.keys) + ": " + c.why);
            TGoToDlg w;
            w.updateAvailability(main.get());
            w.show();
            w.activateWindow();
            QCoreApplication::processEvents();
            IncrementalListBox *l = w.list();
            EXPECT_EQ(l->currentRow(), goToRowOf(openRow)) << "the row the list opens on";
            for (const char *k = c.keys; *k; ++k) {
                if (*k == '\b')
                    QTest::keyClick(l, Qt::Key_Backspace);
                else
                    QTest::keyClick(l, *k);
            }
            const int row = goToRowOf(c.row);
            EXPECT_EQ(l->currentRow(), row);
            ASSERT_GE(row, 0);
            EXPECT_TRUE(l->item(row)->isSelected());
        }
    };
    // Abbreviations, Concentrating and Ventilation have no window here.
    run({{"conc", "Concentration", "before the greyed Concentrating"},
         {"CONC", "Concentration", "capitals alike"},
         {"concr", "Concrete", "greyed, is the only match"},
         {"concr\b", "Concentration", "Backspace goes back"},
         {"v", "Velocity", "before the greyed Ventilation"},
         {"vi", "Viscosity", ""}},
        "Acceleration" /* the first category */);

    standIn("TAbbreviation");
    standIn("TPartsDlg");
    standIn("TVentilationDlg");
    run({{"conc", "Concentrating", "first in list order"},
         {"v", "Ventilation", ""},
         {"vel", "Velocity", ""}},
        "Abbreviations");
}
