#include "calculators/earth/chirps.h"

#include "calculators/earth/earth_fields.h"

namespace velmar {

ChirpTemperatures chirpTemperatures(int count)
{
    ChirpTemperatures r;
    r.count = count < 0 ? 0 : count;
    const long double f = shownFieldValue(r.count + 40, 0);
    r.fahrenheit = f;
    r.celsius = shownFieldValue((f - 32) * 5 / 9, 0);
    r.kelvin = shownFieldValue((f - 32) * 5 / 9 + 273.1L, 0);
    r.rankine = shownFieldValue(f + 459.58L, 0);
    r.reaumur = shownFieldValue((f - 32) * 4 / 9, 0);
    if (r.count >= 100)
        r.warning = QStringLiteral("Who are you kidding? Crickets don't chirp at ") + earthFieldText(f, 0) +
                    QStringLiteral(" Fahrenheit!");
    else if (r.count >= 90)
        r.warning = QStringLiteral("At this temperature your cricket is beginning to sweat!");
    else if (r.count <= 0)
        r.warning = QStringLiteral("Crickets don't chirp below 40 Fahrenheit! Their wings are too stiff.");
    return r;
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

} // namespace velmar
