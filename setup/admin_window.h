#pragma once
// TAdminDlg: asks the administrator for whom Velmar is installed.

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velmar::setup {

class SetupApp;

class TAdminDlg : public QDialog {
    Q_OBJECT
public:
    TAdminDlg(SetupApp &app, QWidget *parent);

    // The chosen access type: 0 All Users, 1 This User.
    int itemIndex() const;
    void setItemIndex(int index);

    QLabel *Label1;
    QGroupBox *AdminGroup;
    QRadioButton *AllUsersBtn;
    QRadioButton *ThisUserBtn;
    QPushButton *OKBtn;

public slots:
    void AdminGroupClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    SetupApp &m_app;
    QButtonGroup *m_items;
};

} // namespace velmar::setup
