#include "conversion/graph_options_window.h"

#include "conversion/conversion_graph.h"
#include "conversion/conversion_graph_window.h"
#include "core/field_messages.h"
#include "core/global.h"
#include "platform/message_service.h"
#include "platform/numeric_edit.h"
#include "platform/services.h"
#include "core/window_fonts.h"
#include "conversion/window_helpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

namespace velmar {

namespace {

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        const QRect &geometry)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    c->setToolTip(hint);
    c->setGeometry(geometry);
    return c;
}

QSpinBox *makeSpin(QWidget *parent, const char *name, const QString &hint, int min, int max, const QRect &geometry)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setToolTip(hint);
    s->setRange(min, max);
    s->setGeometry(geometry);
    return s;
}

QLabel *makeLabel(QWidget *parent, const QString &caption, const QRect &geometry, const char *name = nullptr)
{
    auto *l = new QLabel(caption, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

QGroupBox *makeGroup(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *g = new QGroupBox(caption, parent);
    g->setGeometry(geometry);
    return g;
}

// A unit name shown in a sunken box.
QLabel *makeUnitBox(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *l = makeLabel(parent, QString(), geometry, name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setBackgroundRole(QPalette::Base);
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

// ---- Graph Options ------------------------------------------------------------------

TGraphOptDlg::TGraphOptDlg(TGraphDlg *graph)
    : QDialog(graph)
    , m_graph(graph)
{
    setObjectName(QStringLiteral("GraphOptDlg"));
    setWindowTitle(QStringLiteral("Graph Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(arialFont(12));
    setFixedSize(ClientWidth, ClientHeight);

    QGroupBox *units = makeGroup(this, QStringLiteral(" Current Units "), QRect(8, 6, 250, 112));
    makeLabel(units, QStringLiteral("X-Axis Unit"), QRect(10, 18, 230, 16));
    m_conFrom = makeUnitBox(units, "ConFrom", QRect(10, 36, 230, 22));
    makeLabel(units, QStringLiteral("Y-Axis Unit"), QRect(10, 62, 230, 16));
    m_conTo = makeUnitBox(units, "ConTo", QRect(10, 80, 230, 22));

    QGroupBox *markers = makeGroup(this, QStringLiteral(" Place Marker "), QRect(8, 124, 250, 64));
    m_xAxisMarker = makeCheckBox(markers, "xAxisMarkerCheckBox", QStringLiteral("Show x-Axis Marker"),
                                 QStringLiteral("Show vertical marker for x-axis point."), QRect(10, 18, 230, 20));
    m_yAxisMarker = makeCheckBox(markers, "yAxisMarkerCheckBox", QStringLiteral("Show y-Axis Marker"),
                                 QStringLiteral("Show horizontal marker for y-axis point."), QRect(10, 40, 230, 20));

    QGroupBox *attributes = makeGroup(this, QStringLiteral(" Graph Attributes "), QRect(8, 194, 250, 64));
    m_plotLine = makeCheckBox(attributes, "PlotLineCheckBox", QStringLiteral("Show Plot Line"),
                              QStringLiteral("Display plotted line."), QRect(10, 18, 230, 20));
    m_plotPoint = makeCheckBox(attributes, "PlotPointCheckBox", QStringLiteral("Show Plot Points"),
                               QStringLiteral("Display plotted points."), QRect(10, 40, 230, 20));

    QGroupBox *scientific = makeGroup(this, QStringLiteral(" Scientific Notation "), QRect(8, 264, 250, 46));
    makeLabel(scientific, QStringLiteral("Number of digits"), QRect(10, 18, 150, 20));
    m_eDigits = makeSpin(scientific, "GraphEDigits", QString(), 2, 15, QRect(170, 16, 60, 22));

    QGroupBox *grid = makeGroup(this, QStringLiteral(" Grid "), QRect(266, 6, 252, 124));
    m_xGrid = makeCheckBox(grid, "xGridCheckBox", QStringLiteral("Show x-Axis Grid"),
                           QStringLiteral("Show grid lines on x-axis."), QRect(10, 18, 230, 20));
    m_yGrid = makeCheckBox(grid, "yGridCheckBox", QStringLiteral("Show y-Axis Grid"),
                           QStringLiteral("Show grid lines on y-axis."), QRect(10, 40, 230, 20));
    makeLabel(grid, QStringLiteral("Number of x-Axis Grid Lines"), QRect(10, 66, 170, 20));
    m_xGridSpin = makeSpin(grid, "xGridSpin", QStringLiteral("Set number of x-axis grid lines"), 1, 20,
                           QRect(182, 64, 56, 22));
    makeLabel(grid, QStringLiteral("Number of y-Axis Grid Lines"), QRect(10, 94, 170, 20));
    m_yGridSpin = makeSpin(grid, "yGridSpin", QStringLiteral("Set number of y-axis grid lines."), 1, 20,
                           QRect(182, 92, 56, 22));

    QGroupBox *axis = makeGroup(this, QStringLiteral(" Axis "), QRect(266, 136, 252, 124));
    m_xTick = makeCheckBox(axis, "xAxisTickmarkCheckBox", QStringLiteral("Show x-Axis Tick"),
                           QStringLiteral("Show tick marks on x-axis."), QRect(10, 18, 230, 20));
    m_yTick = makeCheckBox(axis, "yAxisTickmarkCheckBox", QStringLiteral("Show y-Axis Tick"),
                           QStringLiteral("Show tick marks on y-axis."), QRect(10, 40, 230, 20));
    makeLabel(axis, QStringLiteral("Number of Decimals on x-Axis"), QRect(10, 66, 170, 20));
    m_xDecimalSpin = makeSpin(axis, "xAxisDecimalSpin", QStringLiteral("Set number of decimal places on x-axis."),
                              0, 9, QRect(182, 64, 56, 22));
    makeLabel(axis, QStringLiteral("Number of Decimals on y-Axis"), QRect(10, 94, 170, 20));
    m_yDecimalSpin = makeSpin(axis, "yAxisDecimalSpin", QString(), 0, 9, QRect(182, 92, 56, 22));

    QPushButton *close = makeButton(this, "GraphCloseBtn", QStringLiteral("C&lose"),
                                    QStringLiteral("Return to graph display."), QRect(350, 278, 80, 27));
    QPushButton *help = makeButton(this, "GraphHelpBtn", QStringLiteral("&Help"), QStringLiteral("Get help"),
                                   QRect(438, 278, 80, 27));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);   // the cancel button: Esc too
    connect(help, &QPushButton::clicked, this, &TGraphOptDlg::GraphHelpBtnClick);

    connect(m_xGrid, &QCheckBox::toggled, this, &TGraphOptDlg::xGridCheckBoxClick);
    connect(m_yGrid, &QCheckBox::toggled, this, &TGraphOptDlg::yGridCheckBoxClick);
    connect(m_xGridSpin, &QSpinBox::valueChanged, this, &TGraphOptDlg::xGridSpinChange);
    connect(m_yGridSpin, &QSpinBox::valueChanged, this, &TGraphOptDlg::yGridSpinChange);
    connect(m_xTick, &QCheckBox::toggled, this, &TGraphOptDlg::xAxisTickmarkCheckBoxClick);
    connect(m_yTick, &QCheckBox::toggled, this, &TGraphOptDlg::yAxisTickmarkCheckBoxClick);
    connect(m_xDecimalSpin, &QSpinBox::valueChanged, this, &TGraphOptDlg::xAxisDecimalSpinChange);
    connect(m_yDecimalSpin, &QSpinBox::valueChanged, this, &TGraphOptDlg::yAxisDecimalSpinChange);
    connect(m_xAxisMarker, &QCheckBox::toggled, this, &TGraphOptDlg::xAxisMarkerCheckBoxClick);
    connect(m_yAxisMarker, &QCheckBox::toggled, this, &TGraphOptDlg::yAxisMarkerCheckBoxClick);
    connect(m_plotPoint, &QCheckBox::toggled, this, &TGraphOptDlg::PlotPointCheckBoxClick);
    connect(m_plotLine, &QCheckBox::toggled, this, &TGraphOptDlg::PlotLineCheckBoxClick);
    connect(m_eDigits, &QSpinBox::valueChanged, this, &TGraphOptDlg::GraphEDigitsChange);

    // The controls show the settings from the start; activation refreshes them.
    FormActivate();
}

void TGraphOptDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
    FormActivate();
}

void TGraphOptDlg::FormActivate()
{
    m_conFrom->setText(m_graph->chart().bottomAxis().caption());
    m_conTo->setText(m_graph->chart().leftAxis().caption());
    const GraphSettings &s = m_graph->settings();
    {
        // Controls take the settings; a setting outside a spin's range is kept as
        // it is until the user changes that spin.
        const QSignalBlocker b1(m_eDigits), b2(m_xGrid), b3(m_yGrid), b4(m_xGridSpin), b5(m_yGridSpin),
            b6(m_xTick), b7(m_yTick), b8(m_xDecimalSpin), b9(m_yDecimalSpin), b10(m_xAxisMarker),
            b11(m_yAxisMarker), b12(m_plotPoint), b13(m_plotLine);
        m_eDigits->setValue(s.EDigits);
        m_xGrid->setChecked(s.XGridVisible);
        m_yGrid->setChecked(s.YGridVisible);
        m_xGridSpin->setValue(s.XGridTick);
        m_yGridSpin->setValue(s.YGridTick);
        m_xTick->setChecked(s.XTick);
        m_yTick->setChecked(s.YTick);
        m_xDecimalSpin->setValue(s.XDecimal);
        m_yDecimalSpin->setValue(s.YDecimal);
        m_xAxisMarker->setChecked(s.XAxisMarker);
        m_yAxisMarker->setChecked(s.YAxisMarker);
        m_plotPoint->setChecked(s.PlotPoint);
        m_plotLine->setChecked(s.PlotLine);
    }
    // Each setting is applied to the chart again.
    m_graph->applySettings();
}

void TGraphOptDlg::xGridCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.XGridVisible = m_xGrid->isChecked();
    m_graph->applyXGrid(s.XGridVisible);
}

void TGraphOptDlg::yGridCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.YGridVisible = m_yGrid->isChecked();
    m_graph->applyYGrid(s.YGridVisible);
}

void TGraphOptDlg::xGridSpinChange()
{
    GraphSettings &s = m_graph->settings();
    s.XGridTick = m_xGridSpin->value();
    m_graph->applyXTicks(s.XGridTick);
}

void TGraphOptDlg::yGridSpinChange()
{
    GraphSettings &s = m_graph->settings();
    s.YGridTick = m_yGridSpin->value();
    m_graph->applyYTicks(s.YGridTick);
}

void TGraphOptDlg::xAxisTickmarkCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.XTick = m_xTick->isChecked();
    m_graph->applyXTickLines(s.XTick);
}

void TGraphOptDlg::yAxisTickmarkCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.YTick = m_yTick->isChecked();
    m_graph->applyYTickLines(s.YTick);
}

void TGraphOptDlg::xAxisDecimalSpinChange()
{
    GraphSettings &s = m_graph->settings();
    s.XDecimal = m_xDecimalSpin->value();
    m_graph->applyXDecimals(s.XDecimal);
}

void TGraphOptDlg::yAxisDecimalSpinChange()
{
    GraphSettings &s = m_graph->settings();
    s.YDecimal = m_yDecimalSpin->value();
    m_graph->applyYDecimals(s.YDecimal);
}

void TGraphOptDlg::xAxisMarkerCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.XAxisMarker = m_xAxisMarker->isChecked();
    m_graph->applyXMarker(s.XAxisMarker);
}

void TGraphOptDlg::yAxisMarkerCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.YAxisMarker = m_yAxisMarker->isChecked();
    m_graph->applyYMarker(s.YAxisMarker);
}

void TGraphOptDlg::PlotPointCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.PlotPoint = m_plotPoint->isChecked();
    m_graph->applyPoints(s.PlotPoint);
}

void TGraphOptDlg::PlotLineCheckBoxClick()
{
    GraphSettings &s = m_graph->settings();
    s.PlotLine = m_plotLine->isChecked();
    m_graph->applyLine(s.PlotLine);
}

void TGraphOptDlg::GraphEDigitsChange()
{
    m_graph->settings().EDigits = m_eDigits->value();
    PlotSeries &series = m_graph->chart().series();
    series.setActive(false);
    series.setActive(true);
    // The y labels keep the y decimals.
    m_graph->chart().leftAxis().setLabelFormat(QStringLiteral("##0"));
    m_graph->applyYDecimals(m_yDecimalSpin->value());
}

void TGraphOptDlg::GraphHelpBtnClick()
{
    services().help->showContext(this, HelpFile, TGraphDlg::HelpContext);
}

// ---- Axis Limits ----------------------------------------------------------------------

void MouseUpCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    QCheckBox::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        emit mouseUp();
}

TGraphAxisLmtsDlg::TGraphAxisLmtsDlg(TGraphDlg *graph, AxisLimitsMemory &memory)
    : QDialog(graph)
    , m_graph(graph)
    , m_memory(memory)
    , m_startPoints(graph->opening().PointsPerValue)
{
    setObjectName(QStringLiteral("GraphAxisLmtsDlg"));
    setWindowTitle(QStringLiteral("Axis Limits"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(arialFont(12));
    setFixedSize(ClientWidth, ClientHeight);

    auto axisGroup = [this](const QString &caption, const QString &unitLabel, int top, const char *unitName,
                            const char *minName, const char *maxName, const char *autoName,
                            const QString &minHint, const QString &maxHint, const QString &autoHint,
                            QLabel *&unit, NumericEdit *&minEdit, NumericEdit *&maxEdit, MouseUpCheckBox *&fit) {
        QGroupBox *g = makeGroup(this, caption, QRect(8, top, 476, 100));
        makeLabel(g, unitLabel, QRect(10, 18, 200, 16));
        unit = makeUnitBox(g, unitName, QRect(10, 36, 456, 22));
        makeLabel(g, QStringLiteral("Min:"), QRect(10, 68, 30, 20));
        minEdit = new NumericEdit(g);
        minEdit->setObjectName(QLatin1String(minName));
        minEdit->setToolTip(minHint);
        // Its name in messages: what the user sees beside it ("X Axis Min").
        minEdit->setAccessibleName(caption.trimmed() + QStringLiteral(" Min"));
        minEdit->setGeometry(42, 66, 130, 22);
        makeLabel(g, QStringLiteral("Max:"), QRect(184, 68, 30, 20));
        maxEdit = new NumericEdit(g);
        maxEdit->setObjectName(QLatin1String(maxName));
        maxEdit->setToolTip(maxHint);
        maxEdit->setAccessibleName(caption.trimmed() + QStringLiteral(" Max"));
        maxEdit->setGeometry(216, 66, 130, 22);
        fit = new MouseUpCheckBox(QStringLiteral("Fit to data"), g);
        fit->setObjectName(QLatin1String(autoName));
        fit->setToolTip(autoHint);
        fit->setLayoutDirection(Qt::RightToLeft);   // caption on the left
        fit->setGeometry(362, 66, 104, 22);
    };
    axisGroup(QStringLiteral(" X Axis "), QStringLiteral("X-Axis Unit"), 6, "ConFrom", "rseMinX", "rseMaxX", "cbAutoX",
              QStringLiteral("Set the minimum x-axis value."), QStringLiteral("Set the maximum x-axis value."),
              QStringLiteral("Fit all x-axis data into plot."), m_conFrom, m_minX, m_maxX, m_autoX);
    axisGroup(QStringLiteral(" Y Axis "), QStringLiteral("Y-Axis Unit"), 110, "ConTo", "rseMinY", "rseMaxY", "cbAutoY",
              QStringLiteral("Set the minimum y-axis value."), QStringLiteral("Set the maximum y-axis value."),
              QStringLiteral("Fit all y-axis data into plot."), m_conTo, m_minY, m_maxY, m_autoY);

    QGroupBox *distance = makeGroup(this, QStringLiteral(" Point Distance "), QRect(8, 216, 220, 62));
    makeLabel(distance, QStringLiteral("Distance Between Points:"), QRect(10, 26, 140, 20));
    m_betPoints = makeSpin(distance, "BetPointsSpin", QStringLiteral("Set the value used to calculate each point on plot."),
                           5, 50, QRect(154, 24, 56, 22));

    QPushButton *ok = makeButton(this, "AxisLimitsOKBtn", QStringLiteral("OK"), QStringLiteral("Make the axis limit changes."),
                                 QRect(236, 251, 80, 27));
    QPushButton *cancel = makeButton(this, "AxisLimitsCancelBtn", QStringLiteral("C&ancel"),
                                     QStringLiteral("Cancel with no changes."), QRect(320, 251, 80, 27));
    QPushButton *help = makeButton(this, "AxitLimitsHelpBtn", QStringLiteral("&Help"), QStringLiteral("Get help"),
                                   QRect(404, 251, 80, 27));
    connect(ok, &QPushButton::clicked, this, &TGraphAxisLmtsDlg::AxisLimitsOKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &TGraphAxisLmtsDlg::AxisLimitsCancelBtnClick);
    connect(help, &QPushButton::clicked, this, &TGraphAxisLmtsDlg::AxitLimitsHelpBtnClick);
    connect(m_autoX, &QCheckBox::toggled, this, &TGraphAxisLmtsDlg::cbAutoXClick);
    connect(m_autoY, &QCheckBox::toggled, this, &TGraphAxisLmtsDlg::cbAutoYClick);
    connect(m_autoX, &MouseUpCheckBox::mouseUp, this, &TGraphAxisLmtsDlg::cbAutoXMouseUp);
    connect(m_autoY, &MouseUpCheckBox::mouseUp, this, &TGraphAxisLmtsDlg::cbAutoYMouseUp);

    // FormCreate.
    m_betPoints->setValue(m_startPoints);
    connect(m_betPoints, &QSpinBox::valueChanged, this, &TGraphAxisLmtsDlg::BetPointsSpinChange);
    const GraphOpening &opening = graph->opening();
    m_autoX->setChecked(opening.GraphFitX);
    m_autoY->setChecked(opening.GraphFitY);
    cbAutoXClick();
    cbAutoYClick();
    const GraphSettings &settings = graph->settings();
    m_minX->setDecimals(settings.XDecimal);
    m_maxX->setDecimals(settings.XDecimal);
    m_minY->setDecimals(settings.YDecimal);
    m_maxY->setDecimals(settings.YDecimal);
    m_conFrom->setText(graph->chart().bottomAxis().caption());
    m_conTo->setText(graph->chart().leftAxis().caption());

    // A limit that is no number is told when its field is left (after the
    // focus has moved, so the box does not stand in its way) and at OK.
    for (NumericEdit *field : {m_minX, m_maxX, m_minY, m_maxY}) {
        connect(field, &NumericEdit::left, this, [this, field] {
            QTimer::singleShot(0, this, [this, field] {
                if (isVisible() && field->isEnabled())
                    tellNoNumber(field, false);
            });
        });
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (field->holdsNumber())
                m_told.removeAll(field);
        });
    }

    // The fields: the limits typed before fitting, or the axis' present range.
    m_autoX->setChecked(opening.GraphFitX);
    m_autoY->setChecked(opening.GraphFitY);
    const PlotAxis &y = graph->chart().leftAxis();
    m_minY->setValue(opening.GraphFitY ? memory.GraphManualYMin : y.min());
    m_maxY->setValue(opening.GraphFitY ? memory.GraphManualYMax : y.max());
    const PlotAxis &x = graph->chart().bottomAxis();
    m_minX->setValue(opening.GraphFitX ? memory.GraphManualXMin : x.min());
    m_maxX->setValue(opening.GraphFitX ? memory.GraphManualXMax : x.max());
}

bool TGraphAxisLmtsDlg::fitX() const
{
    return m_autoX->isChecked();
}

bool TGraphAxisLmtsDlg::fitY() const
{
    return m_autoY->isChecked();
}

void TGraphAxisLmtsDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
        FormShow();
    }
}

void TGraphAxisLmtsDlg::FormShow()
{
    m_shownFitX = m_graph->opening().GraphFitX;
    m_shownFitY = m_graph->opening().GraphFitY;
}

void TGraphAxisLmtsDlg::cbAutoXClick()
{
    const bool fit = m_autoX->isChecked();
    m_minX->setEnabled(!fit);
    m_maxX->setEnabled(!fit);
    m_graph->opening().GraphFitX = fit;
}

void TGraphAxisLmtsDlg::cbAutoYClick()
{
    const bool fit = m_autoY->isChecked();
    m_minY->setEnabled(!fit);
    m_maxY->setEnabled(!fit);
    m_graph->opening().GraphFitY = fit;
}

void TGraphAxisLmtsDlg::cbAutoXMouseUp()
{
    if (!m_autoX->isChecked())
        return;
    long double v = 0;
    if (m_minX->tryValue(v))
        m_memory.GraphManualXMin = static_cast<double>(v);
    if (m_maxX->tryValue(v))
        m_memory.GraphManualXMax = static_cast<double>(v);
}

void TGraphAxisLmtsDlg::cbAutoYMouseUp()
{
    if (!m_autoY->isChecked())
        return;
    long double v = 0;
    if (m_minY->tryValue(v))
        m_memory.GraphManualYMin = static_cast<double>(v);
    if (m_maxY->tryValue(v))
        m_memory.GraphManualYMax = static_cast<double>(v);
}

void TGraphAxisLmtsDlg::BetPointsSpinChange()
{
    int &pointsPerValue = m_graph->opening().PointsPerValue;
    pointsPerValue = m_betPoints->value();
    m_memory.GraphPointsChanged = pointsPerValue != m_startPoints;
}

QList<NumericEdit *> TGraphAxisLmtsDlg::limitFields() const
{
    QList<NumericEdit *> fields;
    if (!fitX())
        fields << m_minX << m_maxX;
    if (!fitY())
        fields << m_minY << m_maxY;
    return fields;
}

bool TGraphAxisLmtsDlg::tellNoNumber(NumericEdit *field, bool again)
{
    if (field->holdsNumber())
        return false;
    if (again || !m_told.contains(field)) {
        if (!m_told.contains(field))
            m_told.append(field);
        messages().warning(this, notANumberMessage(field->accessibleName(), field->text()), windowTitle());
    }
    return true;
}

void TGraphAxisLmtsDlg::AxisLimitsOKBtnClick()
{
    // A limit that is no number keeps the window open, with the focus on it.
    for (NumericEdit *field : limitFields()) {
        if (tellNoNumber(field, true)) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return;
        }
    }
    m_graph->FormActivate();
    accept();
}

void TGraphAxisLmtsDlg::AxisLimitsCancelBtnClick()
{
    reject();
}

void TGraphAxisLmtsDlg::reject()
{
    // Cancel, Esc and the close box: ticking the boxes back restores the fitting
    // of the showing; a changed distance between points stays.
    m_autoX->setChecked(m_shownFitX);
    m_autoY->setChecked(m_shownFitY);
    cbAutoXClick();
    cbAutoYClick();
    QDialog::reject();
}

void TGraphAxisLmtsDlg::AxitLimitsHelpBtnClick()
{
    services().help->showContext(this, HelpFile, TGraphDlg::HelpContext);
}

void runAxisLimits(TGraphDlg &graph, AxisLimitsMemory &memory)
{
    TGraphAxisLmtsDlg limits(&graph, memory);
    const int result = graph.runOwned([&] { return limits.exec(); });
    if (result != QDialog::Accepted)
        return;
    if (memory.GraphPointsChanged) {
        memory.GraphPointsChanged = false;
        return;
    }
    auto apply = [](PlotAxis &axis, bool fit, NumericEdit *minEdit, NumericEdit *maxEdit) {
        if (fit) {
            axis.setAutoMin(true);
            axis.setAutoMax(true);
            return;
        }
        long double v = 0;
        if (minEdit->tryValue(v))
            axis.setMin(static_cast<double>(v));
        if (maxEdit->tryValue(v))
            axis.setMax(static_cast<double>(v));
    };
    PlotAxis &y = graph.chart().leftAxis();
    PlotAxis &x = graph.chart().bottomAxis();
    apply(y, limits.fitY(), limits.minY(), limits.maxY());
    apply(x, limits.fitX(), limits.minX(), limits.maxX());
    y.setAutoMin(false);
    y.setAutoMax(false);
    x.setAutoMin(false);
    x.setAutoMax(false);
}

// ---- Copy type --------------------------------------------------------------------------

TCopyTypeDlg::TCopyTypeDlg(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("CopyTypeDlg"));
    setWindowTitle(QStringLiteral(" "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // One pixel smaller than the other graph windows: at 12 pixels "Copy to
    // Clipboard as Enhanced MetaFile" is as wide as its button and is cut at both ends.
    setFont(arialFont(11));
    setFixedSize(ClientWidth, ClientHeight);

    struct Entry {
        const char *name;
        const char *caption;
        const char *hint;
        void (TCopyTypeDlg::*slot)();
    };
    const Entry entries[] = {
        {"CopyClipBMP", "Copy to Clipboard as Windows &BitMap", "Copy graph to ClipBoard.", &TCopyTypeDlg::CopyClipBMPClick},
        {"CopyFileBMP", "Copy to &File as Windows BitMap", "Copy graph to file.", &TCopyTypeDlg::CopyFileBMPClick},
        {"CopyClipEMF", "Copy to Clipboard as Enhanced &MetaFile", "Copy graph to ClipBoard.", &TCopyTypeDlg::CopyClipEMFClick},
        {"CopyFileEMF", "Copy to File as &Enhanced MetaFile", "Copy graph to file.", &TCopyTypeDlg::CopyFileEMFClick},
        {"CopyCancel", "C&ancel", "Cancel without copy.", &TCopyTypeDlg::CopyCancelClick},
    };
    int top = 6;
    for (const Entry &e : entries) {
        QPushButton *b = makeButton(this, e.name, QString::fromLatin1(e.caption), QString::fromLatin1(e.hint),
                                    QRect(6, top, ClientWidth - 12, 24));
        connect(b, &QPushButton::clicked, this, e.slot);
        top += 28;
    }
}

void TCopyTypeDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
}

void TCopyTypeDlg::choose(int code)
{
    done(code);
}

void TCopyTypeDlg::CopyClipBMPClick()
{
    choose(CopyClipboardBitmap);
}

void TCopyTypeDlg::CopyFileBMPClick()
{
    choose(CopyFileBitmap);
}

void TCopyTypeDlg::CopyClipEMFClick()
{
    choose(CopyClipboardMetafile);
}

void TCopyTypeDlg::CopyFileEMFClick()
{
    choose(CopyFileMetafile);
}

void TCopyTypeDlg::CopyCancelClick()
{
    reject();   // Esc does the same: nothing is copied
}

} // namespace velmar
