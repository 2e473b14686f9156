// CYLPROJ on plain arrays: the published example, PROJ's Transverse Mercator (+approx, the same
// classical series), the spherical closed form, the exact values at the origin, unwrapped
// longitudes, degenerate parameters, and the element-wise guarantees.
#include "cylazim/cylproj.h"

#include <gtest/gtest.h>

#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/TransverseMercatorExact.hpp>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "support/params.h"
#include "support/proj.h"
#include "support/projection.h"

namespace {

using params::Params;
using projection::forward;
using projection::inverse;
using projection::Point;

// The British National Grid, cylgrid's published example; other grids are a, invf, k0, fe, fn,
// lat0, lon0.
const projection::Example example = projection::example("cylgrid");
const Params& bng = example.p;
Params tm(std::vector<double> values) { return {"cylgrid", std::move(values)}; }

projection::Routine cylproj(const Params& p) { return params::bind(geomex::CYLPROJ, p); }

constexpr double deg = M_PI / 180;

TEST(Cylproj, PublishedExampleForwardAndBack) {
    // The printed E is 6 mm off the series: within 1 cm, i.e. 1.6e-9 rad / cos lat of longitude.
    projection::expect_example(cylproj(bng), example.geo, example.grid, example.grid_tol,
                               example.geo_tol);
}

// The classical series is PROJ's +approx Transverse Mercator. PROJ's meridian arc carries more
// terms in e than c0..c6, which puts the two up to 1.3 mm apart; its inverse inverts the arc
// exactly where the footpoint series truncates (about 1e-10 rad).
TEST(Cylproj, AgreesWithProjsApproximateTransverseMercatorWithinThreeDegrees) {
    const Params tms[] = {
        bng, tm({6378137, 298.257223563, 0.9996, 500000, 10000000, 0, -1.0471975511965976}),
        tm({6378388, 297, 1.0, 0, 0, -0.6, 2.5})};
    for (const Params& p : tms) {
        const std::string def =
            proj::origin_projection("+proj=tmerc +approx", p["a"], p["invf"], p["k0"], p["fe"],
                                    p["fn"], p["lat0"], p["lon0"]);
        SCOPED_TRACE(def);
        const proj::Transformation pj(def);
        // Every 10 degrees of latitude to 80, within 3 degrees of the central meridian; the
        // round trip itself closes to the inverse's level too.
        projection::expect_agrees_with(
            cylproj(p), pj, projection::lattice({p["lon0"], 0}, {-3, 3, 0.75}, {-80, 80, 10}), 2e-3,
            3e-10);
    }
}

// The bounds cylgrid's help states, band by band of distance from the central meridian, both
// ways, against GeographicLib's exact Transverse Mercator (an independent method) on WGS 84:
// forward the distance to the exact (E, N), inverse the distance on the ground from the exact
// inverse (the point) of the exact (E, N). Every latitude to 89.9 deg, both hemispheres.
TEST(Cylproj, AccuracyAgainstGeographicLibsExactTransverseMercator) {
    const Params utm = tm({6378137, 298.257223563, 0.9996, 5e5, 0, 0, 0});
    const double a = utm["a"], fe = utm["fe"];
    const GeographicLib::TransverseMercatorExact exact(a, 1 / utm["invf"], utm["k0"]);
    const auto routine = cylproj(utm);
    const struct {
        double from, to;             // degrees of longitude from the central meridian
        double forward, inverse_m;   // the help's bounds, metres
    } bands[] = {{0, 3, 1e-3, 4e-4}, {3, 6, 12e-3, 48e-3}, {6, 10, 0.41, 1.8},
                 {10, 20, 53, 270},  {20, 30, 950, 6000}};
    std::mt19937_64 gen(16);
    std::uniform_real_distribution<double> unit(0, 1);
    for (const auto& b : bands) {
        double worst_forward = 0, worst_inverse = 0;
        for (int i = 0; i < 3000; ++i) {
            const double side = i % 2 ? 1 : -1, hemisphere = i % 4 < 2 ? 1 : -1;
            // A quarter of the points on the band's outer edge, where its error is largest.
            const double dlon = side * (i % 8 < 2 ? b.to : b.from + (b.to - b.from) * unit(gen));
            const double lat = hemisphere * 89.9 * unit(gen);
            double x, y;
            exact.Forward(0, lat, dlon, x, y);
            const Point g = forward(routine, {dlon * deg, lat * deg});
            worst_forward = std::fmax(worst_forward, std::hypot(g.x - (fe + x), g.y - y));
            const Point back = inverse(routine, {fe + x, y});
            worst_inverse =
                std::fmax(worst_inverse, a * std::hypot(back.y - lat * deg,
                                                            (back.x - dlon * deg) *
                                                                std::cos(lat * deg)));
        }
        SCOPED_TRACE(testing::Message() << b.from << "-" << b.to << " deg");
        EXPECT_LT(worst_forward, b.forward);
        EXPECT_LT(worst_inverse, b.inverse_m);
        // The bounds are not loose by orders of magnitude: each is within a factor 3 of what
        // the band reaches.
        EXPECT_GT(worst_forward, b.forward / 3);
        EXPECT_GT(worst_inverse, b.inverse_m / 3);
    }
    // On the central meridian the meridian-arc series alone: 1 mm at most, and the most of it
    // at 60-80 deg.
    double worst = 0;
    for (double lat = 60; lat <= 80; lat += 0.05) {
        double x, y;
        exact.Forward(0, lat, 0, x, y);
        worst = std::fmax(worst, std::fabs(forward(routine, {0.0, lat * deg}).y - y));
    }
    EXPECT_LT(worst, 1e-3);
    EXPECT_GT(worst, 5e-4);
}

// invf = Inf makes e^2 = e'^2 = e1 = 0 through the same code: the series of the spherical
// Transverse Mercator, x = k0 a atanh(cos phi sin dl), y = k0 a (atan(tan phi / cos dl) - phi0),
// which near the central meridian it matches to far below a millimetre.
TEST(Cylproj, InfiniteInverseFlatteningIsTheSphericalTransverseMercator) {
    const Params sphere = tm({6371000, INFINITY, 0.9996, 500000, 100, 0.3, 0.2});
    const double ka = sphere["k0"] * sphere["a"], lat0 = sphere["lat0"], lon0 = sphere["lon0"];
    const auto routine = cylproj(sphere);
    for (double lat : {-1.2, -0.5, 0.0, 0.3, 0.9, 1.4}) {
        for (double dl : {-0.03, -0.01, 0.0, 0.02, 0.035}) {
            const Point g = forward(routine, {lon0 + dl, lat});
            const double x = ka * std::atanh(std::cos(lat) * std::sin(dl));
            const double y = ka * (std::atan(std::tan(lat) / std::cos(dl)) - lat0);
            EXPECT_NEAR(g.x - sphere["fe"], x, 1e-4) << lat << " " << dl;
            EXPECT_NEAR(g.y - sphere["fn"], y, 1e-4) << lat << " " << dl;
            const Point back = inverse(routine, g);
            EXPECT_NEAR(back.x, lon0 + dl, 1e-11);
            EXPECT_NEAR(back.y, lat, 1e-11);
        }
    }
}

// A = 0 and M = M0 at the origin; D = 0 on the line E = FE; mu = 0 on N = FN when lat0 = 0. The
// origin's meridian arc comes from the same code as each element's, on every instruction set.
TEST(Cylproj, OriginAndCentralMeridianAreExact) {
    const Params tms[] = {bng,
                          tm({6378137, 298.257223563, 0.9996, 500000, 0, 0, 0.15}),
                          tm({6378137, 298.257223563, 1.0, -12.5, 7.25, -0.7, -3.0}),
                          tm({6371000, INFINITY, 0.9999, 0, 0, 1.2, 1.0})};
    projection::on_every_isa([&] {
        for (const Params& p : tms) {
            const auto routine = cylproj(p);
            projection::expect_origin_at_false_origin(routine, p);
            const double fn = p["fn"];
            for (double N : {fn - 3e6, fn, fn + 1234.5, fn + 5e6})
                EXPECT_EQ(inverse(routine, {p["fe"], N}).x, p["lon0"]) << N;
            if (p["lat0"] == 0) {
                EXPECT_EQ(inverse(routine, {p["fe"], fn}).y, 0.0);
            }
        }
        projection::expect_origin_exact_over_a_sweep_of_latitudes(cylproj, tms[1]);
    });
}

// At a pole on the central meridian A = 0 while tan phi is huge but finite: E = FE, and N is the
// meridian arc to the pole, which GeographicLib gives independently (the c0..c6 series is good
// to a fraction of a millimetre there).
TEST(Cylproj, PolesAreEvaluatedAsTheyStand) {
    const Params wgs = tm({6378137, 298.257223563, 1.0, 0, 0, 0, 0.1});
    const double quarter = GeographicLib::Ellipsoid(wgs["a"], 1 / wgs["invf"]).QuarterMeridian();
    const auto routine = cylproj(wgs);
    for (double sign : {1.0, -1.0}) {
        const Point g = forward(routine, {wgs["lon0"], sign * M_PI / 2});
        EXPECT_EQ(g.x, wgs["fe"]);
        EXPECT_NEAR(g.y, sign * quarter, 1e-3);
    }
}

// lon - lon0 enters the series in full: 2 pi away is a point far off the grid (E odd and N even
// in A), and an inverse east of the antimeridian comes back beyond pi.
TEST(Cylproj, LongitudesAreNeitherReducedNorWrapped) {
    const auto routine = cylproj(bng);
    const double lon0 = bng["lon0"], fe = bng["fe"];
    const Point east = forward(routine, {lon0 + 2 * M_PI, 0.9});
    const Point west = forward(routine, {lon0 - 2 * M_PI, 0.9});
    EXPECT_GT(std::fabs(east.x - fe), 1e7);
    EXPECT_NEAR(east.x - fe, -(west.x - fe), 1e-12 * std::fabs(east.x));
    EXPECT_EQ(east.y, west.y);

    projection::expect_round_trip_past_pi(cylproj, "cylgrid", 1e-10);
}

// Nothing is checked: a zero inverse flattening (e^2 = 2 Inf - Inf^2 = NaN), and in the inverse a
// zero semi-major axis or scale factor, give NaN results and the call completes.
TEST(Cylproj, DegenerateParametersGiveNan) {
    Params flat0 = bng;
    flat0["invf"] = 0;
    for (const Point& r :
         {forward(cylproj(flat0), {0.01, 0.9}), inverse(cylproj(flat0), {5e5, 1e5})}) {
        EXPECT_TRUE(std::isnan(r.x));
        EXPECT_TRUE(std::isnan(r.y));
    }
    projection::expect_nan_from_zero_size_or_nan_longitude(cylproj, bng);
}

TEST(Cylproj, OnlyOneSelectsTheForwardDirection) {
    projection::expect_only_one_selects_forward(cylproj(bng), example.geo, example.grid,
                                                example.grid_tol);
}

}  // namespace
