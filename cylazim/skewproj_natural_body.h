// The per-element computation of skewgridnatural's SKEWPROJ, forward and inverse: the skew
// coordinates of the aposphere as they stand, u counted from the natural origin.
#ifndef GEOMEX_CYLAZIM_SKEWPROJ_NATURAL_BODY_H
#define GEOMEX_CYLAZIM_SKEWPROJ_NATURAL_BODY_H

#include "cylazim/aposphere.h"

namespace geomex::skewgridnatural {

// Longitude, latitude to easting, northing.
struct Forward {
    static constexpr int nin = 2;   // lambda, phi
    static constexpr int nout = 2;  // E, N

    Aposphere aposphere;
    SkewGrid grid;  // false origin (FE, FN) at the natural origin

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        V u, v;
        skew_from_geodetic(aposphere, x[0], x[1], u, v);
        grid.to_grid(u, v, y[0], y[1]);
    }
};

// Easting, northing to longitude, latitude.
struct Inverse {
    static constexpr int nin = 2;   // E, N
    static constexpr int nout = 2;  // lambda, phi

    Aposphere aposphere;
    SkewGrid grid;

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        V u, v;
        grid.from_grid(x[0], x[1], u, v);
        geodetic_from_skew(aposphere, u, v, y[0], y[1]);
    }
};

}  // namespace geomex::skewgridnatural

#endif
