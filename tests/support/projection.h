// Calling a projection from a test: a routine on plain arrays (xin, yin, xout, yout, its
// parameters, dir, n), bound to its parameters (support/params.h), on one point or on the same
// point many times; and a module through the stand-in host on one point, under every direction
// value.
#ifndef GEOMEX_TESTS_SUPPORT_PROJECTION_H
#define GEOMEX_TESTS_SUPPORT_PROJECTION_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "gateway/elementwise.h"
#include "standin/host.h"
#include "support/elementwise_checks.h"
#include "support/params.h"
#include "support/test_data.h"

namespace projection {

// Longitude and latitude (radians), or easting and northing.
struct Point {
    double x, y;
};

// The direction argument: 1 is forward, every other value the inverse.
constexpr std::int32_t kForward = 1, kInverse = 0;

// A projection routine with its parameters bound: (xin, yin, xout, yout, dir, n), as
// params::bind(routine, parameters) gives it.
using Routine = std::function<void(const double*, const double*, double*, double*,
                                   const std::int32_t*, const std::int32_t*)>;

// A projection's published example, forward and inverse (tests/data/examples.txt): its
// parameters, the point and the printed grid point, and what the printed values allow each way.
struct Example {
    params::Params p;
    Point geo, grid;
    double grid_tol;  // of the easting and northing
    Point geo_tol;    // of the longitude and latitude
};
inline Example example(std::string_view function) {
    const test_data::Example& f = test_data::example(function, "forward");
    const test_data::Example& i = test_data::example(function, "inverse");
    return {params::of(f), {f.input[0], f.input[1]}, {f.expected[0], f.expected[1]}, f.tol[0],
            {i.tol[0], i.tol[1]}};
}

inline Point one(const Routine& r, Point p, std::int32_t dir) {
    Point out{};
    const std::int32_t n = 1;
    r(&p.x, &p.y, &out.x, &out.y, &dir, &n);
    return out;
}
inline Point forward(const Routine& r, Point p) { return one(r, p, kForward); }
inline Point inverse(const Routine& r, Point p) { return one(r, p, kInverse); }

// The same point n times over, so that the SIMD path takes it in full blocks as well as in the
// padded tail.
inline std::vector<Point> many(const Routine& r, Point p, std::int32_t dir, std::int32_t n) {
    const std::vector<double> x(static_cast<std::size_t>(n), p.x),
        y(static_cast<std::size_t>(n), p.y);
    std::vector<double> xo(x.size()), yo(y.size());
    r(x.data(), y.data(), xo.data(), yo.data(), &dir, &n);
    std::vector<Point> out;
    for (std::size_t i = 0; i < xo.size(); ++i) out.push_back({xo[i], yo[i]});
    return out;
}

// Runs `check` once on the scalar path and once on each SIMD path the processor offers.
template <class F>
void on_every_isa(F check) {
    for (geomex::Isa isa : checks::isas()) {
        geomex::force_isa(isa);
        SCOPED_TRACE(geomex::isa_name(isa));
        check();
    }
    geomex::unforce_isa();
}

// One point through a module: xin, yin, the parameters, then the direction value as the host
// passes it (a double, truncated by the gateway).
inline Point module_point(const standin::Module& m, std::span<const double> values, Point p,
                          double dir) {
    std::vector<mxArray*> args = {standin::make(1, 1, {p.x}), standin::make(1, 1, {p.y})};
    for (double v : values) args.push_back(standin::make(1, 1, {v}));
    args.push_back(standin::make(1, 1, {dir}));
    const standin::Call call = m.call(2, args);
    for (mxArray* a : args) standin::destroy(a);
    const bool ok = call.error_id.empty();
    EXPECT_TRUE(ok) << call.error_message;
    const Point out = ok ? Point{standin::values(call.results[0])[0],
                                 standin::values(call.results[1])[0]}
                         : Point{NAN, NAN};
    for (mxArray* r : call.results) standin::destroy(r);
    return out;
}


// An angle on the ground as tolerances of longitude and latitude at latitude `lat`.
inline Point on_the_ground(double angle, double lat) { return {angle / std::cos(lat), angle}; }

// A published example on a routine: the point forward to the printed grid point within
// `grid_tol`, the printed grid point back to the point within `geo_tol` (longitude, latitude).
inline void expect_example(const Routine& r, Point geo, Point grid, double grid_tol,
                           Point geo_tol) {
    const Point g = forward(r, geo);
    EXPECT_NEAR(g.x, grid.x, grid_tol);
    EXPECT_NEAR(g.y, grid.y, grid_tol);
    const Point back = inverse(r, grid);
    EXPECT_NEAR(back.x, geo.x, geo_tol.x);
    EXPECT_NEAR(back.y, geo.y, geo_tol.y);
}

// The natural origin (lat0, lon0), the same point 19 times over so that it goes through full
// SIMD blocks and the tail, maps exactly to the false origin (fe, fn).
inline void expect_origin_at_false_origin(const Routine& r, const params::Params& p) {
    for (const Point& g : many(r, {p["lon0"], p["lat0"]}, kForward, 19)) {
        EXPECT_EQ(g.x, p["fe"]);
        EXPECT_EQ(g.y, p["fn"]);
    }
}

// Points about `centre`: longitude offsets from `lon.from` to `lon.to` by `lon.step` times
// latitude offsets likewise, all three in degrees.
struct Steps {
    double from, to, step;
};
inline std::vector<Point> lattice(Point centre, Steps lon, Steps lat) {
    constexpr double deg = M_PI / 180;
    std::vector<Point> points;
    for (double dlat = lat.from; dlat <= lat.to; dlat += lat.step)
        for (double dlon = lon.from; dlon <= lon.to; dlon += lon.step)
            points.push_back({centre.x + dlon * deg, centre.y + dlat * deg});
    return points;
}

// Against an independent implementation `other` (forward(x, y) and inverse(x, y) giving .x and
// .y): the routine's grid point of each point agrees with other's to `grid_tol`, and the
// routine's inverse of that grid point agrees with other's inverse of it and returns the point,
// both to `geo_tol` (one for both coordinates, or longitude and latitude apart).
template <class Other>
void expect_agrees_with(const Routine& r, const Other& other, const std::vector<Point>& points,
                        double grid_tol, Point geo_tol) {
    for (const Point& geo : points) {
        SCOPED_TRACE(testing::Message() << "point " << geo.x << ", " << geo.y);
        const Point g = forward(r, geo);
        const auto f = other.forward(geo.x, geo.y);
        EXPECT_NEAR(g.x, f.x, grid_tol);
        EXPECT_NEAR(g.y, f.y, grid_tol);
        const Point back = inverse(r, g);
        const auto q = other.inverse(g.x, g.y);
        EXPECT_NEAR(back.x, q.x, geo_tol.x);
        EXPECT_NEAR(back.y, q.y, geo_tol.y);
        EXPECT_NEAR(back.x, geo.x, geo_tol.x);
        EXPECT_NEAR(back.y, geo.y, geo_tol.y);
    }
}
template <class Other>
void expect_agrees_with(const Routine& r, const Other& other, const std::vector<Point>& points,
                        double grid_tol, double geo_tol) {
    expect_agrees_with(r, other, points, grid_tol, Point{geo_tol, geo_tol});
}

// Only dir = 1 selects the forward direction: from (geo) it gives the easting of (grid) within
// tol, and 0, 2, -1 and INT32_MIN all give the inverse's bits at (grid).
inline void expect_only_one_selects_forward(const Routine& r, Point geo, Point grid, double tol) {
    const Point inv = inverse(r, grid);
    EXPECT_NEAR(one(r, geo, kForward).x, grid.x, tol);
    for (std::int32_t dir : {0, 2, -1, std::numeric_limits<std::int32_t>::min()}) {
        const Point back = one(r, grid, dir);
        EXPECT_EQ(back.x, inv.x) << dir;
        EXPECT_EQ(back.y, inv.y) << dir;
    }
}

// Nothing is checked: for a projection with a semi-major axis `a` and a scale `k0` (made into a
// routine by make), a zero a or k0 gives NaN in the inverse, and a NaN longitude NaN forward.
template <class Make>
void expect_nan_from_zero_size_or_nan_longitude(Make make, const params::Params& p) {
    params::Params a0 = p, k00 = p;
    a0["a"] = 0;
    k00["k0"] = 0;
    for (const params::Params& q : {a0, k00}) {
        const Point r = inverse(make(q), {5e5, 1e5});
        EXPECT_TRUE(std::isnan(r.x));
        EXPECT_TRUE(std::isnan(r.y));
    }
    const Point nan_lon = forward(make(p), {std::nan(""), 0.9});
    EXPECT_TRUE(std::isnan(nan_lon.x));
    EXPECT_TRUE(std::isnan(nan_lon.y));
}

// The origin maps exactly to the false origin for every origin latitude of a fine sweep: the
// SIMD sines round differently from the standard library's for some latitudes in every few
// thousand, which the sweep meets.
template <class Make>
void expect_origin_exact_over_a_sweep_of_latitudes(Make make, params::Params p) {
    for (int k = 1; k < 20000; ++k) {
        p["lat0"] = -1.5 + 3.0 * k / 20000;
        const Point g = forward(make(p), {p["lon0"], p["lat0"]});
        ASSERT_EQ(g.y, p["fn"]) << p["lat0"];
    }
}

// Longitudes pass unreduced: on a UTM-like grid of `function` (a, invf, k0, fe, fn, lat0, lon0)
// whose central meridian is 3.1 rad, a point 0.06 rad east of it, past pi, comes back past pi
// (to `tol`), not wrapped to -pi.
template <class Make>
void expect_round_trip_past_pi(Make make, std::string_view function, double tol) {
    const params::Params pacific(function, {6378137, 298.257223563, 0.9996, 500000, 0, 0, 3.1});
    const Routine r = make(pacific);
    const Point geo{3.16, 0.2};
    const Point back = inverse(r, forward(r, geo));
    EXPECT_GT(back.x, M_PI);
    EXPECT_NEAR(back.x, geo.x, tol);
    EXPECT_NEAR(back.y, geo.y, tol);
}

}  // namespace projection

#endif
