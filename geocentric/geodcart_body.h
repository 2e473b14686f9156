// The per-element computation of GEODCART, for the scalar and SIMD paths alike.
#ifndef GEOMEX_GEOCENTRIC_GEODCART_BODY_H
#define GEOMEX_GEOCENTRIC_GEODCART_BODY_H

#include "gateway/vmath.h"

namespace geomex {

struct GeodCart {
    static constexpr int nin = 3;   // lat, lon, h
    static constexpr int nout = 3;  // X, Y, Z

    double a;
    double e2;
    double one_minus_e2;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lat = x[0];
        const V& lon = x[1];
        const V& h = x[2];
        V s, c, sl, cl;
        sincos(lat, s, c);
        sincos(lon, sl, cl);
        const V N = a / sqrt(1.0 - e2 * s * s);  // radius of curvature in the prime vertical
        const V t = (N + h) * c;                 // distance from the polar axis
        y[0] = cl * t;
        y[1] = t * sl;
        y[2] = (N * one_minus_e2 + h) * s;
    }
};

}  // namespace geomex

#endif
