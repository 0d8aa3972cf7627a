#pragma once
// The Save/Recall dialog (TSaveRecallDlg) of the Function Parser window: saves
// the window's formula and variable names under a name in Parser.ini, shows a
// saved one, recalls it into the window or deletes it; logic in
// saved_equations.h. It works on the window's formula field and name fields.

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace velmar::tools {

inline constexpr int SaveRecallHelpContext = 132;

class TSaveRecallDlg : public QDialog {
    Q_OBJECT
public:
    // `expression` and `names` are the parser window's ExpressionEdit and
    // UserL1 ... UserL8; `iniPath` the file of saved equations.
    TSaveRecallDlg(QWidget *owner, QLineEdit *expression, const std::array<QLineEdit *, 8> &names,
                   const QString &iniPath);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void SaveRecallComboChange(const QString &name);
    void ParseSaveBtnClick();
    void ParseRecallBtnClick();
    void DeleteBtnClick();
    void CopyToMemoClick();
    void fillNames();
    void showEquationName(const QString &name);

    QLineEdit *m_expression;
    std::array<QLineEdit *, 8> m_names;
    QString m_path;
    QComboBox *SaveRecallCombo;
    QLineEdit *ParseEquation;
    std::array<QLineEdit *, 8> U{};
    QPlainTextEdit *Description;
    QMenu *PopupMenu1;
};

} // namespace velmar::tools
