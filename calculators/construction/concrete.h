#pragma once
// Concrete: the volume of concrete for a rectangular structure, in cubic yards
// from feet and inches, or in cubic meters from meters.
//
// The imperial volume uses three stored dimensions in feet, each kept from the
// last edit of its row (width, length, depth); a row not edited since the window
// opened or was cleared counts as zero, so editing only the width gives 0.

#include "core/report.h"

#include <QString>

#include <array>

namespace velmar {

// A whole-feet value and an inches part as feet: inches / 12 + feet. Inches
// beyond 12 are taken as they are (1 ft 18 in is 2.5 ft).
long double feetFromFeetAndInches(long double feet, long double inches);

// width x length, then x depth, then / 27.
long double cubicYards(long double widthFeet, long double lengthFeet, long double depthFeet);
// width x length x depth.
long double cubicMeters(long double widthMeters, long double lengthMeters, long double depthMeters);

enum class ConcreteRow { Width = 0, Length = 1, Depth = 2 };

// The stored imperial dimensions.
class ConcreteImperial {
public:
    // Stores the row's dimension from its two fields and returns the cubic yards
    // from all three stored dimensions.
    long double enterRow(ConcreteRow row, long double feet, long double inches);
    long double dimension(ConcreteRow row) const { return m_feet[int(row)]; }
    long double volume() const;
    void clear() { m_feet = {}; }

private:
    std::array<long double, 3> m_feet{};
};

// The report of the page that is active (ConcreteTabPage: ImperialTabSheet or
// MetricTabSheet), from the texts its fields show.
Report concreteReport(const FieldTexts &t);

} // namespace velmar
