#include "conic/apexproj.h"

#include "conic/cone.h"
#include "conic/lambert.h"

namespace geomex {

void APEXPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* lat0, const double* lon0, const double* fe,
              const double* fn, const double* k0, const std::int32_t* dir, const std::int32_t* n) {
    const Cone cone = tangent_cone(*a, *invf, *lat0, *k0);
    const double r0 = cone.radius(*lat0);  // the parallel of origin
    if (*n < 1) return;
    run_lambert({cone, *lon0, *fe, *fn, r0, false, false}, xin, yin, xout, yout, *dir, *n);
}

}  // namespace geomex
