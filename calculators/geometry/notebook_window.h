#pragma once
// The picture notebooks "Geometric Formulae" (TForm1N) and "Constants"
// (TConstant1N): a tabbed notebook of reference sheets (notebook_pages.h), with
// Print (the page, 95 % of the sheet's shorter side wide), Copy (the page as a
// monochrome bitmap) and Home. The tabs wrap onto rows, as on a multi-row tab
// control, so every tab is in sight.

#include "calculators/geometry/notebook_page_pictures.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;

namespace velmar {
class ElasticForm;
class GeometryKeeper;
class PageControl;
class TabRows;
}

namespace velmar::geometry {

// One sheet, drawn to the size of the widget.
class NotebookSheet : public QWidget {
    Q_OBJECT
public:
    NotebookSheet(QWidget *parent, const NotebookPage &page);
    const NotebookPage &page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const NotebookPage &m_page;
};

class NotebookWindow : public QDialog {
    Q_OBJECT
public:
    struct Layout {
        const char *className;
        const char *caption;
        const char *helpCaption;   // "&Help" or "Help"
        const char *printingText;  // Label1
        std::span<const NotebookPage> pages;
        int helpContext;
        int tabsPerRow;            // every row holds this many tabs of one width
    };
    NotebookWindow(QWidget *owner, const Layout &layout);

    PageControl *notebook() const { return TabbedNotebook1; }
    // The notebook's tabs, a fixed number to a row.
    TabRows *tabRows() const { return m_tabRows; }
    const NotebookPage &currentPage() const;

    void BitBtn1Click();   // Print
    void BitBtn2Click();   // Copy
    void CalcCloseClick(); // Home
    void HelpBtnClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The tab rows at the top of the notebook, the pages below them.
    void placePages();

    Layout m_layout;
    PageControl *TabbedNotebook1 = nullptr;
    TabRows *m_tabRows = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *CalcClose = nullptr;
    QPushButton *HelpBtn = nullptr;
    QLabel *Label1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    ElasticForm *m_elastic = nullptr;
    GeometryKeeper *m_geometry = nullptr;
};

class TForm1N : public NotebookWindow {
    Q_OBJECT
public:
    explicit TForm1N(QWidget *owner = nullptr);
};

class TConstant1N : public NotebookWindow {
    Q_OBJECT
public:
    explicit TConstant1N(QWidget *owner = nullptr);
};

// A plain letter presses the button whose caption has it as its accelerator,
// while the focused control takes no typing. True when a button was pressed.
bool pressPlainAccelerator(QWidget *window, QKeyEvent *event);

} // namespace velmar::geometry
