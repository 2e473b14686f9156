// The per-element computation of APEXSEC, forward and inverse, for the scalar and SIMD paths.
#ifndef GEOMEX_CONIC_APEXSEC_BODY_H
#define GEOMEX_CONIC_APEXSEC_BODY_H

#include "conic/cone.h"
#include "gateway/vmath.h"

namespace geomex {

// Longitude, latitude to easting, northing.
struct ApexSecForward {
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
        const V theta = cone.n * (lon - lonf);
        V s, c;
        sincos(theta, s, c);
        y[0] = ef + r * s;
        y[1] = apex_north - r * c;
    }
};

// Easting, northing to longitude, latitude.
struct ApexSecInverse {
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
        y[0] = theta / cone.n + lonf;
        y[1] = lat;
    }
};

}  // namespace geomex

#endif
