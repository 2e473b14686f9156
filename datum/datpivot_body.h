// The per-element computation of DATPIVOT, for the scalar and SIMD paths alike.
#ifndef GEOMEX_DATUM_DATPIVOT_BODY_H
#define GEOMEX_DATUM_DATPIVOT_BODY_H

namespace geomex {

// P0 + T + k R (P - P0) with the coordinate-frame rotation matrix
//     R = [  1   rZ -rY ]
//         [-rZ    1  rX ]
//         [ rY  -rX   1 ]
// its rows summed left to right, then scaled, then the pivot added back, the translation last.
struct DatPivot {
    static constexpr int nin = 3;   // X, Y, Z
    static constexpr int nout = 3;  // Xt, Yt, Zt

    double dX, dY, dZ;
    double rX, rY, rZ;
    double Xp, Yp, Zp;  // pivot point
    double k;           // scale factor 1 + ds 10^-6

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        // The point seen from the pivot.
        const V a = x[0] - Xp;
        const V b = x[1] - Yp;
        const V c = x[2] - Zp;
        y[0] = ((a + rZ * b) - rY * c) * k + Xp + dX;
        y[1] = ((-(rZ * a) + b) + rX * c) * k + Yp + dY;
        y[2] = ((rY * a - rX * b) + c) * k + Zp + dZ;
    }
};

}  // namespace geomex

#endif
