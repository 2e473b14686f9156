// GEODCART on plain arrays: the published example and the identities of the closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geocentric/geodcart.h"
#include "support/params.h"
#include "support/test_data.h"

namespace {

struct Xyz {
    double X, Y, Z;
};

Xyz geodcart(double lat, double lon, double h, double a, double e2) {
    Xyz r{};
    const std::int32_t n = 1;
    params::bind(geomex::GEODCART, {a, e2})(&lat, &lon, &h, &r.X, &r.Y, &r.Z, &n);
    return r;
}

// WGS 84, the published example's ellipsoid.
const params::Params wgs84 = params::published("geodtocart");

TEST(Geodcart, PublishedExampleToTheMillimetre) {
    const auto& ex = test_data::example("geodtocart");
    const auto& in = ex.input;
    const Xyz r = geodcart(in[0], in[1], in[2], wgs84["a"], wgs84["e2"]);
    EXPECT_NEAR(r.X, ex.expected[0], 5e-4);
    EXPECT_NEAR(r.Y, ex.expected[1], 5e-4);
    EXPECT_NEAR(r.Z, ex.expected[2], 5e-4);
}

TEST(Geodcart, EquatorAndPrimeMeridian) {
    const double a = wgs84["a"], e2 = wgs84["e2"];
    const Xyz origin = geodcart(0, 0, 0, a, e2);
    EXPECT_EQ(origin.X, a);
    EXPECT_EQ(origin.Y, 0.0);
    EXPECT_EQ(origin.Z, 0.0);
    // pi/2 rounded to double: cos is about 6.1e-17, not zero.
    const Xyz east = geodcart(0, M_PI / 2, 0, a, e2);
    EXPECT_NEAR(east.X, 6.123233995736766e-17 * a, 1e-25 * a);
    EXPECT_GT(east.X, 0.0);
    EXPECT_DOUBLE_EQ(east.Y, a);
    EXPECT_EQ(east.Z, 0.0);
}

TEST(Geodcart, SphereIsTheSphericalFormula) {
    const double a = 6371000.0, h = 1234.5;
    for (double lat : {-1.2, -0.3, 0.0, 0.7, 1.5}) {
        for (double lon : {-3.0, -0.5, 0.0, 2.0, 10.0}) {
            const Xyz r = geodcart(lat, lon, h, a, 0.0);
            EXPECT_NEAR(r.X, (a + h) * std::cos(lat) * std::cos(lon), 1e-8);
            EXPECT_NEAR(r.Y, (a + h) * std::cos(lat) * std::sin(lon), 1e-8);
            EXPECT_NEAR(r.Z, (a + h) * std::sin(lat), 1e-8);
        }
    }
}

TEST(Geodcart, PolesFollowTheFormulasUnchanged) {
    const double a = wgs84["a"], e2 = wgs84["e2"], h = 100.0;
    const double polar = a * (1 - e2) / std::sqrt(1 - e2) + h;
    for (double sign : {1.0, -1.0}) {
        const Xyz r = geodcart(sign * M_PI / 2, 0.3, h, a, e2);
        EXPECT_NEAR(r.Z, sign * polar, 1e-8);
        // cos(pi/2) in double is about 6.1e-17, so X and Y are tiny but not zero.
        const double N = a / std::sqrt(1 - e2);
        EXPECT_NEAR(r.X, 6.123233995736766e-17 * (N + h) * std::cos(0.3), 1e-18);
        EXPECT_NEAR(r.Y, 6.123233995736766e-17 * (N + h) * std::sin(0.3), 1e-18);
    }
}

TEST(Geodcart, NanPropagatesAsTheFormulasSay) {
    const double a = wgs84["a"], e2 = wgs84["e2"], nan = std::nan("");
    for (const Xyz& r : {geodcart(nan, 0.1, 0, a, e2), geodcart(0.5, 0.1, nan, a, e2)}) {
        EXPECT_TRUE(std::isnan(r.X));
        EXPECT_TRUE(std::isnan(r.Y));
        EXPECT_TRUE(std::isnan(r.Z));
    }
    const Xyz lon_nan = geodcart(0.5, nan, 10, a, e2);
    EXPECT_TRUE(std::isnan(lon_nan.X));
    EXPECT_TRUE(std::isnan(lon_nan.Y));
    EXPECT_EQ(lon_nan.Z, geodcart(0.5, 0.0, 10, a, e2).Z);
    // At the pole e2 = 1 makes N infinite, and an e2 above 1 makes the square root NaN.
    EXPECT_TRUE(std::isinf(geodcart(M_PI / 2, 0.0, 0, a, 1.0).X));
    EXPECT_TRUE(std::isnan(geodcart(M_PI / 2, 0.0, 0, a, 1.5).Z));
}

}  // namespace
