// datumpivot: [Xt, Yt, Zt] = datumpivot(X, Y, Z, dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds)
#include <iterator>

#include "datum/datpivot.h"
#include "gateway/gateway.h"

namespace {

constexpr const char* args[] = {"X", "Y", "Z", "dX", "dY", "dZ", "rX", "rY", "rZ", "Xp", "Yp", "Zp",
                                "ds"};

void routine(const geomex::RoutineCall& c);

constexpr geomex::Module table{.name = "datumpivot", .P = 13, .A = 3, .K = 3, .has_flag = false,
                               .args = args, .routine = routine};
static_assert(std::size(args) == table.P);

void routine(const geomex::RoutineCall& c) {
    const auto [dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds] =
        c.scalars<geomex::scalar_count(table)>();
    geomex::DATPIVOT(c.in[0], c.in[1], c.in[2], c.out[0], c.out[1], c.out[2], dX, dY, dZ, rX, rY,
                     rZ, Xp, Yp, Zp, ds, c.n);
}

}  // namespace

GEOMEX_MODULE_TABLE(table);
