#pragma once
// The three small windows of the conversion graph: "Graph Options" (the graph
// settings, each applied to the chart at once), "Axis Limits" (the axis ranges,
// "Fit to data" and the distance between points) and the copy-type window (where
// and in which form the chart is copied).

#include <QCheckBox>
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace velmar {

struct AxisLimitsMemory;
class NumericEdit;
class TGraphDlg;

class TGraphOptDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 526;
    static constexpr int ClientHeight = 317;

    explicit TGraphOptDlg(TGraphDlg *graph);

public slots:
    void FormActivate();
    void xGridCheckBoxClick();
    void yGridCheckBoxClick();
    void xGridSpinChange();
    void yGridSpinChange();
    void xAxisTickmarkCheckBoxClick();
    void yAxisTickmarkCheckBoxClick();
    void xAxisDecimalSpinChange();
    void yAxisDecimalSpinChange();
    void xAxisMarkerCheckBoxClick();
    void yAxisMarkerCheckBoxClick();
    void PlotPointCheckBoxClick();
    void PlotLineCheckBoxClick();
    void GraphEDigitsChange();
    void GraphHelpBtnClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TGraphDlg *m_graph;
    QLabel *m_conFrom = nullptr;
    QLabel *m_conTo = nullptr;
    QCheckBox *m_xAxisMarker = nullptr;
    QCheckBox *m_yAxisMarker = nullptr;
    QCheckBox *m_xGrid = nullptr;
    QCheckBox *m_yGrid = nullptr;
    QSpinBox *m_xGridSpin = nullptr;
    QSpinBox *m_yGridSpin = nullptr;
    QCheckBox *m_xTick = nullptr;
    QCheckBox *m_yTick = nullptr;
    QSpinBox *m_xDecimalSpin = nullptr;
    QSpinBox *m_yDecimalSpin = nullptr;
    QCheckBox *m_plotLine = nullptr;
    QCheckBox *m_plotPoint = nullptr;
    QSpinBox *m_eDigits = nullptr;
    bool m_activating = false;
};

// A check box that reports the release of a mouse button over it (after the
// click has changed its state).
class MouseUpCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
signals:
    void mouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TGraphAxisLmtsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 492;
    static constexpr int ClientHeight = 286;

    // FormCreate and the routine's steps 2 and 3: the fields from the graph and
    // from what the window keeps for the run.
    TGraphAxisLmtsDlg(TGraphDlg *graph, AxisLimitsMemory &memory);

    bool fitX() const;
    bool fitY() const;
    NumericEdit *minX() const { return m_minX; }
    NumericEdit *maxX() const { return m_maxX; }
    NumericEdit *minY() const { return m_minY; }
    NumericEdit *maxY() const { return m_maxY; }

public slots:
    void cbAutoXClick();
    void cbAutoYClick();
    void cbAutoXMouseUp();
    void cbAutoYMouseUp();
    void BetPointsSpinChange();
    void AxisLimitsOKBtnClick();
    void AxisLimitsCancelBtnClick();
    void AxitLimitsHelpBtnClick();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // The four limit fields, for the axes not fitted to the data.
    QList<NumericEdit *> limitFields() const;
    // Tells of a limit field holding a text that is no number; `again` tells
    // even where it was told before. False when the field holds a number.
    bool tellNoNumber(NumericEdit *field, bool again);

    TGraphDlg *m_graph;
    AxisLimitsMemory &m_memory;
    int m_startPoints;
    bool m_shownFitX = false;
    bool m_shownFitY = false;
    QLabel *m_conFrom = nullptr;
    QLabel *m_conTo = nullptr;
    NumericEdit *m_minX = nullptr;
    NumericEdit *m_maxX = nullptr;
    NumericEdit *m_minY = nullptr;
    NumericEdit *m_maxY = nullptr;
    MouseUpCheckBox *m_autoX = nullptr;
    MouseUpCheckBox *m_autoY = nullptr;
    QSpinBox *m_betPoints = nullptr;
    bool m_centred = false;
    QList<NumericEdit *> m_told;   // told of their text, until they hold a number again
};

// The limits routine of the graph's "Li&mits" button: the Axis Limits window,
// then, after OK, the chosen ranges on the graph's axes.
void runAxisLimits(TGraphDlg &graph, AxisLimitsMemory &memory);

// The copy-type window: exec() answers the chosen GraphCopyCode, CopyNone when it
// is closed without a choice.
class TCopyTypeDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 231;
    static constexpr int ClientHeight = 148;

    explicit TCopyTypeDlg(QWidget *owner);

public slots:
    void CopyClipBMPClick();
    void CopyFileBMPClick();
    void CopyClipEMFClick();
    void CopyFileEMFClick();
    void CopyCancelClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(int code);
    bool m_centred = false;
};

} // namespace velmar
