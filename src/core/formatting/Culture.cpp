#include "core/formatting/Culture.h"

#include <langinfo.h>
#include <locale.h>

namespace core::formatting {

namespace {

// One item of a locale's own, read through a locale object of its own: the process's global locale stays "C", so
// that stored records and every text the program reads back keep the point. A locale the system lacks, or one that
// names no such item, gives the fallback.
std::string LocaleItem(int mask, nl_item item, const std::string& localeName, const char* fallback) {
    locale_t locale = newlocale(mask, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return fallback;
    }
    const char* text = nl_langinfo_l(item, locale);
    std::string result = text != nullptr && *text != '\0' ? text : fallback;
    freelocale(locale);
    return result;
}

}  // namespace

std::string DecimalSeparatorOf(const std::string& localeName) {
    return LocaleItem(LC_NUMERIC_MASK, RADIXCHAR, localeName, ".");
}

std::string MinusSignOf(const std::string& localeName) {
    return LocaleItem(LC_MONETARY_MASK, NEGATIVE_SIGN, localeName, "-");
}

}  // namespace core::formatting
