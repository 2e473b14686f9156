// The per-element computation of DATSHIFT, for the scalar and SIMD paths alike.
#ifndef GEOMEX_DATUM_DATSHIFT_BODY_H
#define GEOMEX_DATUM_DATSHIFT_BODY_H

namespace geomex {

struct DatShift {
    static constexpr int nin = 3;   // X, Y, Z
    static constexpr int nout = 3;  // Xt, Yt, Zt

    double dX, dY, dZ;  // translation, target origin seen from the source

    template <class V>
    void operator()(const V (&x)[nin], V (&y)[nout]) const {
        y[0] = x[0] + dX;
        y[1] = x[1] + dY;
        y[2] = x[2] + dZ;
    }
};

}  // namespace geomex

#endif
