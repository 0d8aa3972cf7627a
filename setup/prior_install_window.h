#pragma once
// TPriorInstallDlg: tells of a prior installation and asks whether to install
// into its folder.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmar::setup {

class SetupApp;

class TPriorInstallDlg : public QDialog {
    Q_OBJECT
public:
    TPriorInstallDlg(SetupApp &app, QWidget *parent);

    QLabel *Label1;
    QLabel *PriorInstallLabel;
    QPushButton *PriorYesBtn;
    QPushButton *PriorNoBtn;
    QPushButton *PriorExitBtn;

public slots:
    void PriorYesBtnClick();
    void PriorNoBtnClick();
    void PriorExitBtnClick();

protected:
    void reject() override;

private:
    SetupApp &m_app;
};

} // namespace velmar::setup
