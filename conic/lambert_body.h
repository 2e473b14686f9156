// The per-element computation of the Lambert conic conformal grid, forward and inverse, for the
// scalar and SIMD paths: APEXPROJ (one standard parallel, natural origin) and APEXSEC (two
// standard parallels, false origin) differ only in how they build the cone and the origin's
// radius. The grid origin is the point (lon0, r0) of the cone's polar coordinates, at easting fe
// and northing fn: the natural origin (lambda0, FE, FN, r0) or the false origin (lambdaF, EF,
// NF, rF).
#ifndef GEOMEX_CONIC_LAMBERT_BODY_H
#define GEOMEX_CONIC_LAMBERT_BODY_H

#include "conic/cone.h"
#include "gateway/vmath.h"

namespace geomex {

// Longitude, latitude to easting, northing.
struct LambertForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N

    Cone cone;
    double lon0;
    double fe;
    double apex_north;  // fn + r0: the northing of the apex of the cone

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lon = x[0];
        const V& lat = x[1];
        const V r = cone.radius(lat);
        const V theta = cone.n * (lon - lon0);  // unreduced: 2 pi away is another angle
        V s, c;
        sincos(theta, s, c);
        y[0] = fe + r * s;
        y[1] = apex_north - r * c;
    }
};

// Easting, northing to longitude, latitude.
struct LambertInverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi

    Cone cone;
    double lon0;
    double fe;
    double fn;
    double r0;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        const V& E = x[0];
        const V& N = x[1];
        V lat, theta;
        cone.latitude_and_angle(E - fe, r0 - (N - fn), lat, theta);
        y[0] = theta / cone.n + lon0;
        y[1] = lat;
    }
};

}  // namespace geomex

#endif
