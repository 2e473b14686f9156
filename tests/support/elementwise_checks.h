// Checks that hold for every routine, whatever its formulas: an element's result does not depend
// on its neighbours, on n, or on where it falls in a SIMD block; and the scalar path and every
// SIMD path compiled in agree.
#ifndef GEOMEX_TESTS_SUPPORT_ELEMENTWISE_CHECKS_H
#define GEOMEX_TESTS_SUPPORT_ELEMENTWISE_CHECKS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "gateway/elementwise.h"

namespace checks {

using Columns = std::vector<std::vector<double>>;
// Runs a routine on n elements of `in`, filling `out` (each column already sized).
using Routine = std::function<void(const Columns& in, Columns& out, std::int32_t n)>;

inline Columns run(const Routine& routine, const Columns& in, int nout, std::int32_t n) {
    Columns out(static_cast<std::size_t>(nout), std::vector<double>(static_cast<std::size_t>(n)));
    routine(in, out, n);
    return out;
}

inline bool same_bits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

inline std::vector<geomex::Isa> isas() {
    std::vector<geomex::Isa> v{geomex::Isa::scalar};
    for (geomex::Isa isa : {geomex::Isa::sse2, geomex::Isa::avx2, geomex::Isa::avx512}) {
        geomex::force_isa(isa);
        if (geomex::active_isa() == isa) v.push_back(isa);
    }
    geomex::unforce_isa();
    return v;
}

// Each element computed within the whole array, alone (n = 1), and at every offset of a short
// array padded with the other elements gives the same bits, on every instruction set.
inline void expect_elements_independent(const Routine& routine, const Columns& in, int nout) {
    const std::int32_t n = static_cast<std::int32_t>(in[0].size());
    for (geomex::Isa isa : isas()) {
        geomex::force_isa(isa);
        SCOPED_TRACE(geomex::isa_name(isa));
        const Columns all = run(routine, in, nout, n);
        for (std::int32_t i = 0; i < n; ++i) {
            for (std::int32_t len : {1, 3, 11}) {
                // Element i placed at the end of an array of `len` elements drawn from the others.
                Columns part(in.size(), std::vector<double>(static_cast<std::size_t>(len)));
                for (std::size_t j = 0; j < in.size(); ++j) {
                    for (std::int32_t l = 0; l < len - 1; ++l)
                        part[j][l] = in[j][static_cast<std::size_t>((i + 7 * l + 1) % n)];
                    part[j][len - 1] = in[j][i];
                }
                const Columns r = run(routine, part, nout, len);
                for (int k = 0; k < nout; ++k)
                    ASSERT_TRUE(same_bits(r[k][len - 1], all[k][i]))
                        << "result " << k << " of element " << i << " alone in " << len
                        << ": " << r[k][len - 1] << " vs " << all[k][i];
            }
        }
    }
    geomex::unforce_isa();
}

inline std::uint64_t bits_of(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
inline double from_bits(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// Which NaN a NaN result is, on every path: the element's first NaN input, quieted (its sign and
// payload kept), else the quiet NaN. Checked on every point of `in` (those whose results the
// formulas make NaN from numbers), and on each point again with one input, then two, replaced
// by NaNs of their own payloads: a quiet one (Octave's NA among them), a negative one and a
// signalling one.
inline void expect_nan_rule(const Routine& routine, const Columns& in, int nout) {
    const std::uint64_t quiet_nan = 0x7ff8000000000000;
    const std::uint64_t payloads[] = {0x7ff840f440000000,   // Octave's NA
                                      0xfff8000000000123,   // negative, quiet
                                      0x7ff0000000000456};  // signalling: comes out quieted
    const std::size_t nin = in.size(), n = in[0].size();
    // The points as they are, then per input column j and payload p: column j set to p, and
    // column j set to p with the next column set to NA (the first NaN input is then column j).
    Columns all = in;
    std::vector<std::uint64_t> expect(n, quiet_nan);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < nin; ++j) {
            if (std::isnan(in[j][i])) {
                expect[i] = bits_of(in[j][i]) | 0x0008000000000000;
                break;
            }
        }
    }
    for (std::size_t j = 0; j < nin; ++j) {
        for (std::uint64_t p : payloads) {
            for (bool second : {false, true}) {
                if (second && j + 1 == nin) continue;
                for (std::size_t i = 0; i < n; ++i) {
                    for (std::size_t c = 0; c < nin; ++c) {
                        double v = in[c][i];
                        if (c == j) v = from_bits(p);
                        if (second && c == j + 1) v = from_bits(payloads[0]);
                        all[c].push_back(v);
                    }
                    // Inputs before column j are left as they are and may be NaN themselves.
                    std::uint64_t first = p | 0x0008000000000000;
                    for (std::size_t c = 0; c < j; ++c)
                        if (std::isnan(in[c][i])) {
                            first = bits_of(in[c][i]) | 0x0008000000000000;
                            break;
                        }
                    expect.push_back(first);
                }
            }
        }
    }
    const auto total = static_cast<std::int32_t>(all[0].size());
    for (geomex::Isa isa : isas()) {
        geomex::force_isa(isa);
        SCOPED_TRACE(geomex::isa_name(isa));
        const Columns r = run(routine, all, nout, total);
        for (int k = 0; k < nout; ++k)
            for (std::int32_t i = 0; i < total; ++i)
                if (std::isnan(r[k][i])) {
                    ASSERT_EQ(bits_of(r[k][i]), expect[i]) << "result " << k << " element " << i;
                }
    }
    geomex::unforce_isa();
}

// Every SIMD path agrees with the scalar path to `rel` relative (or `abs` absolute) error, and
// where the scalar path gives NaN so does every other.
inline void expect_isas_agree(const Routine& routine, const Columns& in, int nout, double rel,
                              double abs) {
    const std::int32_t n = static_cast<std::int32_t>(in[0].size());
    geomex::force_isa(geomex::Isa::scalar);
    const Columns ref = run(routine, in, nout, n);
    for (geomex::Isa isa : isas()) {
        geomex::force_isa(isa);
        SCOPED_TRACE(geomex::isa_name(isa));
        const Columns r = run(routine, in, nout, n);
        for (int k = 0; k < nout; ++k) {
            for (std::int32_t i = 0; i < n; ++i) {
                const double x = r[k][i], y = ref[k][i];
                if (std::isnan(y)) {
                    ASSERT_TRUE(std::isnan(x)) << "result " << k << " element " << i;
                } else if (std::isinf(y)) {
                    ASSERT_EQ(x, y) << "result " << k << " element " << i;
                } else {
                    ASSERT_NEAR(x, y, std::max(abs, rel * std::fabs(y)))
                        << "result " << k << " element " << i;
                }
            }
        }
    }
    geomex::unforce_isa();
}

}  // namespace checks

#endif
