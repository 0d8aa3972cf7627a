/*
 * Shows the chart in a dialog by placing a tall chart widget inside a shorter panel and sliding it
 * up as the scroll bar moves. The constructor builds the controls at design size; after each
 * resize reported by the ElasticForm the chart is first resized to match the panel and then
 * ResetScroll recomputes the range and returns to the top. Scroll values count steps of m_step
 * pixels, and VScrollbChange turns them into a position. Copy and Print do not use the widget:
 * they draw the chart anew, independent of the window's size and scroll position.
 */
#include "calculators/geometry/symbol_window.h"

#include "calculators/geometry/notebook_window.h"
#include "calculators/geometry/picture_print.h"
#include "calculators/geometry/symbol_chart.h"
#include "core/global.h"
#include "core/launcher.h"
#include "core/reports.h"
#include "core/window_colors.h"
#include "core/window_geometry.h"
#include "platform/elastic_form.h"
#include "platform/services.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace velmar::geometry {

namespace {

constexpr int SymbolDesignWidth = 510;
constexpr int SymbolDesignHeight = 450;
// The panel is 510 - 32 = 478 wide and the bar takes 18, which leaves 460, so the 458 wide image
// stays clear of the bar by 2 pixels.
constexpr int ImageDesignWidth = 458;
constexpr int PanelDesignHeight = 318;
constexpr int ScrollBarWidth = 18;
constexpr int HelpContext = 96;

} // namespace

SymbolChartView::SymbolChartView(QWidget *parent)
    : QWidget(parent)
{
}

void SymbolChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Paints to the widget's full rectangle, not the exposed part, because the chart's scale comes
    // from the target size. Scrolling moves the widget, so no offset is needed here.
    paintSymbolChart(painter, QRectF(rect()));
}

TSymbolDlg::TSymbolDlg(QWidget *owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Electrical Symbols"));
    resize(SymbolDesignWidth, SymbolDesignHeight);
    setProperty("helpContext", HelpContext);

    SymbolTitle = new QLabel(QStringLiteral("Electrical Architectural Symbols"), this);
    SymbolTitle->setObjectName(QStringLiteral("SymbolTitle"));
    SymbolTitle->setGeometry(8, 6, SymbolDesignWidth - 16, 34);
    SymbolTitle->setAlignment(Qt::AlignCenter);
    SymbolTitle->setFrameShape(QFrame::Panel);
    SymbolTitle->setFrameShadow(QFrame::Raised);
    SymbolTitle->setAutoFillBackground(true);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(18);
    title.setBold(true);
    SymbolTitle->setFont(title);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 46, SymbolDesignWidth - 16, PanelDesignHeight + 16);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: navy; }"));

    ImgPanel = new QFrame(Panel1);
    ImgPanel->setObjectName(QStringLiteral("ImgPanel"));
    ImgPanel->setGeometry(8, 8, SymbolDesignWidth - 32, PanelDesignHeight);
    ImgPanel->setFrameShape(QFrame::NoFrame);
    ImgPanel->setAutoFillBackground(true);
    ImgPanel->setStyleSheet(QStringLiteral("QFrame#ImgPanel { background: white; }"));

    // As a child of ImgPanel the chart is cut off at the panel's edges, which is what makes moving
    // it look like scrolling.
    SymbolImage = new SymbolChartView(ImgPanel);
    SymbolImage->setObjectName(QStringLiteral("SymbolImage"));
    SymbolImage->setGeometry(0, 0, ImageDesignWidth, SymbolChartHeight);

    VScrollb = new QScrollBar(Qt::Vertical, ImgPanel);
    VScrollb->setObjectName(QStringLiteral("VScrollb"));
    VScrollb->setGeometry(ImgPanel->width() - ScrollBarWidth, 0, ScrollBarWidth, PanelDesignHeight);
    connect(VScrollb, &QScrollBar::valueChanged, this, [this] { VScrollbChange(); });

    // Gives the five buttons one row, size and help context. They are 88 wide and placed 98 apart,
    // which leaves gaps of 10. Turning autoDefault off keeps Enter from pressing one of them just
    // because it has the focus.
    const auto makeButton = [this](const char *name, const char *caption, const char *hint, int left) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(hint));
        b->setGeometry(left, 402, 88, 32);
        b->setAutoDefault(false);
        b->setProperty("helpContext", HelpContext);
        return b;
    };
    SoundPrint = makeButton("SoundPrint", "&Print", "Print symbol display", 14);
    SoundCopy = makeButton("SoundCopy", "&Copy", "Copy symbol display to clipboard", 112);
    CloseToClassBtn = makeButton("CloseToClassBtn", "Ho&me", "Return to home", 210);
    SoundClose = makeButton("SoundClose", "C&ancel", "Exit this window", 308);
    SoundHelp = makeButton("SoundHelp", "&Help", "Get help", 406);
    connect(SoundPrint, &QPushButton::clicked, this, [this] { SoundPrintClick(); });
    connect(SoundCopy, &QPushButton::clicked, this, [this] { SoundCopyClick(); });
    connect(CloseToClassBtn, &QPushButton::clicked, this, [this] { CloseToClassBtnClick(); });
    connect(SoundClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(SoundHelp, &QPushButton::clicked, this, [this] { SoundHelpClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *exit = PopupMenu1->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, [this] { exitProgram(this); });

    ElasticFormSymbol = new ElasticForm(this);
    // The chart keeps its own place inside the viewing panel: the scroller moves it.
    ElasticFormSymbol->exclude(SymbolImage);
    // The order matters: ResetScroll reads the image's height, so the image must have its new size
    // first, or the range would belong to the old one.
    connect(ElasticFormSymbol, &ElasticForm::afterResize, this, [this] {
        layOutImage();
        ResetScroll();
    });
    m_geometry = new GeometryKeeper(this, QStringLiteral("ArchSymbol"));
    // Sets the range for the sizes at construction, so the bar is usable without waiting for a
    // resize.
    ResetScroll();
}

void TSymbolDlg::layOutImage()
{
    // The image control scales with the window like the panel around it.
    const double rx = double(ImgPanel->width()) / (SymbolDesignWidth - 32);
    // The factors compare the panel with its design size, so this must run after the panel has
    // been resized. A panel of 717 x 477 gives 1.5 both ways and an image of 687 x 3000. Dividing
    // as double keeps the fraction.
    const double ry = double(ImgPanel->height()) / PanelDesignHeight;
    SymbolImage->resize(qRound(ImageDesignWidth * rx), qRound(SymbolChartHeight * ry));
}

// Returns to the top and fits the range to the current heights. Any scroll position is lost, so a
// resize brings the reader back to the first section.
void TSymbolDlg::ResetScroll()
{
    m_step = ChartScrollStep;
    SymbolImage->move(0, 0);
    // Changing the value or range could emit valueChanged and call VScrollbChange in the middle of
    // the update. The image has already been moved to the top, so the signals are held back until
    // the function ends.
    const QSignalBlocker quiet(VScrollb);
    VScrollb->setValue(0);
    VScrollb->setMinimum(0);
    const int maximum = chartScrollMaximum(SymbolImage->height(), ImgPanel->height(), m_step);
    VScrollb->setMaximum(maximum);
    VScrollb->setPageStep(chartScrollLargeChange(maximum, m_step));
    // One arrow click is one position, which VScrollbChange turns into m_step pixels, so the range
    // and the move must use the same step.
    VScrollb->setSingleStep(1);
    VScrollb->setVisible(true);
    // Keeps the bar above the chart, its sibling in the panel, should the two overlap.
    VScrollb->raise();
}

void TSymbolDlg::VScrollbChange()
{
    // The image moves up as the value grows: 211 puts it at -1688, so an image of 2000 ends at 312
    // in a panel of 318.
    SymbolImage->move(0, -(m_step * VScrollb->value()));
}

void TSymbolDlg::SoundCopyClick()
{
    services().clipboard->setImage(symbolChartBitmap());
}

void TSymbolDlg::SoundPrintClick()
{
    // Passes a drawing function instead of the bitmap, so the chart is painted straight into the
    // rectangle it receives. The size given is the design size, not the window's.
    printPicture(this, windowTitle(), QSize(SymbolChartWidth, SymbolChartHeight), SymbolChartPrintShare,
                 [](QPainter &painter, const QRectF &target) { paintSymbolChart(painter, target); });
}

void TSymbolDlg::SoundHelpClick()
{
    services().help->showContext(this, HelpFile, HelpContext);
}

void TSymbolDlg::CloseToClassBtnClick()
{
    goHome(this);
}

void TSymbolDlg::showEvent(QShowEvent *event)
{
    // Colours are set at each show rather than in the constructor, after the base class has
    // handled the event.
    QDialog::showEvent(event);
    setBackgroundColor(this, ListBackground);
    setBackgroundColor(SymbolTitle, ListColor);
    setTextColor(SymbolTitle, TitleText);
}

void TSymbolDlg::keyPressEvent(QKeyEvent *event)
{
    // A key that was taken as a button's accelerator stops here. The rest go to QDialog, which
    // among other things closes the window on Escape.
    if (pressPlainAccelerator(this, event))
        return;
    QDialog::keyPressEvent(event);
}

void TSymbolDlg::contextMenuEvent(QContextMenuEvent *event)
{
    // popup returns at once, without waiting for a choice; the menu is a child of the dialog and
    // so stays alive while it is open.
    PopupMenu1->popup(event->globalPos());
}

} // namespace velmar::geometry
