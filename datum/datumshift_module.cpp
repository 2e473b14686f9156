// datumshift: [Xt, Yt, Zt] = datumshift(X, Y, Z, dX, dY, dZ)
#include <iterator>

#include "datum/datshift.h"
#include "gateway/gateway.h"

namespace {

constexpr const char* args[] = {"X", "Y", "Z", "dX", "dY", "dZ"};

void routine(const geomex::RoutineCall& c);

constexpr geomex::Module table{.name = "datumshift", .P = 6, .A = 3, .K = 3, .has_flag = false,
                               .args = args, .routine = routine};
static_assert(std::size(args) == table.P);

void routine(const geomex::RoutineCall& c) {
    const auto [dX, dY, dZ] = c.scalars<geomex::scalar_count(table)>();
    geomex::DATSHIFT(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], dX, dY, dZ, c.n);
}

}  // namespace

GEOMEX_MODULE_TABLE(table);
