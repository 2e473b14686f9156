// DATPIVOT on plain arrays: the published example, the coordinate-frame signs, the pivot
// identities (the pivot maps to pivot + translation; with the pivot at the origin it is DATSIMIL
// with the rotations negated), the scale about the pivot, element independence.
#include <gtest/gtest.h>

#include <cmath>

#include "datum/datpivot.h"
#include "datum/datsimil.h"
#include "datum/datum_points.h"
#include "support/params.h"
#include "support/test_data.h"

namespace {

using datum_points::Point;
using params::Params;

// The parameters: dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds.
Point datpivot(Point p, std::span<const double> q) {
    return datum_points::through(geomex::DATPIVOT, q, p);
}

TEST(Datpivot, PublishedExampleToTheCentimetre) {
    const auto& ex = test_data::example("datumpivot");
    const Point r = datpivot(datum_points::point(ex.input), ex.params);
    // The formula gives Zt = 1054530.81500 (.815 to the mm): the printed .82 holds to 1 cm.
    EXPECT_NEAR(r.X, ex.expected[0], 1e-2);
    EXPECT_NEAR(r.Y, ex.expected[1], 1e-2);
    EXPECT_NEAR(r.Z, ex.expected[2], 1e-2);
}

// Coordinate frame signs, the opposite of the position vector ones.
TEST(Datpivot, CoordinateFrameSigns) {
    const double r = 1e-5;
    struct Case {
        Point in;
        std::vector<double> q;
        Point out;
    };
    const Case cases[] = {{{1, 0, 0}, {0, 0, 0, 0, 0, r, 0, 0, 0, 0}, {1, -r, 0}},
                          {{0, 0, 1}, {0, 0, 0, r, 0, 0, 0, 0, 0, 0}, {0, r, 1}},
                          {{1, 0, 0}, {0, 0, 0, 0, r, 0, 0, 0, 0, 0}, {1, 0, r}}};
    for (const Case& c : cases) {
        const Point t = datpivot(c.in, c.q);
        EXPECT_EQ(t.X, c.out.X);
        EXPECT_EQ(t.Y, c.out.Y);
        EXPECT_EQ(t.Z, c.out.Z);
    }
}

TEST(Datpivot, PivotGoesToPivotPlusTranslation) {
    Params q = params::published("datumpivot");
    for (double rz : {q["rZ"], 1e-3, -0.2}) {
        q["rZ"] = rz;
        const Point t = datpivot({q["Xp"], q["Yp"], q["Zp"]}, q);
        EXPECT_EQ(t.X, q["Xp"] + q["dX"]);
        EXPECT_EQ(t.Y, q["Yp"] + q["dY"]);
        EXPECT_EQ(t.Z, q["Zp"] + q["dZ"]);
    }
}

TEST(Datpivot, PivotAtTheOriginIsTheSimilarityWithRotationsNegated) {
    const auto in = datum_points::mixed();
    const std::int32_t n = static_cast<std::int32_t>(in[0].size());
    Params q = params::published("datumpivot");
    q["Xp"] = q["Yp"] = q["Zp"] = 0;
    const std::vector<double> negated = {q["dX"], q["dY"], q["dZ"], -q["rX"],
                                         -q["rY"], -q["rZ"], q["ds"]};
    checks::Columns s(3, std::vector<double>(in[0].size())), t = s;
    params::bind(geomex::DATSIMIL, negated)(in[0].data(), in[1].data(), in[2].data(),
                                            s[0].data(), s[1].data(), s[2].data(), &n);
    params::bind(geomex::DATPIVOT, q)(in[0].data(), in[1].data(), in[2].data(), t[0].data(),
                                      t[1].data(), t[2].data(), &n);
    for (int k = 0; k < 3; ++k)
        for (std::int32_t i = 0; i < n; ++i) {
            const double x = t[k][i], y = s[k][i];
            if (std::isnan(y)) {
                EXPECT_TRUE(std::isnan(x)) << k << " " << i;
            } else {
                // Negation is exact, so the products and sums are the same ones.
                EXPECT_EQ(x, y) << k << " " << i;
            }
        }
}

TEST(Datpivot, ScaleActsAboutThePivot) {
    const Params q("datumpivot", {0, 0, 0, 0, 0, 0, 2464351.59, -5783466.61, 974809.81, 1.0});
    const Point p{2550408.96, -5749912.26, 1054891.11};
    const Point t = datpivot(p, q);
    const double Xp = q["Xp"], Yp = q["Yp"], Zp = q["Zp"];
    const double d = std::hypot(p.X - Xp, p.Y - Yp, p.Z - Zp);
    const double dt = std::hypot(t.X - Xp, t.Y - Yp, t.Z - Zp);
    EXPECT_NEAR(dt, d * (1 + 1e-6), 1e-9);
    // On the same ray from the pivot.
    EXPECT_NEAR((t.X - Xp) / dt, (p.X - Xp) / d, 1e-15);
    EXPECT_NEAR((t.Z - Zp) / dt, (p.Z - Zp) / d, 1e-15);
}

}  // namespace
