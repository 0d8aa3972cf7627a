#!/usr/bin/env python3
"""Writes data/LatLong.sto, the place file of the world-time, lunar-data and
earth-distance windows, from the time-zone database that Debian ships (tzdata).

One line per zone of zone1970.tab: the zone's principal city and the name of
its first country (iso3166.tab), the city's coordinates from zone1970.tab
(rounded down to whole minutes), and the zone's rule for REFERENCE_YEAR as the
47-column record the program reads: the bias in minutes (universal = local +
bias), the change back to standard time and the change to daylight-saving time,
each as "the n-th (5: last) weekday of a month at a local clock time", and the
two extra biases.

A zone whose daylight-saving changes cannot be written that way in the years
around REFERENCE_YEAR (a change that does not fall on the same weekday rule
each year, or more than two changes a year) is left out and named on standard
error. Line 1 is Greenwich: the lunar-data window uses the computer's own zone
for its first place and only that line's coordinates.

Usage: python3 scripts/gen_latlong.py [output]   (default data/LatLong.sto)
"""
import calendar
import datetime as dt
import os
import sys
from zoneinfo import ZoneInfo

REFERENCE_YEAR = 2026
CHECK_YEARS = range(REFERENCE_YEAR - 1, REFERENCE_YEAR + 3)
TZDIR = '/usr/share/zoneinfo'
UTC = dt.timezone.utc


def read_tab(name):
    with open(os.path.join(TZDIR, name), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            yield line.rstrip('\n').split('\t')


def parse_iso6709(text):
    """'+4043-07400' or '+404251-0740023' -> ((deg, min, 'N'), (deg, min, 'W'))."""
    split = max(text.rfind('+'), text.rfind('-'))
    lat, lon = text[:split], text[split:]

    def part(s, degree_digits):
        sign = -1 if s[0] == '-' else 1
        digits = s[1:]
        deg = int(digits[:degree_digits])
        minutes = int(digits[degree_digits:degree_digits + 2])
        return sign, deg, minutes

    s1, d1, m1 = part(lat, 2)
    s2, d2, m2 = part(lon, 3)
    return (d1, m1, 'N' if s1 > 0 else 'S'), (d2, m2, 'E' if s2 > 0 else 'W')


def transitions(zone, year):
    """(utc instant, offset before, offset after, dst after) within the year, to the minute."""
    out = []
    start = dt.datetime(year, 1, 1, tzinfo=UTC) - dt.timedelta(hours=14)
    end = dt.datetime(year + 1, 1, 1, tzinfo=UTC) + dt.timedelta(hours=14)
    step = dt.timedelta(hours=6)
    t = start
    prev = t.astimezone(zone).utcoffset()
    while t < end:
        n = t + step
        off = n.astimezone(zone).utcoffset()
        if off != prev:
            lo, hi = t, n
            while hi - lo > dt.timedelta(minutes=1):
                mid = lo + (hi - lo) / 2
                if mid.astimezone(zone).utcoffset() == prev:
                    lo = mid
                else:
                    hi = mid
            # hi is the first minute in the new offset
            hi = hi.replace(second=0, microsecond=0)
            if hi.astimezone(zone).utcoffset() == prev:
                hi += dt.timedelta(minutes=1)
            local_before = (hi + prev).replace(tzinfo=None)
            after = hi.astimezone(zone)
            out.append((hi, prev, off, bool(after.dst()), local_before))
        prev = off
        t = n
    return [x for x in out if x[4].year == year]


def weekday_rule(date, years_dates):
    """The (weekday 0=Sunday, n 1..5) rule matching `date` and every date in `years_dates`."""
    wd = (date.weekday() + 1) % 7
    nth = (date.day - 1) // 7 + 1
    last = date.day + 7 > calendar.monthrange(date.year, date.month)[1]
    for candidate in ([nth, 5] if last else [nth]):
        if all(rule_date(d.year, date.month, wd, candidate) == d for d in years_dates):
            return wd, candidate
    return None


def rule_date(year, month, wd, nth):
    days = calendar.monthrange(year, month)[1]
    matches = [d for d in range(1, days + 1) if (dt.date(year, month, d).weekday() + 1) % 7 == wd]
    return dt.date(year, month, matches[-1] if nth == 5 else matches[nth - 1])


def zone_rule(zone):
    """The 47-column rule text, or None when the zone's changes fit no yearly weekday rule."""
    per_year = {y: transitions(zone, y) for y in CHECK_YEARS}
    ref = per_year[REFERENCE_YEAR]
    mid_year = dt.datetime(REFERENCE_YEAR, 7, 1, tzinfo=UTC)
    if not ref:
        # No change in the reference year: standard time all year.
        if any(per_year[y] for y in CHECK_YEARS):
            return None
        off = mid_year.astimezone(zone).utcoffset()
        if mid_year.astimezone(zone).dst():
            return None
        bias = -int(off.total_seconds() // 60)
        return fields(bias, None, None, 0, 0)
    if any(len(per_year[y]) != 2 for y in CHECK_YEARS):
        return None
    starts = [t for y in CHECK_YEARS for t in per_year[y] if t[3]]
    ends = [t for y in CHECK_YEARS for t in per_year[y] if not t[3]]
    if len(starts) != len(CHECK_YEARS) or len(ends) != len(CHECK_YEARS):
        return None
    start = next(t for t in ref if t[3])
    end = next(t for t in ref if not t[3])
    std_off = start[1]
    dst_off = start[2]
    if end[1] != dst_off or end[2] != std_off:
        return None
    if any(t[1] != std_off or t[2] != dst_off for t in starts) or any(t[1] != dst_off or t[2] != std_off for t in ends):
        return None
    rs = weekday_rule(start[4].date(), [t[4].date() for t in starts])
    re_ = weekday_rule(end[4].date(), [t[4].date() for t in ends])
    if rs is None or re_ is None:
        return None
    # The local clock times of the changes must be the same every year.
    if len({t[4].time() for t in starts}) != 1 or len({t[4].time() for t in ends}) != 1:
        return None
    bias = -int(std_off.total_seconds() // 60)
    daylight_bias = -int((dst_off - std_off).total_seconds() // 60)
    std_date = (end[4].month, re_[0], re_[1], end[4].hour, end[4].minute)
    dst_date = (start[4].month, rs[0], rs[1], start[4].hour, start[4].minute)
    return fields(bias, std_date, dst_date, 0, daylight_bias)


def fields(bias, std_date, dst_date, standard_bias, daylight_bias):
    def date_fields(d):
        if d is None:
            return '0' + '%2d' % 0 + '0' + '%2d%2d%2d%2d%4d' % (0, 0, 0, 0, 0)
        month, wd, nth, hour, minute = d
        return '0' + '%2d' % month + '%d' % wd + '%2d%2d%2d%2d%4d' % (nth, hour, minute, 0, 0)
    text = '%5d' % bias + date_fields(std_date) + '%5d' % standard_bias + date_fields(dst_date) + '%5d' % daylight_bias
    assert len(text) == 47, text
    return text


def coordinate_text(lat, lon):
    return "%d\xb0 %d' %s   %d\xb0 %d' %s" % (lat[0], lat[1], lat[2], lon[0], lon[1], lon[2])


def place_line(name, lat, lon, rule):
    # Name, four blanks and one more filler blank, the coordinates, 0xFF, the rule.
    return name + '     ' + coordinate_text(lat, lon) + '\xff' + rule


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data', 'LatLong.sto')
    countries = {row[0]: row[1] for row in read_tab('iso3166.tab')}
    lines = []
    left_out = []
    for row in read_tab('zone1970.tab'):
        codes, coords, zone_name = row[0], row[1], row[2]
        zone = ZoneInfo(zone_name)
        rule = zone_rule(zone)
        if rule is None:
            left_out.append(zone_name)
            continue
        city = zone_name.split('/')[-1].replace('_', ' ')
        country = countries[codes.split(',')[0]]
        name = '%s, %s' % (city, country)
        lat, lon = parse_iso6709(coords)
        lines.append((name, place_line(name, lat, lon, rule)))
    lines.sort(key=lambda x: x[0].lower())
    greenwich = place_line('Greenwich, United Kingdom', (51, 28, 'N'), (0, 0, 'W'), zone_rule(ZoneInfo('Europe/London')))
    text = '\r\n'.join([greenwich] + [l for _, l in lines]) + '\r\n'
    with open(out_path, 'wb') as f:
        f.write(text.encode('cp1252'))
    print('%d places written to %s' % (len(lines) + 1, out_path))
    if left_out:
        print('left out (changes fit no yearly weekday rule): ' + ', '.join(left_out), file=sys.stderr)


if __name__ == '__main__':
    main()
