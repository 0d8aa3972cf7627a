#pragma once
// The decimal-places dialog (TDecimalSelect, "Decimal Selection"): sets
// DecimalPlaces, the number of decimals of conversion results, 0 to 15.

#include <QDialog>
#include <QSpinBox>
#include <QString>

class QPushButton;

namespace velmar {

// The spin field's text as a number of decimal places: a whole number kept
// within 0 to 15; an unfinished entry that is no whole number yet ("", "-",
// "1," or "1.") keeps `previous`.
int decimalPlacesFromText(const QString &text, int previous);

// The Preferences item's caption for a number of decimal places:
// "&Decimal Places  (15)".
QString decimalPlacesCaption(int places);

// The spin field: arrows step within 0 to 15; up to two characters may be typed,
// and what was typed is taken by decimalPlacesFromText (so 16 becomes 15).
class DecimalSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit DecimalSpinEdit(QWidget *parent = nullptr);
    // The value an unfinished entry ("-", "1,", empty) stands for.
    void setKeptValue(int places) { m_kept = places; }

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;

private:
    int m_kept = 0;
};

class TDecimalSelect : public QDialog {
    Q_OBJECT
public:
    explicit TDecimalSelect(QWidget *owner);

    // The value the spin field holds now, what was typed included; an
    // unfinished entry keeps the setting the dialog opened with.
    int chosenPlaces() const;

    DecimalSpinEdit *DecSpinEdit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    int m_opened = 0;
};

// DecimalsClick (Preferences "&Decimal Places  (n)", pop-up "Decimal Places"):
// shows the dialog modally; OK stores the spin field's value in DecimalPlaces,
// Cancel changes nothing.
void DecimalsClick(QWidget *owner);

} // namespace velmar
