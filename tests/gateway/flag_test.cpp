// The integer parameter: the last argument truncated toward zero to 32 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "gateway/gateway.h"

namespace {

TEST(Flag, TruncatesTowardZeroWithinThirtyTwoBits) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {1.0, 1},          {1.5, 1},           {1.9, 1},           {0.99, 0},
        {0.0, 0},          {-0.5, 0},          {-1.0, -1},         {-1.7, -1},
        {2.0, 2},          {2147483647.0, 2147483647},             {2147483647.9, 2147483647},
        {-2147483648.0, lowest},               {-2147483648.9, lowest},
        {2147483648.0, lowest},                {-2147483649.0, lowest},
        {std::nan(""), lowest}, {INFINITY, lowest}, {-INFINITY, lowest},
    };
    for (const auto& c : cases) EXPECT_EQ(geomex::truncate_flag(c.in), c.out) << c.in;
}

}  // namespace
