#include "calculators/household/due_date.h"

#include "calculators/household/body_measures.h"

#include "platform/number_format.h"

#include <algorithm>
#include <cmath>

namespace velmar::household {

namespace {

constexpr int DaysToBirth = 266;          // from conception
constexpr int FullTerm = 280;             // from the last period
constexpr int HeartbeatDays = 4 * 7;      // after conception
constexpr int QuickeningDays = 12 * 7;    // after the heartbeat
constexpr int ViabilityDays = 6 * 7;      // after quickening
// Day counts beyond this are no dates a calendar can show.
constexpr long double MaxDayOffset = 1e7L;

const char *const WeekdayTexts[7] = {"Monday, ", "Tuesday, ", "Wednesday, ", "Thursday, ",
                                     "Friday, ", "Saturday, ", "Sunday, "};
const char *const MonthTexts[12] = {"January", "February", "March", "April", "May", "June",
                                    "July", "August", "September", "October", "November", "December"};

const char *const Birthstones[12] = {"the Garnet", "the Amethyst", "the Aquamarine", "the Diamond",
                                     "the Emerald", "the Pearl", "the Ruby", "Jade",
                                     "the Sapphire", "the Opal", "the Yellow Topaz", "the Turquoise"};
const char *const Flowers[12] = {"Carnation or Snowdrop", "Violet or Primrose", "Daffodil or Jonquil",
                                 "Daisy or Sweet Pea", "Lily of the Valley or Hawthorne", "Rose or Honeysuckle",
                                 "Larkspur or Water Lily", "Gladiolus or Poppy", "Morning Glory or Aster",
                                 "Calendula or Cosmos", "Chrysanthemum", "Holly or Narcissus"};

// Signs by (year - 1894) mod 12.
const char *const ChineseSigns[12] = {"Horse", "Goat",  "Monkey", "Rooster", "Dog",    "Boar",
                                      "Rat",   "Ox",    "Tiger",  "Rabbit",  "Dragon", "Snake"};

struct AstroSign {
    int month;      // the sign runs from the day after `lastDayBefore` of `month`
    int lastDayBefore;
    int endMonth;   // to `endDay` of `endMonth`
    int endDay;
    const char *text;
};
const AstroSign AstroSigns[12] = {
    {3, 20, 4, 19, "Aries, the Ram."},
    {4, 19, 5, 20, "Taurus, the Bull."},
    {5, 20, 6, 20, "Gemini, the Twins."},
    {6, 20, 7, 22, "Cancer, the Crab."},
    {7, 22, 8, 22, "Leo, the Lion."},
    {8, 22, 9, 22, "Virgo, the Virgin."},
    {9, 22, 10, 22, "Libra, the Scales."},
    {10, 22, 11, 21, "Scorpio, the Scorpion."},
    {11, 21, 12, 21, "Sagittarius, the Archer."},
    {12, 21, 1, 19, "Capricorn, the Goat."},
    {1, 19, 2, 18, "Aquarius, the Water Bearer."},
    {2, 18, 3, 20, "Pisces, the Fish."},
};

QString dayAndYear(const QDate &date)
{
    return QStringLiteral(" %1, %2").arg(date.day()).arg(date.year());
}

QDate addDays(const QDate &date, long double days)
{
    if (!date.isValid() || !(std::fabs(days) <= MaxDayOffset))
        return QDate();
    return date.addDays(static_cast<qint64>(days));
}

// Whole weeks toward zero and the days left (same sign).
void weeksAndDays(long long days, long long &weeks, long long &rest)
{
    weeks = days / 7;
    rest = days - 7 * weeks;
}

} // namespace

QString shortDateText(const QDate &date)
{
    return QString::fromLatin1(MonthTexts[date.month() - 1]) + dayAndYear(date);
}

QString longDateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QString::fromLatin1(WeekdayTexts[date.dayOfWeek() - 1]) + shortDateText(date);
}

QString birthstoneText(int month)
{
    return QStringLiteral("Your baby's birthstone will be %1.").arg(QLatin1String(Birthstones[month - 1]));
}

QString flowerText(int month)
{
    return QStringLiteral("Your baby's flower will be the %1.").arg(QLatin1String(Flowers[month - 1]));
}

QString chineseSignText(const QDate &date)
{
    int year = date.year();
    const int row = year - ChineseNewYears[0].year;
    if (row >= 0 && row < ChineseNewYearCount) {
        const ChineseNewYear &n = ChineseNewYears[row];
        if (date < QDate(n.year, n.month, n.day))
            --year;
    }
    const int index = ((year - 1894) % 12 + 12) % 12;
    return QStringLiteral("Your baby will be born in the Chinese year of the %1.")
        .arg(QLatin1String(ChineseSigns[index]));
}

QString astrologicalSignText(int m, int d)
{
    for (const AstroSign &s : AstroSigns) {
        if ((m == s.month && d > s.lastDayBefore) || (m == s.endMonth && d <= s.endDay))
            return QStringLiteral("Your baby will be born under the astrological sign of %1")
                .arg(QLatin1String(s.text));
    }
    return QString();
}

QString shortNumberText(long double value)
{
    return QString::fromStdString(formatReportNumber(value));
}

DueDateResult dueDate(const QDate &lastPeriod, long double c, long double u, const QDate &today)
{
    DueDateResult r;
    if (lastPeriod.isValid() && today.isValid() && lastPeriod > today) {
        r.message = QString::fromLatin1(FuturePeriodText);
        return r;
    }
    const QDate conception = addDays(lastPeriod, c - u);
    const QDate due = addDays(conception, DaysToBirth);
    const QDate heartbeat = addDays(conception, HeartbeatDays);
    const QDate quickening = addDays(heartbeat, QuickeningDays);
    const QDate viability = addDays(quickening, ViabilityDays);
    if (!conception.isValid() || !due.isValid() || !heartbeat.isValid() || !quickening.isValid()
        || !viability.isValid() || !today.isValid())
        return r;
    r.valid = true;
    r.conception = longDateText(conception);
    r.due = longDateText(due);
    r.birthstone = birthstoneText(due.month());
    r.flower = flowerText(due.month());
    r.chinese = chineseSignText(due);
    r.astro = astrologicalSignText(due.month(), due.day());

    const long long elapsed = lastPeriod.daysTo(today);
    r.percentComplete = int(std::clamp<long double>(roundHalfEven(elapsed * 100.0L / FullTerm), 0, 100));
    weeksAndDays(elapsed, r.ageWeeks, r.ageDays);
    weeksAndDays(std::max(0LL, elapsed - static_cast<long long>(c - u)), r.gestationWeeks, r.gestationDays);

    if (elapsed <= 0)
        r.trimester = QStringLiteral("You are not yet in the first trimester");
    else if (elapsed <= 83)
        r.trimester = QStringLiteral("Your pregnancy is in the first trimester.");
    else if (elapsed <= 195)
        r.trimester = QStringLiteral("Your pregnancy is in the second trimester.");
    else if (elapsed <= 280)
        r.trimester = QStringLiteral("Your pregnancy is in the third trimester.");
    else
        r.trimester = QStringLiteral("Your pregnancy is past the third trimester. You may be overdue.");
    r.overdue = elapsed >= 281;

    r.heartbeat = QStringLiteral("Your baby's heartbeat can be detected on approximately ") + shortDateText(heartbeat);
    r.quickening = QStringLiteral("Your baby's quickening will occur on approximately ") + shortDateText(quickening);
    r.viability = QStringLiteral("Your baby will be viable on approximately ") + shortDateText(viability);
    return r;
}

QString dueDateRecompute(Sheet &s, const QDate &today)
{
    const Number c = s["Cycle"];
    const Number u = s["Luteal"];
    const QDate lastPeriod = s.date("DatePicker");
    const DueDateResult r = c && u && lastPeriod.isValid() ? dueDate(lastPeriod, *c, *u, today) : DueDateResult{};
    if (!r.valid) {
        // Lengths that are no lengths, or no calendar can hold: no figure
        // stays as if current.
        s.clear({"Conception", "Due", "AgeWeeks", "AgeDays", "GestationWeeks", "GestationDays"});
        for (const auto &[name, initial] : DueDateInitialTexts)
            s.setText(QString::fromLatin1(name), QString());
        s.setColour("Trimester", design::Colour::Design);
        s.setBold("Trimester", false);
        return r.message;
    }
    s.setText("Conception", r.conception);
    s.setText("Due", r.due);
    s.set("AgeWeeks", r.ageWeeks);
    s.set("AgeDays", r.ageDays);
    s.set("GestationWeeks", r.gestationWeeks);
    s.set("GestationDays", r.gestationDays);
    s.setText("Trimester", r.trimester);
    // Blue (the design's) and regular while on time, red and bold once overdue.
    s.setColour("Trimester", r.overdue ? design::Colour::Red : design::Colour::Design);
    s.setBold("Trimester", r.overdue);
    s.setText("Heartbeat", r.heartbeat);
    s.setText("Quickening", r.quickening);
    s.setText("Viability", r.viability);
    s.setText("Birthstone", r.birthstone);
    s.setText("Chinese", r.chinese);
    s.setText("Flower", r.flower);
    s.setText("Astro", r.astro);
    return {};
}

namespace {

// The days since the period began, from the fetal age shown.
Number elapsedDays(const Sheet &s)
{
    return s["AgeWeeks"] * 7 + s["AgeDays"];
}

} // namespace

int percentComplete(const Sheet &s)
{
    const Number days = elapsedDays(s);
    return days ? int(std::clamp<long double>(roundHalfEven(*days * 100.0L / FullTerm), 0, 100)) : 0;
}

Report dueDateReport(const FieldTexts &t)
{
    const QString sp = QStringLiteral(" ");
    QStringList data{
        QStringLiteral(" Date of last menstrual period: ") + t["DatePicker"],
        QStringLiteral(" Average length of menstrual cycle, days: ") + t["Cycle"],
        QStringLiteral(" Average length of luteal phase, days: ") + t["Luteal"],
        QStringLiteral(" Estimated date of conception: ") + t["Conception"],
        QStringLiteral(" Estimated due date: ") + t["Due"],
        QStringLiteral(" Estimated age of fetus: ") + t["AgeWeeks"] + QStringLiteral(" weeks and ") + t["AgeDays"]
            + QStringLiteral(" days"),
        QStringLiteral(" Estimated length of gestation: ") + t["GestationWeeks"] + QStringLiteral(" weeks and ")
            + t["GestationDays"] + QStringLiteral(" days"),
        QStringLiteral(" An estimated ") + t["PregComplete"] + QStringLiteral("% of your pregnancy is complete."),
    };
    for (const char *label : {"Trimester", "Heartbeat", "Quickening", "Viability", "Birthstone", "Chinese", "Flower",
                              "Astro"})
        data.append(sp + t[QString::fromLatin1(label)]);
    Report r;
    r.clipboard = QStringList{QStringLiteral(" PREGNANCY DATA"), sp} + data;
    r.file = QStringList{QStringLiteral(" -------- PREGNANCY DATA --------"), sp} + data;
    r.leadIn = LeadIn::None;
    return r;
}

Report dueDateSheetReport(const Sheet &s)
{
    FieldTexts t = s.reportTexts();
    t.set(QStringLiteral("DatePicker"), longDateText(s.date("DatePicker")));
    for (const char *name : {"Cycle", "Luteal"}) {
        const Number v = s[name];
        t.set(QString::fromLatin1(name), v ? shortNumberText(*v) : s.text(QString::fromLatin1(name)));
    }
    t.set(QStringLiteral("PregComplete"), QString::number(percentComplete(s)));
    return dueDateReport(t);
}

} // namespace velmar::household
