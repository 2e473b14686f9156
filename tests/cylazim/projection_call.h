// Calling the projection routines of this subsystem on one point or on columns, in tests.
#ifndef GEOMEX_TESTS_CYLAZIM_PROJECTION_CALL_H
#define GEOMEX_TESTS_CYLAZIM_PROJECTION_CALL_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gateway/elementwise.h"
#include "support/elementwise_checks.h"

namespace projection_call {

// PROJ's ellipsoid of a semi-major axis and inverse flattening: a sphere (infinite 1/f) as +R.
inline std::string proj_ellipsoid(double a, double invf) {
    char def[80];
    if (std::isinf(invf)) std::snprintf(def, sizeof def, "+R=%.17g", a);
    else std::snprintf(def, sizeof def, "+a=%.17g +rf=%.17g", a, invf);
    return def;
}

// A PROJ definition of a projection with a scale, false origin and natural origin (radians).
inline std::string proj_definition(const char* head, double a, double invf, double k0, double fe,
                                   double fn, double lat0, double lon0) {
    constexpr double deg = M_PI / 180;
    char def[320];
    std::snprintf(def, sizeof def,
                  "%s %s +k_0=%.17g +x_0=%.17g +y_0=%.17g +lat_0=%.17g +lon_0=%.17g", head,
                  proj_ellipsoid(a, invf).c_str(), k0, fe, fn, lat0 / deg, lon0 / deg);
    return def;
}

struct Point {
    double x, y;  // longitude and latitude, or easting and northing
};

// A routine of two coordinate arrays: (xin, yin, xout, yout, dir, n), parameters bound.
using Routine = std::function<void(const double*, const double*, double*, double*,
                                   const std::int32_t*, const std::int32_t*)>;

inline Point one(const Routine& r, Point p, std::int32_t dir) {
    Point out{};
    const std::int32_t n = 1;
    r(&p.x, &p.y, &out.x, &out.y, &dir, &n);
    return out;
}

inline Point forward(const Routine& r, Point p) { return one(r, p, 1); }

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
inline Point inverse(const Routine& r, Point p) { return one(r, p, 0); }

inline checks::Routine columns(const Routine& r, std::int32_t dir) {
    return [r, dir](const checks::Columns& in, checks::Columns& out, std::int32_t n) {
        r(in[0].data(), in[1].data(), out[0].data(), out[1].data(), &dir, &n);
    };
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

// Points around (x0, y0) within +-dx, +-dy, followed by the values that take other paths through
// the vector-math functions: NaN, infinities, huge and tiny coordinates.
inline checks::Columns mixed_points(double x0, double dx, double y0, double dy,
                                    std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> ux(x0 - dx, x0 + dx), uy(y0 - dy, y0 + dy);
    checks::Columns in(2);
    for (int i = 0; i < 61; ++i) {
        in[0].push_back(ux(gen));
        in[1].push_back(uy(gen));
    }
    const double nan = std::nan(""), inf = INFINITY;
    const double odd[][2] = {{nan, y0}, {x0, nan},       {inf, y0}, {x0, -inf},  {-inf, inf},
                             {1e6, y0}, {-3e9, y0},      {x0, 1e5}, {1e300, y0}, {x0, 1e-300},
                             {x0, y0},  {x0 + 1e-9, y0}, {0.0, 0.0}};
    for (const auto& p : odd) {
        in[0].push_back(p[0]);
        in[1].push_back(p[1]);
    }
    return in;
}

}  // namespace projection_call

#endif
