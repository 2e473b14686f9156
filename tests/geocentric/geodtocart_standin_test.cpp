// geodtocart through the stand-in host: the path of one entry call as the host sees it, the
// shapes of the results, released memory. The published example and the refused calls:
// tests/gateway/tables_standin_test.cpp.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "standin/host.h"
#include "support/params.h"
#include "support/standin_call.h"

namespace {

using standin_call::Args;
using standin_call::Results;

class GeodToCart : public standin_call::ModuleTest {
protected:
    GeodToCart() : ModuleTest("geodtocart") {}
    const params::Params wgs84 = params::published("geodtocart");
    void SetUp() override {
        ModuleTest::SetUp();
        standin::clear_log();
    }
};

// The order of host operations in one entry call: the first argument's size; the sizes of the
// other arguments (the call's checks); one creation per result; every data address; one copy in
// per argument; one copy out per result.
TEST_F(GeodToCart, OperationOrderInOneEntryCall) {
    Args a;
    a.add(2, 3, {0, 0.1, 0.2, 0.3, 0.4, 0.5}).add(1, 6, {0, 0, 0, 0, 0, 0}).add(6, 1).scalar(1).scalar(0);
    Results r{module.call(3, a.m)};
    ASSERT_EQ(r.call.error_id, "");
    const auto* X = r.call.results[0];
    const auto* Y = r.call.results[1];
    const auto* Z = r.call.results[2];
    struct Expected {
        const char* name;
        const void* target;
        std::int64_t count;
    };
    std::vector<Expected> expected = {{"GETM", a.m[0], 0}, {"GETN", a.m[0], 0}};
    for (int j = 1; j < 5; ++j) {
        expected.push_back({"GETM", a.m[j], 0});
        expected.push_back({"GETN", a.m[j], 0});
    }
    for (const void* res : {X, Y, Z}) expected.push_back({"CREATE", res, 6});
    for (int j = 0; j < 5; ++j) expected.push_back({"GETPR", a.m[j], 0});
    for (const void* res : {X, Y, Z}) expected.push_back({"GETPR", res, 0});
    for (int j = 0; j < 3; ++j) expected.push_back({"COPYIN", standin::data(a.m[j]), 6});
    for (int j = 3; j < 5; ++j) expected.push_back({"COPYIN", standin::data(a.m[j]), 1});
    for (const auto* res : {X, Y, Z}) expected.push_back({"COPYOUT", standin::data(res), 6});

    const auto& log = standin::log();
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].name, expected[i].name) << "operation " << i;
        EXPECT_EQ(log[i].target, expected[i].target) << "operation " << i;
        EXPECT_EQ(log[i].count, expected[i].count) << "operation " << i;
    }
}

TEST_F(GeodToCart, ResultsTakeTheFirstArgumentsShapeAndPairInColumnOrder) {
    // lat 2x3 holds 0..5 column by column; lon 1x6 pairs with it element by element.
    const std::vector<double> lat = {0, 0.1, 0.2, 0.3, 0.4, 0.5}, lon = {0, 1, 2, 3, 4, 5};
    Args a;
    a.add(2, 3, lat).add(1, 6, lon).add(3, 2).scalar(1).scalar(0);
    Results r{module.call(3, a.m)};
    ASSERT_EQ(r.call.error_id, "");
    for (mxArray* res : r.call.results) {
        EXPECT_EQ(standin::rows(res), 2);
        EXPECT_EQ(standin::cols(res), 3);
    }
    const auto X = standin::values(r.call.results[0]);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(X[i], std::cos(lat[i]) * std::cos(lon[i]));
}

TEST_F(GeodToCart, EmptyFirstArgumentGivesEmptyResultsOfItsShape) {
    for (auto [rows, cols] : {std::pair{0, 0}, {0, 4}, {4, 0}}) {
        standin::clear_log();
        Args a;
        a.add(rows, cols).add(0, 0).add(0, 0).scalar(1).scalar(0);
        Results r{module.call(3, a.m)};
        ASSERT_EQ(r.call.error_id, "");
        for (mxArray* res : r.call.results) {
            ASSERT_NE(res, nullptr);
            EXPECT_EQ(standin::rows(res), rows);
            EXPECT_EQ(standin::cols(res), cols);
        }
        // The scalars are still read.
        int scalar_copies = 0;
        for (const auto& op : standin::log())
            if (op.name == "COPYIN" && op.count == 1) ++scalar_copies;
        EXPECT_EQ(scalar_copies, 2);
    }
}

TEST_F(GeodToCart, ScalarGivenAsAMatrixContributesItsFirstElement) {
    Args a;
    a.scalar(0).scalar(0).scalar(0).add(2, 2, {2.5, 100, 200, 300}).add(1, 3, {0, 0.5, 0.5});
    Results r{module.call(1, a.m)};
    ASSERT_EQ(r.call.error_id, "");
    EXPECT_EQ(standin::values(r.call.results[0])[0], 2.5);
}

// The host gives max(1, nlhs) slots; each is filled, and no further result is created (the
// stand-in host checks the slot array's end).
TEST_F(GeodToCart, ResultsFillExactlyTheSlotsGiven) {
    for (std::int32_t nlhs : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(nlhs);
        Args a;
        a.scalar(0).scalar(M_PI / 2).scalar(0.5).scalar(2).scalar(0);
        standin::clear_log();
        const std::int64_t live = standin::live_matrices();
        Results r{module.call(nlhs, a.m)};
        ASSERT_EQ(r.call.error_id, "") << r.call.error_message;
        const std::size_t given = nlhs > 1 ? static_cast<std::size_t>(nlhs) : 1;
        ASSERT_EQ(r.call.results.size(), given);
        int created = 0;
        for (const auto& op : standin::log()) created += op.name == "CREATE";
        EXPECT_EQ(created, static_cast<int>(given));
        EXPECT_EQ(standin::live_matrices(), live + static_cast<std::int64_t>(given));
        const double expected[3] = {0.0, 2.5, 0.0};  // (N + h) cos lat (cos lon, sin lon), on the equator
        for (std::size_t k = 0; k < given; ++k) {
            ASSERT_NE(r.call.results[k], nullptr);
            EXPECT_NEAR(standin::values(r.call.results[k])[0], expected[k], 1e-15) << "result " << k + 1;
        }
    }
}

TEST_F(GeodToCart, ComplexArgumentContributesItsRealPart) {
    Args a;
    a.m.push_back(standin::make_complex(1, 1, {0.5}, {7.0}));
    a.scalar(0).scalar(0).scalar(1).scalar(0);
    Results r{module.call(3, a.m)};
    ASSERT_EQ(r.call.error_id, "");
    EXPECT_DOUBLE_EQ(standin::values(r.call.results[2])[0], std::sin(0.5));
}

// Everything the module obtains during a call is released by its end: the heap in use after a
// large call (its results destroyed) is what it was before.
TEST_F(GeodToCart, WorkArraysAreReleased) {
    const std::int32_t n = 200000;
    Args a;
    a.add(1, n).add(1, n).add(1, n).scalar(wgs84["a"]).scalar(wgs84["e2"]);
    // Two calls first: the allocator's per-thread cache, which mallinfo2 counts as in use, takes
    // its steady share of freed blocks over the first calls after the program's start-up.
    for (int k = 0; k < 2; ++k) Results warm{module.call(3, a.m)};
    standin::clear_log();
    const auto before = mallinfo2();
    {
        Results r{module.call(3, a.m)};
        ASSERT_EQ(r.call.error_id, "");
    }
    standin::clear_log();
    const auto after = mallinfo2();
    EXPECT_EQ(after.uordblks + after.hblkhd, before.uordblks + before.hblkhd);
}

TEST_F(GeodToCart, ElementsAreIndependentOfTheirNeighboursBitForBit) {
    std::vector<double> lat, lon, h;
    for (int i = 0; i < 37; ++i) {
        lat.push_back(-1.5 + 0.08 * i);
        lon.push_back(-3.0 + 0.17 * i + (i % 5 == 0 ? 1e4 : 0));
        h.push_back(100.0 * i - 1000.0);
    }
    Args all;
    all.add(1, 37, lat).add(37, 1, lon).add(1, 37, h).scalar(wgs84["a"]).scalar(wgs84["e2"]);
    Results whole{module.call(3, all.m)};
    ASSERT_EQ(whole.call.error_id, "");
    for (int i = 0; i < 37; ++i) {
        Args one;
        one.scalar(lat[i]).scalar(lon[i]).scalar(h[i]).scalar(wgs84["a"]).scalar(wgs84["e2"]);
        Results r{module.call(3, one.m)};
        for (int k = 0; k < 3; ++k) {
            const double x = standin::values(r.call.results[k])[0];
            const double y = standin::values(whole.call.results[k])[i];
            EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << "element " << i << " result " << k;
        }
    }
}

}  // namespace
