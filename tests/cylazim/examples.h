// Published worked examples of the cylindrical and azimuthal projections (EPSG Guidance Note 7-2),
// as calls of cylgrid, azimgrid, skewgrid and skewgridnatural. Angles in radians; the printed
// results carry 2 decimals (1 cm) or 3 (1 mm).
#ifndef GEOMEX_TESTS_CYLAZIM_EXAMPLES_H
#define GEOMEX_TESTS_CYLAZIM_EXAMPLES_H

namespace examples {

// cylgrid / azimgrid: xin, yin, a, invf, k0, fe, fn, lat0, lon0.
struct OriginProjection {
    double a, invf, k0, fe, fn, lat0, lon0;
    double lon, lat;  // the point
    double E, N;      // published grid coordinates
    double tol;       // what the printed value allows
};

// OSGB 1936 / British National Grid: 0°30'E, 50°30'N. The classical series in double precision
// gives 577274.984, 69740.492, 6-8 mm from the printed values: 1 cm.
constexpr OriginProjection cylgrid = {6377563.396,          299.3249646,         0.9996012717,
                                      400000,               -100000,             0.8552113334772214,
                                      -0.03490658503988659, 0.008726646259971648, 0.8813912722571364,
                                      577274.99,            69740.50,            0.01};

// Amersfoort / RD New: 6°E, 53°N; origin 52°09'22.178"N, 5°23'15.500"E. Printed to 1 mm.
constexpr OriginProjection azimgrid = {6377397.155,         299.15281,          0.9999079,
                                       155000,              463000,             0.9102967268932393,
                                       0.09403203751960007, 0.10471975511965978, 0.9250245035569946,
                                       196105.283,          557057.739,         5e-4};

// skewgrid / skewgridnatural: xin, yin, a, invf, latc, lonc, alphac, gammac, kc, then the false
// origin (ec, nc at the projection centre, or fe, fn at the natural origin).
struct SkewProjection {
    double a, invf, latc, lonc, alphac, gammac, kc;
    double E0, N0;
    double lon, lat;
    double E, N;
};

// Timbalai 1948 / RSO Borneo: centre 4°N 115°E, azimuth 53°18'56.9537", skew 53°07'48.3685";
// the point 5°23'14.1129"N, 115°48'19.8196"E. Printed to 1 cm.
constexpr SkewProjection skewgrid = {6377298.556,        300.8017,           0.06981317007977318,
                                     2.007128639793479,  0.9305366106424757, 0.9272952181230022,
                                     0.99984,            590476.87,          442857.65,
                                     2.0211873619417746, 0.09402531266902939, 679245.73,
                                     596562.78};

// The same projection with its grid origin at the natural origin, whose false coordinates are 0:
// the published result is the same to the centimetre (ec, nc were printed to the centimetre).
constexpr SkewProjection skewgridnatural = {
    skewgrid.a,      skewgrid.invf, skewgrid.latc, skewgrid.lonc, skewgrid.alphac, skewgrid.gammac,
    skewgrid.kc,     0.0,           0.0,           skewgrid.lon,  skewgrid.lat,    679245.73,
    596562.78};

// 1 cm on the ground as an angle of latitude; as an angle of longitude it is cm_as_angle / cos lat.
constexpr double cm_as_angle = 1.6e-9;

}  // namespace examples

#endif
