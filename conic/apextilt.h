// APEXTILT: Lambert Conic Conformal (2SP Belgium), geodetic longitude and latitude to grid
// easting and northing of a grid turned by a fixed 29.2985" about the apex, and back.
#ifndef GEOMEX_CONIC_APEXTILT_H
#define GEOMEX_CONIC_APEXTILT_H

#include <cstdint>

namespace geomex {

// Converts elements 1..n; every argument by address, in the order and with the meaning of
// APEXSEC's. Does nothing when n < 1.
void APEXTILT(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* lonf, const double* ef, const double* latf,
              const double* nf, const double* lat1, const double* lat2, const std::int32_t* dir,
              const std::int32_t* n);

}  // namespace geomex

#endif
