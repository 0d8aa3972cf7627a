#pragma once
// The Exchange Rates window: converts an amount between two currencies of the
// rate file, downloads a new rate file (rate_download.h), saves and loads rate
// files.

#include "core/calculator_frame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace velmar::currency {

class RateDownload;
struct RateDownloadResult;

class TExRateDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TExRateDlg(QWidget *owner = nullptr);
    ~TExRateDlg() override;

    // The lines of the loaded rate file (the hidden list ISO of the design).
    const QStringList &iso() const { return ISO; }
    bool downloading() const;

    void HttpButClick();
    void AbortBtnClick();
    void SaveBtnClick();
    void OpenBtnClick();

protected:
    bool event(QEvent *event) override;

public slots:
    void done(int result) override;

private:
    void loadLists(const QStringList &lines);
    void applyExchangeSettings();
    // InfoLabel2: how old the rates in use are, when older than a week.
    void showRatesAge();
    void CurToChange();
    void CurFromChange();
    void setPlaces(int places);
    void downloadEnded(const RateDownloadResult &result);
    void setDownloading(bool on);
    void writeDeactivationSettings();
    void writeDestructionSettings();
    QString rateFilePath() const;

    NumericEdit *CurFromEdit;
    NumericEdit *CurToEdit;
    QComboBox *CurFrom = nullptr;
    QComboBox *CurTo = nullptr;
    QSpinBox *CurSpin = nullptr;
    QLineEdit *ProxyHostEdit = nullptr;
    QLineEdit *ProxyPortEdit = nullptr;
    QLabel *Date;
    QLabel *InfoLabel;
    QLabel *InfoLabel2;
    QLabel *InfoLabel3;
    QPushButton *HttpBut;
    QPushButton *AbortBtn;
    QPushButton *SaveBtn;
    QPushButton *OpenBtn;
    QStringList ISO;
    RateDownload *m_download = nullptr;
};

} // namespace velmar::currency
