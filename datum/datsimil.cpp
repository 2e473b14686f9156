#include "datum/datsimil.h"

#include "datum/datsimil_body.h"
#include "gateway/elementwise.h"

namespace geomex {

void DATSIMIL(const double* X, const double* Y, const double* Z, double* Xt, double* Yt,
              double* Zt, const double* dX, const double* dY, const double* dZ, const double* rX,
              const double* rY, const double* rZ, const double* ds, const std::int32_t* n) {
    const double k = *ds * 1e-6 + 1.0;
    const DatSimil body{.dX = *dX, .dY = *dY, .dZ = *dZ, .rX = *rX, .rY = *rY, .rZ = *rZ, .k = k};
    if (*n < 1) return;
    const double* in[] = {X, Y, Z};
    double* out[] = {Xt, Yt, Zt};
    for_each_element(body, in, out, *n);
}

}  // namespace geomex
