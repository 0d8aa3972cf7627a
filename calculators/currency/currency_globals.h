#pragma once
// State of the exchange-rate and currency windows that lives for the whole run.

#include <QString>

namespace velmar::currency {

// [Exchange Rate] Path: the base address of the rate download, ending with "/".
// No server is run for this program, so the default names none that resolves:
// the user sets the address of the rate files he uses.
inline const QString DefaultRatePath = QStringLiteral("https://rates.velmar.invalid/");

inline QString RatePath;           // [Exchange Rate] Path
inline QString RateName;           // [Exchange Rate] Name, default "rates.dta"
inline QString RateDownloadPath;   // [Exchange Rate] RatePath: folder of the save and load dialogs

// 1 after a key release in the exchange window's From amount, 2 after one in its
// To amount; kept between openings.
inline unsigned char ExRateLastTyped = 0;
// 0 until an amount is first typed in the currency window in this run, then 1
// (upper amount typed last) or 2 (lower); never reset.
inline unsigned char CurrencyLastTyped = 0;

} // namespace velmar::currency
