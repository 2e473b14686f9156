// The datum tests' points: one point through a datum routine with its parameters bound, and the
// mixed point set the datum tests run through the element-independence and instruction-set
// checks: points over the globe and far from it, with NaN and infinities.
#ifndef GEOMEX_TESTS_DATUM_DATUM_POINTS_H
#define GEOMEX_TESTS_DATUM_DATUM_POINTS_H

#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "support/bind.h"
#include "support/elementwise_checks.h"

namespace datum_points {

// Geocentric coordinates.
struct Point {
    double X, Y, Z;
};
inline Point point(const std::vector<double>& v) { return {v[0], v[1], v[2]}; }

// One point through a datum routine (X, Y, Z, Xt, Yt, Zt, its parameters, n), the parameters
// given in argument order.
template <class F>
Point through(F routine, std::span<const double> parameters, Point p) {
    Point r{};
    const std::int32_t n = 1;
    params::bind(routine, parameters)(&p.X, &p.Y, &p.Z, &r.X, &r.Y, &r.Z, &n);
    return r;
}

inline checks::Columns mixed() {
    std::mt19937_64 gen(13);
    std::uniform_real_distribution<double> u(-7e6, 7e6);
    checks::Columns in(3);
    for (int i = 0; i < 53; ++i)
        for (auto& c : in) c.push_back(u(gen));
    const double nan = std::nan(""), inf = INFINITY;
    const double odd[][3] = {{nan, 1, 2}, {1, nan, 2}, {1, 2, nan}, {inf, 0, 0},
                             {0, -inf, 0}, {0, 0, inf}, {1e300, -1e300, 0}, {0, 0, 0}};
    for (const auto& p : odd)
        for (int j = 0; j < 3; ++j) in[static_cast<std::size_t>(j)].push_back(p[j]);
    return in;
}

}  // namespace datum_points

#endif
