#include "reference/gauges/tap_drill_fit.h"

#include "reference/gauges/drills.h"
#include "reference/gauges/gauge_file.h"

#include <Qt>

#include <cmath>
#include <utility>

namespace velmar::gauges {

namespace {

TapSolution solved(TapUnknown what, long double value, const char *negative)
{
    if (!std::isfinite(value))
        return {};
    if (value < 0)
        return {what, 0, QString::fromLatin1(negative)};
    return {what, value, {}};
}

constexpr const char *NegativeDrill = "The drill size would come out negative. Check the values entered.";
constexpr const char *NegativeThread = "The % full thread would come out negative. Check the values entered.";
constexpr const char *NegativeThreads = "The threads per inch would come out negative. Check the values entered.";
constexpr const char *NegativeDiameter = "The outside diameter would come out negative. Check the values entered.";

bool notZero(Number n)
{
    return n.known() && *n != 0;
}

} // namespace

TapSolution solveTapDrill(const TapValues &v, const TapEntered &e)
{
    const long double k = ThreadConstant;
    const long double od = *v.od, tpi = *v.tpi, ft = *v.ft, ds = *v.ds;
    if (notZero(v.od) && notZero(v.tpi) && notZero(v.ft) && e.diameter && e.threads && e.fullThread)
        return solved(TapUnknown::DrillSize, od - ft * k / tpi, NegativeDrill);
    if (notZero(v.od) && notZero(v.tpi) && notZero(v.ds) && e.diameter && e.threads && e.drillSize)
        return solved(TapUnknown::FullThread, (od - ds) * tpi / k, NegativeThread);
    if (v.od.known() && notZero(v.ft) && notZero(v.ds) && e.diameter && e.fullThread && e.drillSize) {
        if (od - ds == 0)
            return {};
        return solved(TapUnknown::Threads, ft * k / (od - ds), NegativeThreads);
    }
    if (v.od.known() && notZero(v.ft) && notZero(v.tpi) && e.diameter && e.fullThread && e.threads)
        return solved(TapUnknown::DrillSize, od - ft * k / tpi, NegativeDrill);
    if (notZero(v.tpi) && notZero(v.ft) && notZero(v.ds) && e.threads && e.fullThread && e.drillSize)
        return solved(TapUnknown::Diameter, ft * k / tpi + ds, NegativeDiameter);
    return {};
}

bool keyEntersValue(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period || key == Qt::Key_Comma ||
           key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

namespace {

// A quantity in its two fields: metric = imperial * perInch.
struct TapQuantity {
    TapUnknown what;
    const char *inches;
    const char *metric;
    long double perInch;
    bool TapEntered::*flag;
};
constexpr TapQuantity TapQuantities[] = {
    {TapUnknown::Diameter, "ODEdit", "ODmmEdit", MillimetresPerInch, &TapEntered::diameter},
    {TapUnknown::Threads, "TpIEdit", "TpMMEdit", 1 / MillimetresPerInch, &TapEntered::threads},
    {TapUnknown::FullThread, "FTEdit", "FTmmEdit", 1, &TapEntered::fullThread},
    {TapUnknown::DrillSize, "DSEdit", "DSmmEdit", MillimetresPerInch, &TapEntered::drillSize},
};

const TapQuantity &quantity(TapUnknown what)
{
    for (const TapQuantity &q : TapQuantities)
        if (q.what == what)
            return q;
    return TapQuantities[3];
}

void clearClosestDrills(Sheet &s)
{
    s.clear({"SmallInEdit", "LargeInEdit", "SmallMmEdit", "LargeMmEdit", "SmallerBit", "LargerBit"});
}

// The closest drills to the drill size (SetSizes).
void showClosestDrills(Sheet &s)
{
    const Number ds = s["DSEdit"];
    if (!ds) {
        clearClosestDrills(s);
        return;
    }
    const ClosestDrills found = closestDrills(gaugeFilePath(), *ds);
    s.set("SmallInEdit", found.smaller);
    s.set("SmallMmEdit", s["SmallInEdit"] * MillimetresPerInch);
    s.setText("SmallerBit", found.smallerBit);
    // Larger than every drill of the file: no larger drill to show.
    s.set("LargeInEdit", found.largerFound ? Number(found.larger) : Number());
    s.set("LargeMmEdit", s["LargeInEdit"] * MillimetresPerInch);
    s.setText("LargerBit", found.largerBit);
}

// The quantity not typed while the other three are, or null.
const TapQuantity *pointedAt(const TapEntered &e)
{
    const TapQuantity *missing = nullptr;
    for (const TapQuantity &q : TapQuantities) {
        if (!(e.*q.flag)) {
            if (missing)
                return nullptr;
            missing = &q;
        }
    }
    return missing;
}

QString solveOnSheet(Sheet &s, const TapFitState &state)
{
    const TapValues v{s["ODEdit"], s["TpIEdit"], s["FTEdit"], s["DSEdit"]};
    const TapSolution solution = solveTapDrill(v, state.entered);
    if (solution.solved == TapUnknown::None) {
        // A value it needs is gone: the quantity the typed ones point at, if the
        // window computed it, says nothing now.
        const TapQuantity *target = pointedAt(state.entered);
        if (target && s.state(QString::fromLatin1(target->inches)) == FieldState::Computed) {
            for (const TapQuantity &q : TapQuantities)
                if (&q != target && !s[QString::fromLatin1(q.inches)]) {
                    s.clear({target->inches, target->metric});
                    if (target->what == TapUnknown::DrillSize)
                        clearClosestDrills(s);
                    break;
                }
        }
        return {};
    }
    const TapQuantity &q = quantity(solution.solved);
    QString message;
    if (!solution.refusal.isEmpty()) {
        s.clear({q.inches, q.metric});
        message = solution.refusal;
        if (solution.solved == TapUnknown::DrillSize) {
            clearClosestDrills(s);
            return message;
        }
    } else {
        s.set(q.inches, solution.value);
        s.set(q.metric, s[q.inches] * q.perInch);
    }
    showClosestDrills(s);
    return message;
}

} // namespace

QString tapFieldTyped(Sheet &s, const QString &field, int key, TapFitState &state)
{
    for (const TapQuantity &q : TapQuantities) {
        if (field == QLatin1String(q.inches))
            s.set(q.metric, s[q.inches] * q.perInch);
        else if (field == QLatin1String(q.metric))
            s.set(q.inches, s[q.metric] / q.perInch);
        else
            continue;
        if (keyEntersValue(key))
            state.entered.*q.flag = true;
    }
    return solveOnSheet(s, state);
}

void clearTapFit(Sheet &s, TapFitState &state)
{
    s.clear({"SmallerBit", "LargerBit"});
    state = {};
}

Report tapDrillFitReport(const FieldTexts &t)
{
    const QStringList body = {
        QStringLiteral(" Imperial "),
        QStringLiteral("   Outside Diameter, in.: ") + t["ODEdit"],
        QStringLiteral("   Threads per inch: ") + t["TpIEdit"],
        QStringLiteral("   % Full Thread: ") + t["FTEdit"],
        QStringLiteral("   Drill Size Required, in.: ") + t["DSEdit"],
        QStringLiteral("  Metric "),
        QStringLiteral("   Outside Diameter, mm: ") + t["ODmmEdit"],
        QStringLiteral("   Threads per millimeter: ") + t["TpMMEdit"],
        QStringLiteral("   % Full Thread: ") + t["FTmmEdit"],
        QStringLiteral("   Drill Size Required, mm: ") + t["DSmmEdit"],
        QStringLiteral("  Closest Drill Bit Sizes "),
        QStringLiteral("   Smaller, in.: ") + t["SmallInEdit"],
        QStringLiteral("   Larger, in.: ") + t["LargeInEdit"],
        QStringLiteral("   Smaller, mm: ") + t["SmallMmEdit"],
        QStringLiteral("   Larger, mm: ") + t["LargeMmEdit"],
        QStringLiteral("  Drill Bit Designation "),
        QStringLiteral("   Smaller Bit Designation: ") + t["SmallerBit"],
        QStringLiteral("   Larger Bit Designation: ") + t["LargerBit"],
    };
    return Report{.clipboard = QStringList{QStringLiteral(" CALCULATE TAP DRILL FIT")} + body,
                  .file = QStringList{QStringLiteral(" -------- CALCULATE TAP DRILL FIT --------")} + body,
                  .leadIn = LeadIn::ThreeSpaces};
}

} // namespace velmar::gauges
