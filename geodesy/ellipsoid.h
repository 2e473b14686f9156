// An ellipsoid's derived constants from its flattening, which every projection takes as the
// inverse flattening invf: f = 1/invf, the first eccentricity squared e^2 = (a^2 - b^2)/a^2, the
// first eccentricity e and the third flattening n = (a - b)/(a + b); and m(phi), the radius of a
// parallel over a. Shared by the projections of conic/ and cylazim/.
//
// Each constant is a fixed sequence of roundings that the routines' results depend on bit for
// bit: e^2 is written two ways below (2f - f^2 and f (2 - f)), which are the same number in exact
// arithmetic and need not round alike, and each routine keeps the one it was built on.
//
// Range: any f, as IEEE arithmetic gives it. invf = +Inf is the sphere (f = 0, so e^2 = e = n = 0
// and every latitude correction vanishes without a branch); invf = 0 gives f = Inf and NaN
// constants; a prolate ellipsoid (f < 0) has e^2 < 0, n < 0 and a NaN e.
#ifndef GEOMEX_GEODESY_ELLIPSOID_H
#define GEOMEX_GEODESY_ELLIPSOID_H

#include <cmath>

namespace geomex {

// f = 1/invf, correctly rounded.
inline double flattening(double invf) { return 1.0 / invf; }

// e^2 = 2f - f^2: 2f is exact, so two roundings, within (1 + |f|/(2 - f)) 2^-53 relative
// (1.34 2^-53 for 0 <= f <= 1/2, 1.002 2^-53 for the Earth).
inline double eccentricity_squared(double f) { return 2.0 * f - f * f; }

// e^2 = f (2 - f), the form Krueger's series are built on: two roundings, within 2^-52 relative.
inline double eccentricity_squared_factored(double f) { return f * (2.0 - f); }

// e = sqrt(2f - f^2), within 1.7 2^-53 relative.
inline double eccentricity(double f) { return std::sqrt(eccentricity_squared(f)); }

// n = f / (2 - f) = (a - b)/(a + b), within 2^-52 relative.
inline double third_flattening(double f) { return f / (2.0 - f); }

// An ellipsoid's eccentricity as the latitude functions (geodesy/latitude.h) use it.
struct Eccentricity {
    double e;       // first eccentricity
    double half_e;  // e / 2, the exponent of the isometric correction
};

// e and e/2 (exact) from e.
inline Eccentricity eccentricity_pair(double e) { return {e, e / 2}; }

// e and e/2 from the inverse flattening: e = sqrt(2f - f^2).
inline Eccentricity ellipsoid_eccentricity(double invf) {
    return eccentricity_pair(eccentricity(flattening(invf)));
}

// m(phi) = cos phi / sqrt(1 - e^2 sin^2 phi): the radius of the parallel phi over a, from e (the
// square taken as e e). Rounding only: within a few ulp (those of sin and cos) for every phi; at
// phi = +-pi/2 it is cos phi of the double nearest the pole, 6e-17, not 0.
inline double parallel_radius_m(double phi, double e) {
    const double s = std::sin(phi);
    return std::cos(phi) / std::sqrt(1.0 - e * e * s * s);
}

}  // namespace geomex

#endif
