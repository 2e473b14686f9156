// DATSIMIL on plain arrays: the published example, the sign convention of the rotations, the
// scale, the reduction to DATSHIFT, element independence.
#include <gtest/gtest.h>

#include <cmath>

#include "datum/datshift.h"
#include "datum/datsimil.h"
#include "datum/datum_points.h"
#include "support/bind.h"
#include "support/test_data.h"

namespace {

using datum_points::Point;

// The parameters: dX, dY, dZ, rX, rY, rZ, ds.
Point datsimil(Point p, const std::vector<double>& q) {
    return datum_points::through(geomex::DATSIMIL, q, p);
}

TEST(Datsimil, PublishedExampleToTheCentimetre) {
    const auto& ex = test_data::example("datumsimilarity");
    const Point r = datsimil(datum_points::point(ex.input), ex.params);
    EXPECT_NEAR(r.X, ex.expected[0], 1e-2);
    EXPECT_NEAR(r.Y, ex.expected[1], 5e-3);
    EXPECT_NEAR(r.Z, ex.expected[2], 5e-3);
}

// Position vector signs: a positive rotation about Z turns +X toward +Y, about X turns +Z
// toward -Y, about Y turns +X toward -Z.
TEST(Datsimil, PositionVectorSigns) {
    const double r = 1e-5;
    struct Case {
        Point in;
        std::vector<double> q;
        Point out;
    };
    const Case cases[] = {{{1, 0, 0}, {0, 0, 0, 0, 0, r, 0}, {1, r, 0}},
                          {{0, 0, 1}, {0, 0, 0, r, 0, 0, 0}, {0, -r, 1}},
                          {{1, 0, 0}, {0, 0, 0, 0, r, 0, 0}, {1, 0, -r}},
                          {{0, 1, 0}, {0, 0, 0, r, 0, 0, 0}, {0, 1, r}}};
    for (const Case& c : cases) {
        const Point t = datsimil(c.in, c.q);
        EXPECT_EQ(t.X, c.out.X);
        EXPECT_EQ(t.Y, c.out.Y);
        EXPECT_EQ(t.Z, c.out.Z);
    }
}

TEST(Datsimil, ScaleInPartsPerMillion) {
    const Point p{3657660.66, -255768.55, 5201382.11};
    for (double ds : {1.0, -2.5}) {
        const Point t = datsimil(p, {0, 0, 0, 0, 0, 0, ds});
        const double k = ds * 1e-6 + 1.0;
        EXPECT_EQ(t.X, p.X * k);
        EXPECT_EQ(t.Y, p.Y * k);
        EXPECT_EQ(t.Z, p.Z * k);
        EXPECT_EQ(std::hypot(t.X, t.Y, t.Z) < std::hypot(p.X, p.Y, p.Z), ds < 0);
    }
}

TEST(Datsimil, WithoutRotationAndScaleItIsTheShift) {
    const auto in = datum_points::mixed();
    const std::int32_t n = static_cast<std::int32_t>(in[0].size());
    const double dX = 84.87, dY = -96.49, dZ = 116.95;
    checks::Columns s(3, std::vector<double>(in[0].size())), t = s;
    params::bind(geomex::DATSHIFT, {dX, dY, dZ})(in[0].data(), in[1].data(), in[2].data(),
                                                 s[0].data(), s[1].data(), s[2].data(), &n);
    params::bind(geomex::DATSIMIL, {dX, dY, dZ, 0, 0, 0, 0})(
        in[0].data(), in[1].data(), in[2].data(), t[0].data(), t[1].data(), t[2].data(), &n);
    for (int k = 0; k < 3; ++k) {
        for (std::int32_t i = 0; i < n; ++i) {
            bool finite = true;
            for (int j = 0; j < 3; ++j) finite = finite && std::isfinite(in[j][i]);
            if (finite) {
                EXPECT_EQ(t[k][i], s[k][i]) << k << " " << i;
            }
        }
    }
}

}  // namespace
