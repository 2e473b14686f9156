// APEXMIRR: Lambert Conic Conformal (West Orientated), geodetic longitude and latitude to grid
// easting (positive westward) and northing and back.
#ifndef GEOMEX_CONIC_APEXMIRR_H
#define GEOMEX_CONIC_APEXMIRR_H

#include <cstdint>

namespace geomex {

// Converts elements 1..n; every argument by address, in the order and with the meaning of
// APEXPROJ's, except that the easting grows toward the west. Does nothing when n < 1.
void APEXMIRR(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* lat0, const double* lon0, const double* fe,
              const double* fn, const double* k0, const std::int32_t* dir, const std::int32_t* n);

}  // namespace geomex

#endif
