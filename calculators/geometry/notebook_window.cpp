/*
 * Runs a dialog that shows a list of reference pages as tabbed sheets and prints or copies the one
 * in front. The constructor builds one sheet per page, lays the tab rows over the hidden tab bar
 * and connects the buttons; placePages then fits the sheets, at once and again after a resize. The
 * page control's current index is the shared state: currentPage() turns it into a page
 * description, from which Print and Copy draw afresh instead of grabbing the screen. The two
 * notebooks at the end differ only in the Layout they pass.
 */
#include "calculators/geometry/notebook_window.h"

#include "calculators/geometry/page_rows.h"
#include "calculators/geometry/picture_print.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/module_table.h"
#include "core/reports.h"
#include "core/window_geometry.h"
#include "platform/elastic_form.h"
#include "platform/page_control.h"
#include "platform/services.h"
#include "platform/tab_rows.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

namespace velmar::geometry {

namespace {

constexpr int NotebookDesignWidth = 630;
constexpr int NotebookDesignHeight = 449;

} // namespace

bool pressPlainAccelerator(QWidget *window, QKeyEvent *event)
{
    // Shift is not in the mask, so a capital letter works like a small one.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString typed = event->text();
    QWidget *focus = window->focusWidget();
    // Keys without text, such as the arrows, fail the length test. A line edit or spin box keeps
    // its typing; with no focused widget the casts give null and the search goes on.
    if (typed.size() != 1 || !typed.at(0).isLetterOrNumber() || qobject_cast<QLineEdit *>(focus)
        || qobject_cast<QAbstractSpinBox *>(focus))
        return false;
    // "c" becomes "&c", which is found in "&copy". "H&ome" therefore answers to o and not to h.
    const QString mnemonic = QLatin1Char('&') + typed.toLower();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->isEnabled() && b->text().toLower().contains(mnemonic)) {
            // The first match ends the search, so one key presses one button even if two captions
            // share a letter. The click runs the connected handler at once, and that may close the
            // window.
            b->click();
            return true;
        }
    }
    return false;
}

// The sheet keeps a reference to the page, so the description must outlive the widget.
NotebookSheet::NotebookSheet(QWidget *parent, const NotebookPage &page)
    : QWidget(parent)
    , m_page(page)
{
    setObjectName(QString::fromLatin1(page.picture));
}

void NotebookSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawn from the description at the widget's present size, so there is no stored image to
    // renew after a resize.
    paintNotebookPage(painter, m_page, QRectF(rect()));
}

// The layout is copied, but its strings and its span still point to the caller's data, which must
// last as long as the window.
NotebookWindow::NotebookWindow(QWidget *owner, const Layout &layout)
    : QDialog(owner)
    , m_layout(layout)
{
    setWindowTitle(QString::fromUtf8(layout.caption));
    resize(NotebookDesignWidth, NotebookDesignHeight);
    setProperty("helpContext", layout.helpContext);

    // Leaves 4 pixels free on either side and ends at 396, above the buttons at 406.
    TabbedNotebook1 = new PageControl(this, QStringLiteral("TabbedNotebook1"), QRect(4, 4, NotebookDesignWidth - 8, 392));
    QFont tabFont(QStringLiteral("Liberation Sans Narrow"));
    tabFont.setPixelSize(12);
    TabbedNotebook1->tabBar()->setFont(tabFont);
    TabbedNotebook1->setProperty("helpContext", layout.helpContext);   // each notebook's pages its own topic
    // The loop variable has to be a reference: the sheet stores a reference to it, and a copy made
    // by the loop would be gone after the turn.
    for (const NotebookPage &page : layout.pages) {
        QWidget *sheet = TabbedNotebook1->addPage(QString::fromLatin1(page.picture) + QStringLiteral("Page"),
                                                  QString::fromUtf8(page.tab));
        auto *picture = new NotebookSheet(sheet, page);
        // A provisional size; placePages() sets the real one once the rows exist.
        picture->setGeometry(0, 0, NotebookDesignWidth - 8, 392 - PageControl::DefaultTabHeight);
    }
    // The rows stand in for the page control's scrolling row of tabs, which
    // stays hidden and keeps the current page: a fixed number of tabs to a row,
    // all in sight. They take the focus from the keyboard as the tab bar did, and
    // Left and Right turn the pages.
    m_tabRows = new TabRows(TabbedNotebook1->tabBar(), TabbedNotebook1);
    m_tabRows->setObjectName(QStringLiteral("TabbedNotebook1TabRows"));
    m_tabRows->setFont(tabFont);
    m_tabRows->setTabsPerRow(layout.tabsPerRow);
    // Reached with the Tab key, while a mouse click on a tab does not move the focus here.
    m_tabRows->setFocusPolicy(Qt::TabFocus);

    const auto makeButton = [this](const char *name, const char *caption, const char *hint, int left) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(hint));
        b->setGeometry(left, 406, 80, 32);
        // Push buttons in a QDialog are auto-default, which would let Enter press one of them.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = makeButton("BitBtn1", "&Print", "Print page...", 270);
    BitBtn1->setProperty("helpContext", 56);
    BitBtn2 = makeButton("BitBtn2", "&Copy", "Copy data to clipboard", 358);
    CalcClose = makeButton("CalcClose", "H&ome", "Exit this window", 446);
    CalcClose->setProperty("helpContext", 3);
    // With "&Help" the plain letter H opens the help; with "Help" there is no accelerator to
    // match.
    HelpBtn = makeButton("HelpBtn", layout.helpCaption, "Get help", 534);
    HelpBtn->setProperty("helpContext", layout.helpContext);

    Label1 = new QLabel(QString::fromUtf8(layout.printingText), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 404, 250, 36);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    Label1->setLineWidth(3);
    Label1->setStyleSheet(QStringLiteral("QLabel { color: lime; background: red; border: 3px double black; }"));
    Label1->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *exit = PopupMenu1->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, [this] { exitProgram(this); });

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(CalcClose, &QPushButton::clicked, this, [this] { CalcCloseClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

    m_elastic = new ElasticForm(this);
    // The pages are placed under the rows, whose height follows the width and
    // the scaled tab font; the rows' font scales with the window.
    for (int i = 0; i < TabbedNotebook1->count(); ++i)
        m_elastic->exclude(TabbedNotebook1->page(i));
    // Placing has to follow the scaling, since the height of the rows depends on the scaled font.
    connect(m_elastic, &ElasticForm::afterResize, this, &NotebookWindow::placePages);
    placePages();
    // The class name is the key into the module table. Without a row, or without a prefix in it,
    // m_geometry stays null.
    if (const ModuleEntry *row = findModule(QString::fromLatin1(layout.className)); row && row->geometryPrefix)
        m_geometry = new GeometryKeeper(this, QString::fromLatin1(row->geometryPrefix));
}

void NotebookWindow::placePages()
{
    const QRect pageRect = placePagesUnderRows(TabbedNotebook1, m_tabRows);
    for (int i = 0; i < TabbedNotebook1->count(); ++i)
        for (auto *sheet : TabbedNotebook1->page(i)->findChildren<NotebookSheet *>(Qt::FindDirectChildrenOnly))
            sheet->setGeometry(QRect(QPoint(0, 0), pageRect.size()));
}

const NotebookPage &NotebookWindow::currentPage() const
{
    // Pages were added in the order of the layout, so a tab index is also an index into the span.
    // An index of -1, meaning no current tab, gives the first page. The list must not be empty.
    const int index = qBound(0, TabbedNotebook1->currentIndex(), int(m_layout.pages.size()) - 1);
    return m_layout.pages[index];
}

// The lambda must reach the entry in the page table, not a local copy, because the job may be
// painted after this handler has returned.
void NotebookWindow::BitBtn1Click()
{
    const NotebookPage &page = currentPage();
    Label1->show();
    printPicture(this, QString::fromUtf8(m_layout.caption), QSize(NotebookPageWidth, NotebookPageHeight),
                 NotebookPrintShare,
                 [&page](QPainter &painter, const QRectF &target) { paintNotebookPage(painter, page, target); });
    Label1->hide();
    // Makes relative paths start from WorkDir again after the printing.
    QDir::setCurrent(WorkDir);
}

void NotebookWindow::BitBtn2Click()
{
    QDir::setCurrent(WorkDir);
    // Made from the description, so the copied image does not depend on the size of the window.
    services().clipboard->setImage(notebookPageBitmap(currentPage()));
}

void NotebookWindow::CalcCloseClick()
{
    // Ends the dialog with QDialog::Rejected, the result its opener receives.
    reject();
}

void NotebookWindow::HelpBtnClick()
{
    services().help->showContext(this, HelpFile, m_layout.helpContext);
}

void NotebookWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys that press no button go on to QDialog, so Escape still closes the window.
    if (pressPlainAccelerator(this, event))
        return;
    QDialog::keyPressEvent(event);
}

void NotebookWindow::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->popup(event->globalPos());
}

// The last two values are the help topic and the tabs per row: 15, enough for the 15 pages in one
// row if their captions fit.
TForm1N::TForm1N(QWidget *owner)
    : NotebookWindow(owner, {"TForm1N", "Geometric Formulae", "&Help",
                             "       Printing graphic. Please be patient . . .", geometryPages(), 61, 15})
{
}

// The limit of 16 is twice the number of pages, so it does not itself force a second row.
TConstant1N::TConstant1N(QWidget *owner)
    : NotebookWindow(owner, {"TConstant1N", "Constants", "Help", " Printing graphic. Please be patient . . .",
                             constantPages(), 62, 16})
{
}

} // namespace velmar::geometry
