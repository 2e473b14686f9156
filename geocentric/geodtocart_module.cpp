// geodtocart: [X, Y, Z] = geodtocart(lat, lon, h, a, e2)
#include "gateway/gateway.h"
#include "geocentric/geodcart.h"

namespace {

const char* const args[] = {"lat", "lon", "h", "a", "e2"};

void routine(const geomex::RoutineCall& c) {
    geomex::GEODCART(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], &c.scalar[0],
                     &c.scalar[1], c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"geodtocart", 5, 3, 3, false, args, routine};
