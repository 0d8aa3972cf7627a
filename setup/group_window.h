#pragma once
// TGroupNDlg: the last window: program group, icon texts and desktop icon; OK
// makes the shortcuts and the uninstall record and ends setup.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmar::setup {

class SetupApp;

class TGroupNDlg : public QDialog {
    Q_OBJECT
public:
    TGroupNDlg(SetupApp &app, QWidget *parent);

    QLabel *Label1;
    QComboBox *ComboBox1;
    QLabel *Label2;
    QLineEdit *Edit1;
    QLabel *Label3;
    QLineEdit *Edit2;
    QCheckBox *DesktopCk;
    QPlainTextEdit *Memo1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;

    // The installed program, set when the dialog is shown.
    QString ProgramShortPath;

    static const QString DeleteOfferText;
    static const QString InstalledText;

public slots:
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void offerToDeleteCompressedCopies();
    void finish(const QStringList &failures);

    SetupApp &m_app;
    bool m_done = false;
};

} // namespace velmar::setup
