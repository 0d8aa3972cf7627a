#pragma once
// The ISO 4217 currency codes with their English names (currency_codes.cpp,
// generated from Debian's iso-codes by scripts/gen_currency_codes.py).

#include <span>
#include <string_view>

namespace velmar::currency {

struct CurrencyCode {
    std::string_view code;   // "USD"
    std::string_view name;   // "US Dollar", UTF-8
};

// Every code, in alphabetical order.
std::span<const CurrencyCode> currencyCodes();
// The entry of `code` (upper case), or null when ISO 4217 has no such code.
const CurrencyCode *findCurrencyCode(std::string_view code);

} // namespace velmar::currency
