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

// The library turns doubles into 64-bit integers (exp's scale 2^k, and on SSE2 trunc, floor and
// so the trig quadrant) lane by lane with a plain C++ conversion, for every lane, NaN and
// infinite ones included, whose result it then discards. Converting a value outside the
// integer's range is undefined in C++. This conversion, which the library finds and prefers to
// its own, converts only lanes whose truncation is representable and gives the others
// INT64_MIN, the processor's own answer for them, so no result changes.
namespace xsimd {

template <class A>
inline batch<int64_t, A> fast_cast(const batch<double, A>& x, const batch<int64_t, A>&,
                                   kernel::requires_arch<generic>) noexcept {
    using D = batch<double, A>;
    constexpr std::size_t size = D::size;
    const auto representable = (x >= D(-0x1p63)) & (x < D(0x1p63));
    // The bits of INT64_MIN are those of -0.0.
    const auto others = bitwise_cast<batch<int64_t, A>>(select(representable, D(0.0), D(-0.0)));
    alignas(A::alignment()) double in[size];
    alignas(A::alignment()) int64_t out[size];
    select(representable, x, D(0.0)).store_aligned(in);
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<int64_t>(in[i]);
    return batch<int64_t, A>::load_aligned(out) | others;
}

}  // namespace xsimd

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

// The library's log misreads subnormal arguments (log(1e-320) comes out as -746.5, not -736.8):
// they are scaled by 2^54 into the normal range first and the logarithm of the scale taken off.
template <class A>
inline xsimd::batch<double, A> log(const xsimd::batch<double, A>& x) {
    using B = xsimd::batch<double, A>;
    constexpr double two54 = 18014398509481984.0;
    constexpr double log_two54 = 37.429947750237047;  // 54 ln 2
    const auto sub = (x > 0.0) & (x < std::numeric_limits<double>::min());
    return xsimd::log(select(sub, x * two54, x)) - select(sub, B(log_two54), B(0.0));
}

// x^y with the IEEE special values the library's pow gets wrong: x^0 = 1 and 1^y = 1 for every
// x and y (NaN included), (-1)^(+-Inf) = 1; (+-0)^y is +-0 for y > 0 and +-Inf for y < 0 (signed only for odd
// integer y); and a subnormal x, which the library misreads, is scaled into the normal range.
template <class A>
inline xsimd::batch<double, A> pow(const xsimd::batch<double, A>& x, const xsimd::batch<double, A>& y) {
    using B = xsimd::batch<double, A>;
    constexpr double two54 = 18014398509481984.0;
    const auto sub = (xsimd::abs(x) < std::numeric_limits<double>::min()) & (x != 0.0);
    B r = xsimd::pow(select(sub, x * two54, x), y);
    r = select(sub, r * xsimd::exp2(-54.0 * y), r);
    const B half = y * 0.5;
    const auto odd = (y == xsimd::trunc(y)) & (half != xsimd::trunc(half));
    const B inf(std::numeric_limits<double>::infinity());
    const auto zero = x == 0.0;
    r = select(zero & (y > 0.0), select(odd, x, B(0.0)), r);
    r = select(zero & (y < 0.0), select(odd, xsimd::copysign(inf, x), inf), r);
    return select((y == 0.0) | (x == 1.0) | ((x == -1.0) & xsimd::isinf(y)), B(1.0), r);
}
template <class A>
inline xsimd::batch<double, A> pow(const xsimd::batch<double, A>& x, double y) {
    return pow(x, xsimd::batch<double, A>(y));
}

// e^x over the whole range of double: the library's exp gives 0 below about -708.4, where the
// result is subnormal, and infinity above about 709.4, where it is still finite. There the
// argument is moved into range by c, a multiple of 2^-43 next to 64 ln 2 (or 16 ln 2) so that
// x + c is exact, and e^c is applied after as 2^64 (2^16) times e^(c - 64 ln 2), rounded once.
template <class A>
inline xsimd::batch<double, A> exp(const xsimd::batch<double, A>& x) {
    using B = xsimd::batch<double, A>;
    constexpr double c_low = 44.361419555836505;   // 64 ln 2 + 5.6e-15, a multiple of 2^-43
    constexpr double f_low = 0x1.fffffffffffcdp-65;  // e^-c_low
    constexpr double c_high = 11.090354888959155;  // 16 ln 2 + 3.0e-14, a multiple of 2^-43
    constexpr double f_high = 0x1.0000000000086p+16;  // e^c_high
    const auto low = x < -700.0;
    const auto high = x > 700.0;
    const B r = xsimd::exp(x + select(low, B(c_low), select(high, B(-c_high), B(0.0))));
    return r * select(low, B(f_low), select(high, B(f_high), B(1.0)));
}

// atan2 with the IEEE values the library leaves NaN: atan2(+-0, +0) = +-0, atan2(+-0, -0) =
// +-pi, atan2(+-Inf, +Inf) = +-pi/4 and atan2(+-Inf, -Inf) = +-3pi/4.
template <class A>
inline xsimd::batch<double, A> atan2(const xsimd::batch<double, A>& y, const xsimd::batch<double, A>& x) {
    using B = xsimd::batch<double, A>;
    const auto x_negative = xsimd::copysign(B(1.0), x) < 0.0;
    const B zeros = select(x_negative, xsimd::copysign(B(M_PI), y), y);
    const B infinities = xsimd::copysign(select(x_negative, B(3 * M_PI / 4), B(M_PI / 4)), y);
    B r = xsimd::atan2(y, x);
    r = select((y == 0.0) & (x == 0.0), zeros, r);
    return select(xsimd::isinf(y) & xsimd::isinf(x), infinities, r);
}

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
