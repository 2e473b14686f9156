// Published worked examples of the methods (coordinate conversion and transformation guidance of
// the geodetic community), as calls of the toolbox's functions. Results are printed to 1 mm
// (3 decimals) or 1 cm (2 decimals); each test uses a tolerance that fits its printed precision.
#ifndef GEOMEX_TESTS_SUPPORT_WORKED_EXAMPLES_H
#define GEOMEX_TESTS_SUPPORT_WORKED_EXAMPLES_H

namespace examples {

// WGS 84.
constexpr double wgs84_a = 6378137.0;
constexpr double wgs84_e2 = 0.0066943799901413165;

// geodtocart on WGS 84: 53°48'33.82"N, 2°07'46.38"E, h = 73 m.
struct GeodToCart {
    double lat, lon, h;
    double X, Y, Z;  // printed to 1 mm
};
constexpr GeodToCart geodtocart = {0.9391511015599006, 0.037167659085845246, 73.000,
                                   3771793.968, 140253.342, 5124304.349};

}  // namespace examples

#endif
