// Per-lane choices written once for both paths of a body: on the SIMD path a mask is a batch of
// booleans and xsimd's functions apply; on the scalar path it is a plain bool.
#ifndef GEOMEX_CYLAZIM_LANES_H
#define GEOMEX_CYLAZIM_LANES_H

#include <xsimd/xsimd.hpp>

namespace geomex::cylazim_lanes {

inline double select(bool m, double x, double y) { return m ? x : y; }
using xsimd::copysign;
using xsimd::isnan;
using xsimd::select;

}  // namespace geomex::cylazim_lanes

#endif
