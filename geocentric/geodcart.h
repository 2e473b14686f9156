// GEODCART: geodetic latitude, longitude and ellipsoidal height to geocentric X, Y, Z.
#ifndef GEOMEX_GEOCENTRIC_GEODCART_H
#define GEOMEX_GEOCENTRIC_GEODCART_H

#include <cstdint>

namespace geomex {

// Converts elements 1..n; every argument by address. lat, lon in radians; h, X, Y, Z and a in
// one length unit; e2 the first eccentricity squared. Does nothing when n < 1.
void GEODCART(const double* lat, const double* lon, const double* h, double* X, double* Y,
              double* Z, const double* a, const double* e2, const std::int32_t* n);

}  // namespace geomex

#endif
