// The published worked example of geodtocart (and, back, carttogeod) as the result-slot test
// (tests/gateway/slots_standin_test.cpp) reads it, from the table of examples
// (tests/data/examples.txt). Kept for that test alone: every other test takes a function's
// parameters from tests/support/params.h.
#ifndef GEOMEX_TESTS_SUPPORT_WORKED_EXAMPLES_H
#define GEOMEX_TESTS_SUPPORT_WORKED_EXAMPLES_H

#include "support/test_data.h"

namespace examples {

struct GeodToCart {
    double lat, lon, h;
    double X, Y, Z;  // printed to 1 mm
};
inline GeodToCart geodtocart_example() {
    const auto& e = test_data::example("geodtocart");
    return {e.input[0], e.input[1], e.input[2], e.expected[0], e.expected[1], e.expected[2]};
}
inline const GeodToCart geodtocart = geodtocart_example();

// WGS 84, the example's ellipsoid.
inline const double wgs84_a = test_data::example("geodtocart").params[0];
inline const double wgs84_e2 = test_data::example("geodtocart").params[1];

}  // namespace examples

#endif
