// datumsimilarity: [Xt, Yt, Zt] = datumsimilarity(X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds)
#include "datum/datsimil.h"
#include "gateway/gateway.h"

namespace {

const char* const args[] = {"X", "Y", "Z", "dX", "dY", "dZ", "rX", "rY", "rZ", "ds"};

void routine(const geomex::RoutineCall& c) {
    const double* s = c.scalar;
    geomex::DATSIMIL(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], &s[0], &s[1], &s[2],
                     &s[3], &s[4], &s[5], &s[6], c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"datumsimilarity", 10, 3, 3, false, args, routine};
