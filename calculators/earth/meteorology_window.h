#pragma once
// The Meteorology window: cloud base, dew point, heat index and summer simmer
// index, relative humidity and wind chill, one page each.

#include "core/calculator_frame.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace velmar {

class THumidityDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit THumidityDlg(QWidget *owner = nullptr);
    Report report() const override;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDefaults();
    void clearShownPage();
    void pageDefaults(int page);
    void CalcCloudBase();
    void dewPointStep();
    void heatIndexStep();
    void relativeHumidityStep();
    void pressureUnitSwitch();
    void PressureEnterExit();
    void windChillStep();
    void saveUnits();

    QComboBox *TempUnits;        // the Humidity page's unit
    QComboBox *WindTempUnits;
    QComboBox *WindSpeedUnits;
    QSpinBox *WindSpeedEnter;
    QSpinBox *WindTempEnter;
    QLabel *HumidityBPressLabel;
    QLabel *HumidityWarningLabel;
    QLabel *Caution;
    QLabel *Caution2;
    double DewTempC = 0;
    double HeatTempF = 0;
    double HeatHumidity = 0;
    bool m_savingSettings = false;
};

} // namespace velmar
