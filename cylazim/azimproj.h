// AZIMPROJ: the Oblique Stereographic (EPSG method 9809), a double projection through the
// conformal sphere, geodetic longitude and latitude to grid easting and northing and back: the
// routine's signature, the constants of the Gaussian sphere at one origin latitude, and the
// per-element bodies forward and inverse for the scalar and SIMD paths. cylazim/azimproj.cpp
// derives the constants once per call and runs the bodies. Every arctangent is the one-argument
// principal value.
#ifndef GEOMEX_CYLAZIM_AZIMPROJ_H
#define GEOMEX_CYLAZIM_AZIMPROJ_H

#include <cmath>
#include <cstdint>

#include "cylazim/power.h"
#include "gateway/elementwise.h"
#include "gateway/lanes.h"
#include "gateway/vmath.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/latitude.h"

namespace geomex {

// Converts elements 1..n; every argument by address. dir = 1: xin, yin are longitude and
// latitude (radians), xout, yout easting and northing. Any other dir: the reverse. a, fe, fn in
// one length unit; invf the inverse flattening; k0 the scale factor at the natural origin;
// lat0, lon0 the natural origin (radians). Does nothing when n < 1.
void AZIMPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* k0, const double* fe, const double* fn,
              const double* lat0, const double* lon0, const std::int32_t* dir,
              const std::int32_t* n);

// The conformal latitude chi on the sphere of radius R, by its sine and cosine:
// w = c (Sa Sb^e)^kappa with Sa = (1 + sin phi)/(1 - sin phi) and
// Sb = (1 - e sin phi)/(1 + e sin phi), chi = asin((w - 1)/(w + 1)). The projection needs only
// sin chi = (w - 1)/(w + 1) and cos chi = 2 sqrt(w)/(w + 1) (the non-negative root of
// 1 - sin^2 chi, chi lying within +-pi/2), so neither the arcsine nor a sine and cosine of it is
// taken. At the north pole Sa and w are infinite, and sin chi and cos chi take their limits 1
// and 0 (at the south pole w = 0 gives -1 and 0 as it stands).
struct ConformalSphere {
    double e, kappa, c;

    template <class V>
    void sin_cos_chi(const V& phi, V& sin_chi, V& cos_chi) const {
        using namespace vmath;
        const V s = sin(phi);
        const V Sa = (1.0 + s) / (1.0 - s);
        const V Sb = (1.0 - e * s) / (1.0 + e * s);
        const V w = c * power(Sa * power(Sb, e), kappa);
        using namespace lanes;
        const auto at_north_pole = w == V(INFINITY);
        sin_chi = select(at_north_pole, V(1.0), (w - 1.0) / (w + 1.0));
        cos_chi = select(at_north_pole, V(0.0), 2.0 * sqrt(w) / (w + 1.0));
    }
};

// chi0 with its sine and cosine, as a body: the origin's values come from the code that gives
// each element's sin chi and cos chi.
struct AzimProjOrigin {
    static constexpr int nin = 1;   // phi0
    static constexpr int nout = 3;  // chi0, sin chi0, cos chi0

    ConformalSphere sphere;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        sphere.sin_cos_chi(x[0], y[1], y[2]);
        y[0] = asin(y[1]);
    }
};

// Longitude, latitude to easting, northing: onto the sphere, then stereographically from the
// point opposite the origin.
struct AzimProjForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N
    static constexpr bool paired = true;  // two batches side by side (gateway/batch_pair.h)

    ConformalSphere sphere;
    double lon0, Lambda0;           // the origin's longitude on the ellipsoid and on the sphere
    double sin_chi0, cos_chi0;
    double two_R_k0;                // 2 R k0
    double fe, fn;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lambda = x[0];
        const V& phi = x[1];
        const V Lambda = sphere.kappa * (lambda - lon0) + Lambda0;
        V sin_chi, cos_chi, sin_dL, cos_dL;
        sphere.sin_cos_chi(phi, sin_chi, cos_chi);
        sincos(Lambda - Lambda0, sin_dL, cos_dL);
        // Vanishes at the point opposite the origin, where the projection is undefined.
        const V B = 1.0 + sin_chi * sin_chi0 + cos_chi * cos_chi0 * cos_dL;
        y[0] = fe + two_R_k0 * cos_chi * sin_dL / B;
        y[1] = fn + two_R_k0 * (sin_chi * cos_chi0 - cos_chi * sin_chi0 * cos_dL) / B;
    }
};

// Easting, northing to longitude, latitude: off the plane onto the sphere, then the geodetic
// latitude from the sphere's isometric latitude by exactly two corrections.
//
// A correction compares the estimate's isometric latitude
// psi(phi) = ln tan(pi/4 + phi/2) + (e/2) ln[(1 - e sin phi)/(1 + e sin phi)] with the target,
// from the estimate's sine and cosine (one argument reduction, needed by the step anyway; see
// isometric_latitude in geodesy/latitude.h). One logarithm a step, instead of a tangent, two
// logarithms and an exponential.
struct AzimProjInverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi
    static constexpr bool paired = true;  // two batches side by side (gateway/batch_pair.h)

    Eccentricity ecc;
    double e2, one_minus_e2;
    double kappa;
    double lon0, Lambda0;
    double sin_a, cos_a;            // of a = pi/4 + chi0/2 (ln tan a: chi0's isometric latitude)
    double half_log_c;              // ln(c) / 2
    double g, h;                    // 2 R k0 tan(pi/4 - chi0/2); 4 R k0 tan chi0 + g
    double two_R_k0;
    double fe, fn;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V dE = x[0] - fe;
        const V dN = x[1] - fn;
        using namespace lanes;
        // On the central line through the image of a pole (dE = 0 and dN = g or -h) a quotient
        // is 0/0; its limit along the line is 0, and the pole comes back as the pole.
        const auto on_central_line = dE == V(0.0);
        const V q1 = dE / (h + dN);
        const V q2 = dE / (g - dN);
        const V theta1 = atan(select(on_central_line && isnan(q1), V(0.0), q1));
        const V theta2 = atan(select(on_central_line && isnan(q2), V(0.0), q2)) - theta1;
        const V Lambda = theta2 + 2.0 * theta1 + Lambda0;
        y[0] = (Lambda - Lambda0) / kappa + lon0;

        // The sphere's latitude as w = tan((chi - chi0)/2), and its isometric latitude
        // ln tan(pi/4 + chi/2) = ln tan(a + (chi - chi0)/2) by the tangent's addition formula
        // over sin a and cos a (a polar origin, where tan a is 0 or infinite, needs no case of
        // its own). The absolute value makes it 0.5 ln[(1 + sin chi)/(1 - sin chi)] for every
        // chi, so a point beyond the image of a pole comes back as its mirror image, as through
        // sin chi; no arctangent of w and no sine of chi are taken.
        const V w = (dN - dE * tan(theta2 / 2.0)) / two_R_k0;
        const V psi =
            (log(abs((sin_a + cos_a * w) / (cos_a - sin_a * w))) - half_log_c) / kappa;
        V phi = 2.0 * atan(exp(psi)) - M_PI / 2;
        for (int step = 0; step < 2; ++step) {
            V s, cos_phi;
            sincos(phi, s, cos_phi);
            const V psi_phi = isometric_latitude(s, cos_phi, ecc);
            phi = phi - (psi_phi - psi) * cos_phi * (1.0 - e2 * s * s) / one_minus_e2;
        }
        // A pole (sin chi = +-1, psi infinite) is its own limit: the corrections vanish with
        // cos phi there, but as written they take infinity times zero.
        y[1] = select(abs(psi) == V(INFINITY), copysign(V(M_PI / 2), psi), phi);
    }
};

// The Gaussian sphere at the origin latitude of one ellipsoid, and the bodies of one grid on it.
// chi0 with its sine and cosine, the origin's conformal latitude, comes from the routine: it is
// computed on the element path (cylazim/constant_path.h, with the body origin() gives) so that
// the origin maps exactly to (fe, fn).
struct AzimProjSphere {
    ConformalSphere sphere;  // e, kappa, c
    double e2;
    double R;                // the sphere's radius sqrt(rho0 nu0)
    bool polar_origin;       // sin phi0 = +-1

    AzimProjSphere(double a, double invf, double lat0) {
        e2 = eccentricity_squared(flattening(invf));
        const double e = std::sqrt(e2);
        const double sin_phi0 = std::sin(lat0);
        const double cos_phi0 = std::cos(lat0);

        // The Gaussian sphere at the origin latitude: radius R = sqrt(rho0 nu0), exponent kappa.
        const double W0 = 1.0 - e2 * sin_phi0 * sin_phi0;
        const double rho0 = a * (1.0 - e2) / std::pow(W0, 1.5);
        const double nu0 = a / std::sqrt(W0);
        R = std::sqrt(rho0 * nu0);
        const double kappa = conformal_sphere_exponent(e2, cos_phi0);

        // c makes the sphere's latitude scale match the ellipsoid's at the origin.
        const double Sa0 = (1.0 + sin_phi0) / (1.0 - sin_phi0);
        const double Sb0 = (1.0 - e * sin_phi0) / (1.0 + e * sin_phi0);
        const double w1 = std::pow(Sa0 * std::pow(Sb0, e), kappa);
        const double sin_chi_prime = std::sin(std::asin((w1 - 1.0) / (w1 + 1.0)));
        // At a polar origin (sin phi0 = +-1, where kappa = 1) the quotient is 0/0; its limit as
        // phi0 goes to the pole is c = [(1 + e)/(1 - e)]^(+-e), which gives the polar
        // stereographic.
        polar_origin = std::fabs(sin_phi0) == 1.0;
        const double c = polar_origin ? std::pow((1.0 + e) / (1.0 - e), sin_phi0 * e)
                                      : (kappa + sin_phi0) * (1.0 - sin_chi_prime) /
                                            ((kappa - sin_phi0) * (1.0 + sin_chi_prime));
        sphere = {e, kappa, c};
    }

    AzimProjOrigin origin() const { return {sphere}; }

    AzimProjForward forward(double k0, double fe, double fn, double lon0, double sin_chi0,
                            double cos_chi0) const {
        return {.sphere = sphere,
                .lon0 = lon0,
                .Lambda0 = lon0,
                .sin_chi0 = sin_chi0,
                .cos_chi0 = cos_chi0,
                .two_R_k0 = 2.0 * R * k0,
                .fe = fe,
                .fn = fn};
    }

    AzimProjInverse inverse(double k0, double fe, double fn, double lon0, double chi0) const {
        double g = 2.0 * R * k0 * std::tan(M_PI / 4 - chi0 / 2.0);
        double h = 4.0 * R * k0 * std::tan(chi0) + g;
        if (polar_origin) {
            // h = g + 4 R k0 tan chi0 = 2 R k0 tan(pi/4 + chi0/2). With chi0 the double nearest
            // +-pi/2, the forms above give g = tan 0 = 0 at the north pole and, at the south,
            // h as the difference of two huge tangents. These forms give both as their values
            // at that chi0, neither of them 0, so that the grid origin comes back as the pole.
            const double s = std::sin(chi0), c0 = std::cos(chi0);
            g = 2.0 * R * k0 * (s > 0 ? c0 / (1.0 + s) : (1.0 - s) / c0);
            h = 2.0 * R * k0 * (s > 0 ? (1.0 + s) / c0 : c0 / (1.0 - s));
        }
        return {.ecc = eccentricity_pair(sphere.e),
                .e2 = e2,
                .one_minus_e2 = 1.0 - e2,
                .kappa = sphere.kappa,
                .lon0 = lon0,
                .Lambda0 = lon0,
                .sin_a = std::sin(M_PI / 4 + chi0 / 2.0),
                .cos_a = std::cos(M_PI / 4 + chi0 / 2.0),
                .half_log_c = 0.5 * std::log(sphere.c),
                .g = g,
                .h = h,
                .two_R_k0 = 2.0 * R * k0,
                .fe = fe,
                .fn = fn};
    }
};

}  // namespace geomex

// The bodies the build compiles once per instruction set (gateway/elementwise.h).
#define GEOMEX_AZIMPROJ_BODIES(X) \
    X(geomex::AzimProjForward) X(geomex::AzimProjInverse) X(geomex::AzimProjOrigin)
GEOMEX_AZIMPROJ_BODIES(GEOMEX_LIST_BODY)

#endif
