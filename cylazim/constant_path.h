// A per-call constant evaluated by the very code, and on the very instruction set, that the
// element loop will use for the same quantity.
//
// Where an element's quantity is subtracted from a constant of the call (M - M0 in the
// Transverse Mercator, sin chi cos chi0 - cos chi sin chi0 in the Oblique Stereographic), the
// origin maps exactly to the false easting and northing only if both sides round alike. The
// vector-math functions of the SIMD path need not round like the standard library's, so the
// constant is computed by running a one-element body through for_each_element: the scalar path
// when the elements take the scalar path, the same SIMD kernels when they take those.
#ifndef GEOMEX_CYLAZIM_CONSTANT_PATH_H
#define GEOMEX_CYLAZIM_CONSTANT_PATH_H

#include <array>
#include <cstdint>

#include "gateway/elementwise.h"

namespace geomex {

// The results of a body of one input at x, as the element loop would compute them.
template <class Body>
std::array<double, Body::nout> on_element_path(const Body& body, double x) {
    static_assert(Body::nin == 1);
    std::array<double, Body::nout> y{};
    const double* in[] = {&x};
    double* out[Body::nout];
    for (int k = 0; k < Body::nout; ++k) out[k] = &y[static_cast<std::size_t>(k)];
    for_each_element(body, in, out, std::int32_t{1});
    return y;
}

}  // namespace geomex

#endif
