#pragma once
// The print layout of the conversion graph: the printer's page as a shape in a
// preview field and the chart as a picture on it, placed and sized with the
// mouse, printed stretched into the matching part of the printer's page.

#include "conversion/graph_print.h"

#include <QDialog>
#include <QPageLayout>
#include <QPicture>
#include <QPointer>

#include <functional>

class QComboBox;
class QFrame;
class QPainter;
class QRubberBand;

namespace velmar {

class XYPlot;

// The printer as the graph's printing needs it. Tests install another.
class GraphPrinter {
public:
    virtual ~GraphPrinter() = default;
    virtual bool available() const = 0;     // a printer is installed
    virtual QString name() const = 0;       // the current printer's name
    virtual QSize pageSize() const = 0;     // the printable page in device pixels
    virtual void setOrientation(QPageLayout::Orientation orientation) = 0;
    // The printer-setup dialog; true when the user confirmed it.
    virtual bool setup(QWidget *parent) = 0;
    // One document: `paint` draws on the page (device pixels, origin at the
    // printable area's top-left). False when the printer could not be opened.
    virtual bool print(QWidget *parent, const QString &title, const std::function<void(QPainter &)> &paint) = 0;
};

GraphPrinter &graphPrinter();
void setGraphPrinter(GraphPrinter *printer);   // null restores the real one
// What the graph prints on when graphPrinter() has no printer: a PDF file whose
// name Print asks for ("Print to File"), on the default page of the locale.
GraphPrinter &pdfFileGraphPrinter();
inline const QString PdfFilePrinterName = QStringLiteral("Print to File (PDF)");


// The chart on the page: its picture stretched over the control.
class PlotPicture : public QWidget {
    Q_OBJECT
public:
    explicit PlotPicture(QWidget *parent = nullptr);
    void setPicture(const QPicture &picture, QSize size);
    const QPicture &picture() const { return m_picture; }
    QSize pictureSize() const { return m_size; }
    // Draws the picture stretched into `target` of `painter`.
    void drawInto(QPainter &painter, const QRect &target) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPicture m_picture;
    QSize m_size;
};

// Moves or resizes one control inside a bounds rectangle with the left mouse
// button; the control keeps its place during the drag, a frame shows the new
// one, and the control takes it when the button is released.
class TMover : public QObject {
    Q_OBJECT
public:
    explicit TMover(QWidget *control);
    ~TMover() override;
    void SetBounds(const QRect &bounds);
    const Mover &logic() const { return m_mover; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_control;
    Mover m_mover;
    QRubberBand *m_frame = nullptr;
    bool m_cursorChanged = false;
    QCursor m_ownCursor;
};

class TGraphPrintDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 532;
    static constexpr int ClientHeight = 369;
    static constexpr int HelpContext = 120;

    explicit TGraphPrintDlg(QWidget *owner);
    ~TGraphPrintDlg() override;

    // Lays the chart out on the page, shows the window and prints when the user
    // confirms. Without a printer the page is a PDF file's (pdfFileGraphPrinter):
    // the window shows as usual and Print asks for the file. True when a page
    // was printed.
    bool PrintGraph(XYPlot &chart, QSize chartSize);

    // The layout at this moment (preview coordinates) and the last printed target.
    PixelRect pageShapeRect() const;
    PixelRect plotImageRect() const;
    PixelRect marginRect() const { return m_layout.margins; }
    QSize baseSize() const { return m_base; }
    PixelRect printedTarget() const { return m_target; }
    PlotPicture *plotImage() const { return m_plotImage; }

public slots:
    void cbAspectSizeChange();
    void GrPrintSetupBtnClick();
    void GrPrintHelpBtnClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LayoutPage();
    void PlacePlot();
    void RenderPreview();
    bool fitToPage() const;

    GraphPrinter &printer() const;

    XYPlot *m_chart = nullptr;
    GraphPrinter *m_printer = nullptr;   // the printer or the PDF file of this print
    QSize m_base;
    PrintLayout m_layout;
    PixelRect m_target;
    QFrame *m_pageOuter = nullptr;
    QFrame *m_pageShape = nullptr;
    PlotPicture *m_plotImage = nullptr;
    QComboBox *m_aspectSize = nullptr;
    TMover *m_mover = nullptr;
    bool m_centred = false;
};

} // namespace velmar
