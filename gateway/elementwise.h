// Running a per-element body over whole arrays.
//
// A routine writes its per-element computation once, as a body templated over the number type
// V: V = double is the scalar path, V = xsimd::batch<double, Arch> the SIMD path, and both run
// the same lines. The routine derives its constants, builds the body and hands it to
// `for_each_element`, which picks the widest instruction set the processor offers among those
// compiled in (AVX-512, AVX2, SSE2, else scalar).
//
// Every element goes through the same code whatever n is and wherever it falls: the last partial
// block is run as a full block padded with copies of its last element, so an element's result is
// bit-for-bit independent of its neighbours and of n.
//
// A body is a type with
//     static constexpr int nin, nout;
//     template <class V> void operator()(const V (&x)[nin], V (&y)[nout]) const;
#ifndef GEOMEX_GATEWAY_ELEMENTWISE_H
#define GEOMEX_GATEWAY_ELEMENTWISE_H

#include <cstdint>

namespace geomex {

enum class Isa { scalar, sse2, avx2, avx512 };

// The instruction set for_each_element uses now: the best one compiled in and offered by the
// processor, unless tests or the bench have asked for another with force_isa.
Isa active_isa();
Isa best_isa();
// Restricts for_each_element to `isa` (or the best available, if `isa` is not available);
// Isa::scalar always works. For tests and benchmarks.
void force_isa(Isa isa);
void unforce_isa();
const char* isa_name(Isa isa);

// Defined in elementwise_simd.h, instantiated once per body and instruction set in a translation
// unit compiled for that instruction set.
template <class Body, Isa I>
void run_batches(const Body& body, const double* const* in, double* const* out, std::int32_t n);

template <class Body>
void run_scalar(const Body& body, const double* const* in, double* const* out, std::int32_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        double x[Body::nin];
        double y[Body::nout];
        for (int j = 0; j < Body::nin; ++j) x[j] = in[j][i];
        body(x, y);
        for (int k = 0; k < Body::nout; ++k) out[k][i] = y[k];
    }
}

template <class Body>
void for_each_element(const Body& body, const double* const* in, double* const* out,
                      std::int32_t n) {
    if (n < 1) return;
    switch (active_isa()) {
#if defined(GEOMEX_WITH_AVX512)
        case Isa::avx512: return run_batches<Body, Isa::avx512>(body, in, out, n);
#endif
#if defined(GEOMEX_WITH_AVX2)
        case Isa::avx2: return run_batches<Body, Isa::avx2>(body, in, out, n);
#endif
#if defined(GEOMEX_WITH_SSE2)
        case Isa::sse2: return run_batches<Body, Isa::sse2>(body, in, out, n);
#endif
        default: return run_scalar(body, in, out, n);
    }
}

}  // namespace geomex

#endif
