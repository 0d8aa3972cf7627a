#pragma once
// TCopyNDlg: the copy progress window, with the current file's label, the file's
// gauge and the overall gauge.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace velmar::setup {

class TCopyNDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCopyNDlg(QWidget *parent);

    QLabel *Label1;
    QProgressBar *Gauge2;   // the current file
    QLabel *Label2;
    QProgressBar *Gauge1;   // all files

    // Whole percent, clamped to 0..100.
    static void setGauge(QProgressBar *gauge, int percent);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace velmar::setup
