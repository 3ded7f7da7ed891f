/*
 * Turns a number into text through the caller's formatter, holding no state.
 */
#include "screens/managers/IManagerLayout.h"

namespace screens::managers {

std::string PlainNumber(double value, const core::formatting::DoubleExtensions& format) {
    return format.FormatGeneral(value);
}

}  // namespace screens::managers
