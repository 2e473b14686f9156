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
// listed in its method header's list of bodies, an X-macro named after the header
// (conic/lambert.h: GEOMEX_LAMBERT_BODIES(X), X(geomex::LambertForward) X(...)), which the
// header also expands with GEOMEX_LIST_BODY. The build generates one translation unit per
// instruction set that includes the header and expands the list with GEOMEX_INSTANTIATE_BODY
// (gateway/elementwise_simd.h): that is where the SIMD path of each body is compiled.
#ifndef GEOMEX_GATEWAY_ELEMENTWISE_H
#define GEOMEX_GATEWAY_ELEMENTWISE_H

#include <cmath>
#include <cstdint>
#include <limits>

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

// True for a body on its method header's list, so that a body left off it is refused here, at
// its for_each_element, rather than as a missing symbol at link time.
template <class Body>
inline constexpr bool listed_body = false;

// Defined in elementwise_simd.h, instantiated once per body and instruction set in a translation
// unit compiled for that instruction set.
template <class Body, Isa I>
void run_batches(const Body& body, const double* const* in, double* const* out, std::int32_t n);

// Which NaN a NaN result is, on every path: the element's first NaN input (quieted, its sign
// and payload kept, so that Octave's NA stays NA), else the quiet NaN. The formulas decide
// where results are NaN; which of several NaNs an operation passes on is the processor's
// choice and can follow the order the compiler gave its operands, so it is fixed here.
//
// A body that takes several groups of elements at once (`static constexpr int groups`, its
// inputs and results in that many equal consecutive sets, one per group) has the rule applied
// group by group.
template <class Body>
constexpr int groups_of() {
    if constexpr (requires { Body::groups; })
        return Body::groups;
    else
        return 1;
}

inline double first_nan(const double* x, int nin) {
    for (int j = 0; j < nin; ++j)
        if (std::isnan(x[j])) return x[j] + 0.0;
    return std::numeric_limits<double>::quiet_NaN();
}

template <class Body>
void run_scalar(const Body& body, const double* const* in, double* const* out, std::int32_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        double x[Body::nin];
        double y[Body::nout];
        for (int j = 0; j < Body::nin; ++j) x[j] = in[j][i];
        body(x, y);
        constexpr int G = groups_of<Body>(), gin = Body::nin / G, gout = Body::nout / G;
        for (int k = 0; k < Body::nout; ++k)
            out[k][i] = std::isnan(y[k]) ? first_nan(x + k / gout * gin, gin) : y[k];
    }
}

template <class Body>
void for_each_element(const Body& body, const double* const* in, double* const* out,
                      std::int32_t n) {
    static_assert(listed_body<Body>,
                  "a body for_each_element runs must be on its method header's list of bodies "
                  "(GEOMEX_<HEADER>_BODIES), which the build compiles per instruction set");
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

// A projection over its two coordinate arrays: the forward body for dir = 1 (longitude,
// latitude to easting, northing), the inverse for any other dir.
template <class Forward, class Inverse>
void run_projection(std::int32_t dir, const Forward& forward, const Inverse& inverse,
                    const double* xin, const double* yin, double* xout, double* yout,
                    std::int32_t n) {
    const double* in[] = {xin, yin};
    double* out[] = {xout, yout};
    if (dir == 1)
        for_each_element(forward, in, out, n);
    else
        for_each_element(inverse, in, out, n);
}

}  // namespace geomex

// Marks one body of a method header's list (expanded at global scope, after the bodies).
#define GEOMEX_LIST_BODY(Body) \
    template <>                \
    inline constexpr bool geomex::listed_body<Body> = true;

#endif
