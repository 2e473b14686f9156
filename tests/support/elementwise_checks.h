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
