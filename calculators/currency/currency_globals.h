#pragma once
// State of the exchange-rate and currency windows that lives for the whole run.

#include <QString>

namespace velmar::currency {

inline QString RatePath;           // [Exchange Rate] Path (ratePathSetting, rate_download.h)
inline QString RateName;           // [Exchange Rate] Name, default "rates.dta"
inline QString RateDownloadPath;   // [Exchange Rate] RatePath: folder of the save and load dialogs

// 1 after a key release in the exchange window's From amount, 2 after one in its
// To amount; kept between openings.
inline unsigned char ExRateLastTyped = 0;
// 0 until an amount is first typed in the currency window in this run, then 1
// (upper amount typed last) or 2 (lower); never reset.
inline unsigned char CurrencyLastTyped = 0;

} // namespace velmar::currency
