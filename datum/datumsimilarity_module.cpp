// datumsimilarity: [Xt, Yt, Zt] = datumsimilarity(X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds)
#include <iterator>

#include "datum/datsimil.h"
#include "gateway/gateway.h"

namespace {

constexpr const char* args[] = {"X", "Y", "Z", "dX", "dY", "dZ", "rX", "rY", "rZ", "ds"};

void routine(const geomex::RoutineCall& c);

constexpr geomex::Module table{.name = "datumsimilarity", .P = 10, .A = 3, .K = 3,
                               .has_flag = false, .args = args, .routine = routine};
static_assert(std::size(args) == table.P);

void routine(const geomex::RoutineCall& c) {
    const auto [dX, dY, dZ, rX, rY, rZ, ds] = c.scalars<geomex::scalar_count(table)>();
    geomex::DATSIMIL(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], dX, dY, dZ, rX, rY,
                     rZ, ds, c.n);
}

}  // namespace

GEOMEX_MODULE_TABLE(table);
