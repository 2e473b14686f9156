// Two SIMD batches run side by side as one number type of a body.
//
// A body is one long chain of dependent operations per element (a sine, then a series in it, then
// a division by the result ...): run on one batch at a time the processor mostly waits for the
// previous operation's result, and one batch's operations are too many for it to reach into the
// next batch's. Run on a pair, every operation of the body is issued twice over independent
// data, back to back, so the second fills the first one's wait. Each half is computed by the very
// operations and functions it would be computed by alone: a pair changes no result bit of a
// number. Which NaN comes out of an operation on two NaNs can depend on the order the compiler
// gives commutative operands, which may differ between the halves; the element loop fixes which
// NaN a result is (first_nan, gateway/elementwise.h).
//
// Every operation and mathematical function a body uses on a batch is defined here for a pair,
// half by half; the functions are the ones of gateway/vmath.h and gateway/lanes.h.
#ifndef GEOMEX_GATEWAY_BATCH_PAIR_H
#define GEOMEX_GATEWAY_BATCH_PAIR_H

#include <cstddef>

#include "gateway/simd.h"

namespace geomex::vmath {

template <class B>
struct BatchPair {
    B a, b;
    BatchPair() = default;
    BatchPair(double v) : a(v), b(v) {}  // NOLINT: a constant of the body, in both halves
    BatchPair(const B& x, const B& y) : a(x), b(y) {}

    static constexpr std::size_t size = 2 * B::size;
    static BatchPair load_unaligned(const double* p) {
        return {B::load_unaligned(p), B::load_unaligned(p + B::size)};
    }
    void store_unaligned(double* p) const {
        a.store_unaligned(p);
        b.store_unaligned(p + B::size);
    }
};

template <class M>
struct MaskPair {
    M a, b;
    MaskPair() = default;
    explicit MaskPair(bool v) : a(v), b(v) {}
    MaskPair(const M& x, const M& y) : a(x), b(y) {}
};

#define GEOMEX_PAIR_ARITHMETIC(op)                                                        \
    template <class B>                                                                    \
    inline BatchPair<B> operator op(const BatchPair<B>& x, const BatchPair<B>& y) {       \
        return {x.a op y.a, x.b op y.b};                                                  \
    }                                                                                     \
    template <class B>                                                                    \
    inline BatchPair<B> operator op(const BatchPair<B>& x, double y) {                    \
        return {x.a op y, x.b op y};                                                      \
    }                                                                                     \
    template <class B>                                                                    \
    inline BatchPair<B> operator op(double x, const BatchPair<B>& y) {                    \
        return {x op y.a, x op y.b};                                                      \
    }
GEOMEX_PAIR_ARITHMETIC(+)
GEOMEX_PAIR_ARITHMETIC(-)
GEOMEX_PAIR_ARITHMETIC(*)
GEOMEX_PAIR_ARITHMETIC(/)
#undef GEOMEX_PAIR_ARITHMETIC

template <class B>
inline BatchPair<B> operator-(const BatchPair<B>& x) {
    return {-x.a, -x.b};
}

#define GEOMEX_PAIR_COMPARISON(op)                                                        \
    template <class B>                                                                    \
    inline auto operator op(const BatchPair<B>& x, const BatchPair<B>& y) {               \
        return MaskPair<decltype(x.a op y.a)>{x.a op y.a, x.b op y.b};                    \
    }                                                                                     \
    template <class B>                                                                    \
    inline auto operator op(const BatchPair<B>& x, double y) {                            \
        return MaskPair<decltype(x.a op y)>{x.a op y, x.b op y};                          \
    }                                                                                     \
    template <class B>                                                                    \
    inline auto operator op(double x, const BatchPair<B>& y) {                            \
        return MaskPair<decltype(x op y.a)>{x op y.a, x op y.b};                          \
    }
GEOMEX_PAIR_COMPARISON(<)
GEOMEX_PAIR_COMPARISON(<=)
GEOMEX_PAIR_COMPARISON(>)
GEOMEX_PAIR_COMPARISON(>=)
GEOMEX_PAIR_COMPARISON(==)
GEOMEX_PAIR_COMPARISON(!=)
#undef GEOMEX_PAIR_COMPARISON

template <class M>
inline MaskPair<M> operator&(const MaskPair<M>& x, const MaskPair<M>& y) {
    return {x.a & y.a, x.b & y.b};
}
template <class M>
inline MaskPair<M> operator|(const MaskPair<M>& x, const MaskPair<M>& y) {
    return {x.a | y.a, x.b | y.b};
}
template <class M>
inline MaskPair<M> operator&&(const MaskPair<M>& x, const MaskPair<M>& y) {
    return {x.a && y.a, x.b && y.b};
}
template <class M>
inline MaskPair<M> operator||(const MaskPair<M>& x, const MaskPair<M>& y) {
    return {x.a || y.a, x.b || y.b};
}
template <class M>
inline MaskPair<M> operator!(const MaskPair<M>& x) {
    return {!x.a, !x.b};
}

}  // namespace geomex::vmath

#endif
