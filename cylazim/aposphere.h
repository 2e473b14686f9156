// The Hotine Oblique Mercator through the aposphere, shared by the two SKEWPROJ routines (centre
// origin, variant B, and natural origin, variant A): the constants of the aposphere and of the
// initial line, the skew coordinates (u, v) counted from the natural origin, and the turn of the
// skew grid. The variants differ only in where u is counted from and in their false origin.
// Every arctangent is the one-argument principal value; longitudes are used unreduced.
#ifndef GEOMEX_CYLAZIM_APOSPHERE_H
#define GEOMEX_CYLAZIM_APOSPHERE_H

#include <algorithm>
#include <cmath>

#include "cylazim/power.h"
#include "gateway/lanes.h"
#include "gateway/vmath.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/latitude.h"

namespace geomex {

struct Aposphere {
    Eccentricity ecc;
    double B, A, H;          // the aposphere's exponent, radius and t-factor
    double t0, D, w, F, G;   // t(phic); D; sqrt(D^2 - 1) (0 when D < 1); F = D + sigma w; G
    double sigma;            // +1 for a centre on or north of the equator, -1 south of it
    double gamma0, lambda0;  // azimuth of the initial line at the natural origin; its longitude
    double sin_gamma0, cos_gamma0;
    // The centre on the fold of the one-argument arctangent of u (an initial line due east, where
    // B (lonc - lambda0) = asin(+-1)): the centre's B (lambda - lambda0), and the inverse's
    // B u / A at the grid's centre, where their cosine rounds below zero although it is
    // sqrt(1 - (G tan gamma0)^2) >= 0 in exact arithmetic. NaN (matching no element) otherwise.
    double fold_B_dlambda, fold_B_u;
    double two_B, inv_B;     // 2B, 1/B
    // The latitude from the conformal latitude: phi = chi + k2 sin 2chi + k4 sin 4chi + ...
    LatitudeFromConformal latitude_from_chi;
};

// The constants of one call, from the ellipsoid and the projection centre, azimuth and scale.
inline Aposphere aposphere(double a, double invf, double latc, double lonc, double alphac,
                           double kc) {
    Aposphere p{};
    const double e2 = eccentricity_squared(flattening(invf));
    p.ecc = eccentricity_pair(std::sqrt(e2));

    const double s = std::sin(latc), c = std::cos(latc);
    p.B = conformal_sphere_exponent(e2, c);
    p.A = a * p.B * kc * std::sqrt(1.0 - e2) / (1.0 - e2 * s * s);
    p.t0 = conformal_t(latc, p.ecc);
    p.D = p.B * std::sqrt(1.0 - e2) / (c * std::sqrt(1.0 - e2 * s * s));
    // A centre on the equator has D = 1 up to rounding; below 1 the root would be NaN.
    const double D2 = p.D < 1.0 ? 1.0 : p.D * p.D;
    p.w = std::sqrt(D2 - 1.0);
    p.sigma = latc >= 0.0 ? 1.0 : -1.0;
    p.F = p.D + p.sigma * p.w;  // the southern root keeps H positive south of the equator
    p.H = p.F * std::pow(p.t0, p.B);
    p.G = (p.F - 1.0 / p.F) / 2.0;
    p.gamma0 = std::asin(std::sin(alphac) / p.D);  // NaN when sin alphac > D
    // G tan gamma0 = w sin alphac / sqrt(D^2 - sin^2 alphac) is at most 1 in size; it is 1 for an
    // initial line due east, where rounding can put it just beyond. A NaN stays NaN.
    const double sin_B_dlambda_c = std::clamp(p.G * std::tan(p.gamma0), -1.0, 1.0);
    p.lambda0 = lonc - std::asin(sin_B_dlambda_c) / p.B;
    const double B_dlambda_c = p.B * (lonc - p.lambda0);
    p.fold_B_dlambda = std::cos(B_dlambda_c) < 0.0 ? B_dlambda_c : NAN;
    p.fold_B_u = NAN;

    p.sin_gamma0 = std::sin(p.gamma0);
    p.cos_gamma0 = std::cos(p.gamma0);
    p.two_B = 2.0 * p.B;
    p.inv_B = 1.0 / p.B;
    p.latitude_from_chi = latitude_from_conformal(e2);
    return p;
}

// Geodetic longitude and latitude to the skew coordinates: v across the initial line, u along it
// from the natural origin (where the initial line crosses the aposphere's equator).
template <class V>
void skew_from_geodetic(const Aposphere& p, const V& lambda, const V& phi, V& u, V& v) {
    using namespace vmath;
    using namespace lanes;
    // t(phi)^B as exp(B ln t(phi)): one exponential for the power of t and the power within t.
    const V Q = p.H / exp(p.B * log_conformal_t(phi, p.ecc));
    const V S = (Q - 1.0 / Q) / 2.0;
    const V T = (Q + 1.0 / Q) / 2.0;
    const V B_dlambda = p.B * (lambda - p.lambda0);
    V Vs, cos_Bdl;
    sincos(B_dlambda, Vs, cos_Bdl);
    // On the fold at the centre (every point of the centre's meridian has this B_dlambda): the
    // branch that keeps the centre at its own u.
    cos_Bdl = select(B_dlambda == p.fold_B_dlambda, abs(cos_Bdl), cos_Bdl);
    const V U = (S * p.sin_gamma0 - Vs * p.cos_gamma0) / T;
    v = p.A * log((1.0 - U) / (1.0 + U)) / p.two_B;
    u = p.A * atan((S * p.cos_gamma0 + Vs * p.sin_gamma0) / cos_Bdl) / p.B;
}

// The skew coordinates (u from the natural origin) back to geodetic longitude and latitude.
template <class V>
void geodetic_from_skew(const Aposphere& p, const V& u, const V& v, V& lambda, V& phi) {
    using namespace vmath;
    using namespace lanes;
    const V Q = exp(-p.B * v / p.A);
    const V S = (Q - 1.0 / Q) / 2.0;
    const V T = (Q + 1.0 / Q) / 2.0;
    const V B_u = p.B * u / p.A;
    V Vs, cos_Bu;
    sincos(B_u, Vs, cos_Bu);
    cos_Bu = select(B_u == p.fold_B_u, abs(cos_Bu), cos_Bu);
    const V U = (Vs * p.cos_gamma0 + S * p.sin_gamma0) / T;
    const V t = power(p.H / sqrt((1.0 + U) / (1.0 - U)), p.inv_B);
    // The conformal latitude chi, and its sine and cosine from t = tan(pi/4 - chi/2) (the cosine
    // stays 0 at both poles): the latitude's series takes them, so no sine is taken.
    const V chi = latitude_from_half_colatitude(t);
    const V sin_chi = sine_from_half_colatitude(t);
    const V cos_chi = cosine_from_half_colatitude(t);
    phi = p.latitude_from_chi(chi, sin_chi, cos_chi);
    lambda = p.lambda0 - atan((S * p.cos_gamma0 - Vs * p.sin_gamma0) / cos_Bu) / p.B;
}

// The skew grid: the rectified (u, v) turned by gammac, with the grid's false origin at (E0, N0).
struct SkewGrid {
    double sin_gammac, cos_gammac;
    double E0, N0;

    template <class V>
    void to_grid(const V& u, const V& v, V& E, V& N) const {
        E = v * cos_gammac + u * sin_gammac + E0;
        N = u * cos_gammac - v * sin_gammac + N0;
    }

    template <class V>
    void from_grid(const V& E, const V& N, V& u, V& v) const {
        v = (E - E0) * cos_gammac - (N - N0) * sin_gammac;
        u = (N - N0) * cos_gammac + (E - E0) * sin_gammac;
    }
};

inline SkewGrid skew_grid(double gammac, double E0, double N0) {
    return {std::sin(gammac), std::cos(gammac), E0, N0};
}

}  // namespace geomex

#endif
