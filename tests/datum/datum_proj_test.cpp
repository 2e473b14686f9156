// The datum routines against an independent implementation of the same methods: PROJ's
// +proj=helmert (three parameters; seven with the position vector convention) and
// +proj=molobadekas (coordinate frame convention), which use the same linearised rotation matrix.
// Agreement to 10 nm over points around the globe checks the sign conventions, the
// order of the parameters and the pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "datum/datpivot.h"
#include "datum/datshift.h"
#include "datum/datsimil.h"
#include "support/params.h"
#include "support/proj.h"

namespace {

constexpr double arcsec = 3.14159265358979323846 / (180.0 * 3600.0);

struct Cloud {
    std::vector<double> X, Y, Z;
};

Cloud globe() {
    std::mt19937_64 gen(21);
    std::uniform_real_distribution<double> u(-6.5e6, 6.5e6);
    Cloud c;
    for (int i = 0; i < 1000; ++i) {
        c.X.push_back(u(gen));
        c.Y.push_back(u(gen));
        c.Z.push_back(u(gen));
    }
    return c;
}

Cloud through_proj(const std::string& definition, Cloud c) {
    proj::Transformation(definition).trans(PJ_FWD, c.X, c.Y, c.Z);
    return c;
}

void expect_close(const Cloud& ours, const Cloud& theirs, double tol) {
    for (std::size_t i = 0; i < ours.X.size(); ++i) {
        ASSERT_NEAR(ours.X[i], theirs.X[i], tol) << i;
        ASSERT_NEAR(ours.Y[i], theirs.Y[i], tol) << i;
        ASSERT_NEAR(ours.Z[i], theirs.Z[i], tol) << i;
    }
}

using proj::num;

TEST(DatumAgainstProj, Shift) {
    const Cloud in = globe();
    const double dX = 84.87, dY = -96.49, dZ = 116.95;
    Cloud out = in;
    const std::int32_t n = static_cast<std::int32_t>(in.X.size());
    geomex::DATSHIFT(in.X.data(), in.Y.data(), in.Z.data(), out.X.data(), out.Y.data(),
                     out.Z.data(), &dX, &dY, &dZ, &n);
    expect_close(out, through_proj("+proj=helmert +x=" + num(dX) + " +y=" + num(dY) + " +z=" + num(dZ), in),
                 1e-8);
}

// Rotations of some arc-seconds, far larger than any datum's, so that a wrong sign shows by
// metres.
TEST(DatumAgainstProj, SimilarityPositionVector) {
    const Cloud in = globe();
    const double dX = 10, dY = -20, dZ = 4.5, rX = 3.1 * arcsec, rY = -2.2 * arcsec,
                 rZ = 5.3 * arcsec, ds = 0.219;
    Cloud out = in;
    const std::int32_t n = static_cast<std::int32_t>(in.X.size());
    geomex::DATSIMIL(in.X.data(), in.Y.data(), in.Z.data(), out.X.data(), out.Y.data(),
                     out.Z.data(), &dX, &dY, &dZ, &rX, &rY, &rZ, &ds, &n);
    const std::string def = "+proj=helmert +x=" + num(dX) + " +y=" + num(dY) + " +z=" + num(dZ) +
                            " +rx=" + num(rX / arcsec) + " +ry=" + num(rY / arcsec) +
                            " +rz=" + num(rZ / arcsec) + " +s=" + num(ds) +
                            " +convention=position_vector";
    expect_close(out, through_proj(def, in), 1e-8);
}

TEST(DatumAgainstProj, PivotCoordinateFrame) {
    const Cloud in = globe();
    const params::Params q = params::published("datumpivot");
    Cloud out = in;
    const std::int32_t n = static_cast<std::int32_t>(in.X.size());
    params::bind(geomex::DATPIVOT, q)(in.X.data(), in.Y.data(), in.Z.data(), out.X.data(),
                                      out.Y.data(), out.Z.data(), &n);
    const std::string def = "+proj=molobadekas +x=" + num(q["dX"]) + " +y=" + num(q["dY"]) +
                            " +z=" + num(q["dZ"]) + " +rx=" + num(q["rX"] / arcsec) +
                            " +ry=" + num(q["rY"] / arcsec) + " +rz=" + num(q["rZ"] / arcsec) +
                            " +s=" + num(q["ds"]) + " +px=" + num(q["Xp"]) + " +py=" +
                            num(q["Yp"]) + " +pz=" + num(q["Zp"]) + " +convention=coordinate_frame";
    expect_close(out, through_proj(def, in), 1e-8);
}

}  // namespace
