// The motor model fed arbitrary reference data: ten doubles of any bit
// pattern (NaN, infinities, huge and tiny values), then the equations at a
// few operating points and the text and axis rules on what they give. Runs
// under AddressSanitizer and UBSan: a crash or any undefined behaviour is a
// finding, as is a broken property below.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzInput.h"

namespace {

bool isAxisCandidate(double a) {
    const double decades[] = {10, 100, 1000, 10000};
    for (const double d : decades)
        for (int k = 2; k <= 12; ++k)
            if (a == d * k / 2) return true;
    return a == 100000;
}

void showAndScale(double v) {
    kvfuzz::readsBackRounded(v);
    const double a = kv::Axis_Max(v);
    if (!isAxisCandidate(a)) kvfuzz::fail("Axis_Max gave " + std::to_string(a) + ", not a ladder value");
}

// Speed and current at (U, M), as the bench and the charts ask for them.
void evaluate(kv::Module1& m, double U, double M) {
    const double n = m.Calc_n(U, M);
    showAndScale(n);
    const double I = m.Calc_I(U, M);
    showAndScale(I);
    showAndScale(m.Ku);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvfuzz::Input in(data, size);

    kv::Module1 m;
    // A selection committed as the selection window does, with any flag and
    // model number; then the reference data as typed for the arbitrary type.
    const std::uint8_t flag = in.byte();
    m.Set_Free(flag == 0 ? kv::False : flag == 1 ? kv::True : std::int16_t(flag << 8 | in.byte()));
    m.Set_Ser(in.byte());
    m.Load_Mtr(in.byte());
    kv::Mtr_Par& p = m.par;
    for (double* v : {&p.Uh, &p.P2h, &p.nh, &p.Mh, &p.Ih, &p.KPDh, &p.I0, &p.Ms, &p.Ut, &p.dUsh})
        *v = in.bits();

    const bool defined = kv::Eq_Defined(p);
    m.Calc_Drv();
    if (defined && !(std::isfinite(m.drv.n_0) && std::isfinite(m.drv.Is) && std::isfinite(m.drv.It)))
        kvfuzz::fail("Eq_Defined holds but Calc_Drv gave a value that is not finite");
    for (const double v : {m.drv.n_0, m.drv.Is, m.drv.It}) showAndScale(v);

    // The points the bench and the charts use, then one of the input's own.
    evaluate(m, p.Uh, p.Mh);
    evaluate(m, p.Uh, 0);
    evaluate(m, p.Ut, 0);
    evaluate(m, p.Uh, p.Ms);
    evaluate(m, 0, 0);
    const double U = in.bits();
    evaluate(m, U, in.bits());

    // The curves of the three charts join here once their computation lands:
    // each fed this same motor, checked for no crash and no undefined value.
    return 0;
}
