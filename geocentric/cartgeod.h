// CARTGEOD: geocentric X, Y, Z to geodetic latitude, longitude and ellipsoidal height: the
// routine's signature, the method's constants for one ellipsoid and its steps, and the
// per-element bodies for the scalar and SIMD paths. geocentric/cartgeod.cpp derives the
// constants once per call and runs the bodies.
//
// The latitude comes from the fixed-point iteration
//     N = a / sqrt(1 - e2 sin^2(phi)),  h = p / cos(phi) - N,
//     phi' = atan2(Z, p (1 - e2 N / (N + h))),
// started at phi = atan2(Z, p / (1 - e2)) with a previous height of 0, and run until the latitude
// has changed by at most 1e-7 and the height by at most 1e-4 in one pass (both comparisons
// strict, a NaN difference counting as settled). The result is phi' of the last pass and the
// height of that pass, computed from its starting latitude.
//
// Besides the plain iteration:
//  - sin(phi) and cos(phi) of a pass's starting latitude are taken from the two arguments of
//    the arctangent that gave phi (y / r and x / r, r = sqrt(y^2 + x^2)): the same values to
//    rounding, one sine and cosine fewer per pass, and next to the polar axis, where the cosine
//    of the rounded angle keeps no digits, p / cos(phi) stays as exact as p and x are.
//  - It stops after kCartgeodMaxPasses passes. An element still unsettled then (the iteration
//    does not settle within some tens of km of the centre for an Earth-sized ellipsoid) is
//    converted by Vermeille's closed form (J. Geod. 85:105-117, 2011) instead of keeping its
//    last iterate; so is an element whose iteration took a latitude past a pole (a negative
//    second argument of atan2), which happens only next to the centre.
//  - On the polar axis (p = 0, the centre included) the latitude is +-pi/2 by the sign of Z and
//    the height |Z| - b; the iteration would give NaN there.
//
// On the SIMD path the lanes iterate together while any lane is still unsettled; a settled lane
// is frozen by select, so every lane takes exactly the passes it would take alone.
#ifndef GEOMEX_GEOCENTRIC_CARTGEOD_H
#define GEOMEX_GEOCENTRIC_CARTGEOD_H

#include <cmath>
#include <cstdint>
#include <limits>

#include "gateway/elementwise.h"
#include "gateway/lanes.h"
#include "gateway/vmath.h"

namespace geomex {

// Converts elements 1..n; every argument by address. X, Y, Z, h and a in one length unit; e2
// the first eccentricity squared; lat, lon in radians. Does nothing when n < 1.
void CARTGEOD(const double* X, const double* Y, const double* Z, double* lat, double* lon,
              double* h, const double* a, const double* e2, const std::int32_t* n);

// Passes of the latitude iteration after which an element still unsettled is converted by the
// closed form instead.
constexpr int kCartgeodMaxPasses = 40;

// The method's constants and its steps, shared by the bodies below.
struct CartGeodMethod {
    double a;
    double e2;
    double one_minus_e2;
    double b;                   // semi-minor axis a sqrt(1 - e2)
    double a2;                  // a^2
    double e4;                  // e2^2
    double e;                   // first eccentricity
    double sqrt_one_minus_e2;   // b / a

    // The constants of the ellipsoid of semi-major axis a and first eccentricity squared e2.
    CartGeodMethod(double a_, double e2_) : a(a_), e2(e2_) {
        one_minus_e2 = 1.0 - e2;
        sqrt_one_minus_e2 = std::sqrt(one_minus_e2);
        b = a * sqrt_one_minus_e2;
        a2 = a * a;
        e4 = e2 * e2;
        e = std::sqrt(e2);
    }

    static constexpr double settled_lat = 1e-7;  // radians
    static constexpr double settled_h = 1e-4;    // unit of a

    // One element (or one batch of lanes) on its way through the iteration: the second argument
    // x of the arctangent that gave the latitude starting the next pass, with that latitude's
    // sine and cosine, the height of the previous pass, and x and h of the last pass taken.
    template <class V>
    struct Iterate {
        using M = decltype(V(0.0) < V(0.0));
        V p, Z;
        V x, s, c, h_prev;
        V x_last, h;
        M active;
        M beyond;  // some pass had a negative second argument of atan2: a latitude past a pole
    };

    // sin and cos of phi = atan2(y, x), from y and x themselves.
    template <class V>
    static void sincos_of_atan2(const V& y, const V& x, V& s, V& c) {
        using namespace vmath;
        const V inv_r = 1.0 / sqrt(y * y + x * x);
        s = y * inv_r;
        c = x * inv_r;
    }

    template <class V>
    Iterate<V> start(const V& X, const V& Y, const V& Z) const {
        using namespace vmath;
        Iterate<V> it;
        it.p = sqrt(X * X + Y * Y);  // distance from the polar axis
        it.Z = Z;
        it.x = it.p / one_minus_e2;
        sincos_of_atan2(Z, it.x, it.s, it.c);
        it.h_prev = V(0.0);
        it.x_last = it.x;
        it.h = V(0.0);
        it.active = typename Iterate<V>::M(true);
        it.beyond = typename Iterate<V>::M(false);
        return it;
    }

    // One pass; an element that has settled keeps its values. The latitude phi' = atan2(Z, x)
    // is only needed for the test |phi' - phi| > 1e-7 and, after the last pass, as the result.
    // The test is decided from the sine of the difference, s' c - c' s, wherever that is clear
    // by a wide margin (the sine equals the difference to 1e-21 there, and both carry rounding
    // errors of some 1e-16); within 1 % of the threshold, or where the sine is not a number,
    // from the two arctangents themselves, so every decision is the one the angles give.
    template <class V>
    void pass(Iterate<V>& it) const {
        using namespace vmath;
        using namespace lanes;
        using M = typename Iterate<V>::M;
        const V N = a / sqrt(1.0 - e2 * (it.s * it.s));  // radius of curvature, prime vertical
        const V h = it.p / it.c - N;
        const V x = it.p * (1.0 - e2 * N / (N + h));
        V s, c;
        sincos_of_atan2(it.Z, x, s, c);

        const V sin_d = abs(s * it.c - c * it.s);
        M moved = sin_d > 1.01 * settled_lat;
        const M unsure = it.active && !(moved || sin_d < 0.99 * settled_lat);
        if (any(unsure)) {
            const M exact = abs(atan2(it.Z, x) - atan2(it.Z, it.x)) > settled_lat;
            moved = (moved && !unsure) || (unsure && exact);
        }

        it.x_last = select(it.active, x, it.x_last);
        it.h = select(it.active, h, it.h);
        it.beyond = it.beyond || (it.active && x < 0.0);
        it.active = it.active && (moved || abs(h - it.h_prev) > settled_h);
        it.x = select(it.active, x, it.x);
        it.s = select(it.active, s, it.s);
        it.c = select(it.active, c, it.c);
        it.h_prev = select(it.active, h, it.h_prev);
    }

    template <class V>
    void finish(const Iterate<V>& it, const V& X, const V& Y, V& lat_out, V& lon_out,
                V& h_out) const {
        using namespace vmath;
        using namespace lanes;
        using M = typename Iterate<V>::M;
        const V& p = it.p;
        const V& Z = it.Z;
        V lat = atan2(Z, it.x_last);  // phi' of the last pass
        V h = it.h;

        // Elements the iteration did not settle, and those it took past a pole (N + h < e2 N,
        // which happens only within some tens of km of the centre): the closed form.
        const M unsound = it.active || it.beyond;
        if (any(unsound)) {
            V lat_cf, h_cf;
            closed_form(p, Z, lat_cf, h_cf);
            lat = select(unsound, lat_cf, lat);
            h = select(unsound, h_cf, h);
        }

        // The polar axis, the centre included.
        const M on_axis = p == 0.0;
        lat = select(on_axis, select(Z == Z, copysign(V(M_PI / 2), Z), Z), lat);
        h = select(on_axis, abs(Z) - b, h);

        // One NaN for every NaN result, whatever the operand order the compiler chose for the
        // arithmetic that produced it.
        const V nan(std::numeric_limits<double>::quiet_NaN());
        const V lon = longitude(X, Y);
        lat_out = select(lat == lat, lat, nan);
        lon_out = select(lon == lon, lon, nan);
        h_out = select(h == h, h, nan);
    }

    // atan2(Y, X) with the standard library's answer at X = Y = 0 (+-0 toward +X, +-pi toward
    // -X, by the signs of the zeros), which the vector library leaves NaN.
    template <class V>
    static V longitude(const V& X, const V& Y) {
        using namespace vmath;
        using namespace lanes;
        const V toward = select(copysign(V(1.0), X) < 0.0, V(M_PI), V(0.0));
        return select(X == 0.0 && Y == 0.0, copysign(toward, Y), atan2(Y, X));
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
        const V rho = 0.5 * cbrt(root * root);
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

// The body: K independent groups of elements (K sets of X, Y, Z in, of lat, lon, h out) taken
// through the iteration side by side. A pass is a long chain of dependent operations; with K
// chains in flight the processor overlaps them. Each group is frozen by its own masks, so an
// element gets the same bits whatever K and whatever the other groups hold.
template <int K>
struct CartGeodGroups : CartGeodMethod {
    static constexpr int nin = 3 * K;   // X, Y, Z of group 0, then of group 1, ...
    static constexpr int nout = 3 * K;  // lat, lon, h of group 0, then of group 1, ...
    static constexpr int groups = K;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using lanes::any;
        Iterate<V> it[K];
        for (int j = 0; j < K; ++j) it[j] = start(x[3 * j], x[3 * j + 1], x[3 * j + 2]);
        for (int n = 0; n < kCartgeodMaxPasses; ++n) {
            bool more = false;
            for (int j = 0; j < K; ++j) more = more || any(it[j].active);
            if (!more) break;
            for (int j = 0; j < K; ++j) pass(it[j]);
        }
        for (int j = 0; j < K; ++j)
            finish(it[j], x[3 * j], x[3 * j + 1], y[3 * j], y[3 * j + 1], y[3 * j + 2]);
    }
};

using CartGeod = CartGeodGroups<1>;
// Groups run side by side over the bulk of an array.
constexpr int kCartgeodGroups = 4;
using CartGeodSideBySide = CartGeodGroups<kCartgeodGroups>;

}  // namespace geomex

// The bodies the build compiles once per instruction set (gateway/elementwise.h).
#define GEOMEX_CARTGEOD_BODIES(X) X(geomex::CartGeod) X(geomex::CartGeodSideBySide)
GEOMEX_CARTGEOD_BODIES(GEOMEX_LIST_BODY)

#endif
