#include "Mech_Curves.h"

#include "Module1.h"

namespace charts {

namespace {
// Curves j = 2 … 6.
constexpr std::uint32_t Colors[5] = {0x00FF0000, 0x0000FFFF, 0x00006400, 0x000000FF, 0x00FF00FF};
}  // namespace

Mech_Curves::Mech_Curves(kv::Module1& m) : m_(m) {
    const kv::Mtr_Par& p = m_.par;
    // Stall torque at 1.2 Uh, where Ku is this quotient.
    const double Mmax = (1.2 * p.Uh - p.Ut) / (p.Uh - p.Ut) * p.Ms;
    Mtop_ = kv::Axis_Max(Mmax * 100) / 100;
    Ntop_ = kv::Axis_Max(m_.Calc_n(1.2 * p.Uh, 0));
    dM_ = Mtop_ / 600;
    sy_ = 3600 / Ntop_;
}

double Mech_Curves::voltage(int j) const { return (0.2 * j) * m_.par.Uh; }

Curve Mech_Curves::curve(int j) {
    Curve cv;
    cv.color = Colors[j - 2];
    cv.barBefore = static_cast<float>((j - 1) * 723);
    const double U = voltage(j);
    cv.start = {toTwips(X0), toTwips(Y0 - m_.Calc_n(U, 0) * sy_)};
    // The speed reaches zero at the stall torque Ku · Ms of this voltage:
    // this reads the Ku that Calc_n just left, the relative voltage of U.
    const double Kend = m_.Ku * m_.par.Ms / dM_;
    traceCurve(cv, X0, 0, Kend, ClientWidth, [&](double k) { return Y0 - m_.Calc_n(U, k * dM_) * sy_; });
    return cv;
}

}  // namespace charts
