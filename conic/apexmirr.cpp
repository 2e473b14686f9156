#include "conic/apexmirr.h"

#include "conic/cone.h"
#include "conic/lambert.h"

namespace geomex {

// The grid of APEXPROJ with the easting counted positive westward: for the same arguments the
// northing is APEXPROJ's and the easting its mirror image 2 FE - E.
void APEXMIRR(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* lat0, const double* lon0, const double* fe,
              const double* fn, const double* k0, const std::int32_t* dir, const std::int32_t* n) {
    const Cone cone = tangent_cone(*a, *invf, *lat0, *k0);
    const double r0 = cone.radius(*lat0);  // the parallel of origin
    if (*n < 1) return;
    const bool westward = true;
    run_lambert({cone, *lon0, *fe, *fn, r0, false, westward}, xin, yin, xout, yout, *dir, *n);
}

}  // namespace geomex
