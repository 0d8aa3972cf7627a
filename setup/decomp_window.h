#pragma once
// TDecompMessage: the notice shown while the compressed copies are expanded.

#include <QDialog>

class QFrame;
class QLabel;

namespace velmar::setup {

class TDecompMessage : public QDialog {
    Q_OBJECT
public:
    explicit TDecompMessage(QWidget *parent);

    QFrame *Panel1;
    QLabel *Label1;
    QFrame *Panel2;
    QLabel *Label2;
    QLabel *Label3;   // the file being expanded

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace velmar::setup
