#pragma once
// The "Conversion Table" window: the conversions collected in the Calculation
// window under its From value, cleared, copied and printed from here.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace velmar {

class TCalc1;

class TCalcTableDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 612;
    static constexpr int ClientHeight = 354;
    static constexpr int HelpContext = 126;

    // The table of `calc` (the Calculation window of the moment when null).
    explicit TCalcTableDlg(QWidget *owner, TCalc1 *calc = nullptr);

    QLineEdit *fromItem() const { return m_fromItem; }
    QListWidget *toItems() const { return m_toItems; }

public slots:
    // Every activation: the From line and the rows from the Calculation window.
    void FormActivate();
    void ClearBtnClick();
    void CopyBtnClick();
    void PrintBtnClick();
    void HelpBtnClick();
    void TableExitClick();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QStringList rows() const;

    TCalc1 *m_calc;
    QLineEdit *m_fromItem = nullptr;
    QListWidget *m_toItems = nullptr;
    QPlainTextEdit *m_tableMemo = nullptr;
    QMenu *m_popupMenu = nullptr;
    bool m_centred = false;
};

// The Calculation window's Table button: the table window owned by `calc`,
// shown modally and released.
void showConversionTable(TCalc1 *calc);

} // namespace velmar
