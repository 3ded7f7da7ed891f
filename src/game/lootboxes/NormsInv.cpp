/*
 * Computes a normal quantile in two stages: `NormsInv` settles bad arguments and the limiting
 * cases, then scales the standard quantile by `sigma` and shifts it by `mu`. `StandardQuantile`
 * chooses one of three rational approximations by how far `p` lies from 0.5. Each is a quotient of
 * two polynomials of degree seven, evaluated by the same helper.
 */
#include "game/lootboxes/NormsInv.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game::lootboxes {

namespace {

using Coefficients = std::array<double, 8>;

// Coefficients run from the constant term up to the seventh power, the order `Polynomial` relies
// on. A over B serves the centre, C over D the nearer tails, E over F the far ones.
constexpr Coefficients A{3.387132872796366608,  133.14166789178437745, 1971.5909503065514427, 13731.693765509461125,
                         45921.953931549871457, 67265.770927008700853, 33430.575583588128105, 2509.0809287301226727};
constexpr Coefficients B{1.0,
                         42.313330701600911252,
                         687.1870074920579083,
                         5394.1960214247511077,
                         21213.794301586595867,
                         39307.89580009271061,
                         28729.085735721942674,
                         5226.495278852545925};
constexpr Coefficients C{1.42343711074968357734,   4.6303378461565452959,   5.7694972214606914055,
                         3.64784832476320460504,   1.27045825245236838258,  0.24178072517745061177,
                         0.0227238449892691845833, 7.7454501427834140764e-4};
constexpr Coefficients D{1.0,
                         2.05319162663775882187,
                         1.6763848301838038494,
                         0.68976733498510000455,
                         0.14810397642748007459,
                         0.0151986665636164571966,
                         5.475938084995344946e-4,
                         1.05075007164441684324e-9};
constexpr Coefficients E{6.6579046435011037772,     5.4637849111641143699,    1.7848265399172913358,
                         0.29656057182850489123,    0.026532189526576123093,  0.0012426609473880784386,
                         2.71155556874348757815e-5, 2.01033439929228813265e-7};
constexpr Coefficients F{1.0,
                         0.59983220655588793769,
                         0.13692988092273580531,
                         0.014875361290850615025,
                         7.868691311456132591e-4,
                         1.8463183175100546818e-5,
                         1.4215117583164458887e-7,
                         2.04426310338993978564e-15};

// Horner's scheme, from the highest power down: three coefficients k0, k1, k2 would give (k2 * x +
// k1) * x + k0.
double Polynomial(const Coefficients& k, double x) {
    double sum = 0;
    for (auto it = k.rbegin(); it != k.rend(); ++it) {
        sum = sum * x + *it;
    }
    return sum;
}

double StandardQuantile(double p) {
    const double q = p - 0.5;
    // The centre, `p` from 0.075 to 0.925. Since 0.180625 is 0.425 squared, `r` falls from that
    // value at the median to 0 at the edges.
    if (std::abs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q * Polynomial(A, r) / Polynomial(B, r);
    }
    // Both tails use the probability of the smaller side. For `p` 0.01, `r` is sqrt(4.605), about
    // 2.146, so the nearer-tail formula gets 0.546.
    double r = std::sqrt(-std::log(q < 0 ? p : 1 - p));
    double z = 0;
    // The switch at 5 corresponds to a tail probability of exp(-25), about 1.4e-11.
    if (r <= 5) {
        r -= 1.6;
        z = Polynomial(C, r) / Polynomial(D, r);
    } else {
        r -= 5;
        z = Polynomial(E, r) / Polynomial(F, r);
    }
    // The tail formulas give a magnitude, so the lower side is negated: `p` 0.01 yields about
    // -2.326.
    return q < 0 ? -z : z;
}

}  // namespace

double NormsInv(double p, double mu, double sigma) {
    if (p < 0 || p > 1) {
        throw std::invalid_argument("The probality p must be bigger than 0 and smaller than 1");
    }
    if (sigma < 0) {
        throw std::invalid_argument("The standard deviation sigma must be positive");
    }
    // The ends must return before the logarithm would meet zero. They also come before the `sigma`
    // check, so `p` 0 gives minus infinity even when `sigma` is 0.
    if (p == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (p == 1) {
        return std::numeric_limits<double>::infinity();
    }
    if (sigma == 0) {
        return mu;
    }
    // With `mu` 35 and `sigma` 5, `p` 0.975 has a standard quantile of about 1.96 and gives about
    // 44.8.
    return StandardQuantile(p) * sigma + mu;
}

}  // namespace game::lootboxes
