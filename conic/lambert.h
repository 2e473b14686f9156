// Running a Lambert conic conformal grid over arrays: what the four conic routines share once
// they have built their cone and placed their grid. Kept apart from the bodies, which the build
// compiles once per instruction set.
#ifndef GEOMEX_CONIC_LAMBERT_H
#define GEOMEX_CONIC_LAMBERT_H

#include <cstdint>

#include "conic/lambert_body.h"
#include "gateway/elementwise.h"

namespace geomex {

// The grid's forward (dir = 1) or inverse (any other dir) conversion of n elements.
inline void run_lambert(const LambertGrid& grid, const double* xin, const double* yin,
                        double* xout, double* yout, std::int32_t dir, std::int32_t n) {
    const double* in[] = {xin, yin};
    double* out[] = {xout, yout};
    if (dir == 1)
        for_each_element(LambertForward(grid), in, out, n);
    else
        for_each_element(LambertInverse(grid), in, out, n);
}

}  // namespace geomex

#endif
