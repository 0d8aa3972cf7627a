#pragma once
// The rates the distribution ships, kept in the program too: a download with
// no usable rates in use is compared with them, also when the installed
// rates.dta beside the program is missing or damaged.

#include <QByteArray>

namespace velmar::currency {

// The bytes of the shipped sample rates.dta.
QByteArray shippedRatesCopy();

} // namespace velmar::currency
