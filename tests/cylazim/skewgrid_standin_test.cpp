// skewgrid and skewgridnatural through the stand-in host: the two modules, each with its own
// routine named SKEWPROJ, loaded side by side. The published examples under every direction
// value and the refused calls: tests/gateway/tables_standin_test.cpp.
#include <gtest/gtest.h>

#include "support/params.h"
#include "support/projection.h"
#include "support/standin_call.h"

namespace {

class SkewGrid : public standin_call::ModulePairTest {
protected:
    SkewGrid() : ModulePairTest("skewgrid", "skewgridnatural") {}
    const standin::Module &centre = first, &natural = second;
};

// Given the same false coordinates, skewgrid puts them at the projection centre and
// skewgridnatural at the natural origin, several hundred kilometres down the initial line: each
// module runs its own SKEWPROJ.
TEST_F(SkewGrid, EachModuleRunsItsOwnRoutine) {
    const params::Params p = params::published("skewgrid");
    const double ec = p["ec"], nc = p["nc"];
    const auto b = projection::module_point(centre, p, {p["lonc"], p["latc"]}, 1);
    const auto a = projection::module_point(natural, p, {p["lonc"], p["latc"]}, 1);
    EXPECT_NEAR(b.x, ec, 1e-6);
    EXPECT_NEAR(b.y, nc, 1e-6);
    EXPECT_GT(std::hypot(a.x - ec, a.y - nc), 1e5);
    // Both on the initial line's image, which runs at gammac from grid north.
    EXPECT_NEAR(std::atan((a.x - ec) / (a.y - nc)), p["gammac"], 1e-9);
}

}  // namespace
