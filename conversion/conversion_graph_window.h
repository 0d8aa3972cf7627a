#pragma once
// The conversion graph window "Unit Graphics": the Calculation window's 101 points
// as a line, the x axis in the From unit, the y axis in the To unit, with a
// vertical and a horizontal marker at the current conversion. From here the
// graph options, the axis limits, the copy and the print layout open.

#include "conversion/conversion_graph.h"
#include "platform/xy_plot.h"

#include <QDialog>

#include <functional>

class QImage;
class QMenu;
class QPushButton;

namespace velmar {

class TCalc1;

class TGraphDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 601;
    static constexpr int ClientHeight = 434;
    static constexpr int HelpContext = 120;

    // `settings`: the Graph settings as the Graph button read them.
    TGraphDlg(QWidget *owner, const ConversionGraphSource &source, const GraphSettings &settings);

    // The settings in force (the Options window changes them) and the state of
    // this opening (the Axis Limits window changes it).
    GraphSettings &settings() { return m_settings; }
    GraphOpening &opening() { return m_opening; }

    XYPlotWidget *chartWidget() const { return m_chart; }
    XYPlot &chart() { return m_chart->plot(); }
    LineMarker &xLineMarker() { return *m_xLineMarker; }
    LineMarker &yLineMarker() { return *m_yLineMarker; }

public slots:
    // Every activation: the range rule, the markers and the settings.
    void FormActivate();
    // Every loss of activation: the settings to custom.ini.
    void FormDeactivate();
    void GraphCopyBtnClick();
    void GraphPrintBtnClick();
    void GraphLimitsBtnClick();
    void GrOptBtnClick();
    void GraphHelpBtnClick();
    void Exit1Click();

public:
    // Applies every setting in force to the chart.
    void applySettings();
    // Applies one setting to the chart (the Options window uses these too).
    void applyXGrid(bool visible);
    void applyYGrid(bool visible);
    void applyXTicks(int count);
    void applyYTicks(int count);
    void applyXTickLines(bool visible);
    void applyYTickLines(bool visible);
    void applyXDecimals(int decimals);   // outside 0 to 9: the pattern stays
    void applyYDecimals(int decimals);
    void applyXMarker(bool visible);
    void applyYMarker(bool visible);
    void applyPoints(bool visible);
    void applyLine(bool visible);

    // Runs a window of this one (Options, Limits, Copy type, Print): this window
    // loses activation while it is shown and is activated again when it closes,
    // before `run` returns.
    int runOwned(const std::function<int()> &run);

    void done(int result) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    bool saveImage(const QString &filter, const QString &extension, const QByteArray &bytes,
                   const QImage *image);

    ConversionGraphSource m_source;
    GraphSettings m_settings;
    GraphOpening m_opening;
    XYPlotWidget *m_chart = nullptr;
    LineMarker *m_xLineMarker = nullptr;
    LineMarker *m_yLineMarker = nullptr;
    QMenu *m_popupMenu = nullptr;
    QPushButton *m_limitsBtn = nullptr;
    QPushButton *m_optionsBtn = nullptr;
    QPushButton *m_printBtn = nullptr;
    QPushButton *m_copyBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    bool m_centred = false;
    bool m_skipActivation = false;   // the activation that follows an own window's closing ran already
    bool m_closed = false;
};

// The Calculation window's Graph button from reading the graph settings to
// releasing the graph window: the settings, the axis limits (or the message
// "Values too large or too small to graph!  Please try again. . ." and no
// window), the graph window owned by `calc` with the unit names as axis captions,
// hidden Calculation window with Clean Screen, the modal graph. False when no
// graph was shown. The caller keeps its list rows and converts again afterwards.
bool runConversionGraph(TCalc1 *calc);

} // namespace velmar
