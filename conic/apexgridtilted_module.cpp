// apexgridtilted: [xout, yout] = apexgridtilted(xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir)
#include "conic/apextilt.h"
#include "gateway/gateway.h"

namespace {

const char* const args[] = {"xin", "yin", "a",  "invf", "lonf", "ef",
                            "latf", "nf", "lat1", "lat2", "dir"};

void routine(const geomex::RoutineCall& c) {
    const double* s = c.scalar;
    geomex::APEXTILT(c.in[0], c.in[1], c.out[0], c.out[1], &s[0], &s[1], &s[2], &s[3], &s[4],
                    &s[5], &s[6], &s[7], c.flag, c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"apexgridtilted", 11, 2, 2, true, args, routine};
