#pragma once
// Find: the user looks a unit up by its name among every unit of the 32
// searchable conversion lists and the Calculation window of its category opens
// with that unit chosen as the unit to convert from.

#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace velmar {

class ElasticForm;
class IncrementalListBox;

class TFindDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 121;

    explicit TFindDlg(QWidget *owner = nullptr);

    IncrementalListBox *list() const { return m_findList; }

    // Sets FindCategory and FindUnitIndex from the highlighted name; does nothing
    // without a highlight. False (after its message) when the name has no entry.
    bool LoadModuleStrings();

public slots:
    void FindListClick();
    void FindOKBtnClick();
    void FindHelpBtnClick();
    void FindExitClick();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildControls();
    void FormActivate();
    void showCategory();

    QLabel *m_findTitle = nullptr;
    IncrementalListBox *m_findList = nullptr;
    QLineEdit *m_findSearchStr = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QMenu *m_popup = nullptr;
    ElasticForm *m_elasticForm = nullptr;
    bool m_activated = false;
    int m_shownRow = -1;   // the row whose category the title shows
};

// The main window's Find command (FindMenuClick): shows the dialog with the main
// window as owner, then opens the chosen unit's category. Returns when the
// Calculation window (if any) has closed.
void FindMenuClick(QWidget *mainWindow);

} // namespace velmar
