#pragma once
// Time-zone rules in the form the place file stores them: a bias in minutes
// (universal time = local time + bias) and two yearly changes, each "the n-th
// (5: the last) weekday of a month at a local clock time". The computer's own
// zone is derived in the same form from the system's time-zone database.
//
// Date-time numbers are whole days since 30 December 1899 plus the time of day
// as a fraction, as the windows keep them.

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

namespace velmar {

using DateTimeNumber = double;

// A change of clock: wYear 0 for a rule repeating every year; wMonth 0 when
// the zone keeps no daylight-saving time; wDayOfWeek 0 = Sunday; wDay 1..4, or
// 5 for the last such weekday of the month.
struct SystemTime {
    int wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0;
    int wHour = 0, wMinute = 0, wSecond = 0, wMilliseconds = 0;
};

struct TimeZoneInformation {
    int Bias = 0;
    SystemTime StandardDate;
    int StandardBias = 0;
    SystemTime DaylightDate;
    int DaylightBias = 0;
};

// What a zone's rule gives for one year.
struct DaylightInformation {
    bool hasRule = false;             // false when either month field is 0
    DateTimeNumber daylightStart = 0; // D, on the zone's own clock
    DateTimeNumber standardStart = 0; // S, on the zone's own clock
    int standardOffset = 0;           // Bias + StandardBias, minutes
    int daylightOffset = 0;           // Bias + DaylightBias, minutes
};

DateTimeNumber encodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
// Whole days of a date-time number (rounded down) and the time of day.
DateTimeNumber datePart(DateTimeNumber d);
DateTimeNumber timePart(DateTimeNumber d);
int yearOf(DateTimeNumber d);
// The date-time number of a QDateTime's date and clock time (its zone ignored) and back.
DateTimeNumber fromQDateTime(const QDateTime &dateTime);
QDateTime toQDateTime(DateTimeNumber d);

// The day of a change in `year`, or 0 when the month is not 1..12.
DateTimeNumber changeMoment(const SystemTime &change, int year);
DaylightInformation daylightInformation(const TimeZoneInformation &zone, int year);

// Local time to universal time, preferring daylight time: universal = local +
// offset / 1440. A local time in the gap that opens when daylight-saving time
// starts does not exist and gives 0; one in the hour repeated when standard
// time returns takes the daylight offset.
DateTimeNumber localToUniversalPreferDaylight(const TimeZoneInformation &zone, DateTimeNumber local);
// Universal time to local time: the daylight offset from the start of
// daylight-saving time up to its end (both in universal time), the standard
// offset otherwise, the bias alone for a zone without a rule.
DateTimeNumber universalToLocal(const TimeZoneInformation &zone, DateTimeNumber universal);
// True when local moment T lies in daylight-saving time by the order of the
// year's two changes (northern pattern D < S, southern pattern S < D).
bool isDaylightTime(const TimeZoneInformation &zone, DateTimeNumber local);

// The rule of a zone of the time-zone database for `year`, in the record's
// form: the bias and the two changes of that year written as "n-th weekday"
// rules. A zone without changes that year gets month fields of 0.
TimeZoneInformation zoneInformation(const QTimeZone &zone, int year);
// The computer's own zone (QTimeZone::systemTimeZone()).
TimeZoneInformation computerTimeZone(int year);

// The clock of a place: its zone in the system's time-zone data where the
// system knows it, so that every year keeps the changes the law gave it
// (rules that are no n-th weekday, more than two changes a year, offsets that
// changed); the yearly rule otherwise.
struct PlaceZone {
    PlaceZone() = default;
    // A place known by its rule alone.
    PlaceZone(const TimeZoneInformation &yearlyRule)   // NOLINT: implicit by design
        : rule(yearlyRule)
    {
    }
    PlaceZone(const TimeZoneInformation &yearlyRule, const QByteArray &zoneId);

    TimeZoneInformation rule;
    QTimeZone zone;   // not valid: the rule alone

    bool usesZoneData() const { return zone.isValid(); }
};

// A zone name as the time-zone data spells it ("America/Santiago"): letters,
// digits and "_+-", in parts joined by "/"; no other text is taken as a name.
bool isZoneName(const QByteArray &name);

// The place's clock at universal moment u, and whether it keeps daylight time
// then: for the zone data, whether its clock is ahead of the zone's standard
// time (so the summer of Ireland, whose data counts its winter as the
// exception, is its daylight time).
struct PlaceTime {
    DateTimeNumber local = 0;
    bool daylight = false;
};
PlaceTime placeTimeAt(const PlaceZone &place, DateTimeNumber universal);

// Universal time of a moment on the place's clock. A clock time that comes
// twice when the clock goes back is taken as the first (daylight time); one
// skipped when it goes forward is marked and converted with the offset in
// force before the change.
struct PlaceUniversal {
    DateTimeNumber universal = 0;
    bool daylight = false;
    bool skipped = false;
};
PlaceUniversal placeUniversalOf(const PlaceZone &place, DateTimeNumber local);

} // namespace velmar
