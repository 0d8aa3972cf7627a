#pragma once
// The Calculation window: converts a value between two units of one category.
// Pick a From unit (which fills the To list), a To unit, and type into either
// value field; every key release converts into the other field.

#include "conversion/calculation.h"

#include <QDialog>
#include <QLineEdit>

class QGroupBox;
class QListWidget;
class QMenu;
class QPushButton;

namespace velmar {

// What Table and Graph say when there is nothing to show yet.
inline constexpr char kEmptyTableMessage[] =
    "The table is empty. Select the units to convert from and to, enter a value to convert and press Add to add "
    "the conversion to the table.";
inline constexpr char kNoGraphUnitsMessage[] =
    "Select the unit to convert from and the unit to convert to, then press Graph to display the graph.";

class ElasticForm;
class GeometryKeeper;

// A value field: what is typed stays as typed, and every key release (of any
// key), double-click and leaving of the field is reported.
class CalcValueEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CalcValueEdit(QWidget *parent = nullptr);

signals:
    void keyReleased();
    void doubleClicked();
    // The user left the field for another control of the window (not when the
    // window itself lost the focus).
    void left();

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class TCalc1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 564;
    static constexpr int DesignHeight = 462;
    static constexpr int HelpContext = 3;
    static constexpr int RangeHelpContext = 15;

    explicit TCalc1(QWidget *owner = nullptr);
    ~TCalc1() override;

    // The opener's steps: the category's list into the From list, the category's
    // caption.
    void openCategory(int categoryId);
    // Replaces the From list (openers whose list is built at run time).
    void setFromList(const QStringList &items);
    // The bottom row of a window opened from a menu window: Graph, Clear, Print,
    // Copy, Home, Cancel, Help, with Cancel shown (Esc presses it).
    void arrangeForMenuWindow();

    Calculation &calculation() { return m_calc; }
    const Calculation &calculation() const { return m_calc; }
    CalcValueEdit *fromField() const { return m_maskEdit1; }
    CalcValueEdit *toField() const { return m_maskEdit2; }

public slots:
    void MaskEdit1KeyUp();
    void MaskEdit2KeyUp();
    void MaskEdit1DblClick();
    void MaskEdit2DblClick();
    void ConvertFromListClick();
    void ConvertToListClick();
    void ClearBtnClick();
    void CopyBtnClick();
    void PrintBtnClick();
    void BitBtn1Click();
    void TableBtnClick();
    void GraphBtnClick();
    void ClosetoClassClick();
    void CloseBtnClick();
    void HelpBtnClick();
    void Exit1Click();
    // Activation: maximise when saved so, focus the From field, convert a value
    // handed over by the pop-up calculator.
    void FormActivate();

    void done(int result) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void FormShow();
    void FormClose();
    void applyColors();
    void fillToList();
    void applyUpdate(const FieldUpdate &update, CalcValueEdit *typed, CalcValueEdit *other);
    // Converts from `typed` into `other`; a complete conversion focuses `typed`
    // when `takeFocus` is set. While a number is typed (`typing`) its messages
    // wait until the field is left or Enter is pressed; a text that is no
    // number stays as typed and empties the other field.
    void convertFrom(CalcValueEdit *typed, CalcValueEdit *other, bool takeFocus, bool typing = false);
    // The message a field's text gets when the field is left or on Enter (none
    // for a number that converts, or for nothing typed yet).
    FieldUpdate::Message messageOnLeaving(CalcValueEdit *field) const;
    // Tells it, once for a text.
    void tellOnLeaving(CalcValueEdit *field);
    // `fieldMessage`: the text of a NotANumber or TooLong box.
    void showMessage(FieldUpdate::Message message, const QString &fieldMessage);
    int fieldIndex(const CalcValueEdit *field) const { return field == m_maskEdit1 ? 1 : 0; }
    void fieldKeyReleased(CalcValueEdit *typed, CalcValueEdit *other);
    void handOver(CalcValueEdit *field);
    void closeMenuWindowOfOrigin();

    Calculation m_calc;
    QGroupBox *m_groupBox1 = nullptr;
    QGroupBox *m_groupBox2 = nullptr;
    CalcValueEdit *m_maskEdit1 = nullptr;
    CalcValueEdit *m_maskEdit2 = nullptr;
    QListWidget *m_convertFromList = nullptr;
    QListWidget *m_convertToList = nullptr;
    QPushButton *m_bitBtn1 = nullptr;
    QPushButton *m_tableBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QPushButton *m_graphBtn = nullptr;
    QPushButton *m_clearBtn = nullptr;
    QPushButton *m_printBtn = nullptr;
    QPushButton *m_copyBtn = nullptr;
    QPushButton *m_closetoClass = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QLineEdit *m_editClip = nullptr;
    QMenu *m_popupMenu1 = nullptr;
    ElasticForm *m_elasticForm = nullptr;
    GeometryKeeper *m_geometry = nullptr;
    bool m_shown = false;
    bool m_closed = false;
    // Row changes of a list that a mouse press started, so the click that follows
    // does not run the handler twice.
    bool m_fromRowChangedByPress = false;
    bool m_toRowChangedByPress = false;
    // By field (To 0, From 1): the last key gave a result beyond the range
    // (told on leaving), and the text last told of.
    bool m_resultOutOfRange[2] = {false, false};
    QString m_told[2];
    // By field: the text the window wrote into it last.
    QString m_setText[2];
};

// The Calculation window of the moment (form variable "Calc1"); null when none.
TCalc1 *Calc1();

// Shows the Calculation window `calc` modally at its saved place, hides and shows
// the main window with Clean Screen, releases the window when it has closed.
void ShowCalc(TCalc1 *calc);

} // namespace velmar
