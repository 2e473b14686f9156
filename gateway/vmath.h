// The mathematical functions a per-element body calls, for double and for SIMD batches alike:
// std's functions for double, the vector-math library's for batches (all keep NaN and infinity
// semantics; the project never builds with -ffast-math).
#ifndef GEOMEX_GATEWAY_VMATH_H
#define GEOMEX_GATEWAY_VMATH_H

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <xsimd/xsimd.hpp>

// The library reduces the argument of sin, cos and tan by one of several methods, chosen for the
// whole batch by its largest lane (a NaN anywhere picks the slowest). Those methods round
// differently, so a lane's result would depend on its neighbours. This reducer gives every lane
// the same method whatever the others hold: Cody-Waite with three-part pi/2 and tails for
// |x| <= 2^20 pi/2, the exact Payne-Hanek-type reduction for lanes beyond that (or not finite).
namespace xsimd::kernel::detail {

template <class A>
struct trigo_reducer<batch<double, A>, trigo_radian_tag> {
    using B = batch<double, A>;

    static inline B reduce(const B& x, B& xr) noexcept {
        const B fn = nearbyint(x * constants::twoopi<B>());
        B r = x - fn * constants::pio2_1<B>();
        B w = fn * constants::pio2_1t<B>();
        B t = r;
        w = fn * constants::pio2_2<B>();
        r = t - w;
        w = fn * constants::pio2_2t<B>() - ((t - r) - w);
        t = r;
        w = fn * constants::pio2_3<B>();
        r = t - w;
        w = fn * constants::pio2_3t<B>() - ((t - r) - w);
        xr = r - w;
        B n = quadrant(fn);

        const auto far = !(x <= constants::mediumpi<B>());
        if (any(far)) {
            constexpr std::size_t size = B::size;
            alignas(A::alignment()) std::array<double, size> args, quad, red;
            x.store_aligned(args.data());
            for (std::size_t i = 0; i < size; ++i) {
                if (args[i] == std::numeric_limits<double>::infinity()) {
                    quad[i] = 0.;
                    red[i] = std::numeric_limits<double>::quiet_NaN();
                } else {
                    double y[2];
                    const std::int32_t q = ::xsimd::detail::__ieee754_rem_pio2(args[i], y);
                    quad[i] = double(q & 3);
                    red[i] = y[0];
                }
            }
            xr = select(far, B::load_aligned(red.data()), xr);
            n = select(far, B::load_aligned(quad.data()), n);
        }
        return n;
    }
};

}  // namespace xsimd::kernel::detail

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

// Sine and cosine of one angle from one argument reduction.
template <class A>
inline void sincos(const xsimd::batch<double, A>& x, xsimd::batch<double, A>& s,
                   xsimd::batch<double, A>& c) {
    const auto sc = xsimd::sincos(x);
    s = sc.first;
    c = sc.second;
}
inline void sincos(double x, double& s, double& c) {
    s = std::sin(x);
    c = std::cos(x);
}
}  // namespace geomex::vmath

#endif
