#include "cylazim/skewproj_centre.h"

#include <cmath>

#include "cylazim/aposphere.h"
#include "cylazim/skewproj_centre_body.h"
#include "gateway/elementwise.h"

namespace geomex::skewgrid {

void SKEWPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* latc, const double* lonc, const double* alphac,
              const double* gammac, const double* kc, const double* ec, const double* nc,
              const std::int32_t* dir, const std::int32_t* n) {
    Aposphere p = aposphere(*a, *invf, *latc, *lonc, *alphac, *kc);
    // The centre's distance along the initial line from the natural origin. cos alphac vanishes
    // for an initial line running due east: there uc is the arc A (lonc - lambda0) instead.
    const double uc = *alphac == M_PI / 2
                          ? p.A * (*lonc - p.lambda0)
                          : p.A / p.B * std::atan(p.w / std::cos(*alphac)) * p.sigma;
    const double sigma_uc = p.sigma * std::fabs(uc);
    // The grid's centre has u = sigma |uc| exactly: the inverse's own fold there.
    const double B_u_c = p.B * sigma_uc / p.A;
    if (std::cos(B_u_c) < 0.0) p.fold_B_u = B_u_c;
    if (*n < 1) return;

    const SkewGrid grid = skew_grid(*gammac, *ec, *nc);
    const double* in[] = {xin, yin};
    double* out[] = {xout, yout};
    if (*dir == 1)
        for_each_element(Forward{.aposphere = p, .grid = grid, .sigma_uc = sigma_uc}, in, out,
                         *n);
    else
        for_each_element(Inverse{.aposphere = p, .grid = grid, .sigma_uc = sigma_uc}, in, out,
                         *n);
}

}  // namespace geomex::skewgrid
