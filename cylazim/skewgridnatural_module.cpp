// skewgridnatural: [xout, yout] = skewgridnatural(xin, yin, a, invf, latc, lonc, alphac, gammac,
//                                                 kc, fe, fn, dir)
#include "cylazim/skewproj_natural.h"
#include "gateway/gateway.h"

namespace {

const char* const args[] = {"xin",  "yin",    "a",      "invf", "latc", "lonc",
                            "alphac", "gammac", "kc", "fe",   "fn",   "dir"};

void routine(const geomex::RoutineCall& c) {
    const double* s = c.scalar;
    geomex::skewgridnatural::SKEWPROJ(c.in[0], c.in[1], c.out[0], c.out[1], &s[0], &s[1], &s[2],
                                      &s[3], &s[4], &s[5], &s[6], &s[7], &s[8], c.flag, c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"skewgridnatural", 12, 2, 2, true, args, routine};
