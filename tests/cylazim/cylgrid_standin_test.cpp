// cylgrid and cylgridkruger (the classical series and Krueger's, one calling convention) through
// the stand-in host: results shaped like xin. The published example under every direction value
// and the refused calls: tests/gateway/tables_standin_test.cpp.
#include <gtest/gtest.h>

#include "support/projection.h"
#include "support/standin_call.h"

namespace {

using standin_call::Args;
using standin_call::module_path;
using standin_call::Results;

class CylGrid : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(module.loaded()) << module.load_error(); }
    standin::Module module{module_path(GetParam())};
    const projection::Example ex = projection::example(GetParam());
};

// A 2x3 xin with a longer 1x7 yin: six pairs in column order, results 2x3, the origin exact.
TEST_P(CylGrid, ResultsTakeTheShapeOfXin) {
    const double lon = ex.geo.x, lat = ex.geo.y, lon0 = ex.p["lon0"], lat0 = ex.p["lat0"];
    Args a;
    a.add(2, 3, {lon, lon0, lon, lon0, lon, lon0}).add(1, 7, {lat, lat0, lat, lat0, lat, lat0, 9});
    for (double v : ex.p.values()) a.scalar(v);
    a.scalar(1);
    Results r{module.call(2, a.m)};
    ASSERT_TRUE(r.ok()) << r.call.error_message;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(standin::rows(r.call.results[static_cast<std::size_t>(k)]), 2);
        EXPECT_EQ(standin::cols(r.call.results[static_cast<std::size_t>(k)]), 3);
    }
    for (int i = 0; i < 6; i += 2) {
        EXPECT_NEAR(r[0][i], ex.grid.x, ex.grid_tol);
        EXPECT_EQ(r[0][i + 1], ex.p["fe"]);
        EXPECT_EQ(r[1][i + 1], ex.p["fn"]);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeries, CylGrid, ::testing::Values("cylgrid", "cylgridkruger"));

}  // namespace
