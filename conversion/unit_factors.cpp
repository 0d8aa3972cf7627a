/*
 * Turns a choice of two list positions into a conversion kind with up to two factors, then
 * converts values and fills graph points from that. The factor functions do not report a bad
 * position; they leave the factor empty, and the conversion gives no result if its kind needs it.
 * For the temperature kinds the factors carry scale codes, which are decoded here and handed to
 * the temperature routines. The list of target positions and the lookup of the target factor must
 * follow the same order, because the second interprets an index into the first.
 */
#include "conversion/unit_factors.h"

#include "conversion/temperature_conversion.h"

namespace velmar {

namespace {

bool isMixed(std::span<const Unit> units)
{
    // Only the first unit is examined, so a mixed list must begin with a unit whose group is not
    // 0.
    return !units.empty() && units.front().group != 0;
}

bool inList(std::span<const Unit> units, int pos)
{
    return pos >= 1 && pos <= static_cast<int>(units.size());
}

// The position in the whole list of the `to`-th member (1-based) of the From unit's
// group; 0 when there is no such member.
int groupMember(std::span<const Unit> units, int from, int to)
{
    if (!inList(units, from) || to < 1)
        return 0;
    const int group = units[from - 1].group;
    int count = 0;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        // The count advances only on units of the same group, which need not be adjacent. With
        // groups 1, 1, 1, 2, from 4 and to 1 give position 4.
        if (units[i].group == group && ++count == to)
            return i + 1;
    }
    return 0;
}

constexpr int AnglePairFrom = 19;   // "grade (to degrees)"
constexpr int AnglePairTo = 20;     // "degree (to angular)"
constexpr long double AnglePairFactor = 0.9L;

} // namespace

ConversionFactors unitFactors(std::span<const Unit> units, int from, int to)
{
    ConversionFactors f{KindFactor, std::nullopt, std::nullopt};
    if (inList(units, from))
        f.from = units[from - 1].factor;
    // In a mixed list `to` counts within the group, matching the order toListPositions produces.
    // Without a valid From unit there is no group, so both factors stay empty.
    if (isMixed(units)) {
        if (const int pos = groupMember(units, from, to))
            f.to = units[pos - 1].factor;
    } else if (inList(units, to)) {
        f.to = units[to - 1].factor;
    }
    return f;
}

ConversionFactors angleFactors(std::span<const Unit> units, int from, int to)
{
    // Both paired units share the factor 0.9 and differ only in kind: 100 * 0.9 = 90 one way, 90 /
    // 0.9 = 100 the other. Neither `to` nor the list is consulted.
    if (from == AnglePairFrom || from == AnglePairTo) {
        // Kinds 2 and 3 never read the To factor.
        return {from == AnglePairFrom ? KindMultiply : KindDivide, AnglePairFactor, std::nullopt};
    }
    ConversionFactors f{KindFactor, std::nullopt, std::nullopt};
    if (inList(units, from))
        f.from = units[from - 1].factor;
    // Units 1 to 18 offer units 1 to 18, so `to` indexes the table directly.
    if (to >= 1 && to < AnglePairFrom && inList(units, to))
        f.to = units[to - 1].factor;
    return f;
}

ConversionFactors scaleFactors(std::span<const Unit> units, int kindCode, int from, int to)
{
    // The codes are copied unchecked; convert() rejects a value that is no code.
    ConversionFactors f{kindCode, std::nullopt, std::nullopt};
    if (inList(units, from))
        f.from = units[from - 1].factor;
    if (inList(units, to))
        f.to = units[to - 1].factor;
    return f;
}

std::vector<int> toListPositions(std::span<const Unit> units, int from, bool isAngle)
{
    std::vector<int> positions;
    const int n = static_cast<int>(units.size());
    if (isAngle) {
        if (from == AnglePairFrom)
            return {AnglePairTo};
        if (from == AnglePairTo)
            return {AnglePairFrom};
        if (!inList(units, from))
            return {};
        for (int i = 1; i < AnglePairFrom && i <= n; ++i)
            positions.push_back(i);
        return positions;
    }
    // A plain list is offered whole even when no From unit is chosen, unlike the angle and mixed
    // lists.
    if (!isMixed(units)) {
        for (int i = 1; i <= n; ++i)
            positions.push_back(i);
        return positions;
    }
    if (!inList(units, from))
        return {};
    const int group = units[from - 1].group;
    for (int i = 1; i <= n; ++i)
        if (units[i - 1].group == group)
            positions.push_back(i);
    return positions;
}

namespace {

// The input and target scale codes of a temperature conversion in this direction;
// false when a factor is absent or holds no code.
bool scaleCodes(const ConversionFactors &f, Direction direction, int &a, int &b)
{
    if (!f.from || !f.to)
        return false;
    const int from = scaleCode(*f.from);
    const int to = scaleCode(*f.to);
    // Going back swaps the roles, so the callers can always convert from a to b: codes 1 and 2
    // become a = 2, b = 1.
    a = direction == Direction::Forward ? from : to;
    b = direction == Direction::Forward ? to : from;
    return a != 0 && b != 0;
}

} // namespace

bool heldAtAbsoluteZero(const ConversionFactors &f, long double v, Direction direction)
{
    int a = 0, b = 0;
    long double t = 0;
    // The order matters: scaleCodes fills a and b before temperatureOnScale reads them, and that
    // fills t. The comparison is strict, as in convert(), so a reading exactly at the floor does
    // not count as held.
    return f.kind == KindTemperature && scaleCodes(f, direction, a, b) && temperatureOnScale(a, b, v, t)
           && t < temperatureFloor(b);
}

std::optional<long double> convert(const ConversionFactors &f, long double v, Direction direction)
{
    const bool forward = direction == Direction::Forward;
    switch (f.kind) {
    case KindFactor:
        if (!f.from || !f.to)
            return std::nullopt;
        // Only the divisor is tested for 0; a zero multiplier is valid and gives 0. Multiplying
        // before dividing is part of the formula and affects the last digits.
        if (forward)
            return *f.to == 0 ? std::nullopt : std::optional(v * *f.from / *f.to);
        return *f.from == 0 ? std::nullopt : std::optional(v * *f.to / *f.from);
    case KindMultiply:
    case KindDivide: {
        if (!f.from)
            return std::nullopt;
        // Back from a multiplication is a division and the other way round.
        if ((f.kind == KindMultiply) == forward)
            return v * *f.from;
        return *f.from == 0 ? std::nullopt : std::optional(v / *f.from);
    }
    case KindTemperature: {
        int a = 0, b = 0;
        long double t = 0;
        if (!scaleCodes(f, direction, a, b) || !temperatureOnScale(a, b, v, t))
            return std::nullopt;
        const long double floor = temperatureFloor(b);
        return t < floor ? floor : t;
    }
    case KindTemperatureInterval: {
        int a = 0, b = 0;
        long double factor = 1;
        bool copy = true;
        if (!scaleCodes(f, direction, a, b) || !temperatureIntervalFactor(a, b, factor, copy))
            return std::nullopt;
        return copy ? v : factor * v;
    }
    default:
        return std::nullopt;
    }
}

bool fillGraphPoints(const ConversionFactors &f, long double v, Direction direction, int pointsPerValue,
                     GraphPointArray &points)
{
    // Converting the value first rejects bad factors before any point is written. Success depends
    // on the factors and direction, not on the value, so the later calls with the same factors
    // need no check of their own.
    if (!convert(f, v, direction))
        return false;
    const bool forward = direction == Direction::Forward;
    int a = 0, b = 0;
    long double unused = 0;
    switch (f.kind) {
    case KindTemperature:
        // The return value can be ignored because convert() has already accepted these codes.
        scaleCodes(f, direction, a, b);
        return convertTemperatureScales(a, b, v, pointsPerValue, forward, unused, points);
    case KindTemperatureInterval:
        scaleCodes(f, direction, a, b);
        return convertTemperatureIntervals(a, b, v, pointsPerValue, forward, unused, points);
    default:
        break;
    }
    if (pointsPerValue <= 0)
        return true;
    // With 10 and 25 points per value, point 25 has input 10 and point 100 has 40. The loop starts
    // at 1, so point 0 keeps what the caller put there.
    for (int k = 1; k < GraphPointCount; ++k) {
        const long double in = k * v / pointsPerValue;
        const long double out = *convert(f, in, direction);
        points[static_cast<std::size_t>(k)] = forward ? GraphPoint{in, out} : GraphPoint{out, in};
    }
    return true;
}

} // namespace velmar
