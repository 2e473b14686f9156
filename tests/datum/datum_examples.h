// The published worked examples of the datum transformations as the result-slot test
// (tests/gateway/slots_standin_test.cpp) reads them, from the table of examples
// (tests/data/examples.txt). Kept for that test alone: every other test takes a function's
// parameters from tests/support/params.h.
#ifndef GEOMEX_TESTS_DATUM_DATUM_EXAMPLES_H
#define GEOMEX_TESTS_DATUM_DATUM_EXAMPLES_H

#include "support/test_data.h"

namespace datum_examples {

// Geocentric translations, WGS 84 to ED50.
struct Shift {
    double dX, dY, dZ;
};
// Position vector transformation, WGS 72 to WGS 84.
struct Similarity {
    double dX, dY, dZ, rX, rY, rZ, ds;
};
// Molodensky-Badekas, coordinate frame, La Canoa to REGVEN.
struct Pivot {
    double dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds;
};

inline const Shift shift = [] {
    const auto& p = test_data::example("datumshift").params;
    return Shift{p[0], p[1], p[2]};
}();
inline const Similarity similarity = [] {
    const auto& p = test_data::example("datumsimilarity").params;
    return Similarity{p[0], p[1], p[2], p[3], p[4], p[5], p[6]};
}();
inline const Pivot pivot = [] {
    const auto& p = test_data::example("datumpivot").params;
    return Pivot{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]};
}();

}  // namespace datum_examples

#endif
