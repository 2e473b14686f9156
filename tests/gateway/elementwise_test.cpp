// What every routine guarantees whatever its formulas, checked for each row of the routine table
// (tests/support/routines.h) on each of its point sets: nothing is written for n < 1 nor beyond
// the n-th element; an element's result does not depend on its neighbours, on n, or on where it
// falls in a SIMD block; a NaN result is the element's first NaN input, else the quiet NaN; and
// every SIMD path compiled in agrees with the scalar path. The routine of every function in the
// registry of functions is checked: by its row, or, without one, from its published example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/elementwise_checks.h"
#include "support/registry.h"
#include "support/routines.h"

namespace {

// A row of its own is for a registered function's routine, once.
TEST(RoutineTable, EveryRowIsOfARegisteredRoutineOnce) {
    std::vector<std::string> rows;
    for (const routines::Row& row : routines::kRoutines) {
        EXPECT_EQ(std::count(rows.begin(), rows.end(), row.name), 0) << "a second row " << row.name;
        rows.push_back(row.name);
    }
    std::vector<std::string> registered;
    for (const geomex::registry::Function& f : geomex::registry::functions())
        registered.emplace_back(f.routine);
    for (const std::string& row : rows)
        EXPECT_NE(std::find(registered.begin(), registered.end(), row), registered.end())
            << "the row " << row << " names no registered function's routine";
}

class Elementwise : public ::testing::TestWithParam<routines::Row> {};

TEST_P(Elementwise, NothingIsWrittenBelowOneElementOrBeyondTheLast) {
    constexpr double sentinel = -12345.0;
    for (const routines::Case& c : GetParam().cases()) {
        SCOPED_TRACE(c.what);
        const auto size = static_cast<std::int32_t>(c.in[0].size());
        const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
        for (std::int32_t n : {0, -1, lowest, 1, 3, 11, size - 1}) {
            SCOPED_TRACE(n);
            checks::Columns out(static_cast<std::size_t>(c.nout),
                                std::vector<double>(static_cast<std::size_t>(size), sentinel));
            c.routine(c.in, out, n);
            for (int k = 0; k < c.nout; ++k)
                for (std::int32_t i = n > 0 ? n : 0; i < size; ++i)
                    ASSERT_TRUE(checks::same_bits(out[k][i], sentinel))
                        << "result " << k << " element " << i;
        }
    }
}

TEST_P(Elementwise, ElementsAreIndependentBitForBit) {
    for (const routines::Case& c : GetParam().cases()) {
        SCOPED_TRACE(c.what);
        checks::expect_elements_independent(c.routine, c.in, c.nout);
    }
}

TEST_P(Elementwise, NanResultsAreTheFirstNanInput) {
    for (const routines::Case& c : GetParam().cases()) {
        SCOPED_TRACE(c.what);
        checks::expect_nan_rule(c.routine, c.in, c.nout);
    }
}

TEST_P(Elementwise, EveryInstructionSetAgreesWithTheScalarPath) {
    for (const routines::Case& c : GetParam().cases()) {
        SCOPED_TRACE(c.what);
        checks::expect_isas_agree(c.routine, c.agreement_in.empty() ? c.in : c.agreement_in,
                                  c.nout, c.agreement.rel, c.agreement.abs);
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, Elementwise, ::testing::ValuesIn(routines::rows()),
                         [](const ::testing::TestParamInfo<routines::Row>& info) {
                             return info.param.name;
                         });

}  // namespace
