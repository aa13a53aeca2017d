#include "Regl_Curves.h"

#include "Module1.h"

namespace charts {

namespace {
// Curves j = 0 … 4.
constexpr std::uint32_t Colors[5] = {0x00FF00FF, 0x00FF0000, 0x0000FFFF, 0x00FFFF00, 0x000000FF};
}  // namespace

Regl_Curves::Regl_Curves(kv::Module1& m) : m_(m) {
    const kv::Mtr_Par& p = m_.par;
    Ntop_ = kv::Axis_Max(m_.Calc_n(1.2 * p.Uh, 0));
    Utop_ = kv::Axis_Max((1.2 * p.Uh) * 10) / 10;
    dU_ = Utop_ / 600;
    sv_ = 3600 / Ntop_;
    Kend_ = (1.2 * p.Uh) / dU_;
}

double Regl_Curves::torque(int j) const { return j == 4 ? m_.par.Mh : (0.2 * j) * m_.par.Ms; }

Curve Regl_Curves::curve(int j) {
    const kv::Mtr_Par& p = m_.par;
    Curve cv;
    cv.color = Colors[j];
    cv.barBefore = static_cast<float>((j + 1) * 723);
    const double M = torque(j);
    // Here the relative voltage equals M / Ms, so the speed is zero.
    const double Ustart = ((p.Uh - p.Ut) * M) / p.Ms + p.Ut;
    const double k0 = Ustart / dU_;
    cv.start = {toTwips(k0 * 10 + X0), toTwips(Y0 - m_.Calc_n(Ustart, M) * sv_)};
    traceCurve(cv, X0, k0, Kend_, ClientWidth, [&](double k) { return Y0 - m_.Calc_n(k * dU_, M) * sv_; });
    return cv;
}

}  // namespace charts
