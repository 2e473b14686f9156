// The Lambert conic conformal method, shared by APEXPROJ, APEXSEC, APEXTILT and APEXMIRR: the
// cone (the cone's constants for one standard parallel and for two, from the ellipsoid's
// eccentricity, m(phi) and t(phi) of geodesy/, the radius of the image of a parallel, the
// inverse's step from a grid offset to the latitude and the cone angle), how a grid sits on it,
// and the per-element bodies forward and inverse for the scalar and SIMD paths. Each routine
// builds its cone and places its grid origin; they differ further only in two properties of the
// grid that the bodies take as given:
//   - alpha: the grid turned about the apex by alpha (APEXTILT), subtracted from the cone angle
//     going to the grid and added back coming from it. The other grids have no rotation, which
//     leaves every angle as it is, bit for bit: x - (+0.0) and x + (-0.0) are x for every x,
//     signed zeros included, so the forward subtracts +0.0 and the inverse adds -0.0;
//   - westward: the easting counted positive westward (APEXMIRR), E = FE - r sin theta and the
//     eastward offset FE - E, instead of E = FE + r sin theta and E - FE.
// The grid origin is the point (lon0, r0) of the cone's polar coordinates, at easting fe and
// northing fn: the natural origin (lambda0, FE, FN, r0) or the false origin (lambdaF, EF, NF, rF).
#ifndef GEOMEX_CONIC_LAMBERT_H
#define GEOMEX_CONIC_LAMBERT_H

#include <cmath>

#include "gateway/elementwise.h"
#include "gateway/vmath.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/latitude.h"

namespace geomex {

// A cone and the constants both directions need from it. The image of the parallel phi is a
// circle about the apex of radius r = a F t(phi)^n k0 (k0 = 1 for two standard parallels);
// the meridian lambda is the ray at the cone angle theta = n (lambda - lambda0).
struct Cone {
    Eccentricity ecc;
    double n;          // cone constant; n < 0 for a southern cone (its apex over the south pole)
    double aF;         // a F, the leading factor of r
    double k0;         // scale factor along the parallel of origin; 1 for two parallels
    double akF;        // a k0 F, the divisor of r' in the inverse
    double inv_n;      // 1/n, the exponent that turns r' / (a k0 F) back into t
    double root_sign;  // -1 for a southern cone: the inverse takes the negative root for r'

    // t^n and (r' / (a k0 F))^(1/n) as exp(y ln x): a zero base gives 0 for a positive exponent
    // and +Inf for a negative one (the apex and far pole of a southern cone) on every path, a
    // negative base NaN.
    template <class V>
    static V power(const V& x, double y) {
        using namespace vmath;
        return exp(y * log(x));
    }

    // r = a F t^n k0, for a t already at hand.
    template <class V>
    V radius_of_t(const V& t) const {
        return aF * power(t, n) * k0;
    }

    // r = a F t(phi)^n k0: the radius of the image of the parallel phi, with t^n = exp(n ln t).
    template <class V>
    V radius(const V& phi) const {
        using namespace vmath;
        return aF * exp(n * log_conformal_t(phi, ecc)) * k0;
    }

    // The inverse's polar step. (dx, dy) places the grid point against the apex: dx its offset
    // from the central meridian (E - FE), dy how far it lies below the apex (r0 - (N - FN)).
    // r' = +-sqrt(dx^2 + dy^2), t' = (r' / (a k0 F))^(1/n), and the cone angle
    // theta' = arctan(dx / dy) by the one-argument arctangent: -pi/2 < theta' < pi/2, with no
    // quadrant correction, so a point on the far side of the apex comes back in the near half.
    // The apex itself (dx = dy = 0) gives t' = 0, phi = pi/2 for n > 0, and theta' = NaN.
    template <class V>
    void latitude_and_angle(const V& dx, const V& dy, V& phi, V& theta) const {
        using namespace vmath;
        const V r = root_sign * sqrt(dx * dx + dy * dy);
        const V t = power(r / akF, inv_n);
        theta = atan(dx / dy);
        phi = latitude_from_t(t, ecc);
    }
};

namespace cone_detail {
inline Cone finish(const Eccentricity& ecc, double n, double F, double a, double k0) {
    return Cone{ecc, n, a * F, k0, a * k0 * F, 1.0 / n, n < 0 ? -1.0 : 1.0};
}
}  // namespace cone_detail

// One standard parallel (Lambert Conic Conformal 1SP): the cone touches the ellipsoid along
// lat0, n = sin lat0, F = m0 / (n t0^n). lat0 = 0 gives n = 0 and an infinite F (the cone
// degenerates into a cylinder), which the results carry as Inf or NaN.
inline Cone tangent_cone(double a, double invf, double lat0, double k0) {
    const Eccentricity ecc = ellipsoid_eccentricity(invf);
    const double m0 = parallel_radius_m(lat0, ecc.e);
    const double t0 = conformal_t(lat0, ecc);
    const double n = std::sin(lat0);
    const double F = m0 / (n * std::pow(t0, n));
    return cone_detail::finish(ecc, n, F, a, k0);
}

// Two standard parallels (Lambert Conic Conformal 2SP): the cone cuts the ellipsoid along lat1
// and lat2, true to scale on both, n = (ln m1 - ln m2) / (ln t1 - ln t2), F = m1 / (n t1^n).
// Equal parallels make n = 0/0 = NaN, and every result with it.
inline Cone secant_cone(double a, double invf, double lat1, double lat2) {
    const Eccentricity ecc = ellipsoid_eccentricity(invf);
    const double m1 = parallel_radius_m(lat1, ecc.e);
    const double m2 = parallel_radius_m(lat2, ecc.e);
    const double t1 = conformal_t(lat1, ecc);
    const double t2 = conformal_t(lat2, ecc);
    const double n = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
    const double F = m1 / (n * std::pow(t1, n));
    return cone_detail::finish(ecc, n, F, a, 1.0);
}

// The grid rotation of the Belgian grid (APEXTILT), 29.2985 arc-seconds.
constexpr double kApexTiltAlpha = 29.2985 / 3600 * M_PI / 180;

// How a grid sits on its cone.
struct LambertGrid {
    Cone cone;
    double lon0;      // longitude of the grid origin
    double fe;        // easting of the grid origin
    double fn;        // northing of the grid origin
    double r0;        // radius of the grid origin's parallel
    bool rotated;     // turned about the apex by kApexTiltAlpha
    bool westward;    // easting counted positive westward
};

// Longitude, latitude to easting, northing.
struct LambertForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N
    static constexpr bool paired = true;  // two batches side by side (gateway/batch_pair.h)

    LambertGrid grid;
    double apex_north;  // fn + r0: the northing of the apex of the cone
    double alpha;       // subtracted from the cone angle: kApexTiltAlpha or +0.0

    explicit LambertForward(const LambertGrid& g)
        : grid(g), apex_north(g.fn + g.r0), alpha(g.rotated ? kApexTiltAlpha : +0.0) {}

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lon = x[0];
        const V& lat = x[1];
        const V r = grid.cone.radius(lat);
        // Unreduced: a longitude 2 pi away is another angle.
        const V theta = grid.cone.n * (lon - grid.lon0) - alpha;
        V s, c;
        sincos(theta, s, c);
        y[0] = grid.westward ? grid.fe - r * s : grid.fe + r * s;
        y[1] = apex_north - r * c;
    }
};

// Easting, northing to longitude, latitude.
struct LambertInverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi
    static constexpr bool paired = true;  // two batches side by side (gateway/batch_pair.h)

    LambertGrid grid;
    double alpha;  // added back to the cone angle: kApexTiltAlpha or -0.0

    explicit LambertInverse(const LambertGrid& g)
        : grid(g), alpha(g.rotated ? kApexTiltAlpha : -0.0) {}

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        const V& E = x[0];
        const V& N = x[1];
        const V east = grid.westward ? grid.fe - E : E - grid.fe;  // eastward offset from the origin
        V lat, theta;
        grid.cone.latitude_and_angle(east, grid.r0 - (N - grid.fn), lat, theta);
        y[0] = (theta + alpha) / grid.cone.n + grid.lon0;
        y[1] = lat;
    }
};

}  // namespace geomex

// The bodies the build compiles once per instruction set (gateway/elementwise.h).
#define GEOMEX_LAMBERT_BODIES(X) X(geomex::LambertForward) X(geomex::LambertInverse)
GEOMEX_LAMBERT_BODIES(GEOMEX_LIST_BODY)

#endif
