// The SIMD path of for_each_element. Included only by the per-instruction-set translation units
// that the build generates for each routine (cmake/GeomexModule.cmake): each includes the
// routine's method header and expands its list of bodies with GEOMEX_INSTANTIATE_BODY.
// GEOMEX_ISA names the instruction set that unit is compiled for.
#ifndef GEOMEX_GATEWAY_ELEMENTWISE_SIMD_H
#define GEOMEX_GATEWAY_ELEMENTWISE_SIMD_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include "gateway/elementwise.h"
#include "gateway/lanes.h"
#include "gateway/simd.h"
#include "gateway/vmath.h"

namespace geomex {

template <Isa I> struct ArchOf;
template <> struct ArchOf<Isa::sse2> { using type = xsimd::sse2; };
template <> struct ArchOf<Isa::avx2> { using type = xsimd::avx2; };
template <> struct ArchOf<Isa::avx512> { using type = xsimd::avx512f; };

// A body that declares `static constexpr bool paired = true` runs on two batches at a time, as
// one pair (gateway/batch_pair.h): its chain of dependent operations then has a second,
// independent one beside it to fill its waits. For a short body, whose next block the processor
// already reaches while it finishes the last one, a pair only costs registers.
template <class Body>
inline constexpr bool runs_paired = requires { requires Body::paired; };

template <class Body, Isa I>
void run_batches(const Body& body, const double* const* in, double* const* out, std::int32_t n) {
    using B = xsimd::batch<double, typename ArchOf<I>::type>;
    using V = std::conditional_t<runs_paired<Body>, vmath::BatchPair<B>, B>;
    constexpr std::int64_t W = V::size;
    // The last partial block runs as a full block, padded with copies of the last element.
    alignas(64) double xt[Body::nin][W];
    alignas(64) double yt[Body::nout][W];
    // Full blocks and the padded tail pass through the one call of the body below, so every
    // element runs the very same instructions.
    for (std::int64_t i = 0; i < n; i += W) {
        const bool tail = i + W > n;
        const double* src[Body::nin];
        double* dst[Body::nout];
        for (int j = 0; j < Body::nin; ++j) {
            if (tail)
                for (std::int64_t l = 0; l < W; ++l) xt[j][l] = in[j][i + l < n ? i + l : n - 1];
            src[j] = tail ? xt[j] : in[j] + i;
        }
        for (int k = 0; k < Body::nout; ++k) dst[k] = tail ? yt[k] : out[k] + i;

        V x[Body::nin];
        V y[Body::nout];
        for (int j = 0; j < Body::nin; ++j) x[j] = V::load_unaligned(src[j]);
        body(x, y);
        // Which NaN a NaN result is (first_nan, elementwise.h): the lanes of the two halves of a
        // pair are different instructions, and even one copy of a body leaves it to the
        // processor and the compiler's order of operands.
        // A block without a NaN result, the usual one, skips it (which changes no lane).
        auto any_nan = lanes::isnan(y[0]);
        for (int k = 1; k < Body::nout; ++k) any_nan = any_nan | lanes::isnan(y[k]);
        if (lanes::any(any_nan)) {
            constexpr int G = groups_of<Body>(), gin = Body::nin / G, gout = Body::nout / G;
            for (int g = 0; g < G; ++g) {
                V nan_in(std::numeric_limits<double>::quiet_NaN());
                for (int j = (g + 1) * gin - 1; j >= g * gin; --j)
                    nan_in = lanes::select(lanes::isnan(x[j]), x[j] + 0.0, nan_in);
                for (int k = g * gout; k < (g + 1) * gout; ++k)
                    y[k] = lanes::select(lanes::isnan(y[k]), nan_in, y[k]);
            }
        }
        for (int k = 0; k < Body::nout; ++k) y[k].store_unaligned(dst[k]);

        if (tail)
            for (int k = 0; k < Body::nout; ++k)
                for (std::int64_t l = 0; i + l < n; ++l) out[k][i + l] = yt[k][l];
    }
}

}  // namespace geomex

// One instantiation of the SIMD path for `Body` in the instruction set of this unit.
#define GEOMEX_INSTANTIATE_BODY(Body)                                                        \
    template void geomex::run_batches<Body, geomex::Isa::GEOMEX_ISA>(                       \
        const Body&, const double* const*, double* const*, std::int32_t);

#endif
