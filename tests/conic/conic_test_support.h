// Calling the conic routines on single points and on columns, PROJ's lcc as an independent
// oracle, and the mixed point set of the element-independence checks.
#ifndef GEOMEX_TESTS_CONIC_CONIC_TEST_SUPPORT_H
#define GEOMEX_TESTS_CONIC_CONIC_TEST_SUPPORT_H

#include <proj.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "conic/apexmirr.h"
#include "conic/apexproj.h"
#include "conic/apexsec.h"
#include "conic/apextilt.h"
#include "conic_examples.h"
#include "support/elementwise_checks.h"

namespace conic_test {

using conic_examples::OneParallel;
using conic_examples::TwoParallels;

constexpr std::int32_t kForward = 1, kInverse = 0;
constexpr double kDeg = M_PI / 180;
// The published grid points are rounded to the centimetre, some 1.6e-9 rad on the ground.
constexpr double kOneCentimetre = 1.6e-9;

struct XY {
    double x, y;
};

using OneParallelRoutine = void (*)(const double*, const double*, double*, double*,
                                    const double*, const double*, const double*, const double*,
                                    const double*, const double*, const double*,
                                    const std::int32_t*, const std::int32_t*);
using TwoParallelRoutine = void (*)(const double*, const double*, double*, double*,
                                    const double*, const double*, const double*, const double*,
                                    const double*, const double*, const double*, const double*,
                                    const std::int32_t*, const std::int32_t*);

inline void call(OneParallelRoutine f, const OneParallel& p, const double* x, const double* y,
                 double* xo, double* yo, std::int32_t dir, std::int32_t n) {
    f(x, y, xo, yo, &p.a, &p.invf, &p.lat0, &p.lon0, &p.fe, &p.fn, &p.k0, &dir, &n);
}
inline void call(TwoParallelRoutine f, const TwoParallels& p, const double* x, const double* y,
                 double* xo, double* yo, std::int32_t dir, std::int32_t n) {
    f(x, y, xo, yo, &p.a, &p.invf, &p.lonf, &p.ef, &p.latf, &p.nf, &p.lat1, &p.lat2, &dir, &n);
}

// One point through a routine.
template <class F, class P>
XY at(F f, const P& p, double x, double y, std::int32_t dir) {
    XY r{};
    call(f, p, &x, &y, &r.x, &r.y, dir, 1);
    return r;
}

// A routine in one direction as the element-independence checks call it.
template <class F, class P>
checks::Routine columns(F f, const P& p, std::int32_t dir) {
    return [f, p, dir](const checks::Columns& in, checks::Columns& out, std::int32_t n) {
        call(f, p, in[0].data(), in[1].data(), out[0].data(), out[1].data(), dir, n);
    };
}

// Points around a grid, with the values that take other paths through the vector-math
// functions: NaN, infinities, angles far outside [-pi, pi], the pole. (x, y) are drawn from the
// boxes [x0 - dx, x0 + dx] x [y0 - dy, y0 + dy]; the odd values are put in the same places.
inline checks::Columns mixed_points(double x0, double dx, double y0, double dy) {
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> u(-1, 1);
    checks::Columns in(2);
    for (int i = 0; i < 93; ++i) {
        in[0].push_back(x0 + dx * u(gen));
        in[1].push_back(y0 + dy * u(gen));
    }
    const double nan = std::nan(""), inf = INFINITY;
    const double odd[][2] = {{nan, y0},       {x0, nan},  {inf, y0},      {-inf, y0},
                             {x0, inf},       {x0, -inf}, {1e6, y0},      {-3e9, y0},
                             {x0, M_PI / 2},  {x0, 1e5},  {x0, -M_PI / 2}, {x0 + dx, y0 + dy}};
    for (const auto& p : odd) {
        in[0].push_back(p[0]);
        in[1].push_back(p[1]);
    }
    return in;
}

// A PROJ operation used as an independent implementation of the same projection, in radians
// and the length unit of its +a.
class Proj {
public:
    explicit Proj(const std::string& definition) : ctx_(proj_context_create()) {
        p_ = proj_create(ctx_, definition.c_str());
        if (!p_) throw std::runtime_error("PROJ refused: " + definition);
    }
    Proj(const Proj&) = delete;
    Proj& operator=(const Proj&) = delete;
    ~Proj() {
        proj_destroy(p_);
        proj_context_destroy(ctx_);
    }
    XY forward(double lon, double lat) const { return trans(PJ_FWD, lon, lat); }
    XY inverse(double E, double N) const { return trans(PJ_INV, E, N); }

private:
    XY trans(PJ_DIRECTION d, double x, double y) const {
        PJ_COORD c = proj_coord(x, y, 0, 0);
        c = proj_trans(p_, d, c);
        return {c.xy.x, c.xy.y};
    }
    PJ_CONTEXT* ctx_;
    PJ* p_;
};

inline std::string num(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

inline std::string ellipsoid(double a, double invf) {
    return std::isinf(invf) ? " +R=" + num(a) : " +a=" + num(a) + " +rf=" + num(invf);
}

// PROJ angles are given in degrees in the definition string.
inline std::string deg(double rad) { return num(rad / kDeg); }

// lcc with one standard parallel. +over: longitudes are used as given, never wrapped.
inline std::string lcc_1sp(const OneParallel& p, const std::string& extra = "") {
    return "+proj=lcc +lat_1=" + deg(p.lat0) + " +lat_0=" + deg(p.lat0) + " +lon_0=" +
           deg(p.lon0) + " +k_0=" + num(p.k0) + " +x_0=" + num(p.fe) + " +y_0=" + num(p.fn) +
           ellipsoid(p.a, p.invf) + " +over" + extra;
}

// lcc with two standard parallels, the false origin's longitude moved by `lon_shift`.
inline std::string lcc_2sp(const TwoParallels& p, double lon_shift = 0) {
    return "+proj=lcc +lat_1=" + deg(p.lat1) + " +lat_2=" + deg(p.lat2) + " +lat_0=" +
           deg(p.latf) + " +lon_0=" + deg(p.lonf + lon_shift) + " +x_0=" + num(p.ef) +
           " +y_0=" + num(p.nf) + ellipsoid(p.a, p.invf) + " +over";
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
template <class F, class P>
void expect_round_trip(F f, const P& p, const PointSet& s, double tol = 1e-11) {
    const auto n = static_cast<std::int32_t>(s.lon.size());
    std::vector<double> E(s.lon.size()), N(E.size()), lon(E.size()), lat(E.size());
    call(f, p, s.lon.data(), s.lat.data(), E.data(), N.data(), kForward, n);
    call(f, p, E.data(), N.data(), lon.data(), lat.data(), kInverse, n);
    for (std::size_t i = 0; i < E.size(); ++i) {
        SCOPED_TRACE("point " + num(s.lon[i]) + ", " + num(s.lat[i]));
        ASSERT_TRUE(std::isfinite(E[i]) && std::isfinite(N[i]));
        EXPECT_NEAR(lon[i], s.lon[i], tol);
        EXPECT_NEAR(lat[i], s.lat[i], tol);
    }
}

// Forward agrees with PROJ to `tol_m` metres (plus 1e-13 of the distance from the grid origin),
// and the inverse of the same grid points agrees with PROJ's to `tol_rad`.
template <class F, class P>
void expect_matches_proj(F f, const P& p, const Proj& proj, const PointSet& s, double tol_m,
                         double tol_rad) {
    for (std::size_t i = 0; i < s.lon.size(); ++i) {
        SCOPED_TRACE("point " + num(s.lon[i]) + ", " + num(s.lat[i]));
        const XY ours = at(f, p, s.lon[i], s.lat[i], kForward);
        const XY theirs = proj.forward(s.lon[i], s.lat[i]);
        const double tol = tol_m + 1e-13 * std::hypot(theirs.x, theirs.y);
        EXPECT_NEAR(ours.x, theirs.x, tol);
        EXPECT_NEAR(ours.y, theirs.y, tol);
        const XY back = at(f, p, theirs.x, theirs.y, kInverse);
        const XY proj_back = proj.inverse(theirs.x, theirs.y);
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
template <class F, class P>
void expect_not_finite_both_ways(F f, const P& p, double lon, double lat, double E, double N) {
    const XY fwd = at(f, p, lon, lat, kForward);
    const XY inv = at(f, p, E, N, kInverse);
    EXPECT_FALSE(std::isfinite(fwd.x)) << fwd.x;
    EXPECT_FALSE(std::isfinite(fwd.y)) << fwd.y;
    EXPECT_FALSE(std::isfinite(inv.x)) << inv.x;
    EXPECT_FALSE(std::isfinite(inv.y)) << inv.y;
}

}  // namespace conic_test

#endif
