// Shared pieces of the benchmarks: point sets, the ns/point counter, PROJ transformations.
#ifndef GEOMEX_BENCH_SUPPORT_H
#define GEOMEX_BENCH_SUPPORT_H

#include <benchmark/benchmark.h>
#include <proj.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "gateway/elementwise.h"

namespace bench {

constexpr std::int32_t kPoints = 1000000;

inline std::vector<double> uniform(double lo, double hi, std::uint64_t seed, std::size_t n = kPoints) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> v(n);
    for (double& x : v) x = d(gen);
    return v;
}

// Reports the time per point of one iteration over `points` points ("12.3n" is 12.3 ns).
inline void per_point(benchmark::State& state, std::int64_t points) {
    state.counters["s/point"] = benchmark::Counter(
        static_cast<double>(points),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the body under one instruction set (Isa::scalar or the best one), restoring afterwards.
struct IsaScope {
    explicit IsaScope(geomex::Isa isa) { geomex::force_isa(isa); }
    ~IsaScope() { geomex::unforce_isa(); }
};

// A PROJ operation from a proj-string, used through proj_trans_generic on whole arrays.
class Proj {
public:
    explicit Proj(const char* definition) : ctx_(proj_context_create()) {
        p_ = proj_create(ctx_, definition);
        if (!p_) throw std::runtime_error(definition);
    }
    ~Proj() {
        proj_destroy(p_);
        proj_context_destroy(ctx_);
    }
    void trans(PJ_DIRECTION dir, double* x, double* y, double* z, std::size_t n) const {
        proj_trans_generic(p_, dir, x, sizeof(double), n, y, sizeof(double), n, z,
                           z ? sizeof(double) : 0, z ? n : 0, nullptr, 0, 0);
    }

private:
    PJ_CONTEXT* ctx_;
    PJ* p_;
};

}  // namespace bench

#endif
