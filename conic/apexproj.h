// APEXPROJ: Lambert Conic Conformal (1SP), geodetic longitude and latitude to grid easting and
// northing and back.
#ifndef GEOMEX_CONIC_APEXPROJ_H
#define GEOMEX_CONIC_APEXPROJ_H

#include <cstdint>

namespace geomex {

// Converts elements 1..n; every argument by address. dir = 1: xin, yin are longitude and
// latitude (radians), xout, yout easting and northing. Any other dir: the reverse. a, fe, fn in
// one length unit; invf the inverse flattening; lat0, lon0 the natural origin (radians), lat0
// also the standard parallel; k0 the scale factor there. Does nothing when n < 1.
void APEXPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* lat0, const double* lon0, const double* fe,
              const double* fn, const double* k0, const std::int32_t* dir, const std::int32_t* n);

}  // namespace geomex

#endif
