// apexgridmirror through the stand-in host: the module's relation to apexgrid. The Jamaica
// grid counted westward under every direction value and the refused calls:
// tests/gateway/tables_standin_test.cpp.
#include <gtest/gtest.h>

#include "support/params.h"
#include "support/projection.h"
#include "support/standin_call.h"

namespace {

class ApexGridMirror : public standin_call::ModulePairTest {
protected:
    ApexGridMirror() : ModulePairTest("apexgridmirror", "apexgrid") {}
    const standin::Module &module = first, &east = second;
};

TEST_F(ApexGridMirror, SameNorthingAndMirroredEastingAsApexGrid) {
    const params::Params p = params::published("apexgrid");
    for (double dlon : {-0.2, 0.0, 0.05, 0.3}) {
        const auto w = projection::module_point(module, p, {p["lon0"] + dlon, 0.4}, 1);
        const auto e = projection::module_point(east, p, {p["lon0"] + dlon, 0.4}, 1);
        EXPECT_EQ(w.y, e.y);
        EXPECT_NEAR(w.x, 2 * p["fe"] - e.x, 1e-8);
    }
}

}  // namespace
