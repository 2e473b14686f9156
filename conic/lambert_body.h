// The per-element computation of the Lambert conic conformal grids, forward and inverse, for the
// scalar and SIMD paths. The four routines differ in how they build the cone and place the grid
// origin (see each routine), and in two properties of the grid that the bodies take as given:
//   - alpha: the grid turned about the apex by alpha (APEXTILT), subtracted from the cone angle
//     going to the grid and added back coming from it. The other grids have no rotation, which
//     leaves every angle as it is, bit for bit: x - (+0.0) and x + (-0.0) are x for every x,
//     signed zeros included, so the forward subtracts +0.0 and the inverse adds -0.0;
//   - westward: the easting counted positive westward (APEXMIRR), E = FE - r sin theta and the
//     eastward offset FE - E, instead of E = FE + r sin theta and E - FE.
// The grid origin is the point (lon0, r0) of the cone's polar coordinates, at easting fe and
// northing fn: the natural origin (lambda0, FE, FN, r0) or the false origin (lambdaF, EF, NF, rF).
#ifndef GEOMEX_CONIC_LAMBERT_BODY_H
#define GEOMEX_CONIC_LAMBERT_BODY_H

#include <cmath>

#include "conic/cone.h"
#include "gateway/vmath.h"

namespace geomex {

// The grid rotation of the Belgian grid (APEXTILT), 29.2985 arc-seconds.
constexpr double kApexTiltAlpha = 29.2985 / 3600 * M_PI / 180;

// How a grid sits on its cone.
struct LambertGrid {
    Cone cone;
    double lon0;      // longitude of the grid origin
    double fe;        // easting of the grid origin
    double fn;        // northing of the grid origin
    double r0;        // radius of the grid origin's parallel
    bool rotated;     // turned about the apex by kApexTiltAlpha
    bool westward;    // easting counted positive westward
};

// Longitude, latitude to easting, northing.
struct LambertForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N

    LambertGrid grid;
    double apex_north;  // fn + r0: the northing of the apex of the cone
    double alpha;       // subtracted from the cone angle: kApexTiltAlpha or +0.0

    explicit LambertForward(const LambertGrid& g)
        : grid(g), apex_north(g.fn + g.r0), alpha(g.rotated ? kApexTiltAlpha : +0.0) {}

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        using namespace vmath;
        const V& lon = x[0];
        const V& lat = x[1];
        const V r = grid.cone.radius(lat);
        // Unreduced: a longitude 2 pi away is another angle.
        const V theta = grid.cone.n * (lon - grid.lon0) - alpha;
        V s, c;
        sincos(theta, s, c);
        y[0] = grid.westward ? grid.fe - r * s : grid.fe + r * s;
        y[1] = apex_north - r * c;
    }
};

// Easting, northing to longitude, latitude.
struct LambertInverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi

    LambertGrid grid;
    double alpha;  // added back to the cone angle: kApexTiltAlpha or -0.0

    explicit LambertInverse(const LambertGrid& g)
        : grid(g), alpha(g.rotated ? kApexTiltAlpha : -0.0) {}

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        const V& E = x[0];
        const V& N = x[1];
        const V east = grid.westward ? grid.fe - E : E - grid.fe;  // eastward offset from the origin
        V lat, theta;
        grid.cone.latitude_and_angle(east, grid.r0 - (N - grid.fn), lat, theta);
        y[0] = (theta + alpha) / grid.cone.n + grid.lon0;
        y[1] = lat;
    }
};

}  // namespace geomex

#endif
