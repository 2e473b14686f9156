// The per-element computation of CARTGEOD, for the scalar and SIMD paths alike.
//
// The latitude comes from the fixed-point iteration
//     N = a / sqrt(1 - e2 sin^2(phi)),  h = p / cos(phi) - N,
//     phi' = atan2(Z, p (1 - e2 N / (N + h))),
// started at phi = atan2(Z, p / (1 - e2)) with a previous height of 0, and run until the latitude
// has changed by at most 1e-7 and the height by at most 1e-4 in one pass (both comparisons
// strict, a NaN difference counting as settled). The result is phi' of the last pass and the
// height of that pass, computed from its starting latitude.
//
// Three things are added to the plain iteration:
//  - It stops after kCartgeodMaxPasses passes. An element still unsettled then (the iteration
//    does not settle within some tens of km of the centre for an Earth-sized ellipsoid) is
//    converted by Vermeille's closed form (J. Geod. 85:105-117, 2011) instead of keeping its
//    last iterate; so is an element whose iteration ends at a latitude beyond +-pi/2, which no
//    point has (it happens within a hair of the axis, where N + h rounds to zero).
//  - On the polar axis (p = 0, the centre included) the latitude is +-pi/2 by the sign of Z and
//    the height |Z| - b; the iteration would give NaN there.
//  - Within a small angle of the axis, where p / cos(phi) loses precision, the height is taken
//    as the distance along the normal, p cos(phi) + Z sin(phi) - a sqrt(1 - e2 sin^2(phi)),
//    at the same latitude.
//
// On the SIMD path the lanes iterate together while any lane is still unsettled; a settled lane
// is frozen by select, so every lane takes exactly the passes it would take alone.
#ifndef GEOMEX_GEOCENTRIC_CARTGEOD_BODY_H
#define GEOMEX_GEOCENTRIC_CARTGEOD_BODY_H

#include <cmath>

#include "gateway/vmath.h"
#include "geocentric/cartgeod.h"

namespace geomex {

// Per-lane choice and "any lane" for the scalar path, where a mask is a plain bool.
namespace lanes {
inline double select(bool m, double x, double y) { return m ? x : y; }
inline bool any(bool m) { return m; }
using xsimd::any;
using xsimd::copysign;
using xsimd::select;

// Cube root of x >= 0. The vector library's cbrt needs AVX-512DQ, beyond the AVX-512F baseline,
// so batches take x^(1/3), refined by one Newton step to the precision of std::cbrt.
inline double cube_root(double x) { return std::cbrt(x); }
template <class A>
inline xsimd::batch<double, A> cube_root(const xsimd::batch<double, A>& x) {
    const auto y = xsimd::pow(x, xsimd::batch<double, A>(1.0 / 3.0));
    return xsimd::select(y > 0.0, y - (y * y * y - x) / (3.0 * y * y), y);
}
}  // namespace lanes

struct CartGeod {
    static constexpr int nin = 3;   // X, Y, Z
    static constexpr int nout = 3;  // lat, lon, h

    double a;
    double e2;
    double one_minus_e2;
    double b;                   // semi-minor axis a sqrt(1 - e2)
    double a2;                  // a^2
    double e4;                  // e2^2
    double e;                   // first eccentricity
    double sqrt_one_minus_e2;   // b / a

    static constexpr double settled_lat = 1e-7;  // radians
    static constexpr double settled_h = 1e-4;    // unit of a
    // Below this ratio of p to |Z| the height is taken along the normal (|tan(phi)| > 1000).
    static constexpr double near_axis = 1e-3;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        using namespace lanes;
        using M = decltype(V(0.0) < V(0.0));
        const V& X = x[0];
        const V& Y = x[1];
        const V& Z = x[2];

        const V p = sqrt(X * X + Y * Y);  // distance from the polar axis

        // The iteration. phi_start, s, c and w belong to the last pass each lane took.
        V phi = atan2(Z, p / one_minus_e2);
        V h_prev(0.0);
        V lat(0.0), h(0.0), s(0.0), c(0.0), w(0.0);
        M active(true);
        for (int pass = 0; pass < kCartgeodMaxPasses && any(active); ++pass) {
            V sp, cp;
            sincos(phi, sp, cp);
            const V wp = sqrt(1.0 - e2 * (sp * sp));
            const V N = a / wp;  // radius of curvature in the prime vertical
            const V hp = p / cp - N;
            const V phi_new = atan2(Z, p * (1.0 - e2 * N / (N + hp)));
            lat = select(active, phi_new, lat);
            h = select(active, hp, h);
            s = select(active, sp, s);
            c = select(active, cp, c);
            w = select(active, wp, w);
            active = active && (abs(phi_new - phi) > settled_lat || abs(hp - h_prev) > settled_h);
            phi = select(active, phi_new, phi);
            h_prev = select(active, hp, h_prev);
        }

        // Near the axis: the height along the normal at the same latitude.
        h = select(p < near_axis * abs(Z), p * c + Z * s - a * w, h);

        // Elements the iteration did not settle, and those it left beyond a pole (where N + h
        // rounds to nothing next to the axis and the second argument of atan2 turns negative):
        // the closed form.
        const M unsound = active || abs(lat) > M_PI / 2;
        if (any(unsound)) {
            V lat_cf, h_cf;
            closed_form(p, Z, lat_cf, h_cf);
            lat = select(unsound, lat_cf, lat);
            h = select(unsound, h_cf, h);
        }

        // The polar axis, the centre included.
        const M on_axis = p == 0.0;
        lat = select(on_axis, copysign(V(M_PI / 2), Z), lat);
        h = select(on_axis, abs(Z) - b, h);

        y[0] = lat;
        y[1] = atan2(Y, X);
        y[2] = h;
    }

    // Vermeille's closed form: one real root u of the method's cubic, by Cardano's formula
    // outside the evolute of the meridian ellipse and by the trigonometric solution inside it;
    // from u the auxiliary k, then latitude and height. The equatorial disk inside the evolute
    // (Z = 0, p < e2 a), where the method divides by zero, is solved directly.
    template <class V>
    void closed_form(const V& p, const V& Z, V& lat, V& h) const {
        using namespace vmath;
        using namespace lanes;
        const V P = p * p / a2;
        const V q = one_minus_e2 * Z * Z / a2;
        const V r = (P + q - e4) / 6.0;
        const V epq = e4 * P * q;
        const V evolute = 8.0 * r * r * r + epq;  // > 0 outside the evolute

        // Outside: u = r + rho + r^2 / rho, rho = cbrt((sqrt(evolute) + sqrt(e4 P q))^2) / 2.
        const V root = sqrt(evolute) + sqrt(epq);
        const V rho = 0.5 * cube_root(root * root);
        const V u_out = r + rho + r * r / rho;
        // Inside: theta = 2/3 atan2(sqrt(e4 P q), sqrt(-evolute) + sqrt(-8 r^3)).
        const V theta = (2.0 / 3.0) * atan2(sqrt(epq), sqrt(-evolute) + sqrt(-8.0 * r * r * r));
        const V u_in = -4.0 * r * sin(theta) * cos(M_PI / 6 + theta);
        const V u = select(evolute > 0.0, u_out, u_in);

        const V v = sqrt(u * u + e4 * q);
        const V uv = u + v;
        const V wv = e2 * (uv - q) / (2.0 * v);
        const V k = uv / (sqrt(wv * wv + uv) + wv);
        const V D = k * p / (k + e2);
        const V rD = sqrt(D * D + Z * Z);
        V lat_g = 2.0 * atan2(Z, D + rD);
        V h_g = (k + e2 - 1.0) * rD / k;

        // The equatorial disk inside the evolute: the nearest surface points lie off the equator,
        // at cos(phi) = sqrt(P (1 - e2)) / (e sqrt(e2 - P)); the sign of Z picks the hemisphere.
        const V disk_lat = atan2(sqrt(e4 - P), sqrt_one_minus_e2 * sqrt(P));
        const V disk_h = -a * sqrt_one_minus_e2 * sqrt(e2 - P) / e;
        const auto disk = !(evolute > 0.0) && q == 0.0;
        lat = select(disk, copysign(disk_lat, Z), lat_g);
        h = select(disk, disk_h, h_g);
    }
};

}  // namespace geomex

#endif
