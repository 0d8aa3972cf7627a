#include "conversion/conversion_graph_window.h"

#include "conversion/calculation_window.h"
#include "conversion/conversion_graph_copy.h"
#include "platform/file_utils.h"
#include "core/global.h"
#include "conversion/graph_options_window.h"
#include "conversion/graph_print_window.h"
#include "platform/ini_file.h"
#include "core/launcher.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "platform/services.h"
#include "core/window_fonts.h"
#include "conversion/window_helpers.h"

#include <QContextMenuEvent>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>

#include <cmath>

namespace velmar {

namespace {

const QString GraphFormName = QStringLiteral("GraphDlg");

double asDouble(long double v)
{
    return static_cast<double>(v);
}

} // namespace

TGraphDlg::TGraphDlg(QWidget *owner, const ConversionGraphSource &source, const GraphSettings &settings)
    : QDialog(owner)
    , m_source(source)
    , m_settings(settings)
{
    setObjectName(GraphFormName);
    setWindowTitle(QStringLiteral("Unit Graphics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    buildControls();

    // FormCreate: the series asks its data afresh.
    chart().series().setActive(false);
    chart().series().setActive(true);
}

void TGraphDlg::buildControls()
{
    m_chart = new XYPlotWidget(this);
    m_chart->setObjectName(QStringLiteral("sp_XYPlot1"));
    m_chart->setGeometry(0, 0, ClientWidth, ClientHeight);

    XYPlot &plot = m_chart->plot();
    plot.setFont(arialFont(11));
    plot.setFontColor(QColor(0, 0, 0x80));   // navy
    plot.setFieldColor(Qt::white);
    plot.setBackground(Qt::white);
    plot.setBorderVisible(true);
    plot.setMargins({50, 20, 20, 55});
    plot.setDecimalSeparator(QLatin1Char(userDecimalSeparator()));   // labels as the user writes numbers

    // The series asks the Calculation window's points, 0 to 99.
    PlotSeries &series = plot.series();
    series.count = [] { return GraphSeriesCount; };
    series.point = [this](int i, double &x, double &y) {
        if (!m_source.points || i < 0 || i >= GraphPointCount)
            return false;
        const GraphPoint &p = (*m_source.points)[static_cast<std::size_t>(i)];
        x = asDouble(p.x);
        y = asDouble(p.y);
        return true;
    };
    series.range = [this](DataBound bound, double &value) {
        switch (bound) {
        case DataBound::XMin: value = asDouble(m_source.limits.xMin); break;
        case DataBound::XMax: value = asDouble(m_source.limits.xMax); break;
        case DataBound::YMin: value = asDouble(m_source.limits.yMin); break;
        case DataBound::YMax: value = asDouble(m_source.limits.yMax); break;
        }
        return std::isfinite(value);
    };

    // The markers lie under the series.
    m_xLineMarker = &plot.addMarker(Qt::Vertical);
    m_yLineMarker = &plot.addMarker(Qt::Horizontal);
    const QPen markerPen(QColor(Qt::red), 1, Qt::DashDotLine);
    m_xLineMarker->setPen(markerPen);
    m_yLineMarker->setPen(markerPen);

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *exit = m_popupMenu->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    connect(exit, &QAction::triggered, this, &TGraphDlg::Exit1Click);
    m_chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_chart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popupMenu->popup(m_chart->mapToGlobal(pos)); });

    // The buttons lie over the chart's lower margin.
    constexpr int top = ClientHeight - 24, width = 75, height = 22, step = 82, left = 58;
    m_limitsBtn = makeButton(this, "GraphLimitsBtn", QStringLiteral("Li&mits"),
                             QStringLiteral("Set axis limits for plot."), QRect(left, top, width, height));
    m_optionsBtn = makeButton(this, "GrOptBtn", QStringLiteral("&Options"), QStringLiteral("Set plot options."),
                              QRect(left + step, top, width, height));
    m_printBtn = makeButton(this, "GraphPrintBtn", QStringLiteral("&Print"), QStringLiteral("Print graph."),
                            QRect(left + 2 * step, top, width, height));
    m_copyBtn = makeButton(this, "GraphCopyBtn", QStringLiteral("&Copy"), QStringLiteral("Copy graph to clipboard."),
                           QRect(left + 3 * step, top, width, height));
    m_cancelBtn = makeButton(this, "GraphCancelBtn", QStringLiteral("C&ancel"), QStringLiteral("Exit this window."),
                             QRect(left + 4 * step, top, width, height));
    m_helpBtn = makeButton(this, "GraphHelpBtn", QStringLiteral("&Help"), QStringLiteral("Get help."),
                           QRect(left + 5 * step, top, width, height));
    connect(m_limitsBtn, &QPushButton::clicked, this, &TGraphDlg::GraphLimitsBtnClick);
    connect(m_optionsBtn, &QPushButton::clicked, this, &TGraphDlg::GrOptBtnClick);
    connect(m_printBtn, &QPushButton::clicked, this, &TGraphDlg::GraphPrintBtnClick);
    connect(m_copyBtn, &QPushButton::clicked, this, &TGraphDlg::GraphCopyBtnClick);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);   // Esc presses it too
    connect(m_helpBtn, &QPushButton::clicked, this, &TGraphDlg::GraphHelpBtnClick);
}

// ---- Activation -----------------------------------------------------------------

void TGraphDlg::FormActivate()
{
    XYPlot &plot = chart();
    PlotAxis &x = plot.bottomAxis();
    PlotAxis &y = plot.leftAxis();
    const GraphPointArray *points = m_source.points;

    // The range rule: the data, or the window from point PointsPerValue div 3 to
    // point 33; an empty value field leaves its axis as it was.
    auto rangeRule = [&](PlotAxis &axis, bool fit, bool xAxis) {
        if (fit) {
            axis.setAutoMin(true);
            axis.setAutoMax(true);
        } else if (points) {
            const AxisWindow w = manualAxisWindow(*points, m_opening.PointsPerValue, xAxis);
            axis.setMax(w.max);
            axis.setMin(w.min);
        }
    };
    if (!m_source.fromValueEmpty)
        rangeRule(x, m_opening.GraphFitX, true);
    if (!m_source.toValueEmpty)
        rangeRule(y, m_opening.GraphFitY, false);
    // The fitted range stays fixed.
    y.setAutoMin(false);
    y.setAutoMax(false);
    x.setAutoMin(false);
    x.setAutoMax(false);
    // Fitted limits in the wrong order (a negative value) are put in order.
    for (PlotAxis *axis : {&x, &y}) {
        if (axis->min() > axis->max()) {
            const double lo = axis->max(), hi = axis->min();
            axis->setMin(lo);
            axis->setMax(hi);
        }
    }

    plot.series().setActive(true);
    m_xLineMarker->setPosition(asDouble(m_source.fromValue));
    m_yLineMarker->setPosition(asDouble(m_source.toValue));
    applySettings();

    for (QPushButton *b : findChildren<QPushButton *>()) {
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
    }
    m_chart->update();
}

void TGraphDlg::applySettings()
{
    const GraphSettings &s = m_settings;
    applyXTicks(s.XGridTick);
    applyYTicks(s.YGridTick);
    applyXDecimals(s.XDecimal);
    applyYDecimals(s.YDecimal);
    applyXGrid(s.XGridVisible);
    applyYGrid(s.YGridVisible);
    applyXTicks(s.XGridTick);
    applyYTicks(s.YGridTick);
    applyXTickLines(s.XTick);
    applyYTickLines(s.YTick);
    applyXMarker(s.XAxisMarker);
    applyYMarker(s.YAxisMarker);
    applyPoints(s.PlotPoint);
    applyLine(s.PlotLine);
}

void TGraphDlg::FormDeactivate()
{
    try {
        writeGraphSettings(IniFileName, m_settings);
    } catch (const IniWriteError &e) {
        messages().error(this, e.message());
    }
}

void TGraphDlg::applyXGrid(bool visible)
{
    chart().bottomAxis().setGridVisible(visible);
}

void TGraphDlg::applyYGrid(bool visible)
{
    chart().leftAxis().setGridVisible(visible);
}

void TGraphDlg::applyXTicks(int count)
{
    chart().bottomAxis().setTicksCount(std::clamp(count, 1, 20));
}

void TGraphDlg::applyYTicks(int count)
{
    chart().leftAxis().setTicksCount(std::clamp(count, 1, 20));
}

void TGraphDlg::applyXTickLines(bool visible)
{
    chart().bottomAxis().setTicksLines(visible);
}

void TGraphDlg::applyYTickLines(bool visible)
{
    chart().leftAxis().setTicksLines(visible);
}

void TGraphDlg::applyXDecimals(int decimals)
{
    if (const auto pattern = xLabelPattern(decimals))
        chart().bottomAxis().setLabelFormat(*pattern);
}

void TGraphDlg::applyYDecimals(int decimals)
{
    if (const auto pattern = yLabelPattern(decimals))
        chart().leftAxis().setLabelFormat(*pattern);
}

void TGraphDlg::applyXMarker(bool visible)
{
    m_xLineMarker->setVisible(visible);
}

void TGraphDlg::applyYMarker(bool visible)
{
    m_yLineMarker->setVisible(visible);
}

void TGraphDlg::applyPoints(bool visible)
{
    chart().series().setPointsVisible(visible);
}

void TGraphDlg::applyLine(bool visible)
{
    chart().series().setLineVisible(visible);
}

bool TGraphDlg::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate) {
        if (m_skipActivation)
            m_skipActivation = false;
        else if (!m_closed)
            FormActivate();
    } else if (e->type() == QEvent::WindowDeactivate) {
        m_skipActivation = false;
        if (!m_closed)
            FormDeactivate();
    }
    return QDialog::event(e);
}

void TGraphDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
        // The first activation, also where the platform does not report one.
        if (!isActiveWindow()) {
            FormActivate();
            m_skipActivation = true;
        }
    }
}

int TGraphDlg::runOwned(const std::function<int()> &run)
{
    FormDeactivate();
    const int result = run();
    if (!m_closed && !isActiveWindow()) {
        // The activation on the owned window's closing, before the caller goes on.
        FormActivate();
        m_skipActivation = true;
    }
    return result;
}

void TGraphDlg::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        FormDeactivate();
    }
    QDialog::done(result);
}

// ---- Buttons ----------------------------------------------------------------------

void TGraphDlg::GrOptBtnClick()
{
    TGraphOptDlg options(this);
    runOwned([&] { return options.exec(); });
}

void TGraphDlg::GraphLimitsBtnClick()
{
    runAxisLimits(*this, axisLimitsMemory());
}

void TGraphDlg::GraphCopyBtnClick()
{
    int copyType = CopyNone;
    {
        TCopyTypeDlg copyTypeDlg(this);
        copyType = runOwned([&] { return copyTypeDlg.exec(); });
    }
    m_chart->repaint();
    const QString savedFolder = QDir::currentPath();

    switch (copyType) {
    case CopyClipboardBitmap:
        services().clipboard->setImage(chart().toImage(m_chart->size()));
        break;
    case CopyFileBitmap: {
        const QImage image = chart().toImage(size());
        saveImage(BitmapFilter, BitmapExtension, QByteArray(), &image);
        break;
    }
    case CopyClipboardMetafile: {
        // The window's outer size, frame included.
        const QSize outer = frameGeometry().size().expandedTo(size());
        services().clipboard->setImage(chart().toImage(outer));
        break;
    }
    case CopyFileMetafile:
        saveImage(MetafileFilter, MetafileExtension, bitmapMetafile(chart().toImage(size())), nullptr);
        break;
    default:
        break;
    }
    QDir::setCurrent(savedFolder);
}

bool TGraphDlg::saveImage(const QString &filter, const QString &extension, const QByteArray &bytes,
                          const QImage *image)
{
    QString &savePath = m_settings.GraphSavePath;
    savePath = graphSaveFolder(savePath, saveFolder());
    QString selected = filter;
    QString name = services().fileDialogs->getSaveFileName(this, SaveGraphTitle, savePath, filter, &selected);
    if (name.isEmpty())
        return false;
    name = withDefaultExtension(name, extension);
    const QFileInfo info(name);
    // The folder must exist; the file is written whole or not at all.
    bool ok = info.absoluteDir().exists();
    if (ok) {
        if (image) {
            QByteArray data;
            QBuffer buffer(&data);
            ok = buffer.open(QIODevice::WriteOnly) && image->save(&buffer, "BMP")
                 && writeFileAtomically(info.absoluteFilePath(), data);
        } else {
            ok = !bytes.isEmpty() && writeFileAtomically(info.absoluteFilePath(), bytes);
        }
    }
    if (!ok) {
        messages().error(this, QStringLiteral("Cannot create file %1.").arg(QDir::toNativeSeparators(name)));
        return false;
    }
    savePath = info.absolutePath();
    return true;
}

void TGraphDlg::GraphPrintBtnClick()
{
    if (HideUnusedForms)
        hide();
    runOwned([&] {
        TGraphPrintDlg printDialog(this);
        return printDialog.PrintGraph(chart(), m_chart->size()) ? 1 : 0;
    });
    if (HideUnusedForms)
        show();
}

void TGraphDlg::GraphHelpBtnClick()
{
    services().help->showContext(this, HelpFile, HelpContext);
}

void TGraphDlg::Exit1Click()
{
    exitProgram(this);
}

// ---- The Calculation window's Graph button ------------------------------------------

bool runConversionGraph(TCalc1 *calc)
{
    if (!calc)
        return false;
    const GraphSettings settings = readGraphSettings(IniFileName);

    const Calculation &calculation = calc->calculation();
    ConversionGraphSource source;
    source.points = &calculation.graphPoints();
    if (!computeGraphLimits(*source.points, source.limits)) {
        const auto answer = messages().show(calc, {MessageKind::Information, QStringLiteral("Information"),
                                                   QLatin1String(kGraphRangeMessage),
                                                   QMessageBox::Ok | QMessageBox::Help});
        if (answer == QMessageBox::Help)
            services().help->showContext(calc, HelpFile, TGraphDlg::HelpContext);
        return false;
    }
    source.fromValue = calculation.state().GraphFromValue;
    source.toValue = calculation.state().GraphToValue;
    source.fromValueEmpty = calc->fromField()->text().isEmpty();
    source.toValueEmpty = calc->toField()->text().isEmpty();

    auto *graph = new TGraphDlg(calc, source, settings);
    setFormVariable(QStringLiteral("GraphDlg"), graph);
    if (HideUnusedForms)
        calc->hide();
    graph->chart().bottomAxis().setCaption(calculation.fromUnitName());
    graph->chart().leftAxis().setCaption(calculation.toUnitName());
    runModal(graph);
    setFormVariable(QStringLiteral("GraphDlg"), nullptr);
    delete graph;
    if (HideUnusedForms)
        calc->show();
    return true;
}

} // namespace velmar
