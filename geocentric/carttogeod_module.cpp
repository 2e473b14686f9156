// carttogeod: [lat, lon, h] = carttogeod(X, Y, Z, a, e2)
#include "gateway/gateway.h"
#include "geocentric/cartgeod.h"

namespace {

const char* const args[] = {"X", "Y", "Z", "a", "e2"};

void routine(const geomex::RoutineCall& c) {
    geomex::CARTGEOD(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], &c.scalar[0],
                     &c.scalar[1], c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"carttogeod", 5, 3, 3, false, args, routine};
