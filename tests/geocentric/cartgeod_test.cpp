// CARTGEOD on plain arrays: the published example, the edge cases of the iteration, round trips
// through GEODCART, and agreement with an independent exact reference (GeographicLib's
// Geocentric::Reverse) over the globe, the axis, the equatorial plane and inside the ellipsoid.
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "geocentric/cartgeod.h"
#include "geocentric/geodcart.h"
#include "support/elementwise_checks.h"
#include "support/params.h"
#include "support/test_data.h"

namespace {

using geomex::CARTGEOD;

// WGS 84, the published example's ellipsoid.
const params::Params wgs84 = params::published("carttogeod");
const double a = wgs84["a"];
const double e2 = wgs84["e2"];
constexpr double invf = 298.257223563;  // the same ellipsoid, for GeographicLib
const double b = a * std::sqrt(1 - e2);

struct Geod {
    double lat, lon, h;
};

Geod cartgeod(double X, double Y, double Z, double aa = a, double ee2 = e2) {
    Geod r{};
    const std::int32_t n = 1;
    params::bind(CARTGEOD, {aa, ee2})(&X, &Y, &Z, &r.lat, &r.lon, &r.h, &n);
    return r;
}

struct Points {
    std::vector<double> X, Y, Z;
    void add(double x, double y, double z) {
        X.push_back(x);
        Y.push_back(y);
        Z.push_back(z);
    }
};

std::vector<Geod> cartgeod(const Points& pts) {
    const std::int32_t n = static_cast<std::int32_t>(pts.X.size());
    std::vector<double> lat(pts.X.size()), lon(pts.X.size()), h(pts.X.size());
    CARTGEOD(pts.X.data(), pts.Y.data(), pts.Z.data(), lat.data(), lon.data(), h.data(), &a, &e2,
             &n);
    std::vector<Geod> r;
    for (std::size_t i = 0; i < lat.size(); ++i) r.push_back({lat[i], lon[i], h[i]});
    return r;
}

TEST(Cartgeod, PublishedExample) {
    // The coordinates are printed to the millimetre, so the angles come back to about 1e-10 rad.
    const auto& ex = test_data::example("carttogeod");
    const Geod r = cartgeod(ex.input[0], ex.input[1], ex.input[2]);
    EXPECT_NEAR(r.lat, ex.expected[0], 5e-10);
    EXPECT_NEAR(r.lon, ex.expected[1], 5e-10);
    EXPECT_NEAR(r.h, ex.expected[2], 5e-4);
}

TEST(Cartgeod, EquatorAndLongitudeQuadrants) {
    struct Case {
        double X, Y, Z, lon;
    };
    for (const Case& c : {Case{a, 0, 0, 0.0}, {0, a, 0, M_PI / 2}, {-a, 0, 0, M_PI},
                          {0, -a, 0, -M_PI / 2}, {a, a, 0, M_PI / 4}}) {
        const Geod r = cartgeod(c.X, c.Y, c.Z);
        EXPECT_EQ(r.lat, 0.0);
        EXPECT_EQ(r.lon, c.lon);
        EXPECT_NEAR(r.h, std::hypot(c.X, c.Y) - a, 1e-9);
    }
    // In the equatorial plane, well away from the centre: latitude exactly 0, height p - a.
    for (double p : {0.5 * a, 0.9 * a, 2 * a, 10 * a}) {
        const Geod r = cartgeod(p, 0, 0);
        EXPECT_EQ(r.lat, 0.0) << p;
        EXPECT_NEAR(r.h, p - a, 1e-9 * a) << p;
    }
}

TEST(Cartgeod, BelowTheSurfaceAndSouthernHemisphere) {
    double X, Y, Z;
    const double lat = -0.7, lon = 2.5, h = -5000;
    const std::int32_t n = 1;
    geomex::GEODCART(&lat, &lon, &h, &X, &Y, &Z, &a, &e2, &n);
    const Geod r = cartgeod(X, Y, Z);
    EXPECT_LT(r.lat, 0.0);
    EXPECT_NEAR(r.lat, lat, 1e-11);
    EXPECT_NEAR(r.lon, lon, 1e-15);
    EXPECT_NEAR(r.h, h, 1e-4);
}

// GEODCART then CARTGEOD over the whole globe, from 10 km below the surface to 10,000 km above:
// the same latitude, the longitude, and the height within the iteration's 0.1 mm.
TEST(Cartgeod, RoundTripThroughGeodcart) {
    std::mt19937_64 gen(11);
    std::uniform_real_distribution<double> u(-1, 1);
    const std::int32_t n = 20000;
    std::vector<double> lat(n), lon(n), h(n), X(n), Y(n), Z(n), lat2(n), lon2(n), h2(n);
    for (int i = 0; i < n; ++i) {
        lat[i] = std::asin(u(gen));
        lon[i] = M_PI * u(gen);
        h[i] = i % 2 ? 5e3 + 5e3 * u(gen) - 1e4 * (i % 4 == 1) : 5e6 + 5e6 * u(gen);
    }
    lat[0] = M_PI / 2;
    lat[1] = -M_PI / 2;
    geomex::GEODCART(lat.data(), lon.data(), h.data(), X.data(), Y.data(), Z.data(), &a, &e2, &n);
    CARTGEOD(X.data(), Y.data(), Z.data(), lat2.data(), lon2.data(), h2.data(), &a, &e2, &n);
    for (int i = 0; i < n; ++i) {
        ASSERT_NEAR(lat2[i], lat[i], 1e-11) << i;
        ASSERT_NEAR(h2[i], h[i], 1e-4) << i;
        if (std::fabs(lat[i]) < M_PI / 2) {
            ASSERT_NEAR(lon2[i], lon[i], 1e-12) << i;
        }
    }
}

// The worst differences from GeographicLib per region (see docs/accuracy.md).
struct Region {
    const char* what;
    Points pts;
    double lat_tol, h_tol;
};

std::vector<Region> regions() {
    const GeographicLib::Geocentric earth(a, 1 / invf);
    std::mt19937_64 gen(5);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Region> r;
    auto geodetic = [&](double hlo, double hhi) {
        Points p;
        for (int i = 0; i < 20000; ++i) {
            double X, Y, Z;
            earth.Forward(std::asin(u(gen)) * 180 / M_PI, 180 * u(gen),
                          hlo + (hhi - hlo) * (u(gen) + 1) / 2, X, Y, Z);
            p.add(X, Y, Z);
        }
        return p;
    };
    r.push_back({"globe, -10 km to +10 km", geodetic(-1e4, 1e4), 1e-14, 2e-6});
    r.push_back({"globe, 10 km to 10,000 km", geodetic(1e4, 1e7), 1e-14, 2e-6});
    r.push_back({"inside, 6,200 km to 10 km deep", geodetic(-6.2e6, -1e4), 5e-11, 1e-4});
    Points shell, ball, near_centre, disk, plane, axis, near_axis;
    for (int i = 0; i < 20000; ++i) {
        // 40 to 80 km from the centre, where the iteration settles slowest.
        const double X = u(gen), Y = u(gen), Z = u(gen), d = std::sqrt(X * X + Y * Y + Z * Z);
        const double Rs = 4e4 + 4e4 * (u(gen) + 1) / 2;
        shell.add(Rs * X / d, Rs * Y / d, Rs * Z / d);
        const double R = 2e5;
        ball.add(R * u(gen), R * u(gen), R * u(gen));
        near_centre.add(3e4 * u(gen), 3e4 * u(gen), 3e4 * u(gen));
        disk.add(4e4 * u(gen), 4e4 * u(gen), 0.0);
        plane.add(3 * a * u(gen), 3 * a * u(gen), 0.0);
    }
    for (double Z : {-2e7, -b - 10, -b, -b + 10, -1e5, -1.0, 1.0, 1e5, b - 10, b, b + 10, 2e7}) {
        axis.add(0, 0, Z);
        for (double p : {1e-150, 1e-20, 1e-9, 1e-6, 1e-3, 1.0, 100.0}) {
            // Next to the axis deep inside, the iteration settles more slowly (the ball below).
            (std::fabs(Z) > 1e6 ? near_axis : ball).add(p * 0.6, p * 0.8, Z);
        }
    }
    r.push_back({"40 to 80 km from the centre", shell, 1e-7, 1e-4});
    r.push_back({"within 200 km of the centre", ball, 1e-7, 1e-4});
    r.push_back({"within 30 km of the centre (closed form)", near_centre, 1e-14, 1e-7});
    r.push_back({"equatorial disk within 40 km (closed form)", disk, 1e-13, 1e-7});
    r.push_back({"equatorial plane", plane, 1e-14, 1e-7});
    r.push_back({"polar axis", axis, 0, 1e-8});
    r.push_back({"within 100 m of the axis", near_axis, 1e-14, 1e-7});
    return r;
}

// Prints the worst differences of each region as a table row (docs/accuracy.md).
TEST(Cartgeod, AgreesWithGeographicLib) {
    const GeographicLib::Geocentric earth(a, 1 / invf);
    for (const Region& reg : regions()) {
        SCOPED_TRACE(reg.what);
        const std::vector<Geod> r = cartgeod(reg.pts);
        double worst_lat = 0, worst_h = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            double lat, lon, h;
            earth.Reverse(reg.pts.X[i], reg.pts.Y[i], reg.pts.Z[i], lat, lon, h);
            const double lat_ref = lat * (M_PI / 180);
            // At the centre and on the equatorial disk inside the evolute both hemispheres are
            // equally near: only the size of the latitude is fixed.
            const bool either =
                reg.pts.Z[i] == 0 && std::hypot(reg.pts.X[i], reg.pts.Y[i]) < e2 * a;
            const double dlat = either ? std::fabs(std::fabs(r[i].lat) - std::fabs(lat_ref))
                                       : std::fabs(r[i].lat - lat_ref);
            const double dh = std::fabs(r[i].h - h);
            ASSERT_LE(dlat, reg.lat_tol)
                << "at " << reg.pts.X[i] << ", " << reg.pts.Y[i] << ", " << reg.pts.Z[i];
            ASSERT_LE(dh, reg.h_tol)
                << "at " << reg.pts.X[i] << ", " << reg.pts.Y[i] << ", " << reg.pts.Z[i];
            worst_lat = std::max(worst_lat, dlat);
            worst_h = std::max(worst_h, dh);
        }
        std::printf("| %s | %zu | %.1e | %.1e |\n", reg.what, r.size(), worst_lat, worst_h);
    }
}

TEST(Cartgeod, PolarAxisAndCentre) {
    for (double Z : {-7e6, -b, -1.0, 1e-300, 1.0, b, 2e7}) {
        const Geod r = cartgeod(0, 0, Z);
        EXPECT_EQ(r.lat, std::copysign(M_PI / 2, Z)) << Z;
        EXPECT_NEAR(r.h, std::fabs(Z) - b, 1e-9) << Z;
    }
    const Geod centre = cartgeod(0, 0, 0);
    EXPECT_EQ(centre.lat, M_PI / 2);
    EXPECT_EQ(centre.lon, 0.0);
    EXPECT_EQ(centre.h, -b);
    EXPECT_EQ(cartgeod(0, 0, -0.0).lat, -M_PI / 2);
    // On a sphere the axis is just as exact.
    const Geod sphere = cartgeod(0, 0, -3.0, 2.0, 0.0);
    EXPECT_EQ(sphere.lat, -M_PI / 2);
    EXPECT_EQ(sphere.h, 1.0);
}

// Where p / cos(lat) would lose the height (millimetres within a metre of the axis, metres
// within a millimetre) it stays within 0.1 mm of the exact one.
TEST(Cartgeod, HeightNearTheAxisKeepsATenthOfAMillimetre) {
    const GeographicLib::Geocentric earth(a, 1 / invf);
    for (double p : {1e-12, 1e-6, 1e-3, 0.1, 1.0, 10.0, 1e3, 6e3}) {
        for (double Z : {b - 5000, b + 1234.5, -b - 3e6}) {
            double lat, lon, h;
            earth.Reverse(p, 0, Z, lat, lon, h);
            const Geod r = cartgeod(p, 0, Z);
            EXPECT_NEAR(r.h, h, 1e-4) << p << " " << Z;
            EXPECT_NEAR(r.lat, lat * M_PI / 180, 1e-14) << p << " " << Z;
        }
    }
}

TEST(Cartgeod, NanPropagatesAsTheIterationSays) {
    const double nan = std::nan("");
    for (const Geod& r : {cartgeod(nan, 1e6, 1e6), cartgeod(1e6, nan, 1e6)}) {
        EXPECT_TRUE(std::isnan(r.lat));
        EXPECT_TRUE(std::isnan(r.lon));
        EXPECT_TRUE(std::isnan(r.h));
    }
    const Geod z_nan = cartgeod(3e6, 4e6, nan);
    EXPECT_TRUE(std::isnan(z_nan.lat));
    EXPECT_TRUE(std::isnan(z_nan.h));
    EXPECT_EQ(z_nan.lon, std::atan2(4e6, 3e6));
    // On the axis a NaN Z still gives NaN latitude and height.
    const Geod axis_nan = cartgeod(0, 0, nan);
    EXPECT_TRUE(std::isnan(axis_nan.lat));
    EXPECT_TRUE(std::isnan(axis_nan.h));
    // An infinite coordinate gives no latitude or height, rather than a plausible number.
    for (const Geod& r : {cartgeod(INFINITY, 0, 1e6), cartgeod(1e6, 0, -INFINITY)}) {
        EXPECT_TRUE(std::isnan(r.lat));
        EXPECT_TRUE(std::isnan(r.h));
    }
}

TEST(Cartgeod, SphereIsTheSphericalFormula) {
    const double r = 6371000.0;
    std::mt19937_64 gen(17);
    std::uniform_real_distribution<double> u(-2e7, 2e7);
    for (int i = 0; i < 1000; ++i) {
        const double X = u(gen), Y = u(gen), Z = u(gen);
        const Geod g = cartgeod(X, Y, Z, r, 0.0);
        EXPECT_NEAR(g.lat, std::atan2(Z, std::sqrt(X * X + Y * Y)), 1e-15);
        EXPECT_NEAR(g.h, std::sqrt(X * X + Y * Y + Z * Z) - r, 1e-8);
    }
}

// Ellipsoids that are no ellipsoid still return (the passes are capped), with NaN where the
// formulas give nothing.
TEST(Cartgeod, DegenerateEllipsoidsReturn) {
    const double nan = std::nan("");
    for (double ee2 : {-0.5, 1.0, 1.5, nan}) {
        for (double aa : {a, 0.0, -1.0, nan}) {
            for (const auto& P :
                 {std::array<double, 3>{1e6, 2e6, 3e6}, {1.0, 0.0, 0.0}, {0, 0, 5.0}}) {
                const Geod g = cartgeod(P[0], P[1], P[2], aa, ee2);
                EXPECT_TRUE(std::isnan(g.lat) || std::fabs(g.lat) <= M_PI / 2 + 1e-15);
                EXPECT_NEAR(g.lon, std::atan2(P[1], P[0]), 1e-15);
            }
        }
    }
}

// The iteration written out plainly, one element at a time: the arctangent in every pass and the
// latitude test on the angles themselves, the sine and cosine of each latitude from the
// arctangent's arguments. Where it settles within the cap, CARTGEOD's scalar path must give
// exactly its bits, however the routine organises the work.
Geod plain_iteration(double X, double Y, double Z, double aa, double ee2) {
    const double p = std::sqrt(X * X + Y * Y);
    double x = p / (1 - ee2);
    double phi = std::atan2(Z, x);
    double r = 1.0 / std::sqrt(Z * Z + x * x);
    double s = Z * r, c = x * r;
    double h_prev = 0, lat = 0, h = 0;
    for (int pass = 0; pass < 40; ++pass) {
        const double N = aa / std::sqrt(1.0 - ee2 * (s * s));
        h = p / c - N;
        x = p * (1.0 - ee2 * N / (N + h));
        lat = std::atan2(Z, x);
        if (!(std::fabs(lat - phi) > 1e-7 || std::fabs(h - h_prev) > 1e-4)) break;
        phi = lat;
        r = 1.0 / std::sqrt(Z * Z + x * x);
        s = Z * r;
        c = x * r;
        h_prev = h;
    }
    return {lat, std::atan2(Y, X), h};
}

// On an Earth-sized ellipsoid in metres the height test (1e-4) is what keeps the iteration
// going; on a unit ellipsoid it is loose and the latitude test (1e-7 rad) decides.
TEST(Cartgeod, ScalarPathIsThePlainIterationBitForBit) {
    struct Ellipsoid {
        double a, e2, h_lo, h_hi;
    };
    for (const Ellipsoid& el : {Ellipsoid{a, e2, -1e4, 1e7}, Ellipsoid{1.0, 0.3, -0.2, 5.0}}) {
        SCOPED_TRACE(el.a);
        std::mt19937_64 gen(11);
        std::uniform_real_distribution<double> lat(-M_PI / 2, M_PI / 2), lon(-M_PI, M_PI),
            height(el.h_lo, el.h_hi);
        Points pts;
        for (int i = 0; i < 20000; ++i) {
            const double la = lat(gen), lo = lon(gen), h = height(gen);
            const double N = el.a / std::sqrt(1 - el.e2 * std::sin(la) * std::sin(la));
            pts.add((N + h) * std::cos(la) * std::cos(lo), (N + h) * std::cos(la) * std::sin(lo),
                    (N * (1 - el.e2) + h) * std::sin(la));
        }
        const std::int32_t n = static_cast<std::int32_t>(pts.X.size());
        std::vector<double> la(pts.X.size()), lo(pts.X.size()), h(pts.X.size());
        geomex::force_isa(geomex::Isa::scalar);
        CARTGEOD(pts.X.data(), pts.Y.data(), pts.Z.data(), la.data(), lo.data(), h.data(), &el.a,
                 &el.e2, &n);
        geomex::unforce_isa();
        for (std::size_t i = 0; i < la.size(); ++i) {
            const Geod want = plain_iteration(pts.X[i], pts.Y[i], pts.Z[i], el.a, el.e2);
            ASSERT_TRUE(checks::same_bits(la[i], want.lat)) << i << ": " << la[i] << " vs " << want.lat;
            ASSERT_TRUE(checks::same_bits(h[i], want.h)) << i << ": " << h[i] << " vs " << want.h;
            ASSERT_TRUE(checks::same_bits(lo[i], want.lon)) << i;
        }
    }
}

}  // namespace
