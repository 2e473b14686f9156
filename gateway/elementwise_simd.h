// The SIMD path of for_each_element. Included only by the per-instruction-set translation units
// that the build generates for each body (see cmake/GeomexModule.cmake); GEOMEX_ISA names the
// instruction set that unit is compiled for.
#ifndef GEOMEX_GATEWAY_ELEMENTWISE_SIMD_H
#define GEOMEX_GATEWAY_ELEMENTWISE_SIMD_H

#include <cstdint>
#include <xsimd/xsimd.hpp>

#include "gateway/elementwise.h"

namespace geomex {

template <Isa I> struct ArchOf;
template <> struct ArchOf<Isa::sse2> { using type = xsimd::sse2; };
template <> struct ArchOf<Isa::avx2> { using type = xsimd::avx2; };
template <> struct ArchOf<Isa::avx512> { using type = xsimd::avx512f; };

// One block of W elements from in[j] + i to out[k] + i. Kept out of line so that the full
// blocks and the padded tail run the very same instructions: inlined twice, the compiler may
// order the operands of a commutative operation differently in each copy, and with two NaN
// operands the order decides which NaN (sign, payload) comes out.
template <class Body, class B>
[[gnu::noinline]] void run_block(const Body& body, const double* const* in, double* const* out,
                                 std::int64_t i) {
    B x[Body::nin];
    B y[Body::nout];
    for (int j = 0; j < Body::nin; ++j) x[j] = B::load_unaligned(in[j] + i);
    body(x, y);
    for (int k = 0; k < Body::nout; ++k) y[k].store_unaligned(out[k] + i);
}

template <class Body, Isa I>
void run_batches(const Body& body, const double* const* in, double* const* out, std::int32_t n) {
    using B = xsimd::batch<double, typename ArchOf<I>::type>;
    constexpr std::int64_t W = B::size;
    std::int64_t i = 0;
    for (; i + W <= n; i += W) run_block<Body, B>(body, in, out, i);
    if (i == n) return;
    // The tail runs as one full block, padded with copies of the last element.
    alignas(64) double xt[Body::nin][W];
    alignas(64) double yt[Body::nout][W];
    const double* tin[Body::nin];
    double* tout[Body::nout];
    for (int j = 0; j < Body::nin; ++j) {
        for (std::int64_t l = 0; l < W; ++l) xt[j][l] = in[j][i + l < n ? i + l : n - 1];
        tin[j] = xt[j];
    }
    for (int k = 0; k < Body::nout; ++k) tout[k] = yt[k];
    run_block<Body, B>(body, tin, tout, 0);
    for (int k = 0; k < Body::nout; ++k)
        for (std::int64_t l = 0; i + l < n; ++l) out[k][i + l] = yt[k][l];
}

}  // namespace geomex

// One instantiation of the SIMD path for `Body` in the instruction set of this unit.
#define GEOMEX_INSTANTIATE_BODY(Body)                                                        \
    template void geomex::run_batches<Body, geomex::Isa::GEOMEX_ISA>(                       \
        const Body&, const double* const*, double* const*, std::int32_t)

#endif
