#include "core/formatting/Culture.h"

#include <langinfo.h>
#include <locale.h>

namespace core::formatting {

std::string DecimalSeparatorOf(const std::string& localeName) {
    // A locale object of its own: the process's global locale stays "C", so that stored records and every text
    // the program reads back keep the point.
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return ".";
    }
    const char* separator = nl_langinfo_l(RADIXCHAR, locale);
    std::string text = separator != nullptr && *separator != '\0' ? separator : ".";
    freelocale(locale);
    return text;
}

std::string MinusSignOf(const std::string& localeName) {
    locale_t locale = newlocale(LC_MONETARY_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return "-";
    }
    const char* sign = nl_langinfo_l(NEGATIVE_SIGN, locale);
    std::string text = sign != nullptr && *sign != '\0' ? sign : "-";
    freelocale(locale);
    return text;
}

}  // namespace core::formatting
