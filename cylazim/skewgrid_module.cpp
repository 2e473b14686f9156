// skewgrid: [xout, yout] = skewgrid(xin, yin, a, invf, latc, lonc, alphac, gammac, kc, ec, nc, dir)
#include "cylazim/skewproj_centre.h"
#include "gateway/gateway.h"

namespace {

const char* const args[] = {"xin",  "yin",    "a",      "invf", "latc", "lonc",
                            "alphac", "gammac", "kc", "ec",   "nc",   "dir"};

void routine(const geomex::RoutineCall& c) {
    const double* s = c.scalar;
    geomex::skewgrid::SKEWPROJ(c.in[0], c.in[1], c.out[0], c.out[1], &s[0], &s[1], &s[2], &s[3],
                               &s[4], &s[5], &s[6], &s[7], &s[8], c.flag, c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"skewgrid", 12, 2, 2, true, args, routine};
