// The motor model fed arbitrary reference data: ten doubles of any bit
// pattern (NaN, infinities, huge and tiny values), then the equations at a
// few operating points, the text and axis rules on what they give, and the
// curves of the three charts. Runs
// under AddressSanitizer and UBSan: a crash or any undefined behaviour is a
// finding, as is a broken property below.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "Mech_Curves.h"
#include "Regl_Curves.h"
#include "Work_Curves.h"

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

// Only what can be seen is computed: however wild the data, a curve has no
// more points than fit across its window 10 twips apart, with a few beyond
// either edge.
void checkCurve(const charts::Curve& c, double clientWidth) {
    const double most = clientWidth / 10 + 10;
    if (double(c.points.size()) > most)
        kvfuzz::fail("a curve of " + std::to_string(c.points.size()) +
                     " points, more than fit across its window");
}

// Speed and current at (U, M), as the bench and the charts ask for them.
void evaluate(kv::Module1& m, double U, double M) {
    const double n = m.Calc_n(U, M);
    showAndScale(n);
    const double I = m.Calc_I(U, M);
    showAndScale(I);
    showAndScale(m.Ku);  // the Ku that Calc_I left: the relative voltage of U
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvfuzz::Input in(data, size);

    kv::Module1 m;
    m.Start_Up();
    // From there a selection committed as the selection window does, with any
    // flag and model number; then the reference data as typed for the
    // arbitrary type.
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

    // The three charts' curves of this same motor, as their windows compute
    // them when they load.
    m.Calc_Drv();
    using charts::Mech_Curves, charts::Regl_Curves, charts::Work_Curves;
    Work_Curves work(m, Work_Curves::X0, Work_Curves::Y0);
    for (int c = 1; c <= 5; ++c) checkCurve(work.curve(c), Work_Curves::ClientWidth);
    Mech_Curves mech(m);
    for (int j = 2; j <= 6; ++j) checkCurve(mech.curve(j), Mech_Curves::ClientWidth);
    Regl_Curves regl(m);
    for (int j = 0; j <= 4; ++j) checkCurve(regl.curve(j), Regl_Curves::ClientWidth);
    return 0;
}
