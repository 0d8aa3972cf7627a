#pragma once
// The pop-up calculator's currency window (TCurrencyForm) and its editor
// (TAddCurDlg). The currency list lives in the calculator window
// (CurrencyNames, CurrencyFactors); without a calculator the window keeps a list
// of its own read from custom.ini.

#include "calculators/currency/currency.h"

#include <QDialog>

class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmar {
class ElasticForm;
class GeometryKeeper;
}

namespace velmar::currency {

class TCurrencyForm : public QDialog {
    Q_OBJECT
public:
    explicit TCurrencyForm(QWidget *owner = nullptr);

    // The list in use, sorted; changes reach the calculator's lists and custom.ini.
    CurrencyEntries entries() const;
    void setEntries(const CurrencyEntries &entries);
    // Empties both lists, fills them from the list in use and selects the stored
    // DropDownItem and DropUpItem.
    void refill();
    int upperPosition() const;
    int lowerPosition() const;
    void removeFromLists(int position);

    void TapeBtnClick();
    void CurrencyClearClick();
    void EditButtonClick();
    void HelpButtonClick();

    QComboBox *CurFromDropDown = nullptr;
    QComboBox *CurToDropDown = nullptr;
    QLineEdit *CurFromEnter = nullptr;
    QLineEdit *CurToEnter = nullptr;
    // The date of the rates the list was taken from, and their age.
    QLabel *RatesDateLabel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void convert(bool downward);
    void fillLists();
    // An empty currency list (the first use) starts with the currencies of the
    // rate file the program ships, stored in custom.ini like any others.
    void startWithShippedCurrencies();
    // RatesDateLabel from the date kept with the list (or, for a list taken
    // from the rate file before, from the rate file it equals).
    void showRatesDate();
    void keepRatesDate(const QDate &date);
    QPushButton *makeButton(const char *name, const char *caption, const char *hint, const QRect &rect);

    CurrencyEntries m_ownEntries;   // without a calculator
    ElasticForm *m_elastic = nullptr;
    GeometryKeeper *m_geometry = nullptr;
    bool m_opened = false;
    QString m_warnedAbout;   // the currency whose unusable factor was last named
};

class TAddCurDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAddCurDlg(TCurrencyForm *currencyForm);

    void AddBtnClick();
    void CurSaveBtnClick();
    void CurDeleteBtnClick();

    QLineEdit *FactEdit = nullptr;
    QComboBox *NameEdit = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void NameEditChange(const QString &text);
    void fillNames(const CurrencyEntries &entries);
    bool store(const CurrencyEntries &entries, std::optional<int> dropDown, std::optional<int> dropUp);

    TCurrencyForm *m_form;
};

} // namespace velmar::currency
