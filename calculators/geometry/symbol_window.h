#pragma once
// TSymbolDlg: the "Electrical Symbols" window, a tall chart of drawing symbols
// (symbol_chart.h) in a viewing panel with a vertical scroll bar; Copy puts the
// whole chart on the clipboard as a bitmap, Print prints it 28 % of the sheet's
// shorter side wide.

#include <QDialog>
#include <QWidget>

#include <QFrame>
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace velmar {
class ElasticForm;
class GeometryKeeper;
}

namespace velmar::geometry {

// The chart, drawn to the size of the widget.
class SymbolChartView : public QWidget {
    Q_OBJECT
public:
    explicit SymbolChartView(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TSymbolDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSymbolDlg(QWidget *owner = nullptr);

    void ResetScroll();
    void VScrollbChange();
    void SoundCopyClick();
    void SoundPrintClick();
    void SoundHelpClick();
    void CloseToClassBtnClick();

    QScrollBar *scrollBar() const { return VScrollb; }
    QWidget *image() const { return SymbolImage; }
    QWidget *viewingPanel() const { return ImgPanel; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void layOutImage();

    QLabel *SymbolTitle = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *ImgPanel = nullptr;
    SymbolChartView *SymbolImage = nullptr;
    QScrollBar *VScrollb = nullptr;
    QPushButton *SoundPrint = nullptr;
    QPushButton *SoundCopy = nullptr;
    QPushButton *CloseToClassBtn = nullptr;
    QPushButton *SoundClose = nullptr;
    QPushButton *SoundHelp = nullptr;
    QMenu *PopupMenu1 = nullptr;
    ElasticForm *ElasticFormSymbol = nullptr;
    GeometryKeeper *m_geometry = nullptr;
    int m_step = 8;
};

} // namespace velmar::geometry
