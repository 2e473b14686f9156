// carttogeod: [lat, lon, h] = carttogeod(X, Y, Z, a, e2)
#include <iterator>

#include "gateway/gateway.h"
#include "geocentric/cartgeod.h"

namespace {

constexpr const char* args[] = {"X", "Y", "Z", "a", "e2"};

void routine(const geomex::RoutineCall& c);

constexpr geomex::Module table{.name = "carttogeod", .P = 5, .A = 3, .K = 3, .has_flag = false,
                               .args = args, .routine = routine};
static_assert(std::size(args) == table.P);

void routine(const geomex::RoutineCall& c) {
    const auto [a, e2] = c.scalars<geomex::scalar_count(table)>();
    geomex::CARTGEOD(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], a, e2, c.n);
}

}  // namespace

GEOMEX_MODULE_TABLE(table);
