#include "calculators/household/shoe_sizes.h"

namespace velmar::household {

namespace {

// The tables, column by column ("--": no size of that system at the position).
// The inch, centimetre, Mondopoint, Korean and Japanese columns are foot lengths.
// The adults' follow the tab's U.K. size n, a barleycorn (1/3 inch) a size: the
// last is n + 25 barleycorns long, the foot two barleycorns shorter, (n + 23) / 3
// inches; centimetres to the millimetre, Mondopoint and Korean sizes in
// millimetres, and the Japanese size (JIS S 5037) to the nearest half centimetre,
// as the children's Japanese sizes are their centimetres.
constexpr const char *ShoeAU[] = {"3", "3½", "4", "4½", "5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13", "13½"};
constexpr const char *ShoeCA[] = {"3½", "4", "4½", "5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13", "13½", "14"};
constexpr const char *ShoeEU[] = {"35", "35½", "36", "37", "37½", "38", "38½", "39", "40", "41", "42", "43", "43", "44", "44", "45", "45", "46", "46½", "47", "48", "48½"};
constexpr const char *ShoeJP[] = {"22", "22.5", "23", "23.5", "23.5", "24", "24.5", "25", "25.5", "26", "26", "26.5", "27", "27.5", "28", "28.5", "29", "29", "29.5", "30", "30.5", "31"};
constexpr const char *ShoeKO[] = {"220", "224", "229", "233", "237", "241", "246", "250", "254", "258", "262", "267", "271", "275", "279", "284", "288", "292", "296", "301", "305", "309"};
constexpr const char *ShoeMX[] = {"--", "--", "--", "--", "--", "4.5", "5", "5.5", "6", "6.5", "7", "7.5", "8", "8.5", "9", "9.5", "10", "10.5", "11", "11.5", "12", "12.5"};
constexpr const char *ShoeRU[] = {"33½", "34", "--", "35", "--", "36", "--", "37", "--", "38", "--", "39", "--", "--", "--", "--", "--", "--", "--", "--", "--"};
constexpr const char *ShoeUR[] = {"33½", "34", "--", "35", "--", "36", "--", "37", "--", "38", "--", "39", "--", "--", "--", "--", "--", "--", "--", "--", "--"};
constexpr const char *ShoeUK[] = {"3", "3½", "4", "4½", "5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13", "13½"};
constexpr const char *ShoeUS[] = {"3½", "4", "4½", "5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13", "13½", "14"};
constexpr const char *ShoeInch[] = {"8.667", "8.833", "9", "9.167", "9.333", "9.5", "9.667", "9.833", "10", "10.167", "10.333", "10.5", "10.667", "10.833", "11", "11.167", "11.333", "11.5", "11.667", "11.833", "12", "12.167"};
constexpr const char *ShoeCm[] = {"22.0", "22.4", "22.9", "23.3", "23.7", "24.1", "24.6", "25.0", "25.4", "25.8", "26.2", "26.7", "27.1", "27.5", "27.9", "28.4", "28.8", "29.2", "29.6", "30.1", "30.5", "30.9"};
constexpr const char *ShoeMondo[] = {"220", "224", "229", "233", "237", "241", "246", "250", "254", "258", "262", "267", "271", "275", "279", "284", "288", "292", "296", "301", "305", "309"};
constexpr SizeColumn ManColumns[] = {{"AU", ShoeAU}, {"CA", ShoeCA}, {"EU", ShoeEU}, {"JP", ShoeJP}, {"KO", ShoeKO}, {"MX", ShoeMX}, {"RU", ShoeRU}, {"UR", ShoeUR}, {"UK", ShoeUK}, {"US", ShoeUS}, {"Inch", ShoeInch}, {"Cm", ShoeCm}, {"Mondo", ShoeMondo}};
constexpr const char *ShoeAUW[] = {"3½", "4", "4½", "5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13", "13½", "14"};
constexpr const char *ShoeCAW[] = {"5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13", "13½", "14", "14½", "15", "15½", "16"};
constexpr const char *ShoeEUW[] = {"35", "35½", "36", "37", "37½", "38", "38½", "39", "40", "41", "42", "43", "43", "44", "44", "45", "45", "46", "46½", "47", "48", "48½"};
constexpr const char *ShoeJPW[] = {"21.5", "22", "22.5", "23", "23.5", "23.5", "24", "24.5", "25", "25.5", "26", "26", "26.5", "27", "27.5", "28", "28.5", "29", "29", "29.5", "30", "30.5", ""};
constexpr const char *ShoeKOW[] = {"216", "220", "224", "229", "233", "237", "241", "246", "250", "254", "258", "262", "267", "271", "275", "279", "284", "288", "292", "296", "301", "305"};
constexpr const char *ShoeMXW[] = {"--", "--", "--", "--", "--", "4.5", "5", "5.5", "6", "6.5", "7", "7.5", "8", "8.5", "9", "9.5", "10", "10.5", "11", "11.5", "12", "12.5"};
constexpr const char *ShoeRUW[] = {"33½", "34", "--", "35", "--", "36", "--", "37", "--", "38", "--", "39", "--", "--", "--", "--", "--", "--", "--", "--", "--"};
constexpr const char *ShoeURW[] = {"33½", "34", "--", "35", "--", "36", "--", "37", "--", "38", "--", "39", "--", "--", "--", "--", "--", "--", "--", "--", "--"};
constexpr const char *ShoeUKW[] = {"2½", "3", "3½", "4", "4½", "5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13"};
constexpr const char *ShoeUSW[] = {"5", "5½", "6", "6½", "7", "7½", "8", "8½", "9", "9½", "10", "10½", "11", "11½", "12", "12½", "13", "13½", "14", "14½", "15", "15½", "16"};
constexpr const char *ShoeInchW[] = {"8.5", "8.667", "8.833", "9", "9.167", "9.333", "9.5", "9.667", "9.833", "10", "10.167", "10.333", "10.5", "10.667", "10.833", "11", "11.167", "11.333", "11.5", "11.667", "11.833", "12"};
constexpr const char *ShoeCmW[] = {"21.6", "22.0", "22.4", "22.9", "23.3", "23.7", "24.1", "24.6", "25.0", "25.4", "25.8", "26.2", "26.7", "27.1", "27.5", "27.9", "28.4", "28.8", "29.2", "29.6", "30.1", "30.5"};
constexpr const char *ShoeMondoW[] = {"216", "220", "224", "229", "233", "237", "241", "246", "250", "254", "258", "262", "267", "271", "275", "279", "284", "288", "292", "296", "301", "305"};
constexpr SizeColumn WomenColumns[] = {{"AUW", ShoeAUW}, {"CAW", ShoeCAW}, {"EUW", ShoeEUW}, {"JPW", ShoeJPW}, {"KOW", ShoeKOW}, {"MXW", ShoeMXW}, {"RUW", ShoeRUW}, {"URW", ShoeURW}, {"UKW", ShoeUKW}, {"USW", ShoeUSW}, {"InchW", ShoeInchW}, {"CmW", ShoeCmW}, {"MondoW", ShoeMondoW}};
constexpr const char *ShoeCAB[] = {"11.5", "12", "12.5", "13", "13.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
constexpr const char *ShoeEUB[] = {"29", "29.7", "30.5", "31", "31.5", "33", "33.5", "34", "34.7", "35", "35.5", "36", "37", "37.5"};
constexpr const char *ShoeJPB[] = {"18", "18.5", "18.5", "19", "19.5", "20", "20.5", "21", "21.5", "21.5", "22", "22.5", "23", "23.5"};
constexpr const char *ShoeUKB[] = {"11", "11.5", "12", "12.5", "13", "13.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5"};
constexpr const char *ShoeUSB[] = {"11.5", "12", "12.5", "13", "13.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
constexpr const char *ShoeInchB[] = {"7.06", "7.25", "7.38", "7.56", "7.75", "7.94", "8.06", "8.25", "8.38", "8.56", "8.75", "8.94", "9.06", "9.25"};
constexpr const char *ShoeCmB[] = {"17.9", "18.4", "18.7", "19.2", "19.7", "20.2", "20.5", "21.0", "21.3", "21.7", "22.2", "22.7", "23.0", "23.5"};
constexpr const char *ShoeMondoB[] = {"179", "184", "187", "192", "197", "202", "205", "210", "213", "217", "222", "227", "230", "235"};
constexpr SizeColumn BoyColumns[] = {{"CAB", ShoeCAB}, {"EUB", ShoeEUB}, {"JPB", ShoeJPB}, {"UKB", ShoeUKB}, {"USB", ShoeUSB}, {"InchB", ShoeInchB}, {"CmB", ShoeCmB}, {"MondoB", ShoeMondoB}};
constexpr const char *ShoeCAG[] = {"9.5", "10", "10.5", "11", "11.5", "12", "12.5", "13", "13.5", "1", "1.5", "2", "2.5", "3", "3.5", "4"};
constexpr const char *ShoeEUG[] = {"26", "26.5", "27", "27.5", "28", "28.5", "29", "30", "30.5", "31", "31.5", "32.2", "33", "33.5", "34", "35"};
constexpr const char *ShoeJPG[] = {"16", "16.5", "17", "17.5", "18", "18.5", "18.5", "19", "19.5", "20", "20.5", "21", "21.5", "21.5", "22", "22.5"};
constexpr const char *ShoeUKG[] = {"8", "8.5", "9", "9.5", "10", "10.5", "11", "11.5", "12", "12.5", "13", "13.5", "1", "1.5", "2", "2.5"};
constexpr const char *ShoeUSG[] = {"9.5", "10", "10.5", "11", "11.5", "12", "12.5", "13", "13.5", "1", "1.5", "2", "2.5", "3", "3.5", "4"};
constexpr const char *ShoeInchG[] = {"6.38", "6.56", "6.75", "6.88", "7.06", "7.25", "7.38", "7.56", "7.75", "7.94", "8.06", "8.25", "8.38", "8.56", "8.75", "8.94"};
constexpr const char *ShoeCmG[] = {"16.2", "16.7", "17.1", "17.5", "17.9", "18.4", "18.7", "19.2", "19.7", "20.2", "20.5", "21.0", "21.3", "21.7", "22.2", "22.7"};
constexpr const char *ShoeMondoG[] = {"162", "167", "171", "175", "179", "184", "187", "192", "197", "202", "205", "210", "213", "217", "222", "227"};
constexpr SizeColumn GirlColumns[] = {{"CAG", ShoeCAG}, {"EUG", ShoeEUG}, {"JPG", ShoeJPG}, {"UKG", ShoeUKG}, {"USG", ShoeUSG}, {"InchG", ShoeInchG}, {"CmG", ShoeCmG}, {"MondoG", ShoeMondoG}};

constexpr SizeTable ShoeTables[ShoeTabs] = {
    {"Man", 22, ManColumns},
    {"Women", 23, WomenColumns},
    {"Boy", 14, BoyColumns},
    {"Girl", 16, GirlColumns},
};

struct BoxLabel {
    const char *prefix;
    const char *text;
};

constexpr BoxLabel BoxLabels[] = {
    {"AU", " Australian Shoe Size: "},     {"CA", " Canadian Shoe Size: "},
    {"EU", " European Shoe Size: "},       {"JP", " Japanese Shoe Size: "},
    {"KO", " Korean Shoe Size: "},         {"MX", " Mexican Shoe Size: "},
    {"RU", " Russian Shoe Size: "},        {"UR", " Ukranian Shoe Size: "},
    {"UK", " United Kingdom Shoe Size: "}, {"US", " United States Shoe Size: "},
    {"Inch", " Shoe Size in Inches, In.: "}, {"Cm", " Shoe Size in Centimeters, Cm: "},
    {"Mondo", " Shoe Size in Mondopoints: "},
};

constexpr const char *Suffixes[ShoeTabs] = {"", "W", "B", "G"};
constexpr const char *Titles[ShoeTabs] = {" MEN'S SHOE SIZES", " WOMEN'S SHOE SIZES", " BOY'S SHOE SIZES",
                                          " GIRL'S SHOE SIZES"};

} // namespace

const SizeTable &shoeTable(int tab)
{
    return ShoeTables[tab >= 0 && tab < ShoeTabs ? tab : 0];
}

Report shoeSizesReport(const FieldTexts &t)
{
    int tab = 0;
    for (int i = 0; i < ShoeTabs; ++i)
        if (t["ShoeTab"] == QLatin1String(ShoeTables[i].page))
            tab = i;
    QStringList lines{QString::fromLatin1(Titles[tab])};
    // One line per box of the tab, in the order of its columns.
    for (const SizeColumn &column : ShoeTables[tab].columns)
        for (const BoxLabel &label : BoxLabels)
            if (QString::fromLatin1(column.box) == QString::fromLatin1(label.prefix) + QString::fromLatin1(Suffixes[tab]))
                lines.append(QString::fromLatin1(label.text) + t[column.box]);
    return Report{.clipboard = lines, .leadIn = LeadIn::Standard};
}

} // namespace velmar::household
