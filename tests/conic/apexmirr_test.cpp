// APEXMIRR (Lambert Conic Conformal, West Orientated) on plain arrays: the mirror image of
// APEXPROJ, PROJ's lcc with a west-pointing axis as an independent implementation, round trips,
// the special points, degenerate parameters, and the element-independence checks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "conic_test_support.h"

namespace {

using namespace conic_test;
using geomex::APEXMIRR;
using geomex::APEXPROJ;

// The Jamaica grid (apexgrid's published parameters, no example being published for the
// west-orientated grid); a southern cone; a sphere (a, invf, lat0, lon0, fe, fn, k0).
const projection::Example jamaica = projection::example("apexgrid");
const Params south("apexgridmirror",
                   {6378137, 298.257223563, -35 * kDeg, 147 * kDeg, 500000, 10000000, 0.9996});
const Params sphere("apexgridmirror", {6371000, INFINITY, 40 * kDeg, -100 * kDeg, 300000, 0, 1});
const double E = jamaica.grid.x, N = jamaica.grid.y, fe = jamaica.p["fe"];

TEST(ApexMirr, IsApexProjMirroredAboutTheFalseEasting) {
    for (const Params& p : {jamaica.p, south, sphere}) {
        SCOPED_TRACE(p["lat0"]);
        const PointSet s = lattice(p["lon0"], 1.2);
        for (std::size_t i = 0; i < s.lon.size(); ++i) {
            const XY west = at(APEXMIRR, p, s.lon[i], s.lat[i], kForward);
            const XY east = at(APEXPROJ, p, s.lon[i], s.lat[i], kForward);
            EXPECT_EQ(west.y, east.y);
            EXPECT_NEAR(west.x, 2 * p["fe"] - east.x, 1e-8 + 1e-15 * std::fabs(east.x));
            // And the inverse undoes the mirror: the same longitude and latitude.
            const XY back_west = at(APEXMIRR, p, west.x, west.y, kInverse);
            const XY back_east = at(APEXPROJ, p, east.x, east.y, kInverse);
            EXPECT_NEAR(back_west.x, back_east.x, 1e-12);
            EXPECT_NEAR(back_west.y, back_east.y, 1e-12);
        }
    }
}

TEST(ApexMirr, PublishedGridMirrored) {
    // No example is published for the west-orientated grid; the Jamaica point counted westward.
    const XY grid = at(APEXMIRR, jamaica.p, jamaica.geo.x, jamaica.geo.y, kForward);
    EXPECT_NEAR(grid.x, 2 * fe - E, jamaica.grid_tol);
    EXPECT_NEAR(grid.y, N, jamaica.grid_tol);
    const XY back = at(APEXMIRR, jamaica.p, 2 * fe - E, N, kInverse);
    EXPECT_NEAR(back.x, jamaica.geo.x, kOneCentimetre);
    EXPECT_NEAR(back.y, jamaica.geo.y, kOneCentimetre);
}

TEST(ApexMirr, EastOfTheCentralMeridianIsBelowTheFalseEasting) {
    const double lon0 = jamaica.p["lon0"], lat0 = jamaica.p["lat0"];
    const XY east = at(APEXMIRR, jamaica.p, lon0 + 0.01, lat0, kForward);
    const XY west = at(APEXMIRR, jamaica.p, lon0 - 0.01, lat0, kForward);
    EXPECT_LT(east.x, fe - 1000);
    EXPECT_GT(west.x, fe + 1000);
}

TEST(ApexMirr, AgreesWithProjLccPointingWest) {
    // +axis=wnu negates PROJ's easting, false easting included: hence +x_0 = -FE.
    for (const Params& p : {jamaica.p, south, sphere}) {
        Params shifted = p;
        shifted["fe"] = -p["fe"];
        const std::string def = lcc_1sp(shifted, " +axis=wnu");
        SCOPED_TRACE(def);
        const Proj proj(def);
        expect_matches_proj(APEXMIRR, p, proj, lattice(p["lon0"], 1.2), 1e-6, 1e-11);
    }
}

TEST(ApexMirr, RoundTripsWithinEightyDegrees) {
    Params scaled = jamaica.p;
    scaled["k0"] = 1.25;
    for (const Params& p : {jamaica.p, scaled, south, sphere}) {
        SCOPED_TRACE(p["lat0"]);
        expect_round_trip(APEXMIRR, p, lattice(p["lon0"], 1.2));
    }
}

TEST(ApexMirr, NaturalOriginAndApex) {
    const Params& p = jamaica.p;
    const XY origin = at(APEXMIRR, p, p["lon0"], p["lat0"], kForward);
    EXPECT_EQ(origin.x, p["fe"]);
    EXPECT_NEAR(origin.y, p["fn"], 1e-8);
    const XY back = at(APEXMIRR, p, p["fe"], p["fn"], kInverse);
    EXPECT_EQ(back.x, p["lon0"]);
    EXPECT_NEAR(back.y, p["lat0"], 1e-11);
    // With FN = 0 the apex (FE, FN + r0) inverts with rho = 0 exactly.
    const XY apex = at(APEXMIRR, sphere, 1.0, M_PI / 2, kForward);
    EXPECT_EQ(apex.x, sphere["fe"]);
    const XY pole = at(APEXMIRR, sphere, apex.x, apex.y, kInverse);
    EXPECT_EQ(pole.y, M_PI / 2);
    EXPECT_TRUE(std::isnan(pole.x));
}

TEST(ApexMirr, OnlyOneSelectsForward) {
    expect_inverse_under_every_other_flag(APEXMIRR, jamaica.p, 2 * fe - E, N, jamaica.geo.x,
                                          jamaica.geo.y);
}

TEST(ApexMirr, DegenerateParametersGiveNonFiniteResults) {
    expect_degenerate_cones_not_finite(APEXMIRR, jamaica, 2 * fe - E);
}

}  // namespace
