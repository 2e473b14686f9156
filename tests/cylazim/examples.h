// The published worked examples of the cylindrical and azimuthal projections as the result-slot
// test (tests/gateway/slots_standin_test.cpp) reads them, from the table of examples
// (tests/data/examples.txt). Kept for that test alone: every other test takes a function's
// parameters from tests/support/params.h.
#ifndef GEOMEX_TESTS_CYLAZIM_EXAMPLES_H
#define GEOMEX_TESTS_CYLAZIM_EXAMPLES_H

#include "support/test_data.h"

namespace examples {

// cylgrid / azimgrid: xin, yin, a, invf, k0, fe, fn, lat0, lon0.
struct OriginProjection {
    double a, invf, k0, fe, fn, lat0, lon0;
    double lon, lat;  // the point
};
inline OriginProjection origin_projection(const char* function) {
    const auto& e = test_data::example(function, "forward");
    const auto& p = e.params;
    return {p[0], p[1], p[2], p[3], p[4], p[5], p[6], e.input[0], e.input[1]};
}
inline const OriginProjection cylgrid = origin_projection("cylgrid");
inline const OriginProjection azimgrid = origin_projection("azimgrid");

// skewgrid / skewgridnatural: xin, yin, a, invf, latc, lonc, alphac, gammac, kc, then the false
// origin (ec, nc at the projection centre, or fe, fn at the natural origin).
struct SkewProjection {
    double a, invf, latc, lonc, alphac, gammac, kc;
    double E0, N0;
    double lon, lat;
};
inline SkewProjection skew_projection(const char* function) {
    const auto& e = test_data::example(function, "forward");
    const auto& p = e.params;
    return {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], e.input[0], e.input[1]};
}
inline const SkewProjection skewgrid = skew_projection("skewgrid");
inline const SkewProjection skewgridnatural = skew_projection("skewgridnatural");

}  // namespace examples

#endif
