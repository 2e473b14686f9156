// The Hotine Oblique Mercator of the two routines named SKEWPROJ (cylazim/skewproj_centre.h and
// cylazim/skewproj_natural.h): the constants of one call and the per-element bodies forward and
// inverse for the scalar and SIMD paths, on the aposphere of cylazim/aposphere.h. The two grids
// differ only in where they count u, the distance along the initial line, from, and so where
// their false origin lies; each routine's header derives its constants and names its bodies.
#ifndef GEOMEX_CYLAZIM_SKEWPROJ_H
#define GEOMEX_CYLAZIM_SKEWPROJ_H

#include "cylazim/aposphere.h"

namespace geomex {

// Where a grid counts u from: the natural origin, where the initial line crosses the aposphere's
// equator (variant A), or the projection centre (variant B).
enum class SkewOrigin { natural, centre };

// The constants of one call.
struct SkewProjection {
    Aposphere aposphere;
    SkewGrid grid;  // false origin at the grid's origin
    // u of the grid's origin, counted from the natural origin: sigma |uc| at the projection
    // centre; 0 at the natural origin, where u is taken as it stands (adding +0 would turn a
    // u of -0 into +0).
    double u0;
};

// Longitude, latitude to easting, northing.
template <SkewOrigin origin>
struct SkewProjForward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N
    static constexpr bool paired = true;  // two batches side by side (gateway/batch_pair.h)

    SkewProjection p;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        V u, v;
        skew_from_geodetic(p.aposphere, x[0], x[1], u, v);
        if constexpr (origin == SkewOrigin::centre) u = u - p.u0;
        p.grid.to_grid(u, v, y[0], y[1]);
    }
};

// Easting, northing to longitude, latitude.
template <SkewOrigin origin>
struct SkewProjInverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi
    static constexpr bool paired = true;  // two batches side by side (gateway/batch_pair.h)

    SkewProjection p;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        V u, v;
        p.grid.from_grid(x[0], x[1], u, v);
        if constexpr (origin == SkewOrigin::centre) u = u + p.u0;
        geodetic_from_skew(p.aposphere, u, v, y[0], y[1]);
    }
};

}  // namespace geomex

#endif
