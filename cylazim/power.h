// x^y for an exponent that is a constant of the call (B, 1/B, kappa, e, e/2, 1.5 in this
// subsystem's projections), with bases that are never negative.
//
// On the SIMD path this is exp(y log x): what the vector-math library's pow computes for x > 0,
// bit for bit, without the per-lane tests it adds for negative bases and integer exponents,
// which none of these exponents needs and which cost a third of its time. A zero base gives
// 0 for y > 0 (as pow does), an infinite base Inf, a NaN base NaN. The scalar path is std::pow.
#ifndef GEOMEX_CYLAZIM_POWER_H
#define GEOMEX_CYLAZIM_POWER_H

#include <cmath>

#include "gateway/vmath.h"

namespace geomex {

inline double power(double x, double y) { return std::pow(x, y); }

template <class A>
xsimd::batch<double, A> power(const xsimd::batch<double, A>& x, double y) {
    return xsimd::exp(y * xsimd::log(x));
}

}  // namespace geomex

#endif
