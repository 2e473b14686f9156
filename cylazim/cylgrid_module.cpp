// cylgrid: [xout, yout] = cylgrid(xin, yin, a, invf, k0, fe, fn, lat0, lon0, dir)
#include "cylazim/cylproj.h"
#include "gateway/gateway.h"

namespace {

const char* const args[] = {"xin", "yin", "a", "invf", "k0", "fe", "fn", "lat0", "lon0", "dir"};

void routine(const geomex::RoutineCall& c) {
    const double* s = c.scalar;
    geomex::CYLPROJ(c.in[0], c.in[1], c.out[0], c.out[1], &s[0], &s[1], &s[2], &s[3], &s[4],
                    &s[5], &s[6], c.flag, c.n);
}

}  // namespace

const geomex::Module geomex::this_module = {"cylgrid", 10, 2, 2, true, args, routine};
