#include "reference/gauges/sieves.h"

namespace velmar::gauges {

const std::array<const char *, SieveListLines> SieveListEntries = {
    "  125 mm        5 in.                        5            8.00",
    "  106 mm        4.24 in.                    4.24          6.30",
    "  100 mm*       4 in.                        4            6.30",
    "   90 mm        3 1/2 in.                    3.5          6.30",
    "   75 mm        3 in.                        3            6.30",
    "   63 mm        2 1/2 in.                    2.5          5.60",
    "   53 mm        2.12 in.                    2.12          5.00",
    "   50 mm*       2 in.                        2            5.00",
    "   45 mm        1 3/4 in.                   1.75          4.50",
    "   37.5 mm      1 1/2 in.                   1.5           4.50",
    "   31.5 mm      1 1/4 in.                   1.25          4.00",
    "   26.5 mm      1.06 in.    1.05 inches     1.06          3.55",
    "   25.0 mm*     1.00 in.                     1            3.55",
    "   22.4 mm      7/8 in.     0.883 inches    0.875         3.55",
    "   19.0 mm      3/4 in.     0.742 inches    0.75          3.15",
    "   16.0 mm      5/8 in.     0.624 inches    0.625         3.15",
    "   13.2 mm      0.530 in.   0.525 inches    0.530         2.80",
    "   12.5 mm*     1/2 in.                     0.500         2.50",
    "   11.2 mm      7/16 in.    0.441 inches    0.438         2.50",
    "    9.5 mm      3/8 in.     0.371 inches    0.375         2.24",
    "    8.0 mm      5/16 in.    2 1/2 mesh      0.312         2.00",
    "    6.7 mm      0.265 in.     3   mesh      0.265         1.80",
    "    6.3 mm*     1/4 in.                     0.250         1.80",
    "    5.6 mm      No. 3.5     3 1/2 mesh      0.223         1.60",
    "    4.75 mm     No. 4         4   mesh      0.187         1.60",
    "    4.00 mm     No. 5         5   mesh      0.157         1.40",
    "    3.35 mm     No. 6         6   mesh      0.132         1.25",
    "    2.80 mm     No. 7         7   mesh      0.110         1.12",
    "    2.36 mm     No. 8         8   mesh      0.0937        1.00",
    "    2.00 mm     No. 10        9   mesh      0.0787        0.900",
    "    1.7 mm      No. 12        10  mesh      0.0661        0.800",
    "    1.4 mm      No. 14        12  mesh      0.0555        0.710",
    "    1.18 mm     No. 16        14  mesh      0.0469        0.630",
    "    1.00 mm     No. 18        16  mesh      0.0394        0.560",
    "     850 µm     No. 20        20  mesh      0.0331        0.500",
    "     710 µm     No. 25        24  mesh      0.0278        0.450",
    "     600 µm     No. 30        28  mesh      0.0234        0.400",
    "     500 µm     No. 35        32  mesh      0.0197        0.315",
    "     425 µm     No. 40        35  mesh      0.0165        0.280",
    "     355 µm     No. 45        42  mesh      0.0139        0.224",
    "     300 µm     No. 50        48  mesh      0.0117        0.200",
    "     250 µm     No. 60        60  mesh      0.0098        0.160",
    "     212 µm     No. 70        65  mesh      0.0083        0.140",
    "     180 µm     No. 80        80  mesh      0.0070        0.125",
    "     150 µm     No. 100      100  mesh      0.0059        0.100",
    "     125 µm     No. 120      115  mesh      0.0049        0.090",
    "     106 µm     No. 140      150  mesh      0.0041        0.071",
    "      90 µm     No. 170      170  mesh      0.0035        0.063",
    "      75 µm     No. 200      200  mesh      0.0029        0.050",
    "      63 µm     No. 230      250  mesh      0.0025        0.045",
    "      53 µm     No. 270      270  mesh      0.0021        0.036",
    "      45 µm     No. 325      325  mesh      0.0017        0.032",
    "      38 µm     No. 400      400  mesh      0.0015        0.030",
    "      32 µm     No. 450      450  mesh      0.0012        0.028",
    "      25 µm*    No. 500      500  mesh      0.0010        0.025",
    "      20 µm*    No. 635      625  mesh      0.0008        0.020",
    // Lines without data.
    "                         ", "", "", " ", " ", " ", " ", " ", " ", " ", " ",
};

QStringList sieveLines()
{
    return sieveListLines().mid(0, SieveCount);
}

QStringList sieveListLines()
{
    QStringList lines;
    for (const char *line : SieveListEntries)
        lines.append(QString::fromUtf8(line));
    return lines;
}

Report sieveReport(const FieldTexts &)
{
    QStringList lines = {
        QStringLiteral("                  U.S. Standard Sieve Sizes"),
        QString(),
        QStringLiteral("    Standard     Alternate         Sieve           Wire"),
        QStringLiteral("  Designation   Designation     Opening, in.    Diameter, mm"),
    };
    lines += sieveLines();
    lines.append(QString());
    lines.append(QStringLiteral("*  Not included in standard sieve sizes."));
    return Report{.clipboard = lines, .leadIn = LeadIn::Standard};
}

} // namespace velmar::gauges
