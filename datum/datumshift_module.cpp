// datumshift: [Xt, Yt, Zt] = datumshift(X, Y, Z, dX, dY, dZ)
#include "datum/datshift.h"
#include "gateway/gateway.h"

namespace {

const char* const args[] = {"X", "Y", "Z", "dX", "dY", "dZ"};

void routine(const geomex::RoutineCall& c) {
    const double* s = c.scalar;
    geomex::DATSHIFT(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], &s[0], &s[1], &s[2],
                     c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"datumshift", 6, 3, 3, false, args, routine};
