// x^y for an exponent that is a constant of the call (B, 1/B, kappa, e in this
// subsystem's projections), with bases that are never negative.
//
// On the SIMD path this is exp(y ln x), with the logarithm and the exponential of
// gateway/vmath.h (which read subnormal arguments and results near the ends of the range
// right): the vector library's pow for a normal positive base, without the per-lane tests it
// makes for zero, negative, unit and subnormal bases and integer exponents, which none of these
// exponents needs: a zero base still gives 0 (y > 0), a unit base 1, an infinite base Inf, a NaN
// base NaN. Its error is that of exp plus |y ln x| 2^-53 relative, from the rounding of the
// product (vmath::pow is within about 2 ulp for every |y ln x|, at the price of double-double
// arithmetic). The scalar path is std::pow.
#ifndef GEOMEX_CYLAZIM_POWER_H
#define GEOMEX_CYLAZIM_POWER_H

#include <cmath>

#include "gateway/vmath.h"

namespace geomex {

inline double power(double x, double y) { return std::pow(x, y); }

// A batch, or a pair of batches (gateway/batch_pair.h).
template <class V>
V power(const V& x, double y) {
    return vmath::exp(y * vmath::log(x));
}

}  // namespace geomex

#endif
