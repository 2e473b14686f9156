// A conic routine on one point, PROJ's lcc as an independent oracle, and the checks the four
// cones share: the published example, round trips, agreement with lcc, the inverse under every
// direction value but 1, the degenerate cones, the pole windows.
#ifndef GEOMEX_TESTS_CONIC_CONIC_TEST_SUPPORT_H
#define GEOMEX_TESTS_CONIC_CONIC_TEST_SUPPORT_H

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "conic/apexmirr.h"
#include "conic/apexproj.h"
#include "conic/apexsec.h"
#include "conic/apextilt.h"
#include "support/params.h"
#include "support/proj.h"
#include "support/projection.h"

namespace conic_test {

using params::Params;
using projection::kForward;
using projection::kInverse;
using XY = projection::Point;
using Proj = proj::Transformation;
using proj::num;

constexpr double kDeg = M_PI / 180;
// The published grid points are rounded to the centimetre, some 1.6e-9 rad on the ground.
constexpr double kOneCentimetre = 1.6e-9;

// One point through a routine.
template <class F>
XY at(F f, const Params& p, double x, double y, std::int32_t dir) {
    return projection::one(params::bind(f, p), {x, y}, dir);
}

// lcc with one standard parallel (the parameters of apexgrid). +over: longitudes are used as
// given, never wrapped.
inline std::string lcc_1sp(const Params& p, const std::string& extra = "") {
    using proj::deg;
    return "+proj=lcc +lat_1=" + deg(p["lat0"]) + " +lat_0=" + deg(p["lat0"]) + " +lon_0=" +
           deg(p["lon0"]) + " +k_0=" + num(p["k0"]) + " +x_0=" + num(p["fe"]) + " +y_0=" +
           num(p["fn"]) + " " + proj::ellipsoid(p["a"], p["invf"]) + " +over" + extra;
}

// lcc with two standard parallels (the parameters of apexgridsecant), the false origin's
// longitude moved by `lon_shift`.
inline std::string lcc_2sp(const Params& p, double lon_shift = 0) {
    using proj::deg;
    return "+proj=lcc +lat_1=" + deg(p["lat1"]) + " +lat_2=" + deg(p["lat2"]) + " +lat_0=" +
           deg(p["latf"]) + " +lon_0=" + deg(p["lonf"] + lon_shift) + " +x_0=" + num(p["ef"]) +
           " +y_0=" + num(p["nf"]) + " " + proj::ellipsoid(p["a"], p["invf"]) + " +over";
}

// Points with latitudes every 5 degrees within +-80 degrees and longitudes within lon_half of
// lon_centre: where a conic grid is used, and where its inverse is exact to the four updates.
struct PointSet {
    std::vector<double> lon, lat;
};
inline PointSet lattice(double lon_centre, double lon_half) {
    PointSet s;
    for (int i = -16; i <= 16; ++i)
        for (int k = -4; k <= 4; ++k) {
            s.lat.push_back(5 * i * kDeg);
            s.lon.push_back(lon_centre + lon_half * k / 4);
        }
    return s;
}

// Forward then inverse on the whole set in one call each returns every point to `tol` radians.
template <class F>
void expect_round_trip(F f, const Params& p, const PointSet& s, double tol = 1e-11) {
    const auto n = static_cast<std::int32_t>(s.lon.size());
    std::vector<double> E(s.lon.size()), N(E.size()), lon(E.size()), lat(E.size());
    const auto r = params::bind(f, p);
    r(s.lon.data(), s.lat.data(), E.data(), N.data(), &kForward, &n);
    r(E.data(), N.data(), lon.data(), lat.data(), &kInverse, &n);
    for (std::size_t i = 0; i < E.size(); ++i) {
        SCOPED_TRACE("point " + num(s.lon[i]) + ", " + num(s.lat[i]));
        ASSERT_TRUE(std::isfinite(E[i]) && std::isfinite(N[i]));
        EXPECT_NEAR(lon[i], s.lon[i], tol);
        EXPECT_NEAR(lat[i], s.lat[i], tol);
    }
}

// Forward agrees with PROJ to `tol_m` metres (plus 1e-13 of the distance from the grid origin),
// and the inverse of the same grid points agrees with PROJ's to `tol_rad`.
template <class F>
void expect_matches_proj(F f, const Params& p, const Proj& proj, const PointSet& s, double tol_m,
                         double tol_rad) {
    for (std::size_t i = 0; i < s.lon.size(); ++i) {
        SCOPED_TRACE("point " + num(s.lon[i]) + ", " + num(s.lat[i]));
        const XY ours = at(f, p, s.lon[i], s.lat[i], kForward);
        const proj::XY theirs = proj.forward(s.lon[i], s.lat[i]);
        const double tol = tol_m + 1e-13 * std::hypot(theirs.x, theirs.y);
        EXPECT_NEAR(ours.x, theirs.x, tol);
        EXPECT_NEAR(ours.y, theirs.y, tol);
        const XY back = at(f, p, theirs.x, theirs.y, kInverse);
        const proj::XY proj_back = proj.inverse(theirs.x, theirs.y);
        EXPECT_NEAR(back.x, proj_back.x, tol_rad);
        EXPECT_NEAR(back.y, proj_back.y, tol_rad);
    }
}

// Truncated direction values as the routine receives them: 1 is forward, everything else
// (including the gateway's value for NaN) is inverse.
inline const std::int32_t inverse_flags[] = {0, 2, -1, 1000, INT32_MIN};

// The highest latitude below the pole at which distance(phi) >= 0.001: the edge of a pole
// window distance(phi) < 0.001, to the last bit (the next double up is inside the window).
template <class Distance>
double window_edge(Distance distance) {
    double lo = M_PI / 2 - 0.01, hi = M_PI / 2;  // distance(lo) > 0.001 > distance(hi)
    while (std::nextafter(lo, hi) < hi) {
        const double mid = lo + (hi - lo) / 2;
        const double m = mid > lo && mid < hi ? mid : std::nextafter(lo, hi);
        (distance(m) >= 0.001 ? lo : hi) = m;
    }
    return lo;
}

// Every result of one point is not finite: what degenerate parameters make of a point.
template <class F>
void expect_not_finite_both_ways(F f, const Params& p, double lon, double lat, double E, double N) {
    const XY fwd = at(f, p, lon, lat, kForward);
    const XY inv = at(f, p, E, N, kInverse);
    EXPECT_FALSE(std::isfinite(fwd.x)) << fwd.x;
    EXPECT_FALSE(std::isfinite(fwd.y)) << fwd.y;
    EXPECT_FALSE(std::isfinite(inv.x)) << inv.x;
    EXPECT_FALSE(std::isfinite(inv.y)) << inv.y;
}

// A published example: the point forward to the printed grid point (half a centimetre, half a
// hundredth of a foot on the Texas grid), the printed grid point back to the point (a
// centimetre), and the computed grid point back to the point (1e-12 rad of longitude, 1e-11 of
// latitude).
template <class F>
void expect_published_example(F f, const projection::Example& ex) {
    const XY grid = at(f, ex.p, ex.geo.x, ex.geo.y, kForward);
    EXPECT_NEAR(grid.x, ex.grid.x, ex.grid_tol);
    EXPECT_NEAR(grid.y, ex.grid.y, ex.grid_tol);
    const XY printed = at(f, ex.p, ex.grid.x, ex.grid.y, kInverse);
    EXPECT_NEAR(printed.x, ex.geo.x, ex.geo_tol.x);
    EXPECT_NEAR(printed.y, ex.geo.y, ex.geo_tol.y);
    const XY back = at(f, ex.p, grid.x, grid.y, kInverse);
    EXPECT_NEAR(back.x, ex.geo.x, 1e-12);
    EXPECT_NEAR(back.y, ex.geo.y, 1e-11);
}

// Every direction value but 1 (inverse_flags) takes the grid point (E, N) back to the point.
template <class F>
void expect_inverse_under_every_other_flag(F f, const Params& p, double E, double N, double lon,
                                           double lat) {
    for (std::int32_t dir : inverse_flags) {
        SCOPED_TRACE(dir);
        const XY r = at(f, p, E, N, dir);
        EXPECT_NEAR(r.x, lon, kOneCentimetre);
        EXPECT_NEAR(r.y, lat, kOneCentimetre);
    }
}

// The cones that cannot be: the standard parallel on the equator (n = 0 and F = m0 / 0 is
// infinite, so r0 and r are too), or equal standard parallels (n = 0/0); and a zero inverse
// flattening (f is infinite and e = sqrt(inf - inf) is NaN).
inline std::vector<Params> degenerate(const Params& p) {
    Params cone = p, flat = p;
    if (p.has("lat2"))
        cone["lat2"] = p["lat1"];
    else
        cone["lat0"] = 0;
    flat["invf"] = 0;
    return {cone, flat};
}

// Every result of the example's point and of its grid point (E, N) is not finite on each
// degenerate cone made of the example's parameters.
template <class F>
void expect_degenerate_cones_not_finite(F f, const projection::Example& ex, double E) {
    for (const Params& q : degenerate(ex.p))
        expect_not_finite_both_ways(f, q, ex.geo.x, ex.geo.y, E, ex.grid.y);
}

}  // namespace conic_test

#endif
