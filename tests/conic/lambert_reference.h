// The Lambert conic conformal forward in long double: the reference the conic routines' errors
// are measured against (bench/accuracy_projections). A cone of one standard parallel (with its
// scale factor) or of two, the grid origin at (lon0, the radius of lat_origin) placed at
// (fe, fn), optionally turned about the apex by alpha and with the easting counted westward.
#ifndef GEOMEX_TESTS_CONIC_LAMBERT_REFERENCE_H
#define GEOMEX_TESTS_CONIC_LAMBERT_REFERENCE_H

#include <cmath>

namespace reference {

struct Lambert {
    using real = long double;
    static constexpr real pi = 3.141592653589793238462643383279502884L;

    real e, n, aFk, r0, lon0, fe, fn, alpha;
    bool westward;

    real t(real phi) const {
        if (std::fabs(pi / 2 - phi) < 1e-15L) return 0;  // the pole, given as the double nearest
        const real es = e * std::sin(phi);
        return std::tan(pi / 4 - phi / 2) / std::pow((1 - es) / (1 + es), e / 2);
    }
    real m(real phi) const {
        const real s = std::sin(phi);
        return std::cos(phi) / std::sqrt(1 - e * e * s * s);
    }

    // One standard parallel lat0, scale k0 on it; the grid origin on lat0.
    static Lambert one_parallel(real a, real invf, real lat0, real lon0, real fe, real fn,
                                real k0, bool westward) {
        Lambert L{};
        L.e = ecc(invf);
        L.n = std::sin(lat0);
        const real F = L.m(lat0) / (L.n * std::pow(L.t(lat0), L.n));
        L.aFk = a * F * k0;
        L.r0 = L.aFk * std::pow(L.t(lat0), L.n);
        L.lon0 = lon0;
        L.fe = fe;
        L.fn = fn;
        L.alpha = 0;
        L.westward = westward;
        return L;
    }

    // Two standard parallels; the false origin at (lonf, latf).
    static Lambert two_parallels(real a, real invf, real lonf, real ef, real latf, real nf,
                                 real lat1, real lat2, real alpha) {
        Lambert L{};
        L.e = ecc(invf);
        L.n = (std::log(L.m(lat1)) - std::log(L.m(lat2))) /
              (std::log(L.t(lat1)) - std::log(L.t(lat2)));
        const real F = L.m(lat1) / (L.n * std::pow(L.t(lat1), L.n));
        L.aFk = a * F;
        L.r0 = L.aFk * std::pow(L.t(latf), L.n);
        L.lon0 = lonf;
        L.fe = ef;
        L.fn = nf;
        L.alpha = alpha;
        L.westward = false;
        return L;
    }

    void forward(real lambda, real phi, real& E, real& N) const {
        const real r = aFk * std::pow(t(phi), n);
        const real theta = n * (lambda - lon0) - alpha;
        E = westward ? fe - r * std::sin(theta) : fe + r * std::sin(theta);
        N = fn + r0 - r * std::cos(theta);
    }

   private:
    static real ecc(real invf) {
        const real f = 1 / invf;
        return std::sqrt(2 * f - f * f);
    }
};

// The cone constant n of two standard parallels lat1, lat2 on an ellipsoid of inverse
// flattening invf, in double: what moves PROJ's central meridian by alpha/n for the turned grid.
inline double cone_constant(double invf, double lat1, double lat2) {
    const double f = 1 / invf, e = std::sqrt(2 * f - f * f);
    auto m = [e](double phi) {
        return std::cos(phi) / std::sqrt(1 - e * e * std::sin(phi) * std::sin(phi));
    };
    auto t = [e](double phi) {
        const double es = e * std::sin(phi);
        return std::tan(M_PI / 4 - phi / 2) / std::pow((1 - es) / (1 + es), e / 2);
    };
    return (std::log(m(lat1)) - std::log(m(lat2))) / (std::log(t(lat1)) - std::log(t(lat2)));
}

}  // namespace reference

#endif
