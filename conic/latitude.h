// The conformal latitude function t(phi) and its inverse by fixed-point updates, shared by the
// conic projections and the oblique cylindrical projections. Templated over the number type, so
// that the scalar and SIMD paths of every routine run the same code.
#ifndef GEOMEX_CONIC_LATITUDE_H
#define GEOMEX_CONIC_LATITUDE_H

#include "gateway/vmath.h"

namespace geomex {

// An ellipsoid's eccentricity as the latitude functions use it.
struct Eccentricity {
    double e;       // first eccentricity
    double half_e;  // e / 2, the exponent of the isometric correction
};

// t(phi) = tan(pi/4 - phi/2) / [(1 - e sin phi) / (1 + e sin phi)]^(e/2)
template <class V>
V conformal_t(const V& phi, const Eccentricity& ecc) {
    using namespace vmath;
    const V es = ecc.e * sin(phi);
    return tan(M_PI / 4 - phi / 2) / pow((1.0 - es) / (1.0 + es), V(ecc.half_e));
}

// The latitude whose t is `t`: start at pi/2 - 2 atan t, then exactly four fixed-point updates
// phi <- pi/2 - 2 atan(t [(1 - e sin phi) / (1 + e sin phi)]^(e/2)); no convergence test.
template <class V>
V latitude_from_t(const V& t, const Eccentricity& ecc) {
    using namespace vmath;
    V phi = M_PI / 2 - 2.0 * atan(t);
    for (int update = 0; update < 4; ++update) {
        const V es = ecc.e * sin(phi);
        phi = M_PI / 2 - 2.0 * atan(t * pow((1.0 - es) / (1.0 + es), V(ecc.half_e)));
    }
    return phi;
}

}  // namespace geomex

#endif
