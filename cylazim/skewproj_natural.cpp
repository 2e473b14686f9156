#include "cylazim/skewproj_natural.h"

#include "cylazim/aposphere.h"
#include "cylazim/skewproj_natural_body.h"
#include "gateway/elementwise.h"

namespace geomex::skewgridnatural {

void SKEWPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* latc, const double* lonc, const double* alphac,
              const double* gammac, const double* kc, const double* fe, const double* fn,
              const std::int32_t* dir, const std::int32_t* n) {
    // No centre offset: the azimuth enters only through gamma0, so alphac = pi/2 is not special.
    const Aposphere p = aposphere(*a, *invf, *latc, *lonc, *alphac, *kc);
    if (*n < 1) return;

    const SkewGrid grid = skew_grid(*gammac, *fe, *fn);
    const double* in[] = {xin, yin};
    double* out[] = {xout, yout};
    if (*dir == 1)
        for_each_element(Forward{.aposphere = p, .grid = grid}, in, out, *n);
    else
        for_each_element(Inverse{.aposphere = p, .grid = grid}, in, out, *n);
}

}  // namespace geomex::skewgridnatural
