#pragma once

namespace game::lootboxes {

/// The quantile of the normal distribution with mean `mu` and deviation `sigma` at probability `p`, by Wichura's
/// rational approximations (accurate to about 16 digits). Throws `std::invalid_argument` for `p` outside [0, 1] or a
/// negative `sigma`; `p` 0 and 1 give the infinities, `sigma` 0 gives `mu`.
double NormsInv(double p, double mu, double sigma);

}  // namespace game::lootboxes
