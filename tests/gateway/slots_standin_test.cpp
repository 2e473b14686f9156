// Every module through the stand-in host with every count of results a host may ask for,
// nlhs = -1, 0, 1, ..., K: the host gives exactly max(1, nlhs) result slots and checks their end
// (guard slots, poisoned under AddressSanitizer). The module fills each slot given with the
// complete result, bit for bit what the call asking for all K results gives, creates no matrix
// it cannot store, and refuses K + 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "conic/conic_examples.h"
#include "cylazim/examples.h"
#include "datum/datum_examples.h"
#include "standin/host.h"
#include "support/standin_call.h"
#include "support/worked_examples.h"

namespace {

using standin_call::Args;
using standin_call::module_path;
using standin_call::Results;

constexpr int n = 7;  // elements: a full SIMD block and a padded tail on every instruction set

struct Case {
    const char* name;
    int K;
    // The A coordinate arguments: element i of argument j is start[j] + step[j] * i.
    std::vector<double> start, step;
    std::vector<double> scalars;  // the scalar arguments, the direction flag last
};

std::vector<Case> cases() {
    const auto& g = examples::geodtocart;
    const double a = examples::wgs84_a, e2 = examples::wgs84_e2;
    const std::vector<double> geodetic = {g.lat, g.lon, g.h}, geodetic_step = {1e-3, 2e-3, 10};
    const std::vector<double> xyz = {g.X, g.Y, g.Z}, xyz_step = {1e3, -2e3, 500};
    const auto& sh = datum_examples::shift;
    const auto& si = datum_examples::similarity;
    const auto& pv = datum_examples::pivot;
    const auto& cy = examples::cylgrid;
    const auto& az = examples::azimgrid;
    const auto& sk = examples::skewgrid;
    const auto& sn = examples::skewgridnatural;
    const auto& ja = conic_examples::jamaica;
    const auto& tx = conic_examples::texas;
    const auto& be = conic_examples::belgium;
    const std::vector<double> angle_step = {1e-3, 1e-3};
    return {
        {"geodtocart", 3, geodetic, geodetic_step, {a, e2}},
        {"carttogeod", 3, xyz, xyz_step, {a, e2}},
        {"datumshift", 3, xyz, xyz_step, {sh.dX, sh.dY, sh.dZ}},
        {"datumsimilarity", 3, xyz, xyz_step, {si.dX, si.dY, si.dZ, si.rX, si.rY, si.rZ, si.ds}},
        {"datumpivot", 3, xyz, xyz_step,
         {pv.dX, pv.dY, pv.dZ, pv.rX, pv.rY, pv.rZ, pv.Xp, pv.Yp, pv.Zp, pv.ds}},
        {"cylgrid", 2, {cy.lon, cy.lat}, angle_step,
         {cy.a, cy.invf, cy.k0, cy.fe, cy.fn, cy.lat0, cy.lon0, 1}},
        {"azimgrid", 2, {az.lon, az.lat}, angle_step,
         {az.a, az.invf, az.k0, az.fe, az.fn, az.lat0, az.lon0, 1}},
        {"skewgrid", 2, {sk.lon, sk.lat}, angle_step,
         {sk.a, sk.invf, sk.latc, sk.lonc, sk.alphac, sk.gammac, sk.kc, sk.E0, sk.N0, 1}},
        {"skewgridnatural", 2, {sn.lon, sn.lat}, angle_step,
         {sn.a, sn.invf, sn.latc, sn.lonc, sn.alphac, sn.gammac, sn.kc, sn.E0, sn.N0, 1}},
        {"apexgrid", 2, {ja.lon, ja.lat}, angle_step,
         {ja.p.a, ja.p.invf, ja.p.lat0, ja.p.lon0, ja.p.fe, ja.p.fn, ja.p.k0, 1}},
        {"apexgridmirror", 2, {ja.lon, ja.lat}, angle_step,
         {ja.p.a, ja.p.invf, ja.p.lat0, ja.p.lon0, ja.p.fe, ja.p.fn, ja.p.k0, 1}},
        {"apexgridsecant", 2, {tx.lon, tx.lat}, angle_step,
         {tx.p.a, tx.p.invf, tx.p.lonf, tx.p.ef, tx.p.latf, tx.p.nf, tx.p.lat1, tx.p.lat2, 1}},
        {"apexgridtilted", 2, {be.lon, be.lat}, angle_step,
         {be.p.a, be.p.invf, be.p.lonf, be.p.ef, be.p.latf, be.p.nf, be.p.lat1, be.p.lat2, 1}},
    };
}

// The arguments of a case: the first coordinate argument n x 1, the others 1 x n.
void fill(Args& args, const Case& c) {
    for (std::size_t j = 0; j < c.start.size(); ++j) {
        std::vector<double> v;
        for (int i = 0; i < n; ++i) v.push_back(c.start[j] + c.step[j] * i);
        if (j == 0) args.add(n, 1, v);
        else args.add(1, n, v);
    }
    for (double v : c.scalars) args.scalar(v);
}

bool same_bits(const std::vector<double>& x, const std::vector<double>& y) {
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), sizeof(double) * x.size()) == 0;
}

TEST(ResultSlots, EveryModuleFillsExactlyTheSlotsItIsGiven) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        standin::Module module{module_path(c.name)};
        ASSERT_TRUE(module.loaded()) << module.load_error();
        Args args;
        fill(args, c);

        // All K results asked for: the reference, every element a finite, non-zero value (so that
        // a result left as the host created it would show).
        Results all{module.call(c.K, args.m)};
        ASSERT_EQ(all.call.error_id, "") << all.call.error_message;
        ASSERT_EQ(all.call.results.size(), static_cast<std::size_t>(c.K));
        for (int k = 0; k < c.K; ++k) {
            ASSERT_NE(all.call.results[k], nullptr);
            for (double v : all[k]) ASSERT_TRUE(std::isfinite(v) && v != 0) << "result " << k + 1;
        }

        for (std::int32_t nlhs = -1; nlhs <= c.K; ++nlhs) {
            SCOPED_TRACE("nlhs " + std::to_string(nlhs));
            const std::size_t given = nlhs > 1 ? static_cast<std::size_t>(nlhs) : 1;
            standin::clear_log();
            const std::int64_t live = standin::live_matrices();
            Results r{module.call(nlhs, args.m)};
            ASSERT_EQ(r.call.error_id, "") << r.call.error_message;
            ASSERT_EQ(r.call.results.size(), given);
            int created = 0, copied_out = 0;
            for (const auto& op : standin::log()) {
                created += op.name == "CREATE";
                copied_out += op.name == "COPYOUT";
            }
            EXPECT_EQ(created, static_cast<int>(given));
            EXPECT_EQ(copied_out, static_cast<int>(given));
            EXPECT_EQ(standin::live_matrices(), live + static_cast<std::int64_t>(given));
            for (std::size_t k = 0; k < given; ++k) {
                ASSERT_NE(r.call.results[k], nullptr) << "result " << k + 1;
                EXPECT_EQ(standin::rows(r.call.results[k]), n);
                EXPECT_EQ(standin::cols(r.call.results[k]), 1);
                EXPECT_TRUE(same_bits(r[k], all[k])) << "result " << k + 1;
            }
        }

        const std::string K = std::to_string(c.K), more = std::to_string(c.K + 1);
        standin_call::expect_refused(module, c.K + 1, args.m,
                                     std::string("geomex:") + c.name + ":nargout",
                                     std::string(c.name) + ": returns at most " + K +
                                         " results, " + more + " were requested");
    }
}

}  // namespace
