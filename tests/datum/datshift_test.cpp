// DATSHIFT on plain arrays: the published example, the translation identities, element
// independence.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "datum/datshift.h"
#include "datum/datum_points.h"
#include "support/test_data.h"

namespace {

using datum_points::Point;

// The parameters: dX, dY, dZ.
Point datshift(Point p, const std::vector<double>& q) {
    return datum_points::through(geomex::DATSHIFT, q, p);
}

TEST(Datshift, PublishedExampleToTheCentimetre) {
    const auto& ex = test_data::example("datumshift");
    const Point r = datshift(datum_points::point(ex.input), ex.params);
    EXPECT_NEAR(r.X, ex.expected[0], 5e-3);
    EXPECT_NEAR(r.Y, ex.expected[1], 5e-3);
    EXPECT_NEAR(r.Z, ex.expected[2], 5e-3);
}

TEST(Datshift, OneAdditionPerCoordinate) {
    const Point p{3771793.968, -140253.342, 5124304.349};
    const Point same = datshift(p, {0, 0, 0});
    EXPECT_EQ(same.X, p.X);
    EXPECT_EQ(same.Y, p.Y);
    EXPECT_EQ(same.Z, p.Z);
    const Point r = datshift(p, {-84.87, 0.1, 1e-3});
    EXPECT_EQ(r.X, p.X + -84.87);
    EXPECT_EQ(r.Y, p.Y + 0.1);
    EXPECT_EQ(r.Z, p.Z + 1e-3);
    // Shifting there and back returns the point to within rounding.
    const Point back = datshift(datshift(p, {84.87, 96.49, 116.95}), {-84.87, -96.49, -116.95});
    EXPECT_NEAR(back.X, p.X, 1e-9);
    EXPECT_NEAR(back.Y, p.Y, 1e-9);
    EXPECT_NEAR(back.Z, p.Z, 1e-9);
}

TEST(Datshift, NanAndInfinityPassThrough) {
    const Point r = datshift({std::nan(""), INFINITY, 1}, {1, 1, -INFINITY});
    EXPECT_TRUE(std::isnan(r.X));
    EXPECT_EQ(r.Y, INFINITY);
    EXPECT_EQ(r.Z, -INFINITY);
}

}  // namespace
