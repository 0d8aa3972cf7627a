/*
 * Previews a chart on a picture of the printer's page, lets the user drag and resize it there, and
 * prints it at the matching place. PrintGraph picks the printer or the PDF file, lays out the
 * page, places the plot and records the chart as a QPicture, then runs the window modally and
 * prints after it is accepted. The same recorded picture serves the screen and the paper:
 * PlotPicture stretches it into whatever rectangle it is given. The plot widget's geometry is the
 * shared state, since the mover and the size box change it and PrintGraph reads it back to compute
 * the printed target.
 */
#include "conversion/graph_print_window.h"

#include "core/global.h"
#include "platform/file_utils.h"
#include "platform/ini_file.h"
#include "platform/message_service.h"
#include "platform/print_service.h"
#include "platform/services.h"
#include "core/window_colors.h"
#include "core/window_fonts.h"
#include "conversion/window_helpers.h"
#include "platform/xy_plot.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>

namespace velmar {

// ---- The printer ----------------------------------------------------------------------

namespace {

// The graph's printer of the run, kept by the print module (loaded when the
// graph's printing first asks for it).
class SystemGraphPrinter : public GraphPrinter {
public:
    // Needs both a loaded print module and at least one printer name, because PrintGraph turns to
    // the PDF file when this is false.
    bool available() const override
    {
        const PrintBackend *printing = printModule();
        return printing && !printing->printerNames().isEmpty();
    }
    QString name() const override { return printer() ? printer()->name() : QString(); }
    QSize pageSize() const override { return printer() ? printer()->pageSize() : QSize(); }
    // Does nothing without the print module, so callers need not check first.
    void setOrientation(QPageLayout::Orientation orientation) override
    {
        if (RunPrinter *p = printer())
            p->setOrientation(orientation);
    }
    bool setup(QWidget *parent) override { return printer() && printer()->setup(parent); }
    bool print(QWidget *parent, const QString &title, const std::function<void(QPainter &)> &paint) override
    {
        RunPrinter *p = printer();
        if (!p)
            return false;
        // The callback's page rectangle and its function argument are ignored: the graph is a
        // single page and its target rectangle is already in device pixels.
        const PrintOutcome outcome =
            p->print(QString(), title, [&paint](QPainter &painter, const QRect &, const std::function<bool()> &) {
                paint(painter);
            });
        // Only these two outcomes show a message here. Any other outcome except Printed just
        // returns false.
        if (outcome == PrintOutcome::CannotOpen || outcome == PrintOutcome::NoPrinter)
            messages().error(parent, QStringLiteral("The printer could not be opened."));
        return outcome == PrintOutcome::Printed;
    }

private:
    static constexpr int GraphPrinterNumber = 1;   // the reports print on number 0
    // Null when the print module is not there. The overrides that use it then answer with an empty
    // name, an empty size or false.
    static RunPrinter *printer()
    {
        PrintBackend *printing = printModule();
        return printing ? &printing->printer(GraphPrinterNumber) : nullptr;
    }
};

// Not owned. Null means that graphPrinter() answers with the system printer.
GraphPrinter *installedPrinter = nullptr;

// Without a printer the graph goes into a PDF file: the page of the locale's
// default paper (Letter where inches are used, else A4) with 10 mm margins, at
// 600 dots per inch. The file is written whole or not at all.
class PdfFileGraphPrinter : public GraphPrinter {
public:
    // Only the US imperial system selects Letter. A locale with the UK imperial system gets A4.
    PdfFileGraphPrinter()
        : m_layout(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4),
                   QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
    {
    }
    bool available() const override { return true; }
    QString name() const override { return PdfFilePrinterName; }
    // The page without its margins, in pixels at Resolution. A4 portrait leaves 190 by 277 mm,
    // which at 600 dots per inch is roughly 4500 by 6550 pixels. The result follows the
    // orientation set last.
    QSize pageSize() const override { return m_layout.paintRectPixels(Resolution).size(); }
    void setOrientation(QPageLayout::Orientation orientation) override { m_layout.setOrientation(orientation); }
    bool setup(QWidget *) override { return false; }   // a file has no printer options
    bool print(QWidget *parent, const QString &title, const std::function<void(QPainter &)> &paint) override
    {
        // The folder of the last print file, as every Print remembers it.
        const QString folder = IniFile(IniFileName).readString(PrintSection, QStringLiteral("PrnPath"), WorkDir);
        QString selected = PdfFilter;
        QString name = services().fileDialogs->getSaveFileName(parent, QStringLiteral("Print to File"), folder,
                                                               PdfFilter + QStringLiteral(";;All Files (*)"),
                                                               &selected);
        // An empty name means the user cancelled, which is no error and shows no message.
        if (name.isEmpty())
            return false;
        // A name typed without a suffix gets one: "graph" becomes "graph.pdf", while "graph.txt"
        // stays as it is.
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".pdf");

        // The document is built in memory first. The inner block destroys the painter, the writer
        // and the buffer, in that order, before the bytes are used, so the PDF is complete by
        // then.
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setTitle(title);
            pdf.setResolution(Resolution);
            pdf.setPageLayout(m_layout);
            QPainter painter;
            // If the painter cannot begin, nothing is painted, and the check for empty bytes below
            // reports the failure when no output was produced.
            if (painter.begin(&pdf)) {
                paint(painter);
                painter.end();
            }
        }
        if (bytes.isEmpty() || !writeFileAtomically(name, bytes)) {
            messages().error(parent, QStringLiteral("Cannot create file %1.").arg(QDir::toNativeSeparators(name)));
            return false;
        }
        // The PDF is already on disk here, so failing to remember its folder shows a message but
        // still counts as printed.
        try {
            IniFile(IniFileName)
                .writeString(PrintSection, QStringLiteral("PrnPath"), QFileInfo(name).absolutePath() + QLatin1Char('/'));
        } catch (const IniWriteError &e) {
            messages().error(parent, e.message());
        }
        return true;
    }

private:
    // Used both for pageSize() and for the writer. The two must agree, because the print target is
    // computed from pageSize() and painted in the writer's pixels.
    static constexpr int Resolution = 600;
    inline static const QString PrintSection = QStringLiteral("FileNameToPrintTo");
    inline static const QString PdfFilter = QStringLiteral("PDF Files (*.pdf)");
    // One layout for measuring and for writing, so an orientation set before the preview also
    // holds for the file.
    QPageLayout m_layout;
};

} // namespace

// One object for the whole run, so its orientation lasts from one print to the next until
// PrintGraph sets it again.
GraphPrinter &pdfFileGraphPrinter()
{
    static PdfFileGraphPrinter file;
    return file;
}

// Looks at the installed printer on every call, so a change by setGraphPrinter takes effect at
// once.
GraphPrinter &graphPrinter()
{
    static SystemGraphPrinter real;
    return installedPrinter ? *installedPrinter : real;
}

// The caller keeps ownership and must install null or another printer before destroying this one.
void setGraphPrinter(GraphPrinter *printer)
{
    installedPrinter = printer;
}

// ---- The picture ------------------------------------------------------------------------

PlotPicture::PlotPicture(QWidget *parent)
    : QWidget(parent)
{
}

// `size` is the area the picture was drawn for. drawInto divides by it, so it must match the size
// used for recording.
void PlotPicture::setPicture(const QPicture &picture, QSize size)
{
    m_picture = picture;
    m_size = size;
    update();
}

void PlotPicture::drawInto(QPainter &painter, const QRect &target) const
{
    // Guards the divisions below. Before the first setPicture the size is invalid, so nothing is
    // drawn.
    if (m_size.width() <= 0 || m_size.height() <= 0 || target.isEmpty())
        return;
    // A picture replays enlarged by the device's resolution over its own; the
    // stretch takes that back, so the picture fills exactly the target.
    qreal fx = 1, fy = 1;
    // For example, a picture at 96 dpi on a 600 dpi printer gives a factor of 0.16. With a picture
    // 300 wide and a target 3000 wide the scale is 0.16 * 10 = 1.6; the replay enlarges by 600 /
    // 96 = 6.25, and 1.6 * 6.25 = 10 fills the target.
    if (const QPaintDevice *device = painter.device(); device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0) {
        fx = static_cast<qreal>(m_picture.logicalDpiX()) / device->logicalDpiX();
        fy = static_cast<qreal>(m_picture.logicalDpiY()) / device->logicalDpiY();
    }
    painter.save();
    // The clip is set before the translation and scaling because `target` is in the painter's
    // original coordinates.
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(fx * target.width() / m_size.width(), fy * target.height() / m_size.height());
    painter.drawPicture(0, 0, m_picture);
    painter.restore();
}

// The white ground is filled here and not in drawInto, so it belongs to the preview and is not
// sent to the printer.
void PlotPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawInto(painter, rect());
}

// ---- The mover ------------------------------------------------------------------------------

TMover::TMover(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // when the pointer merely passes over an edge.
    control->setMouseTracking(true);
    control->installEventFilter(this);
    // The frame is a sibling of the control, so both geometries share the parent's coordinates and
    // the frame can leave the control's area during a drag.
    m_frame = new QRubberBand(QRubberBand::Rectangle, control->parentWidget());
    m_frame->hide();
}

// m_control is a QPointer, so the check covers a control that has gone before the mover.
TMover::~TMover()
{
    if (m_control)
        m_control->removeEventFilter(this);
}

// The bounds are in the coordinates of the control's parent, like the control's geometry.
void TMover::SetBounds(const QRect &bounds)
{
    m_mover.setBounds(PixelRect::fromQRect(bounds));
}

// Turns the control's mouse events into calls on m_mover, which keeps the drag state, and shows
// the result through the frame, the cursor and finally the control's geometry. Returning true
// keeps an event from the control.
bool TMover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // A press counts only when the left button is the sole button down and no modifier key is
        // held.
        const bool leftOnly = e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton
                              && e->modifiers() == Qt::NoModifier;
        if (m_mover.mouseDown(e->position().toPoint(), PixelRect::fromQRect(m_control->geometry()), leftOnly)) {
            m_frame->setGeometry(m_mover.current().toQRect());
            m_frame->show();
            m_frame->raise();
        }
        // A plain left press is swallowed even when no drag starts from it; other presses reach
        // the control.
        return leftOnly;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The control stays put until the release, so event positions keep the same origin through
        // the whole drag.
        const bool changed = m_mover.mouseMove(e->position().toPoint(), m_control->size());
        if (m_mover.mode() == Mover::Idle) {
            // The control's own cursor is saved only while no resize cursor is set. Otherwise the
            // resize cursor would be saved as the own one and never be taken back.
            if (!m_cursorChanged) {
                m_ownCursor = m_control->cursor();
            }
            switch (m_mover.cursor()) {
            case Mover::Cursor::ResizeHorizontal:
                m_control->setCursor(Qt::SizeHorCursor);
                m_cursorChanged = true;
                break;
            case Mover::Cursor::ResizeVertical:
                m_control->setCursor(Qt::SizeVerCursor);
                m_cursorChanged = true;
                break;
            case Mover::Cursor::Own:
                if (m_cursorChanged)
                    m_control->setCursor(m_ownCursor);
                m_cursorChanged = false;
                break;
            }
        } else if (changed) {
            m_frame->setGeometry(m_mover.current().toQRect());
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_mover.mouseUp()) {
            m_frame->hide();
            // Only the geometry changes; the recorded picture is stretched to the new size at the
            // next paint. PrintGraph later reads this geometry as the place to print.
            m_control->setGeometry(m_mover.current().toQRect());
            return true;
        }
        return false;
    default:
        return false;
    }
}

// ---- The window ----------------------------------------------------------------------------

TGraphPrintDlg::TGraphPrintDlg(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("GraphPrintDlg"));
    setWindowTitle(QStringLiteral("PrintDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(arialFont(12));
    // The controls have fixed coordinates, so the window cannot be resized.
    setFixedSize(ClientWidth, ClientHeight);

    m_pageOuter = new QFrame(this);
    m_pageOuter->setObjectName(QStringLiteral("PageOuter"));
    m_pageOuter->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_pageOuter->setGeometry(0, 0, 385, 369);

    m_pageShape = new QFrame(this);
    m_pageShape->setObjectName(QStringLiteral("PageShape"));
    m_pageShape->setToolTip(QStringLiteral("Paper size."));
    m_pageShape->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColor(m_pageShape, 0xFFFFFF);   // white
    setTextColor(m_pageShape, 0x000000);         // black

    m_plotImage = new PlotPicture(this);
    m_plotImage->setObjectName(QStringLiteral("PlotImage"));
    m_plotImage->setToolTip(QStringLiteral("Plot size."));
    m_mover = new TMover(m_plotImage);

    auto *hint = new QLabel(QStringLiteral("Drag plot with left mouse button to position on page. Drag right or bottom "
                                           "edge of plot with left mouse button to resize plot."),
                            this);
    hint->setWordWrap(true);
    hint->setGeometry(395, 8, 129, 120);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundColor(hint, 0xC0C0C0);   // silver
    hint->setMargin(4);

    auto *sizeLabel = new QLabel(QStringLiteral("Plot Size:"), this);
    sizeLabel->setGeometry(395, 140, 129, 18);
    m_aspectSize = new QComboBox(this);
    m_aspectSize->setObjectName(QStringLiteral("cbAspectSize"));
    m_aspectSize->setToolTip(QStringLiteral("Set plot size to default or full page."));
    m_aspectSize->addItems({QStringLiteral("Original"), QStringLiteral("Fit to page")});
    m_aspectSize->setCurrentIndex(0);
    m_aspectSize->setGeometry(395, 160, 129, 24);
    sizeLabel->setBuddy(m_aspectSize);
    // Connected after the index is set, so the slot does not run during construction, while layout
    // and plot size are still empty.
    connect(m_aspectSize, &QComboBox::currentIndexChanged, this, &TGraphPrintDlg::cbAspectSizeChange);

    // PrintGraph finds this button by the name "GrPrintSetupBtn", so the two strings must stay the
    // same.
    QPushButton *setup = makeButton(this, "GrPrintSetupBtn", QStringLiteral("Printer &Setup"),
                                    QStringLiteral("Change printer options."), QRect(395, 222, 129, 27));
    QPushButton *print = makeButton(this, "GrPrintBtn", QStringLiteral("&Print"), QStringLiteral("Print the graph."),
                                    QRect(395, 257, 129, 27));
    QPushButton *cancel = makeButton(this, "GrPrintCancelBtn", QStringLiteral("C&ancel"),
                                     QStringLiteral("Cancel the print operation."), QRect(395, 292, 129, 27));
    QPushButton *help = makeButton(this, "GrPrintHelpBtn", QStringLiteral("&Help"), QStringLiteral("Get help."),
                                   QRect(395, 327, 129, 27));
    print->setDefault(true);
    connect(setup, &QPushButton::clicked, this, &TGraphPrintDlg::GrPrintSetupBtnClick);
    // Accepting only ends exec(); PrintGraph does the printing afterwards.
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TGraphPrintDlg::GrPrintHelpBtnClick);
}

// The mover is a child of the plot widget. Deleting it here takes it off that parent, so it is not
// deleted twice, and it can still remove its event filter from a living control.
TGraphPrintDlg::~TGraphPrintDlg()
{
    // FormDestroy: the mover goes with its control's handlers.
    delete m_mover;
    m_mover = nullptr;
}

void TGraphPrintDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing centres the window; later ones leave it where it is.
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
}

PixelRect TGraphPrintDlg::pageShapeRect() const
{
    return PixelRect::fromQRect(m_pageShape->geometry());
}

PixelRect TGraphPrintDlg::plotImageRect() const
{
    return PixelRect::fromQRect(m_plotImage->geometry());
}

// Index 1 is "Fit to page", so the order of the items added in the constructor matters.
bool TGraphPrintDlg::fitToPage() const
{
    return m_aspectSize->currentIndex() == 1;
}

// Reads the printer's page size, so it must run after any change of orientation or printer. It
// updates the page shape and the mover's bounds but leaves the plot where it is.
void TGraphPrintDlg::LayoutPage()
{
    m_layout = layoutPage(PixelRect::fromQRect(m_pageOuter->geometry()), printer().pageSize());
    m_mover->SetBounds(m_layout.pageShape.toQRect());
    m_pageShape->setGeometry(m_layout.pageShape.toQRect());
}

// Computes the place afresh from the layout, which discards any place or size the user gave the
// plot by dragging.
void TGraphPrintDlg::PlacePlot()
{
    m_plotImage->setGeometry(placePlot(m_layout, m_base, fitToPage()).toQRect());
    m_plotImage->raise();
}

// Records the chart anew for the current layout and size mode. It needs m_layout and m_base, so
// LayoutPage must have run before.
void TGraphPrintDlg::RenderPreview()
{
    if (!m_chart)
        return;
    const QSize size = previewSize(m_layout, m_base, fitToPage());
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    // The border is hidden only while recording, and the chart gets its former setting back, since
    // it belongs to the caller.
    const bool border = m_chart->borderVisible();
    m_chart->setBorderVisible(false);
    {
        // The block ends the painter, which completes the recording before the picture is handed
        // on.
        QPainter painter(&picture);
        m_chart->draw(painter, size.width(), size.height());
    }
    m_chart->setBorderVisible(border);
    m_plotImage->setPicture(picture, size);
}

// Before the first PrintGraph no printer has been chosen, and the current graph printer stands in.
GraphPrinter &TGraphPrintDlg::printer() const
{
    return m_printer ? *m_printer : graphPrinter();
}

bool TGraphPrintDlg::PrintGraph(XYPlot &chart, QSize chartSize)
{
    // Without a printer the graph is printed into a PDF file, as every other
    // Print offers; the printer options have nothing to set then.
    m_printer = graphPrinter().available() ? &graphPrinter() : &pdfFileGraphPrinter();
    GraphPrinter &printer = *m_printer;
    if (auto *setup = findChild<QPushButton *>(QStringLiteral("GrPrintSetupBtn")))
        setup->setEnabled(m_printer == &graphPrinter());
    // The pointer stays set after the return, so the chart must live as long as the size box or
    // the printer setup can still trigger a preview.
    m_chart = &chart;
    setWindowTitle(printer.name());
    m_base = normalizePlotSize(chartSize);
    // Set before LayoutPage because the page size depends on it. A plot of 640 by 480 gives
    // landscape; a square one gives portrait.
    printer.setOrientation(m_base.width() > m_base.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    LayoutPage();
    PlacePlot();
    RenderPreview();

    if (exec() != QDialog::Accepted)
        return false;

    // Read again after the window closes, because the printer setup may have changed the page
    // meanwhile.
    const QSize page = printer.pageSize();
    m_target = printTargetRect(pageShapeRect(), plotImageRect(), page);
    const QRect target = m_target.toQRect();
    // False therefore means either a failed or abandoned print here or a cancelled window above.
    return printer.print(this, QStringLiteral("Unit Graphics"),
                         [this, target](QPainter &painter) { m_plotImage->drawInto(painter, target); });
}

// The size mode affects both the plot's rectangle and the size the chart is drawn for, so both are
// redone.
void TGraphPrintDlg::cbAspectSizeChange()
{
    PlacePlot();
    RenderPreview();
}

void TGraphPrintDlg::GrPrintSetupBtnClick()
{
    GraphPrinter &printer = this->printer();
    // Taken before the dialog opens, to tell afterwards whether the page has changed.
    const QSize before = printer.pageSize();
    if (!printer.setup(this))
        return;
    // The setup may have switched to another printer, so the title and the page shape are
    // refreshed whatever the page size.
    setWindowTitle(printer.name());
    LayoutPage();
    const QSize after = printer.pageSize();
    if (after.width() != before.width() && after.height() != before.height()) {
        PlacePlot();
        if (fitToPage())
            RenderPreview();
    }
}

void TGraphPrintDlg::GrPrintHelpBtnClick()
{
    services().help->showContext(this, HelpFile, HelpContext);
}

} // namespace velmar
