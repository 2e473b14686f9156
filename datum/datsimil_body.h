// The per-element computation of DATSIMIL, for the scalar and SIMD paths alike.
#ifndef GEOMEX_DATUM_DATSIMIL_BODY_H
#define GEOMEX_DATUM_DATSIMIL_BODY_H

namespace geomex {

// T + k R P with the position-vector rotation matrix
//     R = [  1  -rZ  rY ]
//         [ rZ    1 -rX ]
//         [-rY   rX   1 ]
// its rows summed left to right, then scaled, then translated.
struct DatSimil {
    static constexpr int nin = 3;   // X, Y, Z
    static constexpr int nout = 3;  // Xt, Yt, Zt

    double dX, dY, dZ;
    double rX, rY, rZ;
    double k;  // scale factor 1 + ds 10^-6

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        const V& X = x[0];
        const V& Y = x[1];
        const V& Z = x[2];
        y[0] = ((X - rZ * Y) + rY * Z) * k + dX;
        y[1] = ((rZ * X + Y) - rX * Z) * k + dY;
        y[2] = ((-(rY * X) + rX * Y) + Z) * k + dZ;
    }
};

}  // namespace geomex

#endif
