// The mathematical functions a per-element body calls, for double and for SIMD batches alike:
// std's functions for double, the vector-math library's for batches (all keep NaN and infinity
// semantics; the project never builds with -ffast-math).
#ifndef GEOMEX_GATEWAY_VMATH_H
#define GEOMEX_GATEWAY_VMATH_H

#include <xsimd/xsimd.hpp>

namespace geomex::vmath {
using xsimd::abs;
using xsimd::asin;
using xsimd::atan;
using xsimd::atan2;
using xsimd::cos;
using xsimd::exp;
using xsimd::log;
using xsimd::pow;
using xsimd::select;
using xsimd::sin;
using xsimd::sqrt;
using xsimd::tan;
}  // namespace geomex::vmath

#endif
