#include "calculators/currency/shipped_rates.h"

namespace velmar::currency {

namespace {

// data/rates.dta as the distribution ships it (a test keeps the two the same).
constexpr char ShippedRateFile[] = R"(VELMAR EXCHANGE RATE DATA - FILE FORMAT VERSION 1.
Exchange rates: the value of one unit of each currency in U.S. dollars.
Source: the FloatRates daily table (U.S. dollar base) of 2022-09-05,
as shipped in currency.units of GNU units 2.22 (Debian package units).
Figures are copied as written there; the U.S. dollar is the base.
A sample: download the latest rates before relying on them.




Country/Currency                   Rate
Rates of 5 September 2022 (value in U.S. dollars)
Argentina Peso                 ARS 0.0071684216428661
Australia Dollar               AUD 0.67910953407549
Bahrain Dinar                  BHD 2.6466144706602
Bangladesh Taka                BDT 0.010498496829583
Brazil Real                    BRL 0.19265589566772
Bulgaria Lev                   BGN 0.50931120432464
Canada Dollar                  CAD 0.76034649546752
Chile Peso                     CLP 0.0011338410548091
China Yuan Renminbi            CNY 0.14426647126771
Colombia Peso                  COP 0.00022348825997312
Czech Republic Koruna          CZK 0.040600578190291
Denmark Krone                  DKK 0.13399907433274
Egypt Pound                    EGP 0.051938597710382
Euro Area Euro                 EUR 0.99109457265249
Hong Kong Dollar               HKD 0.12740311300392
Hungary Forint                 HUF 0.0024836932822539
Iceland Krona                  ISK 0.0070538534327291
India Rupee                    INR 0.01252071676227
Indonesia Rupiah               IDR 6.7020841873882e-05
Israel New Shekel              ILS 0.29443221273529
Japan Yen                      JPY 0.0071191241433089
Jordan Dinar                   JOD 1.4067521803497
Kenya Shilling                 KES 0.0082539316418532
Korea (South) Won              KRW 0.00072913509338657
Kuwait Dinar                   KWD 3.235264317951
Malaysia Ringgit               MYR 0.22284117891757
Mexico Peso                    MXN 0.049906859101682
Morocco Dirham                 MAD 0.094305459709322
New Zealand Dollar             NZD 0.60895561182622
Nigeria Naira                  NGN 0.0023493310779054
Norway Krone                   NOK 0.099944934584666
Oman Rial                      OMR 2.5894347743758
Pakistan Rupee                 PKR 0.0045642951501468
Peru Sol                       PEN 0.25853903373381
Philippines Peso               PHP 0.017579785398816
Poland Zloty                   PLN 0.21103593446565
Qatar Riyal                    QAR 0.2714241286653
Romania Leu                    RON 0.20631899451905
Saudi Arabia Riyal             SAR 0.26585675704192
Singapore Dollar               SGD 0.71187124597376
South Africa Rand              ZAR 0.05783498192606
Sweden Krona                   SEK 0.092810397923579
Switzerland Franc              CHF 1.0173142760669
Taiwan New Dollar              TWD 0.032517781754971
Thailand Baht                  THB 0.027221145741193
Turkey Lira                    TRY 0.054885591783116
United Arab Emirates Dirham    AED 0.27209319895668
United Kingdom Pound           GBP 1.1483879047529
United States Dollar           USD 1
Viet Nam Dong                  VND 4.2489808354269e-05
)";

} // namespace

QByteArray shippedRatesCopy()
{
    return QByteArray::fromRawData(ShippedRateFile, int(sizeof ShippedRateFile) - 1);
}

} // namespace velmar::currency
