#pragma once
// Angle and pitch of a roof: the rise, the run and the angle. Two of the three
// groups entered give the third. Rise and run are shown in inches, feet,
// centimetres and metres and in a fractional notation (whole feet, whole inches
// and a fraction of an inch to a chosen precision); the angle from the
// horizontal and from the vertical, in degrees and minutes and in decimal degrees.

#include "calculators/construction/construction_fields.h"
#include "core/report.h"

#include <QString>

namespace velmar {

inline constexpr const char *RoofVerticalMessage =
    "The rise of a roof at 90 degrees from horizontal cannot be calculated.";

// The two lengths of the roof.
enum class RoofSide { Rise, Run };

// Angle in decimal degrees of a rise over a run.
long double roofAngle(long double rise, long double run);

// Degrees and minutes of an angle in decimal degrees, rounded to the whole
// minute (26.999 is 27 degrees 0 minutes, never 26 degrees 60).
struct RoofDegreesMinutes {
    long double degrees;
    long double minutes;
};
RoofDegreesMinutes degreesAndMinutes(long double decimalDegrees);

// The fractional notation of a length in inches to the nearest 1/denominator
// below it: whole feet and the text "<inches> <n>/<d> (<remainder>)", or "0".
struct RoofFraction {
    long double feet;
    QString inches;
};
RoofFraction fractionalNotation(long double inches, int denominator);

// The denominator of a precision text ("1/64" is 64); 1 for a text that is none
// of the list's.
int roofFractionDenominator(const QString &precision);
// The precisions of the list, finest first.
QStringList fractionPrecisions();

// A fractional text as typed, and where the caret stands.
struct RoofFractionText {
    QString text;
    int caret = 0;
};

class Roof {
public:
    Roof();

    construction::ConstructionSheet sheet;
    bool riseEntered = false;
    bool runEntered = false;
    bool angleEntered = false;
    // The angle from the horizontal as typed or computed, before the decimal
    // field rounds it to hundredths: the minutes, the other angle and the
    // rise or run follow from it (0.01 degree is 0.6 minute).
    long double angleDegrees = 0;
    QString riseFraction;   // RiFrIn
    QString runFraction;    // RuFrIn
    int denominator = 64;

    // A key released in a numeric field of the rise, run or angle groups. False
    // when the rise could not be calculated (an angle of 90 degrees):
    // RoofVerticalMessage.
    bool keyUp(const QString &field);
    // A key released in a fractional-notation field or its whole feet: the text
    // (and caret) of the side's fractional field, which may be changed. An empty
    // result, or the text that does not convert ("'6 3/4/' is not a valid integer
    // value.") in `error`.
    void fractionKeyUp(RoofSide side, bool tabKey, RoofFractionText &typed, QString *error);
    void clear();

private:
    bool calcRoof();
    void fraction(RoofSide side);
    void setAngleGroup(const char *degrees, const char *minutes, long double decimalDegrees);
};

// The report of the texts the window shows.
Report roofReport(const FieldTexts &t);

} // namespace velmar
