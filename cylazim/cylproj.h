// CYLPROJ: the Transverse Mercator, geodetic longitude and latitude to grid easting and northing
// and back, by the classical series (EPSG method 9807 in its older form): the routine's
// signature, the series' constants for one ellipsoid, and the per-element bodies forward and
// inverse for the scalar and SIMD paths. cylazim/cylproj.cpp derives the constants once per call
// and runs the bodies.
#ifndef GEOMEX_CYLAZIM_CYLPROJ_H
#define GEOMEX_CYLAZIM_CYLPROJ_H

#include <cmath>
#include <cstdint>

#include "gateway/elementwise.h"
#include "gateway/vmath.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/meridian.h"

namespace geomex {

// Converts elements 1..n; every argument by address. dir = 1: xin, yin are longitude and
// latitude (radians), xout, yout easting and northing. Any other dir: the reverse. a, fe, fn in
// one length unit; invf the inverse flattening; k0 the scale factor on the central meridian;
// lat0, lon0 the natural origin (radians). Does nothing when n < 1.
void CYLPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
             const double* invf, const double* k0, const double* fe, const double* fn,
             const double* lat0, const double* lon0, const std::int32_t* dir,
             const std::int32_t* n);

// M at one latitude, as a body: M0 of the origin comes from the code that gives each element's M.
struct CylProjArc {
    static constexpr int nin = 1;   // phi
    static constexpr int nout = 1;  // M(phi)

    MeridianArc M;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        y[0] = M(x[0]);
    }
};

// Longitude, latitude to easting, northing.
struct CylProjForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N

    MeridianArc M;
    double e2, one_minus_e2;
    double k0, fe, fn, lon0;
    double M0;                  // meridian arc of the origin latitude
    double ep2_58, ep2_330;     // 58 e'^2, 330 e'^2

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lambda = x[0];
        const V& phi = x[1];
        V s, c;
        sincos(phi, s, c);
        const V tan_phi = tan(phi);
        const V T = tan_phi * tan_phi;
        const V C = e2 * c * c / one_minus_e2;
        const V A = (lambda - lon0) * c;  // unreduced: 2 pi away is another point
        const V nu = M.a / sqrt(1.0 - e2 * s * s);
        const V A2 = A * A, A3 = A2 * A, A4 = A3 * A, A5 = A4 * A, A6 = A5 * A;
        y[0] = fe + k0 * nu *
                        (A + (1.0 - T + C) * A3 / 6.0 +
                         (5.0 - 18.0 * T + T * T + 72.0 * C - ep2_58) * A5 / 120.0);
        y[1] = fn + k0 * (M(phi) - M0 +
                          nu * tan_phi *
                              (A2 / 2.0 + (5.0 - T + 9.0 * C + 4.0 * C * C) * A4 / 24.0 +
                               (61.0 - 58.0 * T + T * T + 600.0 * C - ep2_330) * A6 / 720.0));
    }
};

// Easting, northing to longitude, latitude, through the footpoint latitude.
struct CylProjInverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi

    double e2, one_minus_e2;        // e^2, 1 - e^2
    double k0_a;                    // k0 a
    double k0, fe, fn, lon0;
    double M0, a_c0;                // meridian arc of the origin latitude; a c0
    double ep2;                     // e'^2
    double ep2_9, ep2_252, ep2_8;   // 9 e'^2, 252 e'^2, 8 e'^2
    FootpointLatitude footpoint;    // phi1 from the rectifying angle mu

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& E = x[0];
        const V& N = x[1];
        const V mu = (M0 + (N - fn) / k0) / a_c0;
        const V phi1 = footpoint(mu);
        V s1, c1;
        sincos(phi1, s1, c1);
        const V tan1 = s1 / c1;
        const V W = 1.0 - e2 * s1 * s1;
        const V sqrt_W = sqrt(W);
        // nu1 = a / sqrt(W) and rho1 = a (1 - e^2) / W^1.5, so nu1 / rho1 = W / (1 - e^2): the
        // radii enter the latitude only through their ratio, and E only through D = (E - fe)
        // sqrt(W) / (k0 a).
        const V nu1_over_rho1 = W / one_minus_e2;
        const V T1 = tan1 * tan1;
        const V C1 = ep2 * c1 * c1;
        const V D = (E - fe) * sqrt_W / k0_a;
        const V D2 = D * D, D3 = D2 * D, D4 = D3 * D, D5 = D4 * D, D6 = D5 * D;
        y[1] = phi1 - nu1_over_rho1 * tan1 *
                          (D2 / 2.0 -
                           (5.0 + 3.0 * T1 + 10.0 * C1 - 4.0 * C1 * C1 - ep2_9) * D4 / 24.0 +
                           (61.0 + 90.0 * T1 + 298.0 * C1 + 45.0 * T1 * T1 - ep2_252 -
                            3.0 * C1 * C1) *
                               D6 / 720.0);
        y[0] = lon0 + (D - (1.0 + 2.0 * T1 + C1) * D3 / 6.0 +
                       (5.0 - 2.0 * C1 + 28.0 * T1 - 3.0 * C1 * C1 + ep2_8 + 24.0 * T1 * T1) *
                           D5 / 120.0) /
                          c1;
    }
};

// The series' constants of one ellipsoid, and the bodies of one grid on it. M0, the meridian arc
// of the origin latitude, comes from the routine: it is computed on the element path
// (cylazim/constant_path.h) so that the origin maps exactly to (fe, fn).
struct CylProjSeries {
    double a, e2, ep2;              // a, e^2, e'^2 = e^2 / (1 - e^2)
    MeridianArc M;                  // the meridian arc
    FootpointLatitude footpoint;    // and its inverse

    CylProjSeries(double a_, double invf)
        : a(a_),
          e2(eccentricity_squared(flattening(invf))),
          ep2(e2 / (1.0 - e2)),
          M(meridian_arc(a, e2)),
          footpoint(footpoint_latitude(e2)) {}

    MeridianArc arc() const { return M; }

    CylProjForward forward(double k0, double fe, double fn, double lon0, double M0) const {
        return {.M = arc(),
                .e2 = e2,
                .one_minus_e2 = 1.0 - e2,
                .k0 = k0,
                .fe = fe,
                .fn = fn,
                .lon0 = lon0,
                .M0 = M0,
                .ep2_58 = 58.0 * ep2,
                .ep2_330 = 330.0 * ep2};
    }

    CylProjInverse inverse(double k0, double fe, double fn, double lon0, double M0) const {
        return {.e2 = e2,
                .one_minus_e2 = 1.0 - e2,
                .k0_a = k0 * a,
                .k0 = k0,
                .fe = fe,
                .fn = fn,
                .lon0 = lon0,
                .M0 = M0,
                .a_c0 = a * M.c0,
                .ep2 = ep2,
                .ep2_9 = 9.0 * ep2,
                .ep2_252 = 252.0 * ep2,
                .ep2_8 = 8.0 * ep2,
                .footpoint = footpoint};
    }
};

}  // namespace geomex

// The bodies the build compiles once per instruction set (gateway/elementwise.h).
#define GEOMEX_CYLPROJ_BODIES(X) \
    X(geomex::CylProjForward) X(geomex::CylProjInverse) X(geomex::CylProjArc)
GEOMEX_CYLPROJ_BODIES(GEOMEX_LIST_BODY)

#endif
