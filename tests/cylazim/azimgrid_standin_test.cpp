// azimgrid through the stand-in host: the origin is the false origin. The published example
// under every direction value and the refused calls: tests/gateway/tables_standin_test.cpp.
#include <gtest/gtest.h>

#include "support/params.h"
#include "support/projection.h"
#include "support/standin_call.h"

namespace {

class AzimGrid : public standin_call::ModuleTest {
protected:
    AzimGrid() : ModuleTest("azimgrid") {}
    const params::Params p = params::published("azimgrid");
};

// The origin maps exactly to the false origin through the module as well.
TEST_F(AzimGrid, OriginIsTheFalseOrigin) {
    const auto g = projection::module_point(module, p, {p["lon0"], p["lat0"]}, 1);
    EXPECT_EQ(g.x, p["fe"]);
    EXPECT_EQ(g.y, p["fn"]);
}

}  // namespace
