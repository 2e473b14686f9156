#include "geocentric/cartgeod.h"

#include <cmath>

#include "gateway/elementwise.h"
#include "geocentric/cartgeod_body.h"

namespace geomex {

void CARTGEOD(const double* X, const double* Y, const double* Z, double* lat, double* lon,
              double* h, const double* a, const double* e2, const std::int32_t* n) {
    const double one_minus_e2 = 1.0 - *e2;
    const double b = *a * std::sqrt(one_minus_e2);  // semi-minor axis
    const double e4 = *e2 * *e2;
    const CartGeod body{*a, *e2, one_minus_e2, b, *a * *a, e4, std::sqrt(*e2),
                        std::sqrt(one_minus_e2)};
    if (*n < 1) return;
    const double* in[] = {X, Y, Z};
    double* out[] = {lat, lon, h};
    for_each_element(body, in, out, *n);
}

}  // namespace geomex
