// apexgridsecant: [xout, yout] = apexgridsecant(xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir)
#include <iterator>

#include "conic/apexsec.h"
#include "gateway/gateway.h"

namespace {

constexpr const char* args[] = {"xin", "yin", "a", "invf", "lonf", "ef", "latf", "nf", "lat1",
                                "lat2", "dir"};

void routine(const geomex::RoutineCall& c);

constexpr geomex::Module table{.name = "apexgridsecant", .P = 11, .A = 2, .K = 2, .has_flag = true,
                               .args = args, .routine = routine};
static_assert(std::size(args) == table.P);

void routine(const geomex::RoutineCall& c) {
    const auto [a, invf, lonf, ef, latf, nf, lat1, lat2] =
        c.scalars<geomex::scalar_count(table)>();
    geomex::APEXSEC(c.in[0], c.in[1], c.out[0], c.out[1], a, invf, lonf, ef, latf, nf, lat1, lat2,
                    c.flag, c.n);
}

}  // namespace

GEOMEX_MODULE_TABLE(table);
