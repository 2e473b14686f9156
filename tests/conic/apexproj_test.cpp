// APEXPROJ (Lambert Conic Conformal 1SP) on plain arrays: the published example, PROJ's lcc as
// an independent implementation, round trips, the special points of the cone, degenerate
// parameters, and the element-independence checks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "conic_test_support.h"

namespace {

using namespace conic_test;
using geomex::APEXPROJ;

const projection::Example jamaica = projection::example("apexgrid");

// Parameter sets (a, invf, lat0, lon0, fe, fn, k0): the Jamaica grid; a southern cone with
// k0 < 1; a high northern parallel on another ellipsoid; the same southern cone on a sphere.
const Params south("apexgrid",
                   {6378137, 298.257223563, -35 * kDeg, 147 * kDeg, 500000, 10000000, 0.9996});
const Params north("apexgrid", {6378388, 297, 70 * kDeg, -40 * kDeg, 0, 0, 1.0003});
const Params sphere("apexgrid",
                    {6371000, INFINITY, -35 * kDeg, 147 * kDeg, 500000, 10000000, 0.9996});

TEST(ApexProj, PublishedExampleForwardAndBack) {
    expect_published_example(APEXPROJ, jamaica);
}

TEST(ApexProj, AgreesWithProjLcc) {
    for (const Params& p : {jamaica.p, south, north, sphere}) {
        SCOPED_TRACE(lcc_1sp(p));
        const Proj proj(lcc_1sp(p));
        expect_matches_proj(APEXPROJ, p, proj, lattice(p["lon0"], 1.2), 1e-6, 1e-11);
    }
}

TEST(ApexProj, RoundTripsWithinEightyDegrees) {
    Params scaled = jamaica.p;
    scaled["k0"] = 0.75;
    for (const Params& p : {jamaica.p, scaled, south, north, sphere}) {
        SCOPED_TRACE(p["lat0"]);
        expect_round_trip(APEXPROJ, p, lattice(p["lon0"], 1.2));
    }
}

// Ellipsoids flatter than any in use (1/f = 100 and 10, e = 0.141 and 0.436) take the isometric
// correction by its logarithm and exponential instead of the short series. Forward they agree
// with lcc to rounding. The four updates of the inverse converge by about e^2 sin^2 phi each:
// at e = 0.141 to within 6.2e-10 rad of lcc's inverse (iterated to convergence, to 1e-10) and
// of the point, at e = 0.436 to 5.5e-5 rad (a wrong sign or exponent of the correction leaves
// errors of 1e-2 rad and more).
TEST(ApexProj, EccentricEllipsoidsBeyondTheSeries) {
    struct Case {
        double invf, tol_rad;
    };
    for (const Case c : {Case{100, 1e-9}, Case{10, 1e-4}}) {
        const Params flat("apexgrid", {6378137, c.invf, 40 * kDeg, 10 * kDeg, 300000.0, 100000,
                                       0.9996});
        SCOPED_TRACE(lcc_1sp(flat));
        const Proj proj(lcc_1sp(flat));
        expect_matches_proj(APEXPROJ, flat, proj, lattice(flat["lon0"], 1.2), 1e-6, c.tol_rad);
        expect_round_trip(APEXPROJ, flat, lattice(flat["lon0"], 1.2), c.tol_rad);
    }
}

TEST(ApexProj, NaturalOriginAndApex) {
    for (const Params& p : {jamaica.p, south, north}) {
        SCOPED_TRACE(p["lat0"]);
        // The natural origin maps to (FE, FN): r = r0 and theta = 0, so the northing is
        // (FN + r0) - r0, exact to the rounding of that sum.
        const XY origin = at(APEXPROJ, p, p["lon0"], p["lat0"], kForward);
        EXPECT_EQ(origin.x, p["fe"]);
        EXPECT_NEAR(origin.y, p["fn"], 1e-8);
        // And back: theta' = atan(0 / r0) = 0 gives exactly lon0.
        const XY back = at(APEXPROJ, p, p["fe"], p["fn"], kInverse);
        EXPECT_EQ(back.x, p["lon0"]);
        EXPECT_NEAR(back.y, p["lat0"], 1e-11);
    }
    // The pole on the cone's side is the apex: t = 0, r = 0, (FE, FN + r0). With FN = 0 the
    // inverse there has rho = 0 exactly: latitude pi/2 and the longitude of 0/0.
    const XY apex = at(APEXPROJ, north, 2.0, M_PI / 2, kForward);
    EXPECT_EQ(apex.x, north["fe"]);
    const XY below = at(APEXPROJ, north, north["lon0"], 80 * kDeg, kForward);
    EXPECT_GT(apex.y, below.y);
    const XY pole = at(APEXPROJ, north, apex.x, apex.y, kInverse);
    EXPECT_EQ(pole.y, M_PI / 2);
    EXPECT_TRUE(std::isnan(pole.x));
}

TEST(ApexProj, SouthernConeTakesTheNegativeRoot) {
    // n < 0: the radius r = a F t^n k0 is negative (F < 0), and the inverse must take
    // r' = -rho to find the point again; the positive root would give t'^n of the wrong sign.
    const double lon = 150 * kDeg, lat = -42 * kDeg;
    const XY grid = at(APEXPROJ, south, lon, lat, kForward);
    EXPECT_GT(grid.x, south["fe"]);  // east of the central meridian
    EXPECT_LT(grid.y, south["fn"]);  // south of the origin
    const XY back = at(APEXPROJ, south, grid.x, grid.y, kInverse);
    EXPECT_NEAR(back.x, lon, 1e-12);
    EXPECT_NEAR(back.y, lat, 1e-11);
}

TEST(ApexProj, SphereNeedsNoUpdates) {
    // e = 0: t = tan(pi/4 - phi/2) and the inverse's first estimate is already the latitude.
    const double lon = 140 * kDeg, lat = -20 * kDeg;
    const XY grid = at(APEXPROJ, sphere, lon, lat, kForward);
    const double lat0 = sphere["lat0"], lon0 = sphere["lon0"], a = sphere["a"], k0 = sphere["k0"];
    const double n = std::sin(lat0);
    const double F = std::cos(lat0) / (n * std::pow(std::tan(M_PI / 4 - lat0 / 2), n));
    const double r = a * F * std::pow(std::tan(M_PI / 4 - lat / 2), n) * k0;
    const double r0 = a * F * std::pow(std::tan(M_PI / 4 - lat0 / 2), n) * k0;
    EXPECT_NEAR(grid.x, sphere["fe"] + r * std::sin(n * (lon - lon0)), 1e-6);
    EXPECT_NEAR(grid.y, sphere["fn"] + r0 - r * std::cos(n * (lon - lon0)), 1e-6);
    const XY back = at(APEXPROJ, sphere, grid.x, grid.y, kInverse);
    EXPECT_NEAR(back.y, lat, 1e-14);
}

TEST(ApexProj, LongitudesAreNeitherWrappedNorNormalised) {
    // 2 pi east of the central meridian is the angle 2 pi n on the cone, not the meridian itself.
    const Proj proj(lcc_1sp(jamaica.p));
    const double lon = jamaica.p["lon0"] + 2 * M_PI, lat = 0.3;
    const XY far = at(APEXPROJ, jamaica.p, lon, lat, kForward);
    const XY near = at(APEXPROJ, jamaica.p, jamaica.p["lon0"], lat, kForward);
    EXPECT_GT(std::fabs(far.x - near.x), 1e6);
    const proj::XY expected = proj.forward(lon, lat);
    EXPECT_NEAR(far.x, expected.x, 1e-6);
    EXPECT_NEAR(far.y, expected.y, 1e-6);
    // The inverse returns theta'/n + lon0 as it stands: lon0 = -77 deg stays below -pi/4.
    const XY back = at(APEXPROJ, jamaica.p, near.x, near.y, kInverse);
    EXPECT_EQ(back.x, jamaica.p["lon0"]);
}

TEST(ApexProj, OnlyOneSelectsForward) {
    expect_inverse_under_every_other_flag(APEXPROJ, jamaica.p, jamaica.grid.x, jamaica.grid.y,
                                          jamaica.geo.x, jamaica.geo.y);
    const XY forward = at(APEXPROJ, jamaica.p, jamaica.geo.x, jamaica.geo.y, kForward);
    EXPECT_NEAR(forward.x, jamaica.grid.x, jamaica.grid_tol);
}

TEST(ApexProj, DegenerateParametersGiveNonFiniteResults) {
    expect_degenerate_cones_not_finite(APEXPROJ, jamaica, jamaica.grid.x);
    // a = 0 or k0 = 0 in the inverse: r' / (a k0 F) is infinite, so t' is, and the latitude
    // is the far pole -pi/2 (the point is infinitely far from the apex).
    for (const char* zero : {"a", "k0"}) {
        Params p = jamaica.p;
        p[zero] = 0;
        const XY r = at(APEXPROJ, p, jamaica.grid.x, jamaica.grid.y, kInverse);
        EXPECT_EQ(r.y, -M_PI / 2);
    }
}

}  // namespace
