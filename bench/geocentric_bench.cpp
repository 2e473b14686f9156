// Geodetic to geocentric and back on 10^6 points: the routines against PROJ and GeographicLib.
#include <GeographicLib/Geocentric.hpp>
#include <algorithm>
#include <cstring>

#include "bench_support.h"
#include "geocentric/cartgeod.h"
#include "geocentric/geodcart.h"

namespace {

constexpr double a = 6378137.0, e2 = 0.0066943799901413165, invf = 298.257223563;

struct Geodetic {
    std::vector<double> lat = bench::uniform(-M_PI / 2, M_PI / 2, 1);
    std::vector<double> lon = bench::uniform(-M_PI, M_PI, 2);
    std::vector<double> h = bench::uniform(-100, 3000, 3);
};

void GEODCART_(benchmark::State& state, geomex::Isa isa) {
    const Geodetic in;
    std::vector<double> X(bench::kPoints), Y(bench::kPoints), Z(bench::kPoints);
    const bench::IsaScope scope(isa);
    const std::int32_t n = bench::kPoints;
    for (auto _ : state) {
        geomex::GEODCART(in.lat.data(), in.lon.data(), in.h.data(), X.data(), Y.data(), Z.data(),
                         &a, &e2, &n);
        benchmark::DoNotOptimize(X.data());
    }
    bench::per_point(state, n);
}
BENCHMARK_CAPTURE(GEODCART_, best_isa, geomex::best_isa())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GEODCART_, scalar, geomex::Isa::scalar)->Unit(benchmark::kMillisecond);

void PROJ_cart_forward(benchmark::State& state) {
    const Geodetic in;
    const bench::Proj cart("+proj=cart +ellps=WGS84");
    std::vector<double> x(bench::kPoints), y(bench::kPoints), z(bench::kPoints);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(in.lon.begin(), in.lon.end(), x.begin());
        std::copy(in.lat.begin(), in.lat.end(), y.begin());
        std::copy(in.h.begin(), in.h.end(), z.begin());
        state.ResumeTiming();
        cart.trans(PJ_FWD, x.data(), y.data(), z.data(), x.size());
        benchmark::DoNotOptimize(x.data());
    }
    bench::per_point(state, bench::kPoints);
}
BENCHMARK(PROJ_cart_forward)->Unit(benchmark::kMillisecond);

void GeographicLib_Geocentric_Forward(benchmark::State& state) {
    const Geodetic in;
    const GeographicLib::Geocentric earth(a, 1 / invf);
    std::vector<double> X(bench::kPoints), Y(bench::kPoints), Z(bench::kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < X.size(); ++i)
            earth.Forward(in.lat[i] * (180 / M_PI), in.lon[i] * (180 / M_PI), in.h[i], X[i], Y[i], Z[i]);
        benchmark::DoNotOptimize(X.data());
    }
    bench::per_point(state, bench::kPoints);
}
BENCHMARK(GeographicLib_Geocentric_Forward)->Unit(benchmark::kMillisecond);

// Geocentric to geodetic on the geocentric points of the same geodetic set.
struct Geocentric {
    std::vector<double> X, Y, Z;
    Geocentric() : X(bench::kPoints), Y(bench::kPoints), Z(bench::kPoints) {
        const Geodetic g;
        const std::int32_t n = bench::kPoints;
        geomex::GEODCART(g.lat.data(), g.lon.data(), g.h.data(), X.data(), Y.data(), Z.data(), &a,
                         &e2, &n);
    }
};

void CARTGEOD_(benchmark::State& state, geomex::Isa isa) {
    const Geocentric in;
    std::vector<double> lat(bench::kPoints), lon(bench::kPoints), h(bench::kPoints);
    const bench::IsaScope scope(isa);
    const std::int32_t n = bench::kPoints;
    for (auto _ : state) {
        geomex::CARTGEOD(in.X.data(), in.Y.data(), in.Z.data(), lat.data(), lon.data(), h.data(),
                         &a, &e2, &n);
        benchmark::DoNotOptimize(lat.data());
    }
    bench::per_point(state, n);
}
BENCHMARK_CAPTURE(CARTGEOD_, best_isa, geomex::best_isa())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CARTGEOD_, scalar, geomex::Isa::scalar)->Unit(benchmark::kMillisecond);

void PROJ_cart_inverse(benchmark::State& state) {
    const Geocentric in;
    const bench::Proj cart("+proj=cart +ellps=WGS84");
    std::vector<double> x(bench::kPoints), y(bench::kPoints), z(bench::kPoints);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(in.X.begin(), in.X.end(), x.begin());
        std::copy(in.Y.begin(), in.Y.end(), y.begin());
        std::copy(in.Z.begin(), in.Z.end(), z.begin());
        state.ResumeTiming();
        cart.trans(PJ_INV, x.data(), y.data(), z.data(), x.size());
        benchmark::DoNotOptimize(x.data());
    }
    bench::per_point(state, bench::kPoints);
}
BENCHMARK(PROJ_cart_inverse)->Unit(benchmark::kMillisecond);

void GeographicLib_Geocentric_Reverse(benchmark::State& state) {
    const Geocentric in;
    const GeographicLib::Geocentric earth(a, 1 / invf);
    std::vector<double> lat(bench::kPoints), lon(bench::kPoints), h(bench::kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < lat.size(); ++i)
            earth.Reverse(in.X[i], in.Y[i], in.Z[i], lat[i], lon[i], h[i]);
        benchmark::DoNotOptimize(lat.data());
    }
    bench::per_point(state, bench::kPoints);
}
BENCHMARK(GeographicLib_Geocentric_Reverse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
