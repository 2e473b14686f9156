// The per-element computation of APEXTILT, forward and inverse, for the scalar and SIMD paths.
// The cone is that of APEXSEC; the grid is turned about the apex by the fixed angle alpha.
#ifndef GEOMEX_CONIC_APEXTILT_BODY_H
#define GEOMEX_CONIC_APEXTILT_BODY_H

#include <cmath>

#include "conic/cone.h"
#include "gateway/vmath.h"

namespace geomex {

// The grid rotation, 29.2985 arc-seconds: subtracted from the cone angle going to the grid,
// added back coming from it.
constexpr double kApexTiltAlpha = 29.2985 / 3600 * M_PI / 180;

// Longitude, latitude to easting, northing.
struct ApexTiltForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N

    Cone cone;
    double lonf;
    double ef;
    double apex_north;  // NF + rF: the northing of the apex of the cone

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lon = x[0];
        const V& lat = x[1];
        const V r = cone.radius(lat);
        const V theta = cone.n * (lon - lonf) - kApexTiltAlpha;
        V s, c;
        sincos(theta, s, c);
        y[0] = ef + r * s;
        y[1] = apex_north - r * c;
    }
};

// Easting, northing to longitude, latitude.
struct ApexTiltInverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi

    Cone cone;
    double lonf;
    double ef;
    double nf;
    double rF;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        const V& E = x[0];
        const V& N = x[1];
        V lat, theta;
        cone.latitude_and_angle(E - ef, rF - (N - nf), lat, theta);
        y[0] = (theta + kApexTiltAlpha) / cone.n + lonf;
        y[1] = lat;
    }
};

}  // namespace geomex

#endif
