// AZIMPROJ on plain arrays: the published example, PROJ's Oblique Stereographic (sterea, the same
// double projection), the plain stereographic of the sphere, the exact origin, the two latitude
// corrections of the inverse, the one-argument arctangents, degenerate points, and the
// element-wise guarantees.
#include "cylazim/azimproj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "support/params.h"
#include "support/proj.h"
#include "support/projection.h"

namespace {

using params::Params;
using projection::forward;
using projection::inverse;
using projection::Point;

// The Dutch grid, azimgrid's published example; other grids are a, invf, k0, fe, fn, lat0, lon0.
const projection::Example example = projection::example("azimgrid");
const Params& rd = example.p;
Params stereo(std::vector<double> values) { return {"azimgrid", std::move(values)}; }

projection::Routine azimproj(const Params& p) { return params::bind(geomex::AZIMPROJ, p); }

constexpr double deg = M_PI / 180;

// On rings of 0.5 to 40 degrees about the origin, every 30 degrees of azimuth: forward within
// 1e-6 m of PROJ's sterea, and the inverse within tol_lon, tol_lat of sterea's inverse and of
// the point.
std::string sterea(const Params& p) {
    return proj::origin_projection("+proj=sterea", p["a"], p["invf"], p["k0"], p["fe"], p["fn"],
                                   p["lat0"], p["lon0"]);
}

void expect_agrees_with_sterea(const Params& p, double tol_lon, double tol_lat) {
    const std::string def = sterea(p);
    SCOPED_TRACE(def);
    const proj::Transformation pj(def);
    std::vector<Point> rings;
    for (double r : {0.5, 5.0, 20.0, 40.0})
        for (double az = 0; az < 360; az += 30)
            rings.push_back({p["lon0"] + r * deg * std::cos(az * deg),
                             p["lat0"] + 0.9 * r * deg * std::sin(az * deg)});
    projection::expect_agrees_with(azimproj(p), pj, rings, 1e-6, Point{tol_lon, tol_lat});
}

TEST(Azimproj, PublishedExampleForwardAndBack) {
    // Printed to the millimetre: a tenth of a centimetre on the ground (1.6e-9 rad), that over
    // cos lat of longitude.
    projection::expect_example(azimproj(rd), example.geo, example.grid, example.grid_tol,
                               projection::on_the_ground(1.6e-9 / 10, example.geo.y));
}

// PROJ's sterea is the same double projection through the Gaussian sphere. Forward they agree
// to rounding; PROJ's inverse iterates the latitude to convergence, two corrections come within
// about 6e-11 rad of it.
TEST(Azimproj, AgreesWithProjsObliqueStereographic) {
    const Params stereos[] = {rd,
                              stereo({6378137, 298.257223563, 0.9999, 0, 0, -0.8, 2.0}),
                              stereo({6378388, 297, 1.0, 1000, -500, 0.0, -1.0})};
    for (const Params& p : stereos) expect_agrees_with_sterea(p, 1e-10, 1e-10);
}

// Ellipsoids flatter than any in use (1/f = 100 and 10, e = 0.141 and 0.436) take the
// eccentricity's part of the isometric latitude by its logarithm instead of the short series.
// Forward the same projection as sterea to rounding. The two corrections of the inverse converge
// more slowly with e: at e = 0.141 to within 4.6e-9 rad of sterea's inverse (iterated to
// convergence) and of the point, at e = 0.436 to 7e-5 rad (a wrong sign or exponent of the
// eccentricity's part leaves errors of 1e-2 rad and more).
TEST(Azimproj, EccentricEllipsoidsBeyondTheSeries) {
    struct Case {
        double invf, tol_rad;
    };
    for (const Case c : {Case{100, 1e-8}, Case{10, 1e-4}})
        expect_agrees_with_sterea(
            stereo({6378137, c.invf, 0.9999, 155000, 463000, 50 * deg, 5 * deg}), 1e-12, c.tol_rad);
}

// invf = Inf: e = 0, kappa = 1, c = 1, chi = phi, R = a, through the same code. The plain
// oblique stereographic of the sphere: k = 2 k0 / (1 + sin phi0 sin phi + cos phi0 cos phi cos dl),
// x = a k cos phi sin dl, y = a k (cos phi0 sin phi - sin phi0 cos phi cos dl).
TEST(Azimproj, InfiniteInverseFlatteningIsThePlainStereographic) {
    const Params sphere = stereo({6371000, INFINITY, 0.9999, 2e5, 3e5, 0.7, -0.4});
    const double a = sphere["a"], k0 = sphere["k0"], lon0 = sphere["lon0"];
    const auto st = azimproj(sphere);
    const double s0 = std::sin(sphere["lat0"]), c0 = std::cos(sphere["lat0"]);
    for (double lat : {-1.3, -0.5, 0.0, 0.7, 1.2, 1.5}) {
        for (double dl : {-2.5, -1.0, -0.1, 0.0, 0.3, 1.7}) {
            const Point g = forward(st, {lon0 + dl, lat});
            const double k = 2 * k0 / (1 + s0 * std::sin(lat) + c0 * std::cos(lat) * std::cos(dl));
            const double x = a * k * std::cos(lat) * std::sin(dl);
            const double y = a * k * (c0 * std::sin(lat) - s0 * std::cos(lat) * std::cos(dl));
            EXPECT_NEAR(g.x - sphere["fe"], x, 1e-9 * std::fabs(k) * a) << lat << " " << dl;
            EXPECT_NEAR(g.y - sphere["fn"], y, 1e-9 * std::fabs(k) * a) << lat << " " << dl;
            // On the sphere no correction is needed: the inverse is closed-form.
            if (std::fabs(dl) < 1.5) {
                const Point back = inverse(st, g);
                EXPECT_NEAR(back.x, lon0 + dl, 1e-12) << lat << " " << dl;
                EXPECT_NEAR(back.y, lat, 1e-12) << lat << " " << dl;
            }
        }
    }
}

// chi = chi0 and Lambda = Lambda0 at the origin, so both numerators vanish: chi0 and its sine
// and cosine come from the same code as each element's, on every instruction set. The inverse
// at the false origin gives lambda0 exactly and phi0 as far as two corrections reach.
TEST(Azimproj, OriginIsExact) {
    const Params stereos[] = {rd,
                              stereo({6378137, 298.257223563, 0.9999, 0, 0, -0.8, 2.0}),
                              stereo({6371000, INFINITY, 1.0, 5, 7, 1.1, 0.0})};
    projection::on_every_isa([&] {
        for (const Params& p : stereos) {
            const auto st = azimproj(p);
            projection::expect_origin_at_false_origin(st, p);
            const Point back = inverse(st, {p["fe"], p["fn"]});
            EXPECT_EQ(back.x, p["lon0"]);
            EXPECT_NEAR(back.y, p["lat0"], 1e-10);
        }
        // The SIMD kernels round differently from the standard library's for many latitudes.
        Params p = stereos[1];
        for (int k = 1; k < 2000; ++k) {
            p["lat0"] = -1.5 + 3.0 * k / 2000;
            const Point g = forward(azimproj(p), {p["lon0"], p["lat0"]});
            ASSERT_EQ(g.x, p["fe"]) << p["lat0"];
            ASSERT_EQ(g.y, p["fn"]) << p["lat0"];
        }
    });
}

// The inverse latitude is the second of the fixed-point corrections from the sphere's isometric
// latitude psi, which for a forward result is the ellipsoid's isometric latitude of the point.
// The third correction would still move it by some 1e-11 rad here: the inverse stops at two.
TEST(Azimproj, InverseLatitudeIsExactlyTwoCorrections) {
    const double f = 1 / rd["invf"], e2 = 2 * f - f * f, e = std::sqrt(e2);
    const auto correct = [&](double phi, double psi) {
        const double s = std::sin(phi);
        const double psi_phi =
            std::log(std::tan(phi / 2 + M_PI / 4) * std::pow((1 - e * s) / (1 + e * s), e / 2));
        return phi - (psi_phi - psi) * std::cos(phi) * (1 - e2 * s * s) / (1 - e2);
    };
    const auto st = azimproj(rd);
    for (double lat : {0.6, 0.8, 1.0}) {
        const Point geo{rd["lon0"] + 0.05, lat};
        const double psi = std::asinh(std::tan(lat)) - e * std::atanh(e * std::sin(lat));
        const double start = 2 * std::atan(std::exp(psi)) - M_PI / 2;
        const double two = correct(correct(start, psi), psi);
        const double three = correct(two, psi);
        ASSERT_GT(std::fabs(three - two), 1e-12) << lat;
        EXPECT_NEAR(inverse(st, forward(st, geo)).y, two, 1e-14) << lat;
    }
}

// theta1 and theta2 are one-argument arctangents: beyond the image of a pole on the central line
// (g - (N - FN) < 0 past the north pole, h + (N - FN) < 0 past the south pole) the inverse keeps
// to the near half-turn, so a point over the pole comes back as its mirror across it.
TEST(Azimproj, InverseUsesOneArgumentArctangents) {
    const Params sphere = stereo({6371000, INFINITY, 1.0, 0, 0, 1.0, 0.3});
    const auto st = azimproj(sphere);
    for (double lat : {1.4, -1.4}) {
        const Point over = forward(st, {sphere["lon0"] + M_PI, lat});
        const Point back = inverse(st, over);
        EXPECT_NEAR(back.x, sphere["lon0"], 1e-9) << lat;
        EXPECT_NEAR(back.y, lat, 1e-9) << lat;
    }
}

// The point opposite the origin makes B = 0 (on the sphere exactly: cos pi = -1, while sin pi is
// 1.2e-16, not 0): E = +Inf and N = 0/0. The north pole (where Sa = 2/0) maps 2 R k0 north of
// an equatorial origin, the south pole 2 R k0 south of it.
TEST(Azimproj, DegeneratePointsGiveIeeeResults) {
    const Params equatorial = stereo({6371000, INFINITY, 1.0, 100, 200, 0.0, 0.0});
    const double fe = equatorial["fe"], fn = equatorial["fn"];
    const double a = equatorial["a"], k0 = equatorial["k0"];
    projection::on_every_isa([&] {
        const auto st = azimproj(equatorial);
        const Point antipode = forward(st, {M_PI, 0.0});
        EXPECT_EQ(antipode.x, INFINITY);
        EXPECT_TRUE(std::isnan(antipode.y));
        const Point north = forward(st, {0.2, M_PI / 2});
        EXPECT_NEAR(north.x, fe, 1e-6);
        EXPECT_NEAR(north.y, fn + 2 * a * k0, 1e-6);
        const Point south = forward(st, {0.2, -M_PI / 2});
        EXPECT_NEAR(south.x, fe, 1e-6);
        EXPECT_NEAR(south.y, fn - 2 * a * k0, 1e-6);
    });
}

// The poles as points, from any origin, and the polar origins (lat0 = +-90 deg, where the
// formula's c is 0/0 and takes its limit [(1 + e)/(1 - e)]^(+-e)), against PROJ's sterea, which
// reaches the same values by another route. Origins at +-89 deg show the polar origin's values
// as the limit of their neighbours'. The pole opposite a polar origin is the point the
// projection cannot reach: NaN there.
TEST(Azimproj, PolesAndPolarOriginsAgreeWithProjsObliqueStereographic) {
    const double grs80 = 298.257222101;
    const Params stereos[] = {
        stereo({6378137, grs80, 1.0, 0, 0, 90 * deg, 0.0}),
        stereo({6378137, grs80, 0.994, 2e6, 2e6, -90 * deg, 0.5}),
        stereo({6378137, grs80, 1.0, 0, 0, 89 * deg, 0.0}),
        stereo({6378137, grs80, 0.9999, 1e5, -1e5, -89 * deg, -1.0}),
        rd,
        stereo({6378388, 297, 1.0, 1000, -500, 0.0, -1.0}),
        stereo({6378137, 298.257223563, 0.9999, 0, 0, -0.8, 2.0}),
        stereo({6371000, INFINITY, 1.0, 0, 0, 90 * deg, 0.3}),
    };
    for (const Params& p : stereos) {
        const std::string def = sterea(p);
        SCOPED_TRACE(def);
        const proj::Transformation pj(def);
        const double lat0 = p["lat0"], lon0 = p["lon0"];
        const bool polar = std::fabs(std::sin(lat0)) == 1.0;
        std::vector<Point> points;
        for (double lat : {90.0, -90.0}) {
            for (double dl : {0.0, 0.7, -2.0}) points.push_back({lon0 + dl, lat * deg});
        }
        if (polar || std::fabs(lat0) > 80 * deg) {
            // Out to 60 deg from a polar origin, all round it.
            for (double colat : {0.5, 10.0, 35.0, 60.0}) {
                for (double dl = -157.5; dl < 180; dl += 45) {  // a half-turn is a branch cut
                    points.push_back({lon0 + dl * deg, std::copysign(90 - colat, lat0) * deg});
                }
            }
        }
        projection::on_every_isa([&] {
            const auto st = azimproj(p);
            for (const Point& geo : points) {
                SCOPED_TRACE(testing::Message() << geo.x << " " << geo.y);
                const Point g = forward(st, geo);
                if (polar && geo.y == -std::copysign(M_PI / 2, lat0)) {
                    EXPECT_TRUE(std::isnan(g.x) && std::isnan(g.y));
                    continue;
                }
                const proj::XY f = pj.forward(geo.x, geo.y);
                const double scale = std::fmax(1.0, std::hypot(f.x, f.y) / 1e6);
                EXPECT_NEAR(g.x, f.x, 1e-6 * scale);
                EXPECT_NEAR(g.y, f.y, 1e-6 * scale);
                // Back to the point; at a pole only the latitude means anything. More than a
                // quarter-turn of longitude round a (near-)polar origin, the point lies beyond
                // the image of the pole, where the inverse's one-argument arctangents give its
                // mirror image (InverseUsesOneArgumentArctangents).
                if (std::fabs(geo.x - lon0) >= M_PI / 2) continue;
                const Point back = inverse(st, g);
                EXPECT_NEAR(back.y, geo.y, 1e-10);
                if (std::fabs(geo.y) < M_PI / 2) {
                    EXPECT_NEAR(back.x, geo.x, 1e-10 / std::cos(geo.y));
                }
            }
            if (polar) {
                // The origin is the pole: exact both ways.
                const Point o = forward(st, {lon0, lat0});
                EXPECT_EQ(o.x, p["fe"]);
                EXPECT_EQ(o.y, p["fn"]);
                const Point back = inverse(st, {p["fe"], p["fn"]});
                EXPECT_EQ(back.x, lon0);
                EXPECT_EQ(back.y, std::copysign(M_PI / 2, lat0));
            }
        });
    }
}

// The reproducers: the north pole from an origin at 89 deg, and a point 45 deg from a north
// polar origin, on GRS 80 (PROJ's sterea: 0, 111696.700 and 0, -5291160.727).
TEST(Azimproj, PoleAndPolarOriginReproducers) {
    const Params near_pole = stereo({6378137, 298.257222101, 1.0, 0, 0, 89 * deg, 0.0});
    const Point pole = forward(azimproj(near_pole), {0.0, M_PI / 2});
    EXPECT_NEAR(pole.x, 0.0, 1e-9);
    EXPECT_NEAR(pole.y, 111696.700, 5e-4);
    Params at_pole = near_pole;
    at_pole["lat0"] = 90 * deg;
    const Point g = forward(azimproj(at_pole), {0.0, 45 * deg});
    EXPECT_NEAR(g.x, 0.0, 1e-9);
    EXPECT_NEAR(g.y, -5291160.727, 5e-4);
}

TEST(Azimproj, OnlyOneSelectsTheForwardDirection) {
    projection::expect_only_one_selects_forward(azimproj(rd), example.geo, example.grid,
                                                example.grid_tol);
}

// Longitudes pass unreduced: lon0 near the antimeridian, a point east of it comes back beyond pi.
TEST(Azimproj, LongitudesAreNeitherReducedNorWrapped) {
    const Params pacific = stereo({6378137, 298.257223563, 1.0, 0, 0, -0.3, 3.1});
    const auto st = azimproj(pacific);
    const Point geo{3.2, -0.25};
    const Point back = inverse(st, forward(st, geo));
    EXPECT_GT(back.x, M_PI);
    EXPECT_NEAR(back.x, geo.x, 1e-10);
    EXPECT_NEAR(back.y, geo.y, 1e-10);
}

// A polar origin, with both poles and the grid origin among the points: the limits taken per
// element (sin chi = 1 at the north pole, the latitude of an infinite psi) keep every element
// independent and every instruction set on the scalar path's values.
}  // namespace
