// AZIMPROJ on plain arrays: the published example, PROJ's Oblique Stereographic (sterea, the same
// double projection), the plain stereographic of the sphere, the exact origin, the two latitude
// corrections of the inverse, the one-argument arctangents, degenerate points, and the
// element-wise guarantees.
#include "cylazim/azimproj.h"

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "cylazim/examples.h"
#include "cylazim/projection_call.h"

namespace {

using projection_call::forward;
using projection_call::inverse;
using projection_call::Point;

struct Stereo {
    double a, invf, k0, fe, fn, lat0, lon0;
};

constexpr Stereo rd = {examples::azimgrid.a,   examples::azimgrid.invf, examples::azimgrid.k0,
                       examples::azimgrid.fe,  examples::azimgrid.fn,   examples::azimgrid.lat0,
                       examples::azimgrid.lon0};

projection_call::Routine azimproj(const Stereo& p) {
    return [p](const double* xin, const double* yin, double* xout, double* yout,
               const std::int32_t* dir, const std::int32_t* n) {
        geomex::AZIMPROJ(xin, yin, xout, yout, &p.a, &p.invf, &p.k0, &p.fe, &p.fn, &p.lat0, &p.lon0,
                         dir, n);
    };
}

constexpr double deg = M_PI / 180;

TEST(Azimproj, PublishedExampleForwardAndBack) {
    const auto& ex = examples::azimgrid;
    const auto st = azimproj(rd);
    const Point g = forward(st, {ex.lon, ex.lat});
    EXPECT_NEAR(g.x, ex.E, ex.tol);
    EXPECT_NEAR(g.y, ex.N, ex.tol);
    // Printed to the millimetre: 1.6e-10 rad of latitude, that over cos lat of longitude.
    const Point back = inverse(st, {ex.E, ex.N});
    EXPECT_NEAR(back.x, ex.lon, examples::cm_as_angle / 10 / std::cos(ex.lat));
    EXPECT_NEAR(back.y, ex.lat, examples::cm_as_angle / 10);
}

// PROJ's sterea is the same double projection through the Gaussian sphere. Forward they agree
// to rounding; PROJ's inverse iterates the latitude to convergence, two corrections come within
// about 6e-11 rad of it.
TEST(Azimproj, AgreesWithProjsObliqueStereographic) {
    const Stereo stereos[] = {rd,
                              {6378137, 298.257223563, 0.9999, 0, 0, -0.8, 2.0},
                              {6378388, 297, 1.0, 1000, -500, 0.0, -1.0}};
    for (const Stereo& p : stereos) {
        char def[256];
        std::snprintf(def, sizeof def,
                      "+proj=sterea +a=%.17g +rf=%.17g +k_0=%.17g +x_0=%.17g +y_0=%.17g "
                      "+lat_0=%.17g +lon_0=%.17g",
                      p.a, p.invf, p.k0, p.fe, p.fn, p.lat0 / deg, p.lon0 / deg);
        SCOPED_TRACE(def);
        PJ* pj = proj_create(PJ_DEFAULT_CTX, def);
        ASSERT_NE(pj, nullptr);
        const auto st = azimproj(p);
        for (double r : {0.5, 5.0, 20.0, 40.0}) {
            for (double az = 0; az < 360; az += 30) {
                const Point geo{p.lon0 + r * deg * std::cos(az * deg),
                                p.lat0 + 0.9 * r * deg * std::sin(az * deg)};
                const Point g = forward(st, geo);
                const PJ_COORD f = proj_trans(pj, PJ_FWD, proj_coord(geo.x, geo.y, 0, 0));
                EXPECT_NEAR(g.x, f.xy.x, 1e-6) << r << " " << az;
                EXPECT_NEAR(g.y, f.xy.y, 1e-6) << r << " " << az;
                const Point back = inverse(st, g);
                const PJ_COORD q = proj_trans(pj, PJ_INV, proj_coord(g.x, g.y, 0, 0));
                EXPECT_NEAR(back.x, q.lp.lam, 1e-10) << r << " " << az;
                EXPECT_NEAR(back.y, q.lp.phi, 1e-10) << r << " " << az;
                EXPECT_NEAR(back.x, geo.x, 1e-10) << r << " " << az;
                EXPECT_NEAR(back.y, geo.y, 1e-10) << r << " " << az;
            }
        }
        proj_destroy(pj);
    }
}

// invf = Inf: e = 0, kappa = 1, c = 1, chi = phi, R = a, through the same code. The plain
// oblique stereographic of the sphere: k = 2 k0 / (1 + sin phi0 sin phi + cos phi0 cos phi cos dl),
// x = a k cos phi sin dl, y = a k (cos phi0 sin phi - sin phi0 cos phi cos dl).
TEST(Azimproj, InfiniteInverseFlatteningIsThePlainStereographic) {
    const Stereo sphere = {6371000, INFINITY, 0.9999, 2e5, 3e5, 0.7, -0.4};
    const auto st = azimproj(sphere);
    const double s0 = std::sin(sphere.lat0), c0 = std::cos(sphere.lat0);
    for (double lat : {-1.3, -0.5, 0.0, 0.7, 1.2, 1.5}) {
        for (double dl : {-2.5, -1.0, -0.1, 0.0, 0.3, 1.7}) {
            const Point g = forward(st, {sphere.lon0 + dl, lat});
            const double k =
                2 * sphere.k0 / (1 + s0 * std::sin(lat) + c0 * std::cos(lat) * std::cos(dl));
            const double x = sphere.a * k * std::cos(lat) * std::sin(dl);
            const double y =
                sphere.a * k * (c0 * std::sin(lat) - s0 * std::cos(lat) * std::cos(dl));
            EXPECT_NEAR(g.x - sphere.fe, x, 1e-9 * std::fabs(k) * sphere.a) << lat << " " << dl;
            EXPECT_NEAR(g.y - sphere.fn, y, 1e-9 * std::fabs(k) * sphere.a) << lat << " " << dl;
            // On the sphere no correction is needed: the inverse is closed-form.
            if (std::fabs(dl) < 1.5) {
                const Point back = inverse(st, g);
                EXPECT_NEAR(back.x, sphere.lon0 + dl, 1e-12) << lat << " " << dl;
                EXPECT_NEAR(back.y, lat, 1e-12) << lat << " " << dl;
            }
        }
    }
}

// chi = chi0 and Lambda = Lambda0 at the origin, so both numerators vanish: chi0 and its sine
// and cosine come from the same code as each element's, on every instruction set. The inverse
// at the false origin gives lambda0 exactly and phi0 as far as two corrections reach.
TEST(Azimproj, OriginIsExact) {
    const Stereo stereos[] = {rd,
                              {6378137, 298.257223563, 0.9999, 0, 0, -0.8, 2.0},
                              {6371000, INFINITY, 1.0, 5, 7, 1.1, 0.0}};
    projection_call::on_every_isa([&] {
        for (const Stereo& p : stereos) {
            const auto st = azimproj(p);
            for (const Point& g : projection_call::many(st, {p.lon0, p.lat0}, 1, 19)) {
                EXPECT_EQ(g.x, p.fe);
                EXPECT_EQ(g.y, p.fn);
            }
            const Point back = inverse(st, {p.fe, p.fn});
            EXPECT_EQ(back.x, p.lon0);
            EXPECT_NEAR(back.y, p.lat0, 1e-10);
        }
        // The SIMD kernels round differently from the standard library's for many latitudes.
        Stereo p = stereos[1];
        for (int k = 1; k < 2000; ++k) {
            p.lat0 = -1.5 + 3.0 * k / 2000;
            const Point g = forward(azimproj(p), {p.lon0, p.lat0});
            ASSERT_EQ(g.x, p.fe) << p.lat0;
            ASSERT_EQ(g.y, p.fn) << p.lat0;
        }
    });
}

// The inverse latitude is the second of the fixed-point corrections from the sphere's isometric
// latitude psi, which for a forward result is the ellipsoid's isometric latitude of the point.
// The third correction would still move it by some 1e-11 rad here: the inverse stops at two.
TEST(Azimproj, InverseLatitudeIsExactlyTwoCorrections) {
    const double f = 1 / rd.invf, e2 = 2 * f - f * f, e = std::sqrt(e2);
    const auto correct = [&](double phi, double psi) {
        const double s = std::sin(phi);
        const double psi_phi =
            std::log(std::tan(phi / 2 + M_PI / 4) * std::pow((1 - e * s) / (1 + e * s), e / 2));
        return phi - (psi_phi - psi) * std::cos(phi) * (1 - e2 * s * s) / (1 - e2);
    };
    const auto st = azimproj(rd);
    for (double lat : {0.6, 0.8, 1.0}) {
        const Point geo{rd.lon0 + 0.05, lat};
        const double psi = std::asinh(std::tan(lat)) - e * std::atanh(e * std::sin(lat));
        const double start = 2 * std::atan(std::exp(psi)) - M_PI / 2;
        const double two = correct(correct(start, psi), psi);
        const double three = correct(two, psi);
        ASSERT_GT(std::fabs(three - two), 1e-12) << lat;
        EXPECT_NEAR(inverse(st, forward(st, geo)).y, two, 1e-14) << lat;
    }
}

// theta1 and theta2 are one-argument arctangents: beyond the image of a pole on the central line
// (g - (N - FN) < 0 past the north pole, h + (N - FN) < 0 past the south pole) the inverse keeps
// to the near half-turn, so a point over the pole comes back as its mirror across it.
TEST(Azimproj, InverseUsesOneArgumentArctangents) {
    const Stereo sphere = {6371000, INFINITY, 1.0, 0, 0, 1.0, 0.3};
    const auto st = azimproj(sphere);
    for (double lat : {1.4, -1.4}) {
        const Point over = forward(st, {sphere.lon0 + M_PI, lat});
        const Point back = inverse(st, over);
        EXPECT_NEAR(back.x, sphere.lon0, 1e-9) << lat;
        EXPECT_NEAR(back.y, lat, 1e-9) << lat;
    }
}

// The point opposite the origin makes B = 0 (on the sphere exactly: cos pi = -1, while sin pi is
// 1.2e-16, not 0): E = +Inf and N = 0/0. At the north pole Sa = 2/0 makes both results NaN; the
// south pole maps 2 R k0 south of the origin.
TEST(Azimproj, DegeneratePointsGiveIeeeResults) {
    const Stereo equatorial = {6371000, INFINITY, 1.0, 100, 200, 0.0, 0.0};
    projection_call::on_every_isa([&] {
        const auto st = azimproj(equatorial);
        const Point antipode = forward(st, {M_PI, 0.0});
        EXPECT_EQ(antipode.x, INFINITY);
        EXPECT_TRUE(std::isnan(antipode.y));
        for (const Stereo& p : {equatorial, rd}) {
            const Point pole = forward(azimproj(p), {p.lon0 + 0.2, M_PI / 2});
            EXPECT_TRUE(std::isnan(pole.x));
            EXPECT_TRUE(std::isnan(pole.y));
        }
        const Point south = forward(st, {0.2, -M_PI / 2});
        EXPECT_NEAR(south.x, equatorial.fe, 1e-6);
        EXPECT_NEAR(south.y, equatorial.fn - 2 * equatorial.a * equatorial.k0, 1e-6);
    });
}

TEST(Azimproj, OnlyOneSelectsTheForwardDirection) {
    const auto st = azimproj(rd);
    const auto& ex = examples::azimgrid;
    const Point in{ex.E, ex.N};
    const Point inv = inverse(st, in);
    EXPECT_NEAR(projection_call::one(st, {ex.lon, ex.lat}, 1).x, ex.E, ex.tol);
    for (std::int32_t dir : {0, 2, -1, std::numeric_limits<std::int32_t>::min()}) {
        const Point r = projection_call::one(st, in, dir);
        EXPECT_EQ(r.x, inv.x) << dir;
        EXPECT_EQ(r.y, inv.y) << dir;
    }
}

// Longitudes pass unreduced: lon0 near the antimeridian, a point east of it comes back beyond pi.
TEST(Azimproj, LongitudesAreNeitherReducedNorWrapped) {
    const Stereo pacific = {6378137, 298.257223563, 1.0, 0, 0, -0.3, 3.1};
    const auto st = azimproj(pacific);
    const Point geo{3.2, -0.25};
    const Point back = inverse(st, forward(st, geo));
    EXPECT_GT(back.x, M_PI);
    EXPECT_NEAR(back.x, geo.x, 1e-10);
    EXPECT_NEAR(back.y, geo.y, 1e-10);
}

TEST(Azimproj, NothingIsTouchedBelowOneElement) {
    const double sentinel = -12345.0, x = 0.1, y = 0.9;
    for (std::int32_t dir : {1, 0}) {
        for (std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
            double xo = sentinel, yo = sentinel;
            azimproj(rd)(&x, &y, &xo, &yo, &dir, &n);
            EXPECT_EQ(xo, sentinel);
            EXPECT_EQ(yo, sentinel);
        }
    }
}

TEST(Azimproj, ElementsAreIndependentBitForBit) {
    const auto st = azimproj(rd);
    checks::expect_elements_independent(
        projection_call::columns(st, 1),
        projection_call::mixed_points(rd.lon0, 0.5, rd.lat0, 0.5, 21), 2);
    checks::expect_elements_independent(projection_call::columns(st, 0),
                                        projection_call::mixed_points(rd.fe, 3e5, rd.fn, 3e5, 22),
                                        2);
}

TEST(Azimproj, EveryInstructionSetAgreesWithTheScalarPath) {
    const auto st = azimproj(rd);
    checks::expect_isas_agree(projection_call::columns(st, 1),
                              projection_call::mixed_points(rd.lon0, 0.5, rd.lat0, 0.5, 23), 2,
                              1e-13, 1e-8);
    checks::expect_isas_agree(projection_call::columns(st, 0),
                              projection_call::mixed_points(rd.fe, 3e5, rd.fn, 3e5, 24), 2, 1e-13,
                              1e-14);
}

}  // namespace
