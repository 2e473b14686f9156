// The Lambert conic conformal routines on 10^6 points, both directions, against PROJ's lcc
// (for the turned grid, lcc with the false-origin longitude moved by alpha/n; for the
// west-orientated grid, lcc with +x_0=-FE +axis=wnu).
#include <cmath>
#include <string>

#include "bench_support.h"
#include "conic/apexmirr.h"
#include "conic/apexproj.h"
#include "conic/apexsec.h"
#include "conic/apextilt.h"
#include "conic/lambert_reference.h"

namespace {

constexpr double deg = M_PI / 180;

// The published grids: Jamaica (one parallel), Texas South Central (two), Belgium (turned).
struct OneParallel {
    double a, invf, lat0, lon0, fe, fn, k0;
};
struct TwoParallels {
    double a, invf, lonf, ef, latf, nf, lat1, lat2;
};
constexpr OneParallel jamaica = {6378206.4, 294.9786982, 18 * deg, -77 * deg, 250000, 150000, 1};
constexpr TwoParallels texas = {20925832.16,  294.97870, -99 * deg, 2000000, 0.48578330847175505,
                                0, 0.4953826193577239, 0.5285438751456162};
constexpr TwoParallels belgium = {6378388,      297, 0.07604294346370492, 150000.01256, M_PI / 2,
                                  5400088.4378, 0.8697557439105076, 0.8930268006037653};
constexpr double alpha = 29.2985 / 3600 * deg;

using OneRoutine = void (*)(const double*, const double*, double*, double*, const double*,
                            const double*, const double*, const double*, const double*,
                            const double*, const double*, const std::int32_t*,
                            const std::int32_t*);
using TwoRoutine = void (*)(const double*, const double*, double*, double*, const double*,
                            const double*, const double*, const double*, const double*,
                            const double*, const double*, const double*, const std::int32_t*,
                            const std::int32_t*);

void run(OneRoutine f, const OneParallel& p, const double* x, const double* y, double* xo,
         double* yo, std::int32_t dir, std::int32_t n) {
    f(x, y, xo, yo, &p.a, &p.invf, &p.lat0, &p.lon0, &p.fe, &p.fn, &p.k0, &dir, &n);
}
void run(TwoRoutine f, const TwoParallels& p, const double* x, const double* y, double* xo,
         double* yo, std::int32_t dir, std::int32_t n) {
    f(x, y, xo, yo, &p.a, &p.invf, &p.lonf, &p.ef, &p.latf, &p.nf, &p.lat1, &p.lat2, &dir, &n);
}

double origin_lon(const OneParallel& p) { return p.lon0; }
double origin_lon(const TwoParallels& p) { return p.lonf; }
double origin_lat(const OneParallel& p) { return p.lat0; }
double origin_lat(const TwoParallels& p) { return p.lat1; }

// 10^6 points within 10 degrees of the grid's origin, and their grid coordinates.
template <class F, class P>
struct Points {
    std::vector<double> lon, lat, E, N;
    Points(F f, const P& p)
        : lon(bench::uniform(origin_lon(p) - 10 * deg, origin_lon(p) + 10 * deg, 1)),
          lat(bench::uniform(origin_lat(p) - 10 * deg, origin_lat(p) + 10 * deg, 2)),
          E(lon.size()),
          N(lon.size()) {
        run(f, p, lon.data(), lat.data(), E.data(), N.data(), 1, bench::kPoints);
    }
};

template <class F, class P>
void routine(benchmark::State& state, F f, const P& p, std::int32_t dir, geomex::Isa isa) {
    const Points<F, P> in(f, p);
    std::vector<double> x(bench::kPoints), y(bench::kPoints);
    const double* xi = dir == 1 ? in.lon.data() : in.E.data();
    const double* yi = dir == 1 ? in.lat.data() : in.N.data();
    bench::time_routine(state, isa, bench::kPoints, [&] {
        run(f, p, xi, yi, x.data(), y.data(), dir, bench::kPoints);
        return x.data();
    });
}

template <class F, class P>
void proj(benchmark::State& state, F f, const P& p, std::string definition, PJ_DIRECTION dir) {
    const Points<F, P> in(f, p);
    bench::time_proj(state, definition, dir,
                     {dir == PJ_FWD ? &in.lon : &in.E, dir == PJ_FWD ? &in.lat : &in.N});
}

using proj::num;

std::string lcc_1sp(const OneParallel& p, double fe, const char* extra) {
    return "+proj=lcc +lat_1=" + num(p.lat0 / deg) + " +lat_0=" + num(p.lat0 / deg) +
           " +lon_0=" + num(p.lon0 / deg) + " +k_0=" + num(p.k0) + " +x_0=" + num(fe) +
           " +y_0=" + num(p.fn) + " +a=" + num(p.a) + " +rf=" + num(p.invf) + extra;
}

std::string lcc_2sp(const TwoParallels& p, double lon_shift) {
    return "+proj=lcc +lat_1=" + num(p.lat1 / deg) + " +lat_2=" + num(p.lat2 / deg) +
           " +lat_0=" + num(p.latf / deg) + " +lon_0=" + num((p.lonf + lon_shift) / deg) +
           " +x_0=" + num(p.ef) + " +y_0=" + num(p.nf) + " +a=" + num(p.a) + " +rf=" +
           num(p.invf);
}

const OneRoutine APEXPROJ = geomex::APEXPROJ, APEXMIRR = geomex::APEXMIRR;
const TwoRoutine APEXSEC = geomex::APEXSEC, APEXTILT = geomex::APEXTILT;
const geomex::Isa best = geomex::best_isa(), scalar = geomex::Isa::scalar;

#define ROUTINE_ROWS(R, p)                                                                        \
    BENCHMARK_CAPTURE(routine, R##_forward_best_isa, R, p, 1, best)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(routine, R##_forward_scalar, R, p, 1, scalar)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(routine, R##_inverse_best_isa, R, p, 0, best)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(routine, R##_inverse_scalar, R, p, 0, scalar)->Unit(benchmark::kMillisecond)

#define PROJ_ROWS(name, R, p, definition)                                                     \
    BENCHMARK_CAPTURE(proj, name##_forward, R, p, definition, PJ_FWD)                         \
        ->Unit(benchmark::kMillisecond);                                                      \
    BENCHMARK_CAPTURE(proj, name##_inverse, R, p, definition, PJ_INV)->Unit(benchmark::kMillisecond)

ROUTINE_ROWS(APEXPROJ, jamaica);
PROJ_ROWS(PROJ_lcc_1sp, APEXPROJ, jamaica, lcc_1sp(jamaica, jamaica.fe, ""));
ROUTINE_ROWS(APEXSEC, texas);
PROJ_ROWS(PROJ_lcc_2sp, APEXSEC, texas, lcc_2sp(texas, 0));
ROUTINE_ROWS(APEXTILT, belgium);
PROJ_ROWS(PROJ_lcc_2sp_turned, APEXTILT, belgium,
          lcc_2sp(belgium, alpha / reference::cone_constant(belgium.invf, belgium.lat1,
                                                             belgium.lat2)));
ROUTINE_ROWS(APEXMIRR, jamaica);
PROJ_ROWS(PROJ_lcc_1sp_wnu, APEXMIRR, jamaica, lcc_1sp(jamaica, -jamaica.fe, " +axis=wnu"));

}  // namespace

BENCHMARK_MAIN();
