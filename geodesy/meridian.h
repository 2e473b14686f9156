// The meridian arc from the equator by its classical series in e^2 to e^6, and its inverse, the
// footpoint latitude, by the series in e1 = (1 - sqrt(1 - e^2)) / (1 + sqrt(1 - e^2)) to e1^4:
// the forms of the Transverse Mercator's older series (CYLPROJ) and of the methods that measure
// along the meridian the same way. Templated over the number type, so that the scalar and SIMD
// paths run the same code.
//
// Accuracy: the arc's truncation at e^6 is its error, of order a e^8: for the Earth's ellipsoids
// (e^2 <= 0.0068) within 1.0 mm of the exact arc at every latitude, 8 nm at f = 1/6000, 720 m at
// f = 1/10. The footpoint series inverts the exact arc to 1.1e-13 rad for the Earth (its
// truncation, of order e1^5); given the arc series' own value it returns the series' 1 mm, up
// to 1.3e-10 rad. Range: any latitude (a NaN or infinite one gives NaN).
#ifndef GEOMEX_GEODESY_MERIDIAN_H
#define GEOMEX_GEODESY_MERIDIAN_H

#include <cmath>

#include "gateway/vmath.h"

namespace geomex {

// sin 2x, sin 4x, sin 6x and sin 8x from one sine and cosine of 2x (2x is exact in binary, so
// sin 2x is the library's own): sin 4x = 2 sin 2x cos 2x, cos 4x = 1 - 2 sin^2 2x,
// sin 6x = sin 4x cos 2x + cos 4x sin 2x, sin 8x = 2 sin 4x cos 4x. These are within a few ulp
// of the sines called one by one, and their coefficients are small (c4 a is 17 m, c6 a 2 cm; in
// the footpoint series below 4e-6 rad), so the series agree with one-by-one sines far below a
// nanometre, at a third of the cost.
template <class V>
struct SinesOfMultiples {
    V s2, s4, s6, s8;

    explicit SinesOfMultiples(const V& x) {
        using namespace vmath;
        V c2;
        sincos(2.0 * x, s2, c2);
        s4 = 2.0 * s2 * c2;
        const V c4 = 1.0 - 2.0 * s2 * s2;
        s6 = s4 * c2 + c4 * s2;
        s8 = 2.0 * s4 * c4;
    }
};

// The meridian arc from the equator: M(phi) = a (c0 phi - c2 sin 2phi + c4 sin 4phi - c6 sin 6phi).
// M / (a c0) is the rectifying latitude mu, which the footpoint latitude takes back.
struct MeridianArc {
    double a, c0, c2, c4, c6;

    template <class V>
    V operator()(const V& phi) const {
        const SinesOfMultiples<V> sin_k(phi);
        return a * (c0 * phi - c2 * sin_k.s2 + c4 * sin_k.s4 - c6 * sin_k.s6);
    }
};

// The arc of the ellipsoid of semi-major axis a and eccentricity squared e2.
inline MeridianArc meridian_arc(double a, double e2) {
    const double e4 = e2 * e2;
    const double e6 = e2 * e2 * e2;
    return {.a = a,
            .c0 = 1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0,
            .c2 = 3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0,
            .c4 = 15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0,
            .c6 = 35.0 * e6 / 3072.0};
}

// The footpoint latitude, the latitude whose meridian arc is a c0 mu:
// phi1 = mu + f2 sin 2mu + f4 sin 4mu + f6 sin 6mu + f8 sin 8mu.
struct FootpointLatitude {
    double f2, f4, f6, f8;

    template <class V>
    V operator()(const V& mu) const {
        const SinesOfMultiples<V> sin_k(mu);
        return mu + f2 * sin_k.s2 + f4 * sin_k.s4 + f6 * sin_k.s6 + f8 * sin_k.s8;
    }
};

// The footpoint series of the ellipsoid of eccentricity squared e2.
inline FootpointLatitude footpoint_latitude(double e2) {
    // e1 = (1 - sqrt(1 - e^2)) / (1 + sqrt(1 - e^2)), the footpoint series' parameter.
    const double r = std::sqrt(1.0 - e2);
    const double e1 = (1.0 - r) / (1.0 + r);
    const double e1_2 = e1 * e1, e1_3 = e1_2 * e1, e1_4 = e1_3 * e1;
    return {.f2 = 3.0 * e1 / 2.0 - 27.0 * e1_3 / 32.0,
            .f4 = 21.0 * e1_2 / 16.0 - 55.0 * e1_4 / 32.0,
            .f6 = 151.0 / 96.0 * e1_3,
            .f8 = 1097.0 / 512.0 * e1_4};
}

}  // namespace geomex

#endif
