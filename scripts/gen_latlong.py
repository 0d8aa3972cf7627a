#!/usr/bin/env python3
"""Writes data/LatLong.sto, the place file of the world-time, lunar-data and
earth-distance windows, from the time-zone database that Debian ships (tzdata).

One line per zone of zone1970.tab: the zone's principal city and the name of
its first country (iso3166.tab), the city's coordinates from zone1970.tab
(rounded down to whole minutes), then the zone's rule as the 47-column record
the program reads: the bias in minutes (universal = local + bias), the change
back to standard time and the change to daylight-saving time, each as "the
n-th (5: last) weekday of a month at a local clock time", and the two extra
biases. After the 47 columns, one blank and the zone's name in the time-zone
database ("America/Santiago"): the program takes the place's clock from the
system's time-zone data for that zone, and the 47-column rule only where the
system does not know the zone (or the line has no zone name, as in older
files).

The record holds one yearly rule: the zone's changes of REFERENCE_YEAR (a
daylight-saving time that starts by moving the clock forward and ends by
moving it back, each on an n-th weekday that holds for the years around it).
A zone whose changes of that year cannot be written so gets the offset in
force for most of that year and no daylight-saving time.

The generator then compares every place's rule with its zone over 2000-2050,
change by change (both only change at their changes, so agreeing at every
change and between any two of them is agreeing at every hour), and lists on
standard error the places whose rule alone would give another time somewhere
in that span: the law changed their rule, or it is no yearly n-th weekday rule
(Santiago's "Sunday on or after the 2nd", the Ramadan breaks of Casablanca).
Those places rely on their zone name.

Line 1 is Greenwich: the lunar-data window uses the computer's own zone for
its first place and only that line's coordinates.

Usage: python3 scripts/gen_latlong.py [output]   (default data/LatLong.sto)
"""
import calendar
import datetime as dt
import multiprocessing
import os
import sys
from zoneinfo import ZoneInfo

REFERENCE_YEAR = 2026
CHECK_YEARS = range(REFERENCE_YEAR - 1, REFERENCE_YEAR + 3)
COMPARE_FROM = dt.datetime(2000, 1, 1, tzinfo=dt.timezone.utc)
COMPARE_TO = dt.datetime(2051, 1, 1, tzinfo=dt.timezone.utc)
TZDIR = '/usr/share/zoneinfo'
UTC = dt.timezone.utc
GREENWICH_ZONE = 'Europe/London'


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


def offset_at(zone, t):
    return t.astimezone(zone).utcoffset()


def zone_changes(zone, start, end, step=dt.timedelta(hours=3)):
    """(utc instant, offset before, offset after) of every change in [start, end), to the second."""
    out = []
    t = start
    prev = offset_at(zone, t)
    while t < end:
        n = min(t + step, end)
        off = offset_at(zone, n)
        if off != prev:
            lo, hi = t, n
            while hi - lo > dt.timedelta(seconds=1):
                mid = lo + (hi - lo) / 2
                mid = mid.replace(microsecond=0)
                if mid <= lo:
                    break
                if offset_at(zone, mid) == prev:
                    lo = mid
                else:
                    hi = mid
            out.append((hi, prev, off))
        prev = off
        t = n
    return out


def transitions(zone, year):
    """(utc instant, offset before, offset after, forward, local clock before) of the year's changes."""
    start = dt.datetime(year, 1, 1, tzinfo=UTC) - dt.timedelta(hours=14)
    end = dt.datetime(year + 1, 1, 1, tzinfo=UTC) + dt.timedelta(hours=14)
    out = []
    for at, before, after in zone_changes(zone, start, end):
        local_before = (at + before).replace(tzinfo=None)
        if local_before.year == year:
            out.append((at, before, after, after > before, local_before))
    return out


def rule_date(year, month, wd, nth):
    days = calendar.monthrange(year, month)[1]
    matches = [d for d in range(1, days + 1) if (dt.date(year, month, d).weekday() + 1) % 7 == wd]
    return dt.date(year, month, matches[-1] if nth == 5 else matches[nth - 1])


def weekday_rule(date, years_dates):
    """The (weekday 0=Sunday, n 1..5) rule giving `date`, preferring one that gives every date of `years_dates`."""
    wd = (date.weekday() + 1) % 7
    nth = (date.day - 1) // 7 + 1
    last = date.day + 7 > calendar.monthrange(date.year, date.month)[1]
    candidates = [nth, 5] if last else [nth]
    for candidate in candidates:
        if all(rule_date(d.year, date.month, wd, candidate) == d for d in years_dates):
            return wd, candidate
    return wd, candidates[0]


def minutes(delta):
    return int(delta.total_seconds() // 60)


def zone_rule(zone):
    """The 47-column rule text for REFERENCE_YEAR."""
    ref = transitions(zone, REFERENCE_YEAR)
    forward = [t for t in ref if t[3]]
    back = [t for t in ref if not t[3]]
    if len(ref) == 2 and len(forward) == 1 and len(back) == 1 and forward[0][2] == back[0][1] \
            and forward[0][1] == back[0][2]:
        start, end = forward[0], back[0]
        others = {y: transitions(zone, y) for y in CHECK_YEARS if y != REFERENCE_YEAR}
        starts = [t[4].date() for y in others for t in others[y] if t[3] and t[4].month == start[4].month]
        ends = [t[4].date() for y in others for t in others[y] if not t[3] and t[4].month == end[4].month]
        rs = weekday_rule(start[4].date(), starts)
        re_ = weekday_rule(end[4].date(), ends)
        bias = -minutes(start[1])
        daylight_bias = -minutes(start[2] - start[1])
        std_date = (end[4].month, re_[0], re_[1], end[4].hour, end[4].minute)
        dst_date = (start[4].month, rs[0], rs[1], start[4].hour, start[4].minute)
        return fields(bias, std_date, dst_date, 0, daylight_bias)
    # No yearly daylight-saving time the record can hold: the offset of most of the year.
    spans = {}
    t = dt.datetime(REFERENCE_YEAR, 1, 1, tzinfo=UTC)
    while t.year == REFERENCE_YEAR:
        off = offset_at(zone, t)
        spans[off] = spans.get(off, 0) + 1
        t += dt.timedelta(days=1)
    most = max(spans, key=spans.get)
    return fields(-minutes(most), None, None, 0, 0)


def fields(bias, std_date, dst_date, standard_bias, daylight_bias):
    def date_fields(d):
        if d is None:
            return '0' + '%2d' % 0 + '0' + '%2d%2d%2d%2d%4d' % (0, 0, 0, 0, 0)
        month, wd, nth, hour, minute = d
        return '0' + '%2d' % month + '%d' % wd + '%2d%2d%2d%2d%4d' % (nth, hour, minute, 0, 0)
    text = '%5d' % bias + date_fields(std_date) + '%5d' % standard_bias + date_fields(dst_date) + '%5d' % daylight_bias
    assert len(text) == 47, text
    return text


class Rule:
    """A 47-column rule as the program applies it: universal time to local time."""

    def __init__(self, text):
        self.bias = int(text[0:5])
        self.std = self._change(text[5:21])
        self.standard_bias = int(text[21:26])
        self.dst = self._change(text[26:42])
        self.daylight_bias = int(text[42:47])

    @staticmethod
    def _change(t):
        return dict(month=int(t[1:3]), wd=int(t[3]), nth=int(t[4:6]), hour=int(t[6:8]), minute=int(t[8:10]))

    def _moment(self, c, year):
        d = rule_date(year, c['month'], c['wd'], c['nth'])
        return dt.datetime(d.year, d.month, d.day, c['hour'], c['minute'])

    def changes(self, year):
        """Start and end of daylight-saving time in universal time, or None."""
        if self.std['month'] == 0 or self.dst['month'] == 0:
            return None
        start = self._moment(self.dst, year) + dt.timedelta(minutes=self.bias + self.standard_bias)
        end = self._moment(self.std, year) + dt.timedelta(minutes=self.bias + self.daylight_bias)
        return start.replace(tzinfo=UTC), end.replace(tzinfo=UTC)

    def offset(self, u):
        """Local minus universal time at universal moment u."""
        se = self.changes(u.year)
        if se is None:
            return dt.timedelta(minutes=-self.bias)
        start, end = se
        if start < end:
            daylight = start <= u < end
        else:
            daylight = not (end <= u < start)
        extra = self.daylight_bias if daylight else self.standard_bias
        return dt.timedelta(minutes=-(self.bias + extra))


def rule_differs(args):
    """The first instant of 2000-2050 where the rule and the zone give other clocks, or None."""
    zone_name, rule_text = args
    zone = ZoneInfo(zone_name)
    rule = Rule(rule_text)
    bounds = {COMPARE_FROM}
    bounds.update(at for at, _, _ in zone_changes(zone, COMPARE_FROM, COMPARE_TO))
    for year in range(COMPARE_FROM.year, COMPARE_TO.year):
        se = rule.changes(year)
        if se:
            bounds.update(b for b in se if COMPARE_FROM <= b < COMPARE_TO)
        bounds.add(dt.datetime(year, 1, 1, tzinfo=UTC))   # the rule's year begins
    for b in sorted(bounds):
        for t in (b, b + dt.timedelta(minutes=30)):
            if rule.offset(t) != offset_at(zone, t):
                return t
    return None


def coordinate_text(lat, lon):
    return "%d\xb0 %d' %s   %d\xb0 %d' %s" % (lat[0], lat[1], lat[2], lon[0], lon[1], lon[2])


def place_line(name, lat, lon, rule, zone_name):
    # Name, four blanks and one more filler blank, the coordinates, 0xFF, the
    # rule, a blank and the zone's name.
    return name + '     ' + coordinate_text(lat, lon) + '\xff' + rule + ' ' + zone_name


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data', 'LatLong.sto')
    countries = {row[0]: row[1] for row in read_tab('iso3166.tab')}
    rows = [(row[0], row[1], row[2]) for row in read_tab('zone1970.tab')]
    with multiprocessing.Pool() as pool:
        rules = pool.map(zone_rule, [ZoneInfo(z) for _, _, z in rows] + [ZoneInfo(GREENWICH_ZONE)])
        places = []
        for (codes, coords, zone_name), rule in zip(rows, rules):
            city = zone_name.split('/')[-1].replace('_', ' ')
            country = countries[codes.split(',')[0]]
            name = '%s, %s' % (city, country)
            lat, lon = parse_iso6709(coords)
            places.append((name, zone_name, rule, place_line(name, lat, lon, rule, zone_name)))
        places.sort(key=lambda x: x[0].lower())
        greenwich = ('Greenwich, United Kingdom', GREENWICH_ZONE, rules[-1],
                     place_line('Greenwich, United Kingdom', (51, 28, 'N'), (0, 0, 'W'), rules[-1], GREENWICH_ZONE))
        places.insert(0, greenwich)
        differs = pool.map(rule_differs, [(zone_name, rule) for _, zone_name, rule, _ in places])
    text = '\r\n'.join(line for _, _, _, line in places) + '\r\n'
    for _, _, _, line in places:
        assert len(line) <= 255, line
    with open(out_path, 'wb') as f:
        f.write(text.encode('cp1252'))
    print('%d places written to %s' % (len(places), out_path))
    relying = ['%s (%s, from %s)' % (name.split(',')[0], zone_name, first.strftime('%Y-%m-%d'))
               for (name, zone_name, _, _), first in zip(places, differs) if first is not None]
    if relying:
        print('%d places whose yearly rule differs from their zone somewhere in %d-%d; their times come from '
              'the zone data: %s' % (len(relying), COMPARE_FROM.year, COMPARE_TO.year - 1, '; '.join(relying)),
              file=sys.stderr)


if __name__ == '__main__':
    main()
