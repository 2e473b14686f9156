// carttogeod through the stand-in host: the axis answer through the module. The published
// example and the refused calls: tests/gateway/tables_standin_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "standin/host.h"
#include "support/params.h"
#include "support/standin_call.h"

namespace {

using standin_call::Args;
using standin_call::Results;

class CartToGeod : public standin_call::ModuleTest {
protected:
    CartToGeod() : ModuleTest("carttogeod") {}
};

// Shapes follow X; the pole, the equator and the centre of a 2 x 2 call, paired in column order.
TEST_F(CartToGeod, ShapeAndTheAxis) {
    const params::Params wgs84 = params::published("carttogeod");
    const double a = wgs84["a"], e2 = wgs84["e2"], b = a * std::sqrt(1 - e2);
    Args args;
    args.add(2, 2, {0, a, 0, 0}).add(1, 4, {0, 0, 0, -a}).add(4, 1, {b + 10, 0, 0, 0});
    args.scalar(a).scalar(e2);
    Results r{module.call(3, args.m)};
    ASSERT_EQ(r.call.error_id, "");
    for (mxArray* res : r.call.results) {
        EXPECT_EQ(standin::rows(res), 2);
        EXPECT_EQ(standin::cols(res), 2);
    }
    const std::vector<double> lat = r[0], lon = r[1], h = r[2];
    EXPECT_EQ(lat[0], M_PI / 2);
    EXPECT_NEAR(h[0], 10.0, 1e-9);
    EXPECT_EQ(lat[1], 0.0);
    EXPECT_NEAR(h[1], 0.0, 1e-9);
    EXPECT_EQ(lat[2], M_PI / 2);  // the centre, Z = +0
    EXPECT_EQ(h[2], -b);
    EXPECT_EQ(lon[3], -M_PI / 2);
}

}  // namespace
