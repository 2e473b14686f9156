#include "datum/datpivot.h"

#include "datum/datpivot_body.h"
#include "gateway/elementwise.h"

namespace geomex {

void DATPIVOT(const double* X, const double* Y, const double* Z, double* Xt, double* Yt,
              double* Zt, const double* dX, const double* dY, const double* dZ, const double* rX,
              const double* rY, const double* rZ, const double* Xp, const double* Yp,
              const double* Zp, const double* ds, const std::int32_t* n) {
    const double k = *ds * 1e-6 + 1.0;
    const DatPivot body{.dX = *dX, .dY = *dY, .dZ = *dZ, .rX = *rX, .rY = *rY, .rZ = *rZ,
                        .Xp = *Xp, .Yp = *Yp, .Zp = *Zp, .k = k};
    if (*n < 1) return;
    const double* in[] = {X, Y, Z};
    double* out[] = {Xt, Yt, Zt};
    for_each_element(body, in, out, *n);
}

}  // namespace geomex
