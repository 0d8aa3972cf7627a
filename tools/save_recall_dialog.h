#pragma once
// The Save/Recall dialog (TSaveRecallDlg) of the Function Parser window: saves
// the window's formula and variable names under a name in Parser.ini, shows a
// saved one, recalls it into the window or deletes it; logic in
// saved_equations.h. It works on the window's formula and variable names.

#include <QDialog>
#include <QString>

#include <array>

class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace velmar::tools {

inline constexpr int SaveRecallHelpContext = 132;

// The parser window's formula and its eight variable names (UserL1 ... UserL8):
// what the dialog shows and saves, and what Recall puts back.
struct SavedFormula {
    QString formula;
    std::array<QString, 8> names;
};

class TSaveRecallDlg : public QDialog {
    Q_OBJECT
public:
    // `window` is the parser window's formula and names, which Recall
    // rewrites; `iniPath` the file of saved equations.
    TSaveRecallDlg(QWidget *owner, SavedFormula &window, const QString &iniPath);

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

    SavedFormula &m_window;
    QString m_path;
    QComboBox *SaveRecallCombo;
    QLineEdit *ParseEquation;
    std::array<QLineEdit *, 8> U{};
    QPlainTextEdit *Description;
    QMenu *PopupMenu1;
};

} // namespace velmar::tools
