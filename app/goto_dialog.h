#pragma once
// Go to: one index of the 111 modules of the program. The user highlights a row
// (or types the first letters of its name) and Go to opens that module straight
// from the main window, without showing the menu window that normally lists it.

#include <QDialog>
#include <QFont>

#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace velmar {

class ElasticForm;
class IncrementalListBox;
struct GoToRow;

class TGoToDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 122;
    // Pixels between a row's left edge and its name.
    static constexpr int RowIndent = 2;

    explicit TGoToDlg(QWidget *owner = nullptr);

    IncrementalListBox *list() const { return m_goToList; }

    // Greys the rows whose module cannot be opened in this build.
    void updateAvailability(QWidget *mainWindow);
    bool rowAvailable(int row) const;
    // The first row that can be opened; -1 when none can.
    int firstAvailableRow() const;

    // Where the descriptions start behind the row's name, in pixels, for `font`:
    // the first tab position at least a space clear of the widest name.
    int descriptionColumn(const QFont &font) const;
    int widestDescription(const QFont &font) const;

public slots:
    void GoToOKBtnClick();
    void GoToHelpClick();
    void GoToExitClick();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildControls();
    void FormShow();
    void FormActivate();
    // Type-ahead: of the rows that begin with `prefix`, the first that can be
    // opened gets the highlight (a greyed row only when no other matches).
    void preferAvailableRow(const QString &prefix);
    void measure(const QFont &font) const;

    IncrementalListBox *m_goToList = nullptr;
    QLineEdit *m_goToSearchStr = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QMenu *m_popup = nullptr;
    ElasticForm *m_elasticForm = nullptr;
    int m_tabStop = 20;
    bool m_activated = false;
    bool m_inBackspace = false;
    std::vector<bool> m_available;
    // The widest name and description, measured for m_measuredFont.
    mutable QFont m_measuredFont;
    mutable int m_widestName = -1;
    mutable int m_widestDescription = 0;
};

// True when the row's module can be opened in this build (from `mainWindow` for
// the main window's commands).
bool goToRowAvailable(const GoToRow &row, QWidget *mainWindow);

// The main window's Go to command (GoTo1Click): shows the dialog, then opens the
// chosen module. Returns when that module has closed.
void GoTo1Click(QWidget *mainWindow);

// Opens row `index` (0 to 110) from the main window; anything else opens nothing.
void openGoToModule(QWidget *mainWindow, int index);

} // namespace velmar
