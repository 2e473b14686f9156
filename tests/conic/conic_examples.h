// The published worked examples of the Lambert conic conformal methods as the result-slot test
// (tests/gateway/slots_standin_test.cpp) reads them, from the table of examples
// (tests/data/examples.txt). Kept for that test alone: every other test takes a function's
// parameters from tests/support/params.h.
#ifndef GEOMEX_TESTS_CONIC_CONIC_EXAMPLES_H
#define GEOMEX_TESTS_CONIC_CONIC_EXAMPLES_H

#include "support/test_data.h"

namespace conic_examples {

// Arguments after the coordinates, in argument order, of apexgrid ...
struct OneParallel {
    double a, invf, lat0, lon0, fe, fn, k0;
};
// ... and of apexgridsecant and apexgridtilted.
struct TwoParallels {
    double a, invf, lonf, ef, latf, nf, lat1, lat2;
};

template <class Params>
struct Example {
    Params p;
    double lon, lat;  // the point
};

inline Example<OneParallel> one_parallel(const char* function) {
    const auto& e = test_data::example(function, "forward");
    const auto& p = e.params;
    return {{p[0], p[1], p[2], p[3], p[4], p[5], p[6]}, e.input[0], e.input[1]};
}
inline Example<TwoParallels> two_parallels(const char* function) {
    const auto& e = test_data::example(function, "forward");
    const auto& p = e.params;
    return {{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]}, e.input[0], e.input[1]};
}

inline const Example<OneParallel> jamaica = one_parallel("apexgrid");
inline const Example<TwoParallels> texas = two_parallels("apexgridsecant");
inline const Example<TwoParallels> belgium = two_parallels("apexgridtilted");

}  // namespace conic_examples

#endif
