// Per-lane choices written once for both paths of a body: on the SIMD path a mask is a batch of
// booleans and xsimd's functions apply; on the scalar path it is a plain bool.
#ifndef GEOMEX_GATEWAY_LANES_H
#define GEOMEX_GATEWAY_LANES_H

#include "gateway/vmath.h"

namespace geomex::lanes {

inline double select(bool m, double x, double y) { return m ? x : y; }
inline bool any(bool m) { return m; }
using xsimd::any;
using xsimd::copysign;
using xsimd::isnan;
using xsimd::select;
using vmath::select;

// The same for a pair of batches (gateway/batch_pair.h).
template <class M>
inline bool any(const vmath::MaskPair<M>& m) {
    return xsimd::any(m.a) || xsimd::any(m.b);
}
template <class B>
inline vmath::BatchPair<B> copysign(const vmath::BatchPair<B>& x, const vmath::BatchPair<B>& y) {
    return {xsimd::copysign(x.a, y.a), xsimd::copysign(x.b, y.b)};
}
template <class B>
inline auto isnan(const vmath::BatchPair<B>& x) {
    return vmath::MaskPair<decltype(xsimd::isnan(x.a))>{xsimd::isnan(x.a), xsimd::isnan(x.b)};
}

}  // namespace geomex::lanes

#endif
