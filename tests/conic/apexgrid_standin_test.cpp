// apexgrid through the stand-in host: results shaped like xin. The published example under
// every direction value and the refused calls: tests/gateway/tables_standin_test.cpp.
#include <gtest/gtest.h>

#include "support/projection.h"
#include "support/standin_call.h"

namespace {

using standin_call::Args;
using standin_call::Results;

class ApexGrid : public standin_call::ModuleTest {
protected:
    ApexGrid() : ModuleTest("apexgrid") {}
};

TEST_F(ApexGrid, ResultsTakeTheShapeOfXin) {
    const projection::Example ex = projection::example("apexgrid");
    const double lon = ex.geo.x, lat = ex.geo.y, lon0 = ex.p["lon0"], lat0 = ex.p["lat0"];
    const std::vector<double> xin = {lon, lon0, lon, lon0, lon, lon0};
    const std::vector<double> yin = {lat, lat0, lat, lat0, lat, lat0, 9};
    Args a;
    a.add(2, 3, xin).add(1, 7, yin);
    for (double v : ex.p.values()) a.scalar(v);
    a.scalar(1);
    Results r{module.call(2, a.m)};
    ASSERT_TRUE(r.ok()) << r.call.error_message;
    for (int k = 0; k < 2; ++k) {
        const mxArray* res = r.call.results[static_cast<std::size_t>(k)];
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(standin::rows(res), 2);
        EXPECT_EQ(standin::cols(res), 3);
    }
    ASSERT_EQ(r.call.results.size(), 2u);  // two results asked for, two slots given and filled
    for (int i = 0; i < 6; i += 2) {
        EXPECT_NEAR(r[0][i], ex.grid.x, ex.grid_tol);
        EXPECT_EQ(r[0][i + 1], ex.p["fe"]);
    }
}

}  // namespace
