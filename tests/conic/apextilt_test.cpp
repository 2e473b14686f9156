// APEXTILT (Lambert Conic Conformal 2SP Belgium) on plain arrays: the published example, PROJ's
// lcc with the false-origin longitude moved by alpha/n as an independent implementation, round
// trips, the turned grid, the pole window, degenerate parameters, and the element-independence
// checks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "conic_test_support.h"
#include "lambert_reference.h"

namespace {

using namespace conic_test;
using geomex::APEXSEC;
using geomex::APEXTILT;

const projection::Example belgium = projection::example("apexgridtilted");
const Params& bel = belgium.p;

// The grid rotation, 29.2985 arc-seconds.
constexpr double alpha = 29.2985 / 3600 * kDeg;

// Parameter sets (a, invf, lonf, ef, latf, nf, lat1, lat2): the Belgian grid (false origin at
// the pole); a false origin off the pole; a southern cone; the Belgian grid on a sphere.
const Params offpole("apexgridtilted", {6378388, 297, 4.5 * kDeg, 150000, 50.5 * kDeg, 165000,
                                        49.8 * kDeg, 51.2 * kDeg});
const Params south("apexgridtilted", {6378137, 298.257223563, -60 * kDeg, 1000000, -35 * kDeg,
                                      2000000, -25 * kDeg, -45 * kDeg});
const Params sphere = [] {
    Params p = bel;
    p["invf"] = INFINITY;
    p["a"] = 6371000;
    return p;
}();

// The cone constant of two standard parallels.
double cone_constant(const Params& p) {
    return reference::cone_constant(p["invf"], p["lat1"], p["lat2"]);
}

TEST(ApexTilt, PublishedExampleForwardAndBack) {
    expect_published_example(APEXTILT, belgium);
}

TEST(ApexTilt, AgreesWithProjLccTurnedByAlphaOverN) {
    // theta - alpha = n (lambda - (lambdaF + alpha/n)): the same cone with its central meridian
    // moved, whatever the false origin.
    for (const Params& p : {bel, offpole, south, sphere}) {
        const std::string def = lcc_2sp(p, alpha / cone_constant(p));
        SCOPED_TRACE(def);
        const Proj proj(def);
        expect_matches_proj(APEXTILT, p, proj, lattice(p["lonf"], 1.2), 1e-6, 1e-11);
    }
}

TEST(ApexTilt, RoundTripsWithinEightyDegrees) {
    for (const Params& p : {bel, offpole, south, sphere}) {
        SCOPED_TRACE(p["lat1"]);
        expect_round_trip(APEXTILT, p, lattice(p["lonf"], 1.2));
    }
}

TEST(ApexTilt, GridTurnsByAlphaAboutTheApex) {
    // False origin at the pole: rF = 0 and the apex is (EF, NF); the meridian lambdaF runs at
    // the angle alpha west of grid south from there.
    for (double lat : {45 * kDeg, 50 * kDeg, 52 * kDeg}) {
        const XY g = at(APEXTILT, bel, bel["lonf"], lat, kForward);
        EXPECT_LT(g.x, bel["ef"]);
        EXPECT_NEAR(std::atan((bel["ef"] - g.x) / (bel["nf"] - g.y)), alpha, 1e-13);
    }
    const XY apex = at(APEXTILT, bel, 0.3, M_PI / 2, kForward);
    EXPECT_EQ(apex.x, bel["ef"]);
    EXPECT_EQ(apex.y, bel["nf"]);
    const XY pole = at(APEXTILT, bel, bel["ef"], bel["nf"], kInverse);
    EXPECT_EQ(pole.y, M_PI / 2);
    EXPECT_TRUE(std::isnan(pole.x));  // (0/0 + alpha)/n
    // Off the pole the false origin is turned away from (EF, NF) about the apex (EF, NF + rF):
    // E = EF - rF sin alpha, N = NF + rF (1 - cos alpha).
    const XY top = at(APEXTILT, offpole, offpole["lonf"], M_PI / 2, kForward);
    const double rF = top.y - offpole["nf"];
    ASSERT_GT(rF, 1e6);
    const XY origin = at(APEXTILT, offpole, offpole["lonf"], offpole["latf"], kForward);
    EXPECT_NEAR(origin.x, offpole["ef"] - rF * std::sin(alpha), 1e-8);
    EXPECT_NEAR(origin.y, offpole["nf"] + rF * (1 - std::cos(alpha)), 1e-8);
    EXPECT_GT(std::fabs(origin.x - offpole["ef"]), 100);
}

TEST(ApexTilt, PoleWindowIsHalfThatOfTheUnturnedCone) {
    // |pi/2 - latf| < 0.001, resolved to the last bit: `bound` is the highest latitude outside.
    const double bound = window_edge([](double phi) { return std::fabs(M_PI / 2 - phi); });
    struct Case {
        double latf;
        bool at_pole_here, at_pole_untilted;
    };
    const Case cases[] = {{M_PI / 2, true, true},
                          {M_PI / 2 - 0.0005, true, true},
                          {std::nextafter(bound, 4.0), true, true},
                          {bound, false, true},
                          {M_PI / 2 - 0.0015, false, true},
                          {M_PI / 2 - 0.0025, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(num(c.latf));
        Params p = bel;
        p["latf"] = c.latf;
        // The image of the pole is the apex, (EF, NF + rF): at (EF, NF) when rF = 0.
        const XY here = at(APEXTILT, p, p["lonf"], M_PI / 2, kForward);
        const XY untilted = at(APEXSEC, p, p["lonf"], M_PI / 2, kForward);
        const double nf = p["nf"];
        EXPECT_EQ(here.y == nf, c.at_pole_here) << here.y - nf;
        EXPECT_EQ(untilted.y == nf, c.at_pole_untilted) << untilted.y - nf;
        if (!c.at_pole_here) {
            EXPECT_GT(here.y - nf, 1000);
        }
    }
}

TEST(ApexTilt, OnlyOneSelectsForward) {
    expect_inverse_under_every_other_flag(APEXTILT, bel, belgium.grid.x, belgium.grid.y,
                                          belgium.geo.x, belgium.geo.y);
}

TEST(ApexTilt, DegenerateParametersGiveNonFiniteResults) {
    expect_degenerate_cones_not_finite(APEXTILT, belgium, belgium.grid.x);
}

}  // namespace
