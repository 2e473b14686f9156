#include "cylazim/azimproj.h"

#include <cmath>

#include "cylazim/azimproj_body.h"
#include "cylazim/constant_path.h"
#include "gateway/elementwise.h"

namespace geomex {

void AZIMPROJ(const double* xin, const double* yin, double* xout, double* yout, const double* a,
              const double* invf, const double* k0, const double* fe, const double* fn,
              const double* lat0, const double* lon0, const std::int32_t* dir,
              const std::int32_t* n) {
    const double f = 1.0 / *invf;
    const double e2 = 2.0 * f - f * f;
    const double e = std::sqrt(e2);
    const double sin_phi0 = std::sin(*lat0);
    const double cos_phi0 = std::cos(*lat0);

    // The Gaussian sphere at the origin latitude: radius R = sqrt(rho0 nu0), exponent kappa.
    const double W0 = 1.0 - e2 * sin_phi0 * sin_phi0;
    const double rho0 = *a * (1.0 - e2) / std::pow(W0, 1.5);
    const double nu0 = *a / std::sqrt(W0);
    const double R = std::sqrt(rho0 * nu0);
    const double kappa =
        std::sqrt(1.0 + e2 * cos_phi0 * cos_phi0 * cos_phi0 * cos_phi0 / (1.0 - e2));

    // c makes the sphere's latitude scale match the ellipsoid's at the origin.
    const double Sa0 = (1.0 + sin_phi0) / (1.0 - sin_phi0);
    const double Sb0 = (1.0 - e * sin_phi0) / (1.0 + e * sin_phi0);
    const double w1 = std::pow(Sa0 * std::pow(Sb0, e), kappa);
    const double sin_chi_prime = std::sin(std::asin((w1 - 1.0) / (w1 + 1.0)));
    // At a polar origin (sin phi0 = +-1, where kappa = 1) the quotient is 0/0; its limit as phi0
    // goes to the pole is c = [(1 + e)/(1 - e)]^(+-e), which gives the polar stereographic.
    const bool polar_origin = std::fabs(sin_phi0) == 1.0;
    const double c = polar_origin ? std::pow((1.0 + e) / (1.0 - e), sin_phi0 * e)
                                  : (kappa + sin_phi0) * (1.0 - sin_chi_prime) /
                                        ((kappa - sin_phi0) * (1.0 + sin_chi_prime));
    const ConformalSphere sphere{e, kappa, c};
    const auto [chi0, sin_chi0, cos_chi0] = on_element_path(AzimProjOrigin{sphere}, *lat0);
    const double Lambda0 = *lon0;
    if (*n < 1) return;

    const double two_R_k0 = 2.0 * R * *k0;
    const double* in[] = {xin, yin};
    double* out[] = {xout, yout};
    if (*dir == 1) {
        const AzimProjForward forward{.sphere = sphere,
                                      .lon0 = *lon0,
                                      .Lambda0 = Lambda0,
                                      .sin_chi0 = sin_chi0,
                                      .cos_chi0 = cos_chi0,
                                      .two_R_k0 = two_R_k0,
                                      .fe = *fe,
                                      .fn = *fn};
        for_each_element(forward, in, out, *n);
    } else {
        double g = 2.0 * R * *k0 * std::tan(M_PI / 4 - chi0 / 2.0);
        double h = 4.0 * R * *k0 * std::tan(chi0) + g;
        if (polar_origin) {
            // h = g + 4 R k0 tan chi0 = 2 R k0 tan(pi/4 + chi0/2). With chi0 the double nearest
            // +-pi/2, the forms above give g = tan 0 = 0 at the north pole and, at the south,
            // h as the difference of two huge tangents. These forms give both as their values
            // at that chi0, neither of them 0, so that the grid origin comes back as the pole.
            const double s = std::sin(chi0), c0 = std::cos(chi0);
            g = 2.0 * R * *k0 * (s > 0 ? c0 / (1.0 + s) : (1.0 - s) / c0);
            h = 2.0 * R * *k0 * (s > 0 ? (1.0 + s) / c0 : c0 / (1.0 - s));
        }
        const AzimProjInverse inverse{.e = e,
                                      .e2 = e2,
                                      .half_e = e / 2.0,
                                      .one_minus_e2 = 1.0 - e2,
                                      .kappa = kappa,
                                      .c = c,
                                      .lon0 = *lon0,
                                      .Lambda0 = Lambda0,
                                      .chi0 = chi0,
                                      .g = g,
                                      .h = h,
                                      .two_R_k0 = two_R_k0,
                                      .fe = *fe,
                                      .fn = *fn};
        for_each_element(inverse, in, out, *n);
    }
}

}  // namespace geomex
