// The two SKEWPROJ routines on plain arrays: skewgrid's (Hotine Oblique Mercator, grid origin at
// the projection centre) and skewgridnatural's (at the natural origin). Published examples,
// PROJ's omerc (with and without +no_uoff), the relation between the two variants, the centre,
// southern and equatorial centres, the initial line due east, the sphere, and the element-wise
// guarantees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "support/params.h"
#include "support/proj.h"
#include "support/projection.h"
#include "cylazim/references.h"
#include "cylazim/skewproj_centre.h"
#include "cylazim/skewproj_natural.h"

namespace {

using projection::forward;
using projection::inverse;
using projection::Point;

using params::Params;

// Ellipsoid, centre, azimuth, skew angle, scale, and the false origin, as skewgrid names them:
// a, invf, latc, lonc, alphac, gammac, kc, then ec, nc at the centre. skewgridnatural takes the
// same list, its last two (fe, fn) at the natural origin: a set below runs both ways.
Params hotine(std::vector<double> values) { return {"skewgrid", std::move(values)}; }

// The published examples: the Borneo grid with its false origin at the centre and at the
// natural origin.
const projection::Example centre_example = projection::example("skewgrid");
const projection::Example natural_example = projection::example("skewgridnatural");
const Params& borneo = centre_example.p;

projection::Routine centre(const Params& p) {
    return params::bind(geomex::skewgrid::SKEWPROJ, p);
}

projection::Routine natural(const Params& p) {
    return params::bind(geomex::skewgridnatural::SKEWPROJ, p);
}

constexpr double deg = M_PI / 180;

// The centre offset of the published method, derived here from its definition:
// uc = (A/B) atan(sqrt(D^2 - 1)/cos alphac) sign(latc). Only its magnitude enters, with the sign
// of latc: u of the centre from the natural origin is sigma_offset = sign(latc) |uc|.
double centre_offset(const Params& p) {
    const double f = 1 / p["invf"], e2 = 2 * f - f * f;
    const double s = std::sin(p["latc"]), c = std::cos(p["latc"]);
    const double B = std::sqrt(1 + e2 * std::pow(c, 4) / (1 - e2));
    const double A = p["a"] * B * p["kc"] * std::sqrt(1 - e2) / (1 - e2 * s * s);
    const double D = B * std::sqrt(1 - e2) / (c * std::sqrt(1 - e2 * s * s));
    return A / B * std::atan(std::sqrt(std::fmax(D * D - 1, 0)) / std::cos(p["alphac"])) *
           (p["latc"] < 0 ? -1 : 1);
}

double sigma_offset(double uc, const Params& p) {
    return (p["latc"] < 0 ? -1 : 1) * std::fabs(uc);
}

TEST(Skewproj, PublishedExamplesForwardAndBack) {
    const struct {
        const char* what;
        const projection::Example& ex;
        projection::Routine routine;
    } cases[] = {
        {"skewgrid", centre_example, centre(centre_example.p)},
        {"skewgridnatural", natural_example, natural(natural_example.p)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Point g = forward(c.routine, c.ex.geo);
        EXPECT_NEAR(g.x, c.ex.grid.x, c.ex.grid_tol);
        EXPECT_NEAR(g.y, c.ex.grid.y, c.ex.grid_tol);
        const Point back = inverse(c.routine, c.ex.grid);
        EXPECT_NEAR(back.x, c.ex.geo.x, c.ex.geo_tol.x);
        EXPECT_NEAR(back.y, c.ex.geo.y, c.ex.geo_tol.y);
    }
}

std::string omerc(const Params& p, bool no_uoff) {
    char def[400];
    const std::string ellipsoid = proj::ellipsoid(p["a"], p["invf"]);
    std::snprintf(def, sizeof def,
                  "+proj=omerc %s +lat_0=%.17g +lonc=%.17g +alpha=%.17g +gamma=%.17g +k=%.17g "
                  "+x_0=%.17g +y_0=%.17g%s",
                  ellipsoid.c_str(), p["latc"] / deg, p["lonc"] / deg, p["alphac"] / deg,
                  p["gammac"] / deg, p["kc"], p["ec"], p["nc"], no_uoff ? " +no_uoff" : "");
    return def;
}

// PROJ's omerc is the same aposphere construction; +no_uoff counts u from the natural origin.
// Centres north and south of the equator, and the sphere (B = 1 through the same code).
TEST(Skewproj, AgreesWithProjsObliqueMercator) {
    const Params hotines[] = {
        borneo,
        hotine({6378137, 298.257223563, -4 * deg, 20 * deg, 0.6, 0.55, 0.9996, 5e5, 1e6}),
        hotine({6378137, 298.257223563, 47 * deg, 8 * deg, -1.2, -1.1, 1.0, 6e5, 2e5}),
        hotine({6378388, 297, -60 * deg, -70 * deg, 2.7, 0.1, 0.9999, 0, 0}),
        hotine({6371000, INFINITY, 35 * deg, 140 * deg, 0.4, 0.4, 1.0, 1e5, 1e5}),
    };
    for (const Params& p : hotines) {
        for (bool at_natural_origin : {false, true}) {
            const std::string def = omerc(p, at_natural_origin);
            SCOPED_TRACE(def);
            const proj::Transformation pj(def);
            projection::expect_agrees_with(
                at_natural_origin ? natural(p) : centre(p), pj,
                projection::lattice({p["lonc"], p["latc"]}, {-6, 6, 2}, {-6, 6, 2}), 1e-6, 1e-11);
        }
    }
}

// skewgrid counts u from the centre, so the centre maps to (ec, nc) up to rounding (U and v
// vanish there and the atan term equals the offset), north and south of the equator.
TEST(Skewproj, CentreMapsToItsGridCoordinates) {
    Params south = borneo;
    south["latc"] = -borneo["latc"];
    for (const Params& p : {borneo, south}) {
        const Point g = forward(centre(p), {p["lonc"], p["latc"]});
        EXPECT_NEAR(g.x, p["ec"], 1e-6);
        EXPECT_NEAR(g.y, p["nc"], 1e-6);
        // The latitude series from the conformal latitude stops at e^8: some 1e-12 rad.
        const Point back = inverse(centre(p), {p["ec"], p["nc"]});
        EXPECT_NEAR(back.x, p["lonc"], 1e-14);
        EXPECT_NEAR(back.y, p["latc"], 1e-11);
    }
}

// With the same parameters and false origin, the variants differ only by the centre offset along
// the initial line: skewgridnatural - skewgrid = sign(latc) |uc| (sin gammac, cos gammac), the
// same vector for every point; in particular the centre maps there in skewgridnatural. Both
// inverses undo the same shift.
TEST(Skewproj, VariantsDifferByTheCentreOffsetAlongTheInitialLine) {
    Params south = borneo;
    south["latc"] = -0.3;
    south["alphac"] = 2.5;
    for (const Params& p : {borneo, south}) {
        // The southern centre's initial line points south-east: cos alphac < 0 makes uc and
        // sign(latc) |uc| differ in sign there.
        const double uc = sigma_offset(centre_offset(p), p);
        ASSERT_GT(std::fabs(uc), 1e5);
        const double dE = uc * std::sin(p["gammac"]), dN = uc * std::cos(p["gammac"]);
        for (double dlat : {-2.0, 0.0, 1.5}) {
            for (double dlon : {-3.0, 0.0, 2.5}) {
                const Point geo{p["lonc"] + dlon * deg, p["latc"] + dlat * deg};
                const Point b = forward(centre(p), geo);
                const Point a = forward(natural(p), geo);
                EXPECT_NEAR(a.x - b.x, dE, 1e-6) << dlat << " " << dlon;
                EXPECT_NEAR(a.y - b.y, dN, 1e-6) << dlat << " " << dlon;
                const Point from_a = inverse(natural(p), a);
                const Point from_b = inverse(centre(p), b);
                EXPECT_NEAR(from_a.x, from_b.x, 1e-13);
                EXPECT_NEAR(from_a.y, from_b.y, 1e-13);
            }
        }
        const Point c = forward(natural(p), {p["lonc"], p["latc"]});
        EXPECT_NEAR(c.x, p["ec"] + dE, 1e-6);
        EXPECT_NEAR(c.y, p["nc"] + dN, 1e-6);
    }
}

// For an initial line due east (alphac = pi/2 exactly) the offset is the arc A (lonc - lambda0)
// along the aposphere's equator, not (A/B) atan(w / cos alphac); a value a hair away takes the
// general form. At this centre the two forms are 16 cm apart in double precision (lambda0 comes
// from an arcsine of a value within 4e-16 of 1), which shows which form each call took.
TEST(Skewproj, InitialLineDueEastTakesTheArcForm) {
    Params east = borneo;
    east["latc"] = 30 * deg;
    east["alphac"] = M_PI / 2;
    Params hair = east;
    hair["alphac"] = std::nextafter(M_PI / 2, 0.0);
    // The natural origin's longitude lambda0, from skewgridnatural's inverse at its false origin
    // (u = v = 0 gives lambda = lambda0 exactly), and A from its definition.
    const double lambda0 = inverse(natural(east), {east["ec"], east["nc"]}).x;
    const double f = 1 / east["invf"], e2 = 2 * f - f * f, s = std::sin(east["latc"]),
                 c = std::cos(east["latc"]);
    const double B = std::sqrt(1 + e2 * std::pow(c, 4) / (1 - e2));
    const double A = east["a"] * B * east["kc"] * std::sqrt(1 - e2) / (1 - e2 * s * s);
    const double arc = sigma_offset(A * (east["lonc"] - lambda0), east);
    const double general = sigma_offset(centre_offset(hair), hair);
    ASSERT_GT(std::fabs(arc - general), 0.05);

    // West of the centre: with the initial line due east the centre lies a quarter-turn of the
    // aposphere from the natural origin, where the one-argument arctangent of u turns over.
    const Point geo{east["lonc"] - 0.02, east["latc"] - 0.01};
    for (const auto& [p, uc] : {std::pair{east, arc}, std::pair{hair, general}}) {
        const Point b = forward(centre(p), geo);
        const Point a = forward(natural(p), geo);
        EXPECT_NEAR(a.x - b.x, uc * std::sin(p["gammac"]), 1e-6);
        EXPECT_NEAR(a.y - b.y, uc * std::cos(p["gammac"]), 1e-6);
        const Point back = inverse(centre(p), b);
        EXPECT_NEAR(back.x, geo.x, 1e-11);
        EXPECT_NEAR(back.y, geo.y, 1e-11);
    }
}

// An initial line due east, or within 1e-9 rad of it, on WGS 84, for centres from the equator to
// 89 deg north and south. G tan gamma0 is 1 there in exact arithmetic and lands on either side of
// it by rounding: beyond 1 its arcsine is clamped (NaN before), below 1 the arcsine amplifies
// the rounding (asin(1 - d) = pi/2 - sqrt(2 d)), which is the method's error here and PROJ's
// omerc's, whose formula is the same. The fold of the one-argument arctangent of u runs through
// the centre: the points are taken at it (kept on its own branch) and on the side toward the
// natural origin (west of a northern centre, east of a southern one).
// Checked against the formulas in long double in well-conditioned forms, with the error the
// help states for each band of centre latitudes, and against PROJ within 1 m from 10 to 70 deg.
// Near the equator the two differ by the amplified rounding (PROJ's u of the centre has it at
// exactly pi/2, where skewgrid's arc A (lonc - lambda0) mostly cancels it); towards the south
// pole F = D - w cancels and the arc takes the amplified error instead (up to 6 m).
TEST(Skewproj, InitialLineDueEastAgreesWithReferenceAndProj) {
    const double alphas[] = {M_PI / 2, M_PI / 2 - 1e-9, M_PI / 2 + 1e-9};
    std::vector<double> latitudes = {0.04, 5.07, 24.31, 26.05, 30.0, 37.43};
    for (double lat = 0; lat <= 89; lat += 0.1) latitudes.push_back(lat);
    int proj_compared = 0;
    for (double alphac : alphas) {
        for (double lat_deg : latitudes) {
            for (double sign : {1.0, -1.0}) {
                for (bool at_natural_origin : {false, true}) {
                    const Params p = hotine({6378137, 298.257223563, sign * lat_deg * deg, 0.2,
                                             alphac, M_PI / 2, 1.0, 3e5, 4e6});
                    const std::string def = omerc(p, at_natural_origin);
                    SCOPED_TRACE(def);
                    const reference::Hotine ref(p["a"], p["invf"], p["latc"], p["lonc"],
                                                p["alphac"], p["gammac"], p["kc"], p["ec"],
                                                p["nc"], !at_natural_origin);
                    const double tolerance = lat_deg >= 80  ? 10.0
                                             : lat_deg >= 10 ? 1.0
                                             : lat_deg >= 3  ? 2.5
                                             : lat_deg >= 1  ? 6.0
                                                             : 1000.0;
                    // PROJ refuses some centres near the equator.
                    const auto pj = proj::Transformation::if_accepted(def);
                    const auto routine = at_natural_origin ? natural(p) : centre(p);
                    for (const auto& [dlon, dlat] : {std::pair{0.0, 0.0}, {-0.5, 0.0},
                                                     {-0.01, -0.3}, {-2.0, 0.9}, {-1.0, -1.0}}) {
                        const Point geo{p["lonc"] + sign * dlon * deg,
                                        p["latc"] + sign * dlat * deg};
                        SCOPED_TRACE(testing::Message() << dlon << " " << dlat);
                        const Point g = forward(routine, geo);
                        ASSERT_TRUE(std::isfinite(g.x) && std::isfinite(g.y));
                        const reference::Grid r = ref.forward(geo.x, geo.y);
                        EXPECT_LT(std::hypot(g.x - double(r.E), g.y - double(r.N)), tolerance);
                        // The inverse of the exact grid coordinates, against the point. The
                        // centre's own grid point in skewgridnatural lies on the inverse's fold.
                        if (!(at_natural_origin && dlon == 0)) {
                            const Point back = inverse(routine, {double(r.E), double(r.N)});
                            ASSERT_TRUE(std::isfinite(back.x) && std::isfinite(back.y));
                            EXPECT_LT(std::hypot((back.x - geo.x) * std::cos(geo.y), back.y - geo.y),
                                      tolerance / 6.3e6);
                        }
                        if (pj != nullptr && lat_deg >= 10) {
                            const proj::XY f = pj->forward(geo.x, geo.y);
                            EXPECT_LT(std::hypot(g.x - f.x, g.y - f.y),
                                      lat_deg < 70 ? 1.0 : tolerance + 1.0)
                                << "PROJ from the reference: "
                                << std::hypot(f.x - double(r.E), f.y - double(r.N));
                            ++proj_compared;
                        }
                    }
                    if (!at_natural_origin) {
                        // skewgrid's centre is its grid origin both ways.
                        const Point c = forward(routine, {p["lonc"], p["latc"]});
                        EXPECT_LT(std::hypot(c.x - p["ec"], c.y - p["nc"]), tolerance);
                        const Point back = inverse(routine, {p["ec"], p["nc"]});
                        EXPECT_LT(std::hypot((back.x - p["lonc"]) * std::cos(p["latc"]),
                                             back.y - p["latc"]),
                                  tolerance / 6.3e6);
                    }
                }
            }
        }
    }
    EXPECT_GT(proj_compared, 20000);
}

// The reproducers: a centre at 30 deg, where G tan gamma0 rounds above 1 (PROJ: -48242.987,
// 105.250), and the centres at 24.31 and 26.05 deg, where the centre fell on the far branch of
// the arctangent, 19,993 km away.
TEST(Skewproj, InitialLineDueEastReproducers) {
    const Params east = hotine({6378137, 298.257223563, 30 * deg, 0, M_PI / 2, M_PI / 2, 1, 0, 0});
    const Point g = forward(centre(east), {-0.5 * deg, 30 * deg});
    EXPECT_NEAR(g.x, -48242.987, 1.0);
    EXPECT_NEAR(g.y, 105.250, 1.0);
    for (double lat : {24.31, 26.05}) {
        Params p = east;
        p["latc"] = lat * deg;
        const Point c = forward(centre(p), {0.0, p["latc"]});
        EXPECT_NEAR(c.x, 0.0, 1e-6) << lat;
        EXPECT_NEAR(c.y, 0.0, 1e-6) << lat;
    }
}

// On the equator D is 1 up to rounding; for the International 1924 ellipsoid it rounds below 1.
// The guard takes D^2 as 1, so w = 0, F = D and uc = 0: finite results, the two variants agree,
// and the round trip closes. sin alphac > D then makes gamma0 NaN: every result NaN, and the
// call completes.
TEST(Skewproj, EquatorialCentreBelowOneIsGuarded) {
    const Params equator = hotine({6378388, 297, 0.0, 0.3, 0.7, 0.7, 0.9996, 1e5, 2e5});
    {
        const double f = 1 / equator["invf"], e2 = 2 * f - f * f;
        const double B = std::sqrt(1 + e2 / (1 - e2));
        ASSERT_LT(B * std::sqrt(1 - e2) / std::sqrt(1.0), 1.0) << "D rounds to 1 or above here";
    }
    ASSERT_EQ(centre_offset(equator), 0.0);
    for (const Point& geo : {Point{0.31, 0.02}, Point{0.25, -0.05}, Point{0.3, 0.0}}) {
        const Point b = forward(centre(equator), geo);
        const Point a = forward(natural(equator), geo);
        ASSERT_TRUE(std::isfinite(b.x) && std::isfinite(b.y));
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        const Point back = inverse(centre(equator), b);
        EXPECT_NEAR(back.x, geo.x, 1e-12);
        EXPECT_NEAR(back.y, geo.y, 1e-12);
    }
    Params steep = equator;
    steep["alphac"] = M_PI / 2;
    for (const auto& routine : {centre(steep), natural(steep)}) {
        for (std::int32_t dir : {1, 0}) {
            const Point r = projection::one(routine, {0.31, 0.02}, dir);
            EXPECT_TRUE(std::isnan(r.x));
            EXPECT_TRUE(std::isnan(r.y));
        }
    }
}

// Longitudes pass unreduced: a centre near the antimeridian, a point east of it comes back
// beyond pi; and a longitude 2 pi away is another point (B is not 1 on the ellipsoid).
TEST(Skewproj, LongitudesAreNeitherReducedNorWrapped) {
    Params pacific = borneo;
    pacific["lonc"] = 3.1;
    for (const auto& routine : {centre(pacific), natural(pacific)}) {
        const Point geo{3.2, 0.1};
        const Point back = inverse(routine, forward(routine, geo));
        EXPECT_GT(back.x, M_PI);
        EXPECT_NEAR(back.x, geo.x, 1e-11);
        EXPECT_NEAR(back.y, geo.y, 1e-11);
        const Point g = forward(routine, geo);
        const Point turned = forward(routine, {geo.x + 2 * M_PI, geo.y});
        EXPECT_GT(std::hypot(turned.x - g.x, turned.y - g.y), 1.0);
    }
}

TEST(Skewproj, OnlyOneSelectsTheForwardDirection) {
    for (const auto& routine : {centre(borneo), natural(natural_example.p)}) {
        const auto& ex = centre_example;
        EXPECT_NEAR(projection::one(routine, ex.geo, 1).x, ex.grid.x, ex.grid_tol);
        const Point in = ex.grid;
        const Point inv = inverse(routine, in);
        EXPECT_NEAR(inv.y, ex.geo.y, ex.geo_tol.y);
        for (std::int32_t dir : {0, 2, -1, std::numeric_limits<std::int32_t>::min()}) {
            const Point r = projection::one(routine, in, dir);
            EXPECT_EQ(r.x, inv.x) << dir;
            EXPECT_EQ(r.y, inv.y) << dir;
        }
    }
}

// With the centre on the arctangent's fold (an initial line due east, centre at 24.31 deg) the
// centre is kept on its branch: it maps to its grid coordinates. (Its element-wise checks, with
// the centre, its neighbours, NaN and infinities among the points, are a case of the routine
// table's, tests/support/routines.h.)
TEST(Skewproj, CentreOnTheFoldMapsToItsGridCoordinates) {
    const Params east =
        hotine({6378137, 298.257223563, 24.31 * deg, 0.0, M_PI / 2, M_PI / 2, 1, 3e5, 4e6});
    const Point c = forward(centre(east), {east["lonc"], east["latc"]});
    EXPECT_NEAR(c.x, east["ec"], 0.1);
    EXPECT_NEAR(c.y, east["nc"], 0.1);
}

}  // namespace
