#include "conversion/unit_factors.h"

namespace velmar {

namespace {

bool isMixed(std::span<const Unit> units)
{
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
        if (units[i].group == group && ++count == to)
            return i + 1;
    }
    return 0;
}

constexpr int AnglePairFrom = 19;   // "grade (to degrees)"
constexpr int AnglePairTo = 20;     // "degree (to angular)"
constexpr long double AnglePairFactor = 0.9L;

} // namespace

void unitToCalc(std::span<const Unit> units, int from, int to, FactorResult out)
{
    out.kind = KindFactor;
    if (inList(units, from))
        out.fromFactor = units[from - 1].factor;
    if (isMixed(units)) {
        if (const int pos = groupMember(units, from, to))
            out.toFactor = units[pos - 1].factor;
    } else if (inList(units, to)) {
        out.toFactor = units[to - 1].factor;
    }
}

void angleToCalc(std::span<const Unit> units, int from, int to, FactorResult out)
{
    out.kind = KindFactor;
    if (from == AnglePairFrom || from == AnglePairTo) {
        out.kind = from == AnglePairFrom ? KindMultiply : KindDivide;
        out.fromFactor = AnglePairFactor;
        return;   // kinds 2 and 3 never read the To factor
    }
    if (inList(units, from))
        out.fromFactor = units[from - 1].factor;
    // Units 1 to 18 offer units 1 to 18, so `to` indexes the table directly.
    if (to >= 1 && to < AnglePairFrom && inList(units, to))
        out.toFactor = units[to - 1].factor;
}

void scaleToCalc(std::span<const Unit> units, int kindCode, int from, int to, FactorResult out)
{
    out.kind = kindCode;
    if (inList(units, from))
        out.fromFactor = units[from - 1].factor;
    if (inList(units, to))
        out.toFactor = units[to - 1].factor;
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

} // namespace velmar
