// Foundation of the astronomy routines: degree trigonometry, date-time values
// and Julian days, the difference between dynamical and universal time,
// sidereal time, the sky-position record and nutation.
//
// Angles are decimal degrees in extended precision. A date-time value counts
// days since 1899-12-30 00:00 (the fraction is the time of day) and is always
// taken as Universal Time; the methods of the astronomical-algorithms book
// work in dynamical time, so the routines convert with DeltaTSeconds on the
// way in and out.
#pragma once

namespace velmar::moon {

using TDateTime = double;

inline constexpr long double kPi = 3.1415926535897932385L;

// Sky position of the sun or the moon, filled by the position routines.
struct TSkyPosition {
    long double EclipticLongitude = 0;   // apparent, degrees
    long double EclipticLatitude = 0;    // degrees
    long double Distance = 0;            // km
    long double RightAscension = 0;      // degrees, -180..180 (not normalised)
    long double Declination = 0;         // degrees
    long double HorizontalParallax = 0;  // degrees, set by ToTopocentric only
};

// ---- angles -------------------------------------------------------------
long double NormalizeDegrees(long double x);  // 0 <= result < 360
long double SinD(long double degrees);
long double CosD(long double degrees);
// Both at once: what SinD and CosD give, for one reduction of the angle.
void SinCosD(long double degrees, long double &sine, long double &cosine);
long double TanD(long double degrees);
long double ArcSinD(long double x);            // -90..90
long double ArcCosD(long double x);            // 0..180
long double ArcTanD(long double x);            // -90..90
long double ArcTan2D(long double y, long double x);  // -180..180

// ---- date-time values ---------------------------------------------------
// Gregorian calendar (proleptic before 1582), linear in days also before 1899.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0,
                         int minute = 0, double second = 0);

struct CalendarMoment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
};
// Splits a date-time value, rounded to the nearest whole second.
CalendarMoment DecodeDateTime(TDateTime d);

// ---- Julian days --------------------------------------------------------
// Julian day of a date-time value; 0 at or before 1582-10-14 00:00 (no Julian
// days for dates of the Julian calendar).
long double DateTimeToJulianDay(TDateTime d);
// Date-time value of a Julian day; 0 (1899-12-30) below 2299160.5.
TDateTime JulianDayToDateTime(long double jd);

// ---- dynamical time -----------------------------------------------------
// TD - UT in seconds for a decimal year (polynomials of Espenak and Meeus,
// fitted to the observed values from 1620 on and to the historical record).
long double DeltaTSeconds(long double decimalYear);
long double DeltaTDays(TDateTime d);
// Julian Ephemeris Day (dynamical time) of a universal date-time value;
// 0 where DateTimeToJulianDay gives 0.
long double JulianEphemerisDay(TDateTime d);
// Universal date-time value of a Julian Ephemeris Day; 0 where
// JulianDayToDateTime gives 0.
TDateTime UniversalFromDynamical(long double jde);

// ---- sidereal time ------------------------------------------------------
// Greenwich mean sidereal time of a universal date-time value, degrees 0..360.
long double GreenwichSiderealDegrees(TDateTime d);

// ---- nutation -----------------------------------------------------------
struct NutationValues {
    long double longitude = 0;      // nutation in longitude, degrees
    long double obliquity = 0;      // nutation in obliquity, degrees
    long double meanObliquity = 0;  // degrees
    long double trueObliquity = 0;  // degrees
};
NutationValues NutationAt(long double jde);

// Adds the nutation in longitude to the record's ecliptic longitude and fills
// its right ascension and declination. `d` is universal time.
void ApplyNutation(TSkyPosition &position, TDateTime d);
// The same for an instant already in dynamical time.
void ApplyNutationAt(TSkyPosition &position, long double jde);

}  // namespace velmar::moon
