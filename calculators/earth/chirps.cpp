#include "calculators/earth/chirps.h"

namespace velmar::earth {

ChirpTemperatures chirpTemperatures(int count)
{
    ChirpTemperatures r;
    r.count = count < 0 ? 0 : count;
    // A whole number of degrees Fahrenheit, as its field shows it.
    const long double f = r.count + 40;
    r.fahrenheit = f;
    r.celsius = (f - 32) * 5 / 9;
    r.kelvin = (f - 32) * 5 / 9 + 273.1L;
    r.rankine = f + 459.58L;
    r.reaumur = (f - 32) * 4 / 9;
    if (r.count >= 100)
        r.warning = QStringLiteral("Who are you kidding? Crickets don't chirp at ") + QString::number(r.count + 40) +
                    QStringLiteral(" Fahrenheit!");
    else if (r.count >= 90)
        r.warning = QStringLiteral("At this temperature your cricket is beginning to sweat!");
    else if (r.count <= 0)
        r.warning = QStringLiteral("Crickets don't chirp below 40 Fahrenheit! Their wings are too stiff.");
    return r;
}

void chirpCountChanged(Sheet &s)
{
    const ChirpTemperatures t = chirpTemperatures(s.index("ChirpSpin"));
    if (s.index("ChirpSpin") != t.count)
        s.setIndex("ChirpSpin", t.count);
    s.set("DF", t.fahrenheit);
    s.set("DC", t.celsius);
    s.set("DK", t.kelvin);
    s.set("DR", t.rankine);
    s.set("DRm", t.reaumur);
    s.setText("WarningLabel", t.warning);
}

Report chirpReport(const FieldTexts &t)
{
    const QString deg(QChar(0xB0));
    const QStringList body = {
        QStringLiteral(" ") + t["ChirpSpin"] + QStringLiteral(" Cricket chirps per 15 seconds"),
        QStringLiteral(" Converts To"),
        QStringLiteral(" ") + t["DF"] + QStringLiteral(" degrees Fahrenheit, ") + deg + QStringLiteral("F"),
        QStringLiteral(" ") + t["DC"] + QStringLiteral(" degrees Celsius, ") + deg + QStringLiteral("C"),
        QStringLiteral(" ") + t["DK"] + QStringLiteral(" kelvin, K"),
        QStringLiteral(" ") + t["DR"] + QStringLiteral(" degrees Rankine, ") + deg + QStringLiteral("R"),
        QStringLiteral(" ") + t["DRm"] + QStringLiteral(" degrees R") + QChar(0xE9) + QStringLiteral("aumur, ") + deg +
            QStringLiteral("R") + QChar(0xE9),
    };
    return Report{.clipboard = QStringList{QStringLiteral(" TEMPERATURE FROM CRICKET CHIRPS")} + body,
                  .file = QStringList{QStringLiteral(" -------- TEMPERATURE FROM CRICKET CHIRPS --------")} + body,
                  .leadIn = LeadIn::ThreeSpaces};
}

} // namespace velmar::earth
