// APEXSEC (Lambert Conic Conformal 2SP) on plain arrays: the published example, PROJ's lcc as an
// independent implementation, round trips, the false origin and its pole window, degenerate
// parameters, and the element-independence checks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "conic_test_support.h"

namespace {

using namespace conic_test;
using geomex::APEXSEC;

const projection::Example texas = projection::example("apexgridsecant");

// Parameter sets (a, invf, lonf, ef, latf, nf, lat1, lat2): the Texas grid (feet); a southern
// cone; a false origin at the north pole (the apex); the southern cone on a sphere.
const Params south("apexgridsecant", {6378137, 298.257223563, 135 * kDeg, 1000000, -32 * kDeg,
                                      2000000, -18 * kDeg, -36 * kDeg});
const Params polar("apexgridsecant", {6378388, 297, 4.5 * kDeg, 150000, M_PI / 2, 5400000,
                                      49.8 * kDeg, 51.2 * kDeg});
const Params sphere("apexgridsecant", {6371000, INFINITY, 135 * kDeg, 1000000, -32 * kDeg,
                                       2000000, -18 * kDeg, -36 * kDeg});

TEST(ApexSec, PublishedExampleForwardAndBack) {
    expect_published_example(APEXSEC, texas);
}

TEST(ApexSec, AgreesWithProjLcc) {
    for (const Params& p : {texas.p, south, polar, sphere}) {
        SCOPED_TRACE(lcc_2sp(p));
        const Proj proj(lcc_2sp(p));
        expect_matches_proj(APEXSEC, p, proj, lattice(p["lonf"], 1.2), 1e-6, 1e-11);
    }
}

TEST(ApexSec, RoundTripsWithinEightyDegrees) {
    for (const Params& p : {texas.p, south, polar, sphere}) {
        SCOPED_TRACE(p["lat1"]);
        expect_round_trip(APEXSEC, p, lattice(p["lonf"], 1.2));
    }
}

TEST(ApexSec, FalseOriginMapsToItsEastingAndNorthing) {
    for (const Params& p : {texas.p, south}) {
        SCOPED_TRACE(p["latf"]);
        const XY origin = at(APEXSEC, p, p["lonf"], p["latf"], kForward);
        EXPECT_EQ(origin.x, p["ef"]);
        EXPECT_NEAR(origin.y, p["nf"], 1e-8);
        const XY back = at(APEXSEC, p, p["ef"], p["nf"], kInverse);
        EXPECT_EQ(back.x, p["lonf"]);
        EXPECT_NEAR(back.y, p["latf"], 1e-11);
    }
}

TEST(ApexSec, PoleWindowPutsTheFalseOriginAtTheApex) {
    // The window |pi/4 - latf/2| < 0.001, resolved to the last bit: `bound` is the highest
    // latitude outside it (no double makes the difference exactly 0.001), and the next double
    // up is inside.
    const double bound = window_edge([](double phi) { return std::fabs(M_PI / 4 - phi / 2); });
    struct Case {
        double latf;
        bool at_apex;
    };
    const Case cases[] = {{M_PI / 2, true},
                          {M_PI / 2 - 0.0015, true},  // outside APEXTILT's narrower window
                          {std::nextafter(bound, 4.0), true},
                          {bound, false},
                          {M_PI / 2 - 0.0025, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(num(c.latf));
        Params p = polar;
        p["latf"] = c.latf;
        // The apex is the image of the pole: (EF, NF + rF).
        const XY apex = at(APEXSEC, p, p["lonf"] + 0.1, M_PI / 2, kForward);
        EXPECT_EQ(apex.x, p["ef"]);
        if (c.at_apex) {
            EXPECT_EQ(apex.y, p["nf"]);  // rF = 0: N = NF - r cos theta
            const XY below = at(APEXSEC, p, p["lonf"], 50 * kDeg, kForward);
            EXPECT_EQ(below.x, p["ef"]);
            EXPECT_LT(below.y, p["nf"] - 4e6);
        } else {
            EXPECT_GT(apex.y, p["nf"] + 1000);  // rF is some 6.4 km or more
            const XY origin = at(APEXSEC, p, p["lonf"], p["latf"], kForward);
            EXPECT_NEAR(origin.y, p["nf"], 1e-8);
        }
    }
}

TEST(ApexSec, InverseAtTheApexIsThePoleWithNoLongitude) {
    // rF = 0: the apex is (EF, NF), where rho = 0 gives t' = 0 and theta' = atan(0/0).
    const XY pole = at(APEXSEC, polar, polar["ef"], polar["nf"], kInverse);
    EXPECT_EQ(pole.y, M_PI / 2);
    EXPECT_TRUE(std::isnan(pole.x));
}

TEST(ApexSec, SouthernConeWithPolarFalseOriginHasAnInfiniteRadius) {
    // tF = 0 with n < 0: rF = a F 0^n is infinite, and so is every northing.
    Params p = south;
    p["latf"] = M_PI / 2;
    const XY grid = at(APEXSEC, p, p["lonf"] + 0.1, -30 * kDeg, kForward);
    EXPECT_TRUE(std::isfinite(grid.x));
    EXPECT_TRUE(std::isinf(grid.y));
}

TEST(ApexSec, ExchangingTheStandardParallelsChangesNothing) {
    for (const Params& p : {texas.p, south}) {
        Params swapped = p;
        std::swap(swapped["lat1"], swapped["lat2"]);
        const PointSet s = lattice(p["lonf"], 0.5);
        for (std::size_t i = 0; i < s.lon.size(); ++i) {
            const XY a = at(APEXSEC, p, s.lon[i], s.lat[i], kForward);
            const XY b = at(APEXSEC, swapped, s.lon[i], s.lat[i], kForward);
            EXPECT_NEAR(a.x, b.x, 1e-6 + 1e-14 * std::fabs(a.x));
            EXPECT_NEAR(a.y, b.y, 1e-6 + 1e-14 * std::fabs(a.y));
        }
    }
}

TEST(ApexSec, OnlyOneSelectsForward) {
    expect_inverse_under_every_other_flag(APEXSEC, texas.p, texas.grid.x, texas.grid.y,
                                          texas.geo.x, texas.geo.y);
}

TEST(ApexSec, DegenerateParametersGiveNonFiniteResults) {
    expect_degenerate_cones_not_finite(APEXSEC, texas, texas.grid.x);
    // a = 0 in the inverse: t' is infinite, the latitude is the far pole.
    Params point = texas.p;
    point["a"] = 0;
    EXPECT_EQ(at(APEXSEC, point, texas.grid.x, texas.grid.y, kInverse).y, -M_PI / 2);
}

}  // namespace
