#pragma once

#include <string>

namespace core::formatting {

/// The decimal separator of a locale's number texts, such as "," for de_DE.UTF-8. An empty name means the locale
/// the program runs under, as its environment chooses it (LC_ALL, then LC_NUMERIC, then LANG). A locale the system
/// does not have gives ".", as the portable "C" locale does.
std::string DecimalSeparatorOf(const std::string& localeName);

/// The minus sign of a locale's number texts, named the same way. A locale that names none, as "C" does, or that
/// the system does not have gives "-".
std::string MinusSignOf(const std::string& localeName);

}  // namespace core::formatting
