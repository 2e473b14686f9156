// APEXSEC: Lambert Conic Conformal (2SP), geodetic longitude and latitude to grid easting and
// northing and back.
#ifndef GEOMEX_CONIC_APEXSEC_H
#define GEOMEX_CONIC_APEXSEC_H

#include <cstdint>

namespace geomex {

// Converts elements 1..n; every argument by address. dir = 1: xin, yin are longitude and
// latitude (radians), xout, yout easting and northing. Any other dir: the reverse. a, ef, nf in
// one length unit; invf the inverse flattening; lonf, latf the false origin (radians) with
// easting ef and northing nf there; lat1, lat2 the standard parallels (radians). Does nothing
// when n < 1.
void APEXSEC(const double* xin, const double* yin, double* xout, double* yout, const double* a,
             const double* invf, const double* lonf, const double* ef, const double* latf,
             const double* nf, const double* lat1, const double* lat2, const std::int32_t* dir,
             const std::int32_t* n);

}  // namespace geomex

#endif
