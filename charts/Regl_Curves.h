#pragma once
// The regulating characteristics of the current motor: speed against supply
// voltage at the shaft torques 0, 0.2, 0.4 and 0.6 times the stall torque
// and at the rated torque.

#include "Curve.h"

namespace kv {
class Module1;
}

namespace charts {

class Regl_Curves {
public:
    // The chart window's client width and the origin of its axes, in twips.
    static constexpr int ClientWidth = 9615;
    static constexpr int X0 = 1200, Y0 = 5160;

    // The derived quantities must belong to the motor (Calc_Drv). Picks the
    // two axis tops; the curves stop beyond the right edge of the
    // client area.
    explicit Regl_Curves(kv::Module1& m);

    double Ntop() const { return Ntop_; }  // speed, rpm
    double Utop() const { return Utop_; }  // voltage, V

    // The shaft torque of curve j = 0 … 4: (0.2 j) · Ms, and Mh for j = 4.
    double torque(int j) const;
    // Curve j, from the voltage where the motor starts under its torque up to
    // 1.2 Uh, with the bar width set before it.
    Curve curve(int j);

private:
    kv::Module1& m_;
    double Ntop_, Utop_, dU_, sv_, Kend_;
};

}  // namespace charts
