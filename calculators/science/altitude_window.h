#pragma once
// The Altitude Calculation window: a pressure in seven units, an altitude in four,
// the air temperature of the standard atmosphere there, and the altimeter
// setting of a station. Every key release (but Tab and Shift) in an input field
// recomputes from that field.

#include "calculators/science/altitude.h"
#include "core/calculator_frame.h"

#include <array>

namespace velmar {

class TAltitudeDlg : public CalculatorFrame {
    Q_OBJECT
public:
    explicit TAltitudeDlg(QWidget *owner = nullptr);

private:
    void showAtmosphere(const AtmosphereFields &f);
    void CalcAltSetting();

    std::array<NumericEdit *, PressureCount> m_pressure{};   // PreInHg .. PreAtm
    std::array<NumericEdit *, AltitudeCount> m_altitude{};   // AltFt .. AltKil
    std::array<NumericEdit *, 3> m_stationPressure{};       // PreCorrInHg, PreCorrHPa, PreCorrMb
    std::array<NumericEdit *, 3> m_stationAltitude{};       // AltCorrFt, AltCorrM, AltCorrMil
    NumericEdit *TempF;
    NumericEdit *TempC;
    NumericEdit *AltSet;
};

} // namespace velmar
