#include <fmt/format.h>

#include "screens/managers/IManagerLayout.h"

namespace screens::managers {

std::string PlainNumber(double value) { return fmt::format("{}", value); }

}  // namespace screens::managers
