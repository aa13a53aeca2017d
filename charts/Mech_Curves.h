#pragma once
// The mechanical characteristics of the current motor: speed against torque
// at 0.4, 0.6, 0.8, 1.0 and 1.2 times the rated voltage.

#include "Curve.h"

namespace kv {
class Module1;
}

namespace charts {

class Mech_Curves {
public:
    // The chart window's client width and the origin of its axes, in twips.
    static constexpr int ClientWidth = 9600;
    static constexpr int X0 = 1200, Y0 = 5160;

    // The derived quantities must belong to the motor (Calc_Drv). Picks the
    // two axis tops; the curves stop beyond the right edge of the
    // client area.
    explicit Mech_Curves(kv::Module1& m);

    double Mtop() const { return Mtop_; }  // torque, mN·m
    double Ntop() const { return Ntop_; }  // speed, rpm

    // The supply voltage of curve j = 2 … 6: (0.2 j) · Uh.
    double voltage(int j) const;
    // Curve j, lowest voltage first, with the bar width set before it.
    Curve curve(int j);

private:
    kv::Module1& m_;
    double Mtop_, Ntop_, dM_, sy_;
};

}  // namespace charts
