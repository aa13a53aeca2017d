#pragma once
// The working characteristics of the current motor at its rated voltage:
// current, shaft power, input power, efficiency and speed against torque.

#include "Curve.h"

namespace kv {
class Module1;
}

namespace charts {

class Work_Curves {
public:
    // The chart window's client width and its origin as designed, where the
    // torque axis meets the speed axis, in twips.
    static constexpr int ClientWidth = 11655;
    static constexpr int X0 = 3840, Y0 = 5160;

    // The derived quantities must belong to the motor (Calc_Drv). Picks the
    // four axis tops; (x0, y0) is the origin as the window's axis lines give
    // it. The curves stop beyond the right edge of the client area.
    Work_Curves(kv::Module1& m, double x0, double y0);

    double Mtop() const { return Mtop_; }  // torque, mN·m
    double Ptop() const { return Ptop_; }  // power, W
    double Itop() const { return Itop_; }  // current, A
    double Ntop() const { return Ntop_; }  // speed, rpm

    // Curve c = 1 current, 2 shaft power, 3 input power, 4 efficiency, 5 speed,
    // with the bar width after each of its segments.
    Curve curve(int c);

private:
    double y(int c, double k);

    kv::Module1& m_;
    double x0_, y0_;
    double Mtop_, Ptop_, Itop_, Ntop_;
    double dM_, Kend_;
    float s_;  // bar increment per step
};

}  // namespace charts
