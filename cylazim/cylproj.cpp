#include "cylazim/cylproj.h"

#include <cmath>

#include "cylazim/constant_path.h"
#include "cylazim/cylproj_body.h"
#include "gateway/elementwise.h"

namespace geomex {

void CYLPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
             const double* invf, const double* k0, const double* fe, const double* fn,
             const double* lat0, const double* lon0, const std::int32_t* dir,
             const std::int32_t* n) {
    const double f = 1.0 / *invf;
    const double e2 = 2.0 * f - f * f;
    const double e4 = e2 * e2;
    const double e6 = e2 * e2 * e2;
    const double ep2 = e2 / (1.0 - e2);  // second eccentricity squared

    const double c0 = 1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0;
    const double c2 = 3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0;
    const double c4 = 15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0;
    const double c6 = 35.0 * e6 / 3072.0;
    const MeridianArc M{*a, c0, c2, c4, c6};
    const double M0 = on_element_path(CylProjArc{M}, *lat0)[0];
    if (*n < 1) return;

    const double* in[] = {xin, yin};
    double* out[] = {xout, yout};
    if (*dir == 1) {
        const CylProjForward forward{.M = M,
                                     .e2 = e2,
                                     .one_minus_e2 = 1.0 - e2,
                                     .k0 = *k0,
                                     .fe = *fe,
                                     .fn = *fn,
                                     .lon0 = *lon0,
                                     .M0 = M0,
                                     .ep2_58 = 58.0 * ep2,
                                     .ep2_330 = 330.0 * ep2};
        for_each_element(forward, in, out, *n);
    } else {
        // e1 = (1 - sqrt(1 - e^2)) / (1 + sqrt(1 - e^2)), the footpoint series' parameter.
        const double r = std::sqrt(1.0 - e2);
        const double e1 = (1.0 - r) / (1.0 + r);
        const double e1_2 = e1 * e1, e1_3 = e1_2 * e1, e1_4 = e1_3 * e1;
        const CylProjInverse inverse{.a = *a,
                                     .e2 = e2,
                                     .a_one_minus_e2 = *a * (1.0 - e2),
                                     .k0 = *k0,
                                     .fe = *fe,
                                     .fn = *fn,
                                     .lon0 = *lon0,
                                     .M0 = M0,
                                     .a_c0 = *a * c0,
                                     .ep2 = ep2,
                                     .ep2_9 = 9.0 * ep2,
                                     .ep2_252 = 252.0 * ep2,
                                     .ep2_8 = 8.0 * ep2,
                                     .f2 = 3.0 * e1 / 2.0 - 27.0 * e1_3 / 32.0,
                                     .f4 = 21.0 * e1_2 / 16.0 - 55.0 * e1_4 / 32.0,
                                     .f6 = 151.0 / 96.0 * e1_3,
                                     .f8 = 1097.0 / 512.0 * e1_4};
        for_each_element(inverse, in, out, *n);
    }
}

}  // namespace geomex
