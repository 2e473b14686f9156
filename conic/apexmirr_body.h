// The per-element computation of APEXMIRR, forward and inverse, for the scalar and SIMD paths.
// The cone is that of APEXPROJ; only the easting axis points the other way.
#ifndef GEOMEX_CONIC_APEXMIRR_BODY_H
#define GEOMEX_CONIC_APEXMIRR_BODY_H

#include "conic/cone.h"
#include "gateway/vmath.h"

namespace geomex {

// Longitude, latitude to westward easting, northing.
struct ApexMirrForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E (positive west), N

    Cone cone;
    double lon0;
    double fe;
    double apex_north;  // FN + r0: the northing of the apex of the cone

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lon = x[0];
        const V& lat = x[1];
        const V r = cone.radius(lat);
        const V theta = cone.n * (lon - lon0);
        V s, c;
        sincos(theta, s, c);
        y[0] = fe - r * s;  // east of the central meridian is below FE
        y[1] = apex_north - r * c;
    }
};

// Westward easting, northing to longitude, latitude.
struct ApexMirrInverse {
    static constexpr int nin = 2;   // E (positive west), N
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
        cone.latitude_and_angle(fe - E, r0 - (N - fn), lat, theta);  // eastward offset FE - E
        y[0] = theta / cone.n + lon0;
        y[1] = lat;
    }
};

}  // namespace geomex

#endif
