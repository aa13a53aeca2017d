/*
 * Commits a motor selection into shared state, then computes speed and current as linear functions
 * of voltage and torque. Load_Mtr leaves the derived quantities alone, so Calc_Drv has to run
 * before Calc_n and Calc_I fit the new motor. Eq_Check tries the same derivation on a parameter
 * set without touching that state.
 */
#include "Module1.h"

#include <cmath>

#include "NumberText.h"

namespace kv {

namespace {

// The derived quantities, each step in the order of operations the model
// fixes: their last bits depend on it.
Mtr_Drv derive(const Mtr_Par& p) {
    Mtr_Drv d;
    d.n_0 = (p.nh * p.Ms) / (p.Ms - p.Mh);
    d.Is = ((p.Ih - p.I0) * p.Ms) / p.Mh + p.I0;
    d.It = ((p.Ut - p.dUsh) * d.Is) / (p.Uh - p.dUsh);
    return d;
}

}  // namespace

void Module1::Set_Free(const std::int16_t& v) { sel.MtrFree = v; }

void Module1::Set_Ser(const std::uint8_t& v) { sel.MtrSer = v; }

// Reads sel.MtrFree, so Set_Free has to come first. par is replaced only for a catalogue motor
// with k in 1..10.
void Module1::Load_Mtr(const std::uint8_t& k) {
    sel.MtrNum = k;  // whatever follows
    if (sel.MtrFree == True) {
        // The arbitrary type starts from the data of the motor current before.
        MtrName = FreeTypeName;
        return;
    }
    if (sel.MtrFree != False) return;
    if (k < 1 || k > Mtr_Cat.size()) return;
    const Mtr_Cat_Row& row = Mtr_Cat[k - 1];
    MtrName = row.name;
    par = row.par;
}

void Module1::Start_Up() {
    MM_Allow = True;
    Set_Free(False);
    Set_Ser(0);
    Load_Mtr(1);
    Calc_Drv();
}

void Module1::Calc_Drv() { drv = derive(par); }

double Module1::Calc_n(const double& U, const double& M) {
    // Ku is 0 at Ut and 1 at Uh, where M = Mh gives back nh, up to rounding.
    Ku = (U - par.Ut) / (par.Uh - par.Ut);
    return (Ku - M / par.Ms) * drv.n_0;
}

double Module1::Calc_I(const double& U, const double& M) {
    Ku = (U - par.Ut) / (par.Uh - par.Ut);
    // At Ku = 1 the current runs from I0 at M = 0 to Is at M = Ms; at Ku = 0 and M = 0 it is It.
    const double torquePart = ((drv.Is - par.I0) * M) / par.Ms;
    const double voltagePart = (par.I0 - drv.It) * Ku + drv.It;
    return torquePart + voltagePart;
}

Eq_Verdict Eq_Check(const Mtr_Par& p) {
    using P = Mtr_Par;
    for (double P::*q : {&P::Uh, &P::P2h, &P::nh, &P::Mh, &P::Ih, &P::KPDh, &P::I0, &P::Ms, &P::Ut, &P::dUsh})
        if (!std::isfinite(p.*q)) return {Eq_Fault::NotFinite, q};
    if (p.Mh == 0) return {Eq_Fault::MhZero, &P::Mh};
    if (p.Ms == 0) return {Eq_Fault::MsZero, &P::Ms};
    if (p.Ms == p.Mh) return {Eq_Fault::MsEqualsMh, &P::Ms};
    if (p.Uh == p.dUsh) return {Eq_Fault::UhEqualsdUsh, &P::Uh};
    if (p.Uh == p.Ut) return {Eq_Fault::UhEqualsUt, &P::Uh};
    // The divisors are nonzero by now, so a non-finite result means overflow.
    const Mtr_Drv d = derive(p);
    if (!std::isfinite(d.n_0)) return {Eq_Fault::n0NotFinite, &P::nh};
    if (!std::isfinite(d.Is)) return {Eq_Fault::IsNotFinite, &P::Ih};
    if (!std::isfinite(d.It)) return {Eq_Fault::ItNotFinite, &P::Ut};
    return {};
}

bool Eq_Defined(const Mtr_Par& p) { return Eq_Check(p).fault == Eq_Fault::None; }

std::string Num_Str(const double& x) {
    std::string t = invariantText(x);
    // Negated so that NaN, too, is returned unchanged.
    if (x == 0 || !(std::fabs(x) < 1)) return t;
    if (x > 0) return "0" + t;  // the blank stays between the 0 and the point
    return "-0" + t.substr(1);
}

double Axis_Max(const double& x) {
    double a = 10;
    // x = 57 stops at 60, x = 62 goes on to 100; above 100000 the result stays 100000.
    while (!(a >= x || a >= 100000)) {
        if (a >= 10 && a <= 55)
            a += 5;
        else if (a >= 100 && a <= 550)
            a += 50;
        else if (a >= 1000 && a <= 5500)
            a += 500;
        else if (a >= 10000 && a <= 55000)
            a += 5000;
        else
            a = a / 60 * 100;  // 60, 600, 6000, 60000 -> the next decade
    }
    return a;
}

}  // namespace kv
