// Published worked examples of the datum transformations (geodetic transformation guidance of
// the geodetic community), as calls of the toolbox's functions. Results are printed to 1 cm.
#ifndef GEOMEX_TESTS_DATUM_DATUM_EXAMPLES_H
#define GEOMEX_TESTS_DATUM_DATUM_EXAMPLES_H

namespace datum_examples {

constexpr double arcsec = 3.14159265358979323846 / (180.0 * 3600.0);

struct Point {
    double X, Y, Z;
};

// Geocentric translations, WGS 84 to ED50.
struct Shift {
    double dX, dY, dZ;
    Point in, out;
};
constexpr Shift shift = {84.87, 96.49, 116.95,
                         {3771793.968, 140253.342, 5124304.349},
                         {3771878.84, 140349.83, 5124421.30}};

// Position vector transformation, WGS 72 to WGS 84: rZ = +0.554", ds = 0.219 ppm. The printed
// Xt is 6 mm off the formula evaluated exactly (3657660.774), so it holds to 1 cm only.
struct Similarity {
    double dX, dY, dZ, rX, rY, rZ, ds;
    Point in, out;
};
constexpr Similarity similarity = {0, 0, 4.5, 0, 0, 2.6858677933468294e-06, 0.219,
                                   {3657660.66, 255768.55, 5201382.11},
                                   {3657660.78, 255778.43, 5201387.75}};

// Molodensky-Badekas, coordinate frame, La Canoa to REGVEN: rX = -5.266", rY = -1.238",
// rZ = +2.381", ds = -5.109 ppm.
struct Pivot {
    double dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds;
    Point in, out;
};
constexpr Pivot pivot = {-270.933, 115.599, -360.226,
                         -2.5530288447228164e-05, -6.001993372136056e-06, 1.1543413747218052e-05,
                         2464351.59, -5783466.61, 974809.81, -5.109,
                         {2550408.96, -5749912.26, 1054891.11},
                         {2550138.46, -5749799.87, 1054530.82}};

}  // namespace datum_examples

#endif
