#include "Work_Curves.h"

#include "Module1.h"

namespace charts {

namespace {
constexpr std::uint32_t Colors[5] = {0x00FF0000, 0x00C800FF, 0x00008000, 0x0000FFFF, 0x000000FF};
}  // namespace

Work_Curves::Work_Curves(kv::Module1& m, double x0, double y0) : m_(m), x0_(x0), y0_(y0) {
    const kv::Mtr_Par& p = m_.par;
    Mtop_ = kv::Axis_Max(p.Ms * 10) / 10;
    // The power axis holds the input power at stall.
    Ptop_ = kv::Axis_Max((p.Uh * m_.Calc_I(p.Uh, p.Ms)) * 100) / 100;
    Itop_ = kv::Axis_Max(m_.drv.Is * 100) / 100;
    Ntop_ = kv::Axis_Max(m_.drv.n_0);
    dM_ = Mtop_ / 600;
    Kend_ = p.Ms / dM_;
    s_ = static_cast<float>(723 / Kend_);
}

double Work_Curves::y(int c, double k) {
    const double Uh = m_.par.Uh;
    const double M = k * dM_;
    switch (c) {
    case 1: return y0_ - m_.Calc_I(Uh, M) * (3600 / Itop_);
    case 2: return y0_ - (3600 / Ptop_) * 3.141592 * m_.Calc_n(Uh, M) * k * dM_ / 30000;
    case 3: return y0_ - Uh * (3600 / Ptop_) * m_.Calc_I(Uh, M);
    case 4: {
        const double n = m_.Calc_n(Uh, M);
        return y0_ - 36 * 314.1592 * n * k * dM_ / (Uh * 30000 * m_.Calc_I(Uh, M));
    }
    default: return y0_ - m_.Calc_n(Uh, M) * (3600 / Ntop_);
    }
}

Curve Work_Curves::curve(int c) {
    Curve cv;
    cv.color = Colors[c - 1];
    cv.start = {toTwips(x0_), toTwips(y(c, 0))};
    traceCurve(
        cv, x0_, 0, Kend_, ClientWidth, [&](double k) { return y(c, k); },
        [&](double k) { cv.barAfter.push_back(toTwips(723.0 * (c - 1) + k * s_)); });
    return cv;
}

}  // namespace charts
