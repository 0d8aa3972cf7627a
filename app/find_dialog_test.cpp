#include "app/find_dialog.h"
#include "app/find_dialog_lookup.h"
#include "platform/incremental_search.h"
#include "platform/incremental_list.h"
#include "app/misc_select_testing.h"

#include "conversion/calculation_window.h"
#include "conversion/find_list.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace velmar;
using namespace velmar::testing;

TEST(FindLookupTest, TheLastEqualLineGivesCodeAndPlace)
{
    QStringList lines;
    for (const std::string &l : findListLines())
        lines << QString::fromStdString(l);
    const struct {
        const char *name;
        int category, index;
    } cases[] = {
        {"celo", 1, 0},
        {"zak (Netherland)", 4, 378},   // the last Capacity unit
        {"degree Réaumur (°Ré) (interval)", 32, 4},
        {"avenzada (Spanish)", 3, 13},
        {"Zip disk", 28, 36},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FindLookup f = lookUpUnitInLines(lines, QString::fromUtf8(c.name));
        ASSERT_TRUE(f.ok);
        EXPECT_EQ(f.category, c.category);
        EXPECT_EQ(f.unitIndex, c.index);
    }
    const FindLookup missing = lookUpUnitInLines(lines, "no such unit");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "The unit \"no such unit\" is not listed in FindDlg.sto.");

    // A name on two lines: the last one wins; a line after the blocks names nothing.
    EXPECT_EQ(lookUpUnitInLines({"a", "b", "a"}, "a").unitIndex, 2);
    QStringList longer = lines;
    longer << "extra";
    EXPECT_FALSE(lookUpUnitInLines(longer, "extra").ok);
}

TEST(FindLookupTest, TheListIsSortedWithoutRegardToCaseAndUnique)
{
    const QStringList names = findDialogNames();
    EXPECT_GT(names.size(), 2000);
    EXPECT_LE(names.size(), 2243);
    for (int i = 1; i < names.size(); ++i)
        ASSERT_LE(QString::compare(names[i - 1], names[i], Qt::CaseInsensitive), 0) << i;
    QStringList copy = names;
    EXPECT_EQ(copy.removeDuplicates(), 0);
    EXPECT_TRUE(names.contains("celo"));
}

namespace {

class FindDialogTest : public NavigationTest {
protected:
    static IncrementalListBox *list(QDialog *w) { return w->findChild<IncrementalListBox *>("FindList"); }
    static void pick(QDialog *w, const QString &name)
    {
        IncrementalListBox *l = list(w);
        const auto found = l->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        l->setCurrentItem(found[0]);
    }
    static QString chosenFromUnit(QDialog *calc)
    {
        auto *from = calc->findChild<QListWidget *>("ConvertFromList");
        return from->currentItem() ? from->currentItem()->text() : QString();
    }
};

} // namespace

// Picking "celo" opens the Acceleration category with "celo" chosen.
TEST_F(FindDialogTest, PickingAUnitOpensItsCategory)
{
    openMain();
    HideUnusedForms = true;
    QString title, caption, chosen;
    int row = -2;
    bool mainVisibleWithFind = false, mainVisibleWithCalc = true;
    ModalScript script;
    script.then("FindDlg", [&](QDialog *w) {
              EXPECT_EQ(w->windowTitle(), "Find Unit");
              mainVisibleWithFind = main->isVisible();
              pick(w, "celo");
              title = w->findChild<QLabel *>("FindTitle")->text();
              button(w, "FindOKBtn")->click();
          })
        .then("Calc1", [&](QDialog *w) {
            caption = w->windowTitle();
            chosen = chosenFromUnit(w);
            row = w->findChild<QListWidget *>("ConvertFromList")->currentRow();
            mainVisibleWithCalc = main->isVisible();
            button(w, "ClosetoClass")->click();
        });
    FindMenuClick(main.get());
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(title, "Acceleration");
    EXPECT_EQ(caption, "Calculation for Acceleration Units");
    EXPECT_EQ(chosen, "celo");
    EXPECT_EQ(row, 0);
    EXPECT_TRUE(mainVisibleWithFind);
    EXPECT_FALSE(mainVisibleWithCalc);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(FindCategory, 0);
    EXPECT_EQ(FindUnitIndex, -1);
}

// A unit of a menu window's list opens its Calculation window with no menu window;
// Home returns to the main window.
TEST_F(FindDialogTest, AMenuListUnitOpensWithoutTheMenuWindow)
{
    openMain();
    QString caption, chosen;
    bool cancelShown = true, noMenu = false;
    ModalScript script;
    script.then("FindDlg", [&](QDialog *w) {
              pick(w, "T1 line");
              button(w, "FindOKBtn")->click();
          })
        .then("Calc1", [&](QDialog *w) {
            caption = w->windowTitle();
            chosen = chosenFromUnit(w);
            cancelShown = button(w, "CloseBtn")->isVisible();
            noMenu = formVariable("MiscSelect") == nullptr && formVariable("MiscSelect2") == nullptr;
            button(w, "ClosetoClass")->click();
        });
    FindMenuClick(main.get());
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(caption, "Calculation for Data Rate Units");
    EXPECT_EQ(chosen, "T1 line");
    EXPECT_FALSE(cancelShown) << "the bottom row of a window opened from the main window";
    EXPECT_TRUE(noMenu);
    EXPECT_TRUE(main->isVisible());
}

// Keyboard only: F3 on the main window opens Find; Esc in the empty search
// closes it with nothing opened.
TEST_F(FindDialogTest, F3OpensAndEscClosesWithoutAMouse)
{
    openMain();
    QApplication::setActiveWindow(main.get());
    bool openAfterEsc = true;
    ModalScript script;
    script.then("FindDlg", [&](QDialog *w) {
        QTest::keyClick(list(w), Qt::Key_Escape);
        openAfterEsc = w->isVisible();
    });
    QTest::keyClick(main.get(), Qt::Key_F3);
    EXPECT_TRUE(script.finished()) << "F3 did not open Find";
    EXPECT_FALSE(openAfterEsc);
    EXPECT_EQ(formVariable("Calc1"), nullptr) << "nothing opens";
    EXPECT_EQ(FindCategory, 0);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(FindDialogTest, TypeAheadAndEsc)
{
    openMain();
    QString afterMil, shownMil, afterQ, shownQ, shownEsc, title;
    int rowEsc = 0;
    ModalScript script;
    script.then("FindDlg", [&](QDialog *w) {
        IncrementalListBox *l = list(w);
        auto *box = w->findChild<QLineEdit *>("FindSearchStr");
        EXPECT_EQ(l->currentRow(), 0) << "the first item is highlighted when shown";
        auto *titleBox = w->findChild<QLabel *>("FindTitle");
        EXPECT_TRUE(titleBox->text().isEmpty());
        EXPECT_EQ(titleBox->frameShape(), QFrame::NoFrame) << "no empty framed box above the list";
        QTest::keyClicks(l, "mil");
        afterMil = l->currentItem()->text();
        shownMil = box->text();
        title = titleBox->text();
        EXPECT_EQ(titleBox->frameShape(), QFrame::Panel) << "the category name stands in its raised panel";
        QTest::keyClick(l, Qt::Key_Q);
        QTest::keyClick(l, Qt::Key_Q);
        afterQ = l->currentItem()->text();
        shownQ = box->text();
        QTest::keyClick(l, Qt::Key_Escape);
        shownEsc = box->text();
        rowEsc = l->selectedItems().size();
        EXPECT_TRUE(w->isVisible()) << "Esc does not close the dialog";
        // OK with nothing highlighted opens nothing.
        button(w, "FindOKBtn")->click();
    });
    FindMenuClick(main.get());
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(afterMil.startsWith("mil", Qt::CaseInsensitive)) << afterMil.toStdString();
    EXPECT_EQ(findDialogNames().indexOf(afterMil), IncrementalSearch::firstRowStartingWith(findDialogNames(), "mil"));
    EXPECT_EQ(shownMil, "MIL");
    EXPECT_EQ(title, findCategoryTitle(lookUpUnit(dir.path(), afterMil).category));
    EXPECT_EQ(afterQ, afterMil) << "a letter that matches nothing is dropped";
    EXPECT_EQ(shownQ, "MIL");
    EXPECT_TRUE(shownEsc.isEmpty());
    EXPECT_EQ(rowEsc, 0) << "Esc takes the highlight away";
    EXPECT_EQ(formVariable("Calc1"), nullptr);
}

// Without FindDlg.sto the lookup reports the file and nothing opens; closing the
// dialog without OK opens nothing either.
TEST_F(FindDialogTest, NoFileOrNoChoiceOpensNothing)
{
    openMain();
    ModalScript script;
    script.then("FindDlg", [&](QDialog *w) {
        pick(w, "celo");
        w->reject();   // the close box
    });
    FindMenuClick(main.get());
    EXPECT_EQ(FindUnitIndex, -1);
    EXPECT_TRUE(doubles.messages.requests.empty());

    ASSERT_TRUE(QFile::remove(dir.filePath("FindDlg.sto")));
    script.then("FindDlg", [&](QDialog *w) {
        pick(w, "celo");
        button(w, "FindOKBtn")->click();
    });
    FindMenuClick(main.get());
    EXPECT_TRUE(script.finished());
    ASSERT_FALSE(doubles.messages.requests.empty());
    EXPECT_TRUE(doubles.messages.requests.back().text.startsWith("Cannot open file \"" + dir.path() + "/FindDlg.sto\""))
        << doubles.messages.requests.back().text.toStdString();
    EXPECT_EQ(FindCategory, 0);
    EXPECT_EQ(FindUnitIndex, -1);
}

TEST_F(FindDialogTest, HelpAndScreenshot)
{
    TFindDlg w;
    w.show();
    QCoreApplication::processEvents();
    button(&w, "FindHelpBtn")->click();
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_EQ(doubles.help.shown.size(), 2u);
    EXPECT_EQ(doubles.help.shown[0].second, 121);
    EXPECT_EQ(doubles.help.shown[1].second, 121);
    QTest::keyClicks(w.list(), "kilo");
    const QImage image = w.grab().toImage();
    EXPECT_FALSE(image.isNull());
    saveScreenshot(image, QStringLiteral("find_dialog"));
}
